"""240 x 160 scenes: the ledger cards, the landmarks, the three epilogues and the key art. They share
the bathhouse facade, skies and the cast's own sprites."""

import re

from svg import (OUT, NAVY, AMBER, GOLD, TEAL, CORAL, CREAM, SKY, WOOD, WOOD_SH, WOOD_DK, TILE, CLAY, GREEN, GREEN_SH,
                 n, rect, circle, ellipse, path, line, poly, g, document, shade, star, heart, hot_mark, steam, linear, radial)
import cast

W, H = 240, 160
SW = 2
RED = '#D9463B'
BRICK = '#C8705A'

_FIGS = {}


def figures():
    if not _FIGS:
        people = {}
        people.update(cast.guests())
        people.update(cast.celebrities())
        people.update(cast.staff_sprites())
        for name, svg in people.items():
            _FIGS[name] = re.sub(r'^<svg[^>]*>|</svg>\s*$', '', svg.strip())
    return _FIGS


def fig(name, x, y, s=0.6, flip=False):
    """The sprite `name` with its feet at (x, y)."""
    sx = -s if flip else s
    return g(figures()[name], f'translate({n(x - 32 * sx)} {n(y - 90 * s)}) scale({n(sx)} {n(s)})')


def frame(body, defs=()):
    return document(W, H, list(body) + [rect(2, 2, W - 4, H - 4, None, 13, 3)], defs)


SKIES = {
    'day': [(0, '#8FCFE0'), (1, '#DDF2F4')],
    'dusk': [(0, '#5B6FB3'), (0.55, '#E9A07E'), (1, '#FFD58A')],
    'night': [(0, '#121a33'), (1, '#3a4670')],
    'rain': [(0, '#7D8BA3'), (1, '#B9C3D0')],
    'snow': [(0, '#6F7FA8'), (1, '#C9D3E6')],
    'dawn': [(0, '#F7C99B'), (0.6, '#FFE6C2'), (1, '#FFF4E0')],
}


def sky(kind, gid='sky'):
    grad = linear(gid, SKIES[kind])
    body = [path('M2 15Q2 2 15 2H225Q238 2 238 15V158H2Z', f'url(#{gid})')]
    if kind == 'night':
        body += [circle(x, y, r, '#ffffff', opacity=0.9) for x, y, r in ((20, 20, 1.2), (60, 12, 1), (110, 26, 1.3), (160, 10, 1), (214, 30, 1.2), (190, 52, 1))]
    return grad, body


def ground(colour='#8FB07A', y=128):
    return path(f'M2 {y}H238V145Q238 158 225 158H15Q2 158 2 145Z', colour)


def street(y=128):
    return [ground('#B9A58C', y), line(2, y + 1, 238, y + 1, '#9c8a74', 2)] + \
        [line(x, y + 8, x + 14, y + 8, '#ffffff', 2, 0.5) for x in range(16, 230, 40)]


def bathhouse(x, y, s=1.0, lit=True, snow=False):
    """The three-storey brick bathhouse of 1997 with its chimney; (x, y) is the bottom left."""
    win = GOLD if lit else '#BFE3F0'
    parts = [rect(78, -138, 14, 40, '#B0584A', 2, SW), rect(75, -144, 20, 8, '#8F463A', 2, SW),
             rect(0, -110, 100, 110, BRICK, 4, SW), rect(-4, -116, 108, 10, '#8F463A', 3, SW)]
    for r in range(2):
        for c in range(3):
            parts += [rect(10 + c * 30, -100 + r * 30, 20, 18, win, 2, SW), line(20 + c * 30, -100 + r * 30, 20 + c * 30, -82 + r * 30, OUT, 1.5)]
    parts += [rect(26, -36, 48, 36, '#7A4A2A', 3, SW), rect(31, -32, 38, 32, '#FFE6A8' if lit else '#BFE3F0', 2, 1.5)]
    parts += [path(f'M{31 + k*9.5} -32H{40.5 + k*9.5}V-16Q{35.75 + k*9.5} -13 {31 + k*9.5} -16Z', NAVY, 1.2) for k in range(4)]
    # the tall sign
    parts += [rect(104, -104, 18, 60, CREAM, 4, SW), g(hot_mark(113, -86, 0.55, CORAL), ''),
              circle(113, -66, 4, CORAL, 1.5), circle(113, -54, 4, CORAL, 1.5)]
    if lit:
        parts += [circle(113, -74, 22, GOLD, opacity=0.2)]
    if snow:
        parts += [path('M-4 -116Q50 -124 104 -116L104 -112Q50 -118 -4 -112Z', '#ffffff', 1.5), rect(74, -145, 22, 5, '#ffffff', 2, 1.5)]
    parts += [steam(85, -144, 0.7, 0.7)]
    return g(parts, f'translate({n(x)} {n(y)}) scale({n(s)})')


def rain():
    return ''.join(line(x, y, x - 4, y + 10, '#E6F0FA', 1.5, 0.8) for x, y in
                   ((20, 20), (50, 50), (80, 14), (110, 60), (140, 30), (170, 70), (200, 24), (228, 56), (36, 90), (96, 104), (156, 96), (216, 100)))


def snowfall():
    return ''.join(circle(x, y, r, '#ffffff', opacity=0.9) for x, y, r in
                   ((20, 20, 2), (48, 46, 1.6), (80, 16, 2.2), (112, 58, 1.6), (140, 28, 2), (172, 66, 1.8), (204, 22, 2.2), (226, 50, 1.6),
                    (34, 84, 1.8), (96, 96, 2), (150, 90, 1.6), (212, 96, 2)))


def confetti():
    cols = (CORAL, GOLD, TEAL, SKY, '#F78FB3')
    return ''.join(rect(x, y, 5, 3, cols[k % 5], 1) for k, (x, y) in enumerate(
        ((20, 18), (44, 30), (70, 12), (100, 24), (128, 10), (156, 28), (184, 14), (212, 26), (30, 48), (200, 50), (120, 40), (84, 46))))


def cards():
    out = {}
    # 1: the old bathhouse lit again at dusk, aunt and owner in front
    d, s = sky('dusk')
    out['card_1'] = frame(s + street() + [bathhouse(62, 130, 0.72), fig('st_player', 36, 146, 0.55)] +
                          [g(figures_portrait_sprite('yeonhwa'), 'translate(184 92) scale(0.55)')], [d])
    # 2: Taesik and the boiler, sparks flying
    out['card_2'] = frame([rect(2, 2, 236, 156, '#5a6070', 13), ground('#454a58', 120),
                           rect(40, 30, 80, 110, '#9AA3AD', 20, SW), circle(66, 66, 12, '#ffffff', SW), line(66, 66, 72, 58, RED, 2.5),
                           rect(52, 96, 52, 30, '#3b3f4a', 8, SW), rect(58, 102, 40, 18, '#F2A541', 5, 1.5),
                           path('M120 60H200', None, 9, OUT), path('M120 60H200', None, 5, '#B87333'), circle(150, 60, 8, RED, SW),
                           star(140, 46, 5, GOLD, 1.2), star(160, 40, 3.5, GOLD, 1.2), fig('st_taesik', 176, 148, 0.8)])
    # 3: Bokhee's counter of eggs and sikhye
    out['card_3'] = frame([rect(2, 2, 236, 156, '#F3E2C7', 13)] + [line(22 + k * 20, 3, 22 + k * 20, 90, '#E6CFAE', 1.5) for k in range(11)] +
                          [fig('st_bokhee', 170, 110, 0.8), rect(10, 96, 220, 14, WOOD_SH, 4, SW), rect(14, 110, 212, 46, '#A86B3A', 3, SW),
                           ellipse(46, 90, 9, 11, '#B8834F', 1.6), ellipse(64, 88, 9, 11, '#C99466', 1.6), ellipse(56, 74, 9, 11, '#B8834F', 1.6),
                           rect(90, 70, 18, 26, '#F0DDB0', 4, 1.6), rect(112, 74, 16, 22, '#F0DDB0', 4, 1.6),
                           steam(60, 64, 0.8, 0.8, None)])
    # 4: teacher Jeongim under an umbrella in the rain
    d, s = sky('rain')
    out['card_4'] = frame(s + street() + [bathhouse(128, 130, 0.72, lit=True), rain(),
                                          figures_portrait_sprite('jeongim', 70, 146, 0.7),
                                          path('M36 74Q70 40 104 74Z', CORAL, SW), path('M36 74Q53 66 70 74Q87 66 104 74', None, 1.5),
                                          line(70, 74, 70, 110, OUT, 2.5)], [d])
    # 5: Milo guiding a tourist with a map
    d, s = sky('day')
    out['card_5'] = frame(s + street() + [bathhouse(140, 130, 0.7), figures_portrait_sprite('milo', 60, 148, 0.75),
                                          fig('cu_tourist', 110, 148, 0.7), fig('cu_foreigner', 28, 150, 0.6)], [d])
    # 6: the night shift: Sora at the desk, moon outside
    out['card_6'] = frame([rect(2, 2, 236, 156, '#2c3558', 13), rect(150, 20, 70, 56, '#121a33', 4, SW), circle(196, 40, 10, '#FFF1C4'),
                           line(185, 20, 185, 76, WOOD, 3), circle(100, 40, 30, GOLD, opacity=0.15), fig('st_sora', 100, 118, 0.8),
                           rect(20, 110, 200, 12, WOOD_SH, 4, SW), rect(24, 122, 192, 34, '#7A4A2A', 3, SW),
                           g(hot_mark(120, 142, 0.8, CREAM), ''), star(40, 30, 4, '#FFF1C4'), star(70, 60, 3, '#FFF1C4')])
    # 7: the crossroads sign in the alley
    d, s = sky('dusk', 'sky7')
    out['card_7'] = frame(s + [ground('#B9A58C', 120), path('M120 120L60 158H180Z', '#A8957C'), path('M120 120L2 150V158H30Z', '#A8957C'),
                               path('M120 120L238 150V158H210Z', '#A8957C'), line(120, 40, 120, 140, WOOD_DK, 6),
                               path('M120 50H176L186 58L176 66H120Z', TEAL, SW), path('M120 72H64L54 80L64 88H120Z', CORAL, SW),
                               path('M120 94H170L180 102L170 110H120Z', AMBER, SW),
                               g(cast.heart(150, 58, 0.4, '#ffffff'), ''), circle(86, 80, 4, '#ffffff'), star(148, 102, 5, '#ffffff')], [d])
    # 8: summer: ice bath and bingsu under the sun
    d, s = sky('day', 'sky8')
    out['card_8'] = frame(s + [circle(200, 30, 16, '#FFE08A', 2, '#F2A541'), ground('#DDEEEA', 100),
                               rect(20, 96, 130, 44, '#ffffff', 10, SW), rect(26, 102, 118, 32, '#7CC4D8', 7, 1.5),
                               rect(50, 108, 14, 12, '#F4FBFD', 3, 1.5), rect(96, 112, 14, 12, '#F4FBFD', 3, 1.5),
                               fig('cu_family', 84, 124, 0.6), g(figure_icon('it_bingsu'), 'translate(160 80) scale(1.1)')], [d])
    # 9: a sparkling clean floor, mop and bubbles
    bubbles = ''.join(circle(x, y, r, '#ffffff', 1.5, '#9AD1D4', extra='fill-opacity="0.5"') for x, y, r in ((60, 50, 10), (84, 36, 7), (180, 44, 9), (200, 70, 6), (40, 80, 6)))
    out['card_9'] = frame([rect(2, 2, 236, 156, '#E3F1EE', 13)] + [line(2 + k * 24, 3, 2 + k * 24, 156, '#BFDAD4', 1.2) for k in range(1, 10)] +
                          [line(3, y, 237, y, '#BFDAD4', 1.2) for y in range(26, 156, 24)] +
                          [bubbles, g(figure_icon('it_broom'), 'translate(90 70) scale(1.3)'), star(170, 110, 10, '#ffffff', 1.5),
                           star(196, 126, 6, '#ffffff', 1.5), star(40, 120, 7, '#ffffff', 1.5)])
    # 10: Minjae and the owner shake hands, hearts of trust
    d, s = sky('day', 'sky10')
    out['card_10'] = frame(s + street() + [bathhouse(14, 130, 0.72), figures_portrait_sprite('minjae', 150, 148, 0.75),
                                           fig('st_player', 196, 148, 0.75, flip=True), heart(174, 40, 0.9, CORAL, SW), heart(200, 24, 0.6, CORAL, 1.5)], [d])
    # 11: a full house: rows of slippers at the entrance
    slippers = ''
    cols = (CORAL, TEAL, SKY, AMBER, '#F78FB3', '#9C6ADE')
    for r in range(3):
        for c in range(7):
            x, y = 24 + c * 30 + (r % 2) * 8, 70 + r * 28
            colr = cols[(r * 7 + c) % 6]
            slippers += ellipse(x, y, 6, 10, colr, 1.5) + ellipse(x + 13, y + 2, 6, 10, colr, 1.5) + \
                rect(x - 6, y - 6, 12, 5, shade(colr, 0.8), 2) + rect(x + 7, y - 4, 12, 5, shade(colr, 0.8), 2)
    out['card_11'] = frame([rect(2, 2, 236, 156, '#C8894F', 13), path('M2 46V15Q2 2 15 2H225Q238 2 238 15V46Z', '#F3E2C7')] +
                           [rect(10 + k * 28, 10, 24, 28, '#9AD1D4', 2, 1.4) for k in range(8)] + [line(2, 46, 238, 46, OUT, 2), slippers])
    # 12: three stars over the team
    d, s = sky('dusk', 'sky12')
    out['card_12'] = frame(s + [ground('#B9A58C', 130), star(80, 34, 16, GOLD, SW), star(120, 24, 20, GOLD, SW), star(160, 34, 16, GOLD, SW),
                                fig('st_taesik', 70, 150, 0.7), fig('st_player', 120, 150, 0.7), fig('st_bokhee', 170, 150, 0.7)], [d])
    # 13: a rainy night repair with a torch
    out['card_13'] = frame([rect(2, 2, 236, 156, '#262d45', 13), path('M8 60H232', None, 12, OUT), path('M8 60H232', None, 8, '#B87333'),
                            circle(90, 60, 9, RED, SW), path('M140 60V150', None, 12, OUT), path('M140 60V150', None, 8, '#B87333'),
                            path('M150 74Q158 84 152 96', None, 2.5, SKY), circle(152, 100, 3, SKY),
                            path('M70 100L120 70L124 90Z', '#FFE6A8', opacity=0.5), fig('st_taesik', 60, 150, 0.85), rain()])
    # 14: winter: snow and a roasted sweet-potato barrel
    d, s = sky('snow', 'sky14')
    out['card_14'] = frame(s + [ground('#F4F6FA', 126), bathhouse(136, 130, 0.72, snow=True),
                                rect(34, 96, 50, 46, '#3b3f4a', 6, SW), ellipse(59, 96, 25, 6, '#555b66', SW),
                                rect(80, 80, 6, 18, '#3b3f4a', 2, 1.5), steam(84, 78, 0.8, 0.7),
                                g(figure_icon('it_goguma'), 'translate(34 68) scale(0.8)'), circle(59, 120, 8, '#F2A541', opacity=0.6), snowfall()], [d])
    # 15: the celebration of a guest count to remember
    d, s = sky('night', 'sky15')
    out['card_15'] = frame(s + street() + [bathhouse(76, 130, 0.72), confetti(),
                                           fig('cu_family', 36, 150, 0.6), fig('cu_grandpa', 60, 154, 0.6), fig('cu_student', 180, 152, 0.6),
                                           fig('cu_regular', 206, 150, 0.6), star(40, 40, 8, GOLD, 1.5), star(200, 36, 10, GOLD, 1.5)], [d])
    # 16: everyone together in front of the bathhouse
    d, s = sky('dawn', 'sky16')
    out['card_16'] = frame(s + street(132) + [bathhouse(80, 134, 0.64, lit=False),
                                              figures_portrait_sprite('yeonhwa', 120, 152, 0.62), fig('st_player', 94, 154, 0.62),
                                              fig('st_taesik', 40, 152, 0.62), fig('st_bokhee', 66, 156, 0.62), fig('st_sora', 150, 154, 0.62),
                                              figures_portrait_sprite('milo', 178, 152, 0.62), figures_portrait_sprite('minjae', 206, 156, 0.62),
                                              figures_portrait_sprite('jeongim', 20, 156, 0.58)], [d])
    return out


def figure_icon(name):
    import icons
    return re.sub(r'^<svg[^>]*>|</svg>\s*$', '', icons.pictures()[name].strip())


def story_sprite(who):
    """A chibi sprite for a story character who has no staff sprite."""
    from people import sprite
    c = dict(cast.CAST[who])
    extra = {}
    if who == 'yeonhwa':
        c.update(bottom='#8a6a5a', shorts=False, short_sleeves=False, right='down')
        extra['front'] = path('M17 52L23 49L26 73H19Z', AMBER, SW) + path('M47 52L41 49L38 73H45Z', AMBER, SW)
    elif who == 'jeongim':
        c.update(bottom='#5e5a7a', shorts=False, short_sleeves=False)
        extra['front'] = circle(38, 56, 2.2, GOLD, 1)
    elif who == 'milo':
        c.update(bottom='#c9b48a', right='up')
        extra['front'] = line(22, 49, 40, 66, '#3b3f4a', 2) + g(cast.p_camera(), 'translate(40 66)')
    elif who == 'minjae':
        c.update(bottom='#2c3550', shorts=False, short_sleeves=False, shoes='#2b2b33')
        extra['front'] = cast.collar() + cast.tie('#8a93a3')
    return sprite(c, **extra)


def figures_portrait_sprite(who, x=None, y=None, s=0.6):
    inner = re.sub(r'^<svg[^>]*>|</svg>\s*$', '', story_sprite(who).strip())
    if x is None:
        return inner
    return g(inner, f'translate({n(x - 32 * s)} {n(y - 90 * s)}) scale({n(s)})')


def landmarks():
    out = {}
    # giant neon sign on a rooftop at night
    d, s = sky('night', 'skyn')
    out['lm_neon'] = frame(s + [rect(2, 110, 236, 48, '#2c3558'), rect(60, 100, 120, 58, '#3a4670', 3, SW),
                                line(90, 60, 90, 100, '#6b7280', 4), line(150, 60, 150, 100, '#6b7280', 4),
                                rect(50, 14, 140, 50, '#1b1b2b', 10, SW), ellipse(120, 40, 80, 34, '#F78FB3', opacity=0.15),
                                rect(58, 22, 124, 34, None, 8, 3.5, '#F78FB3'), g(hot_mark(92, 46, 1.2, '#4FD1C5'), ''),
                                heart(146, 38, 0.9, '#F78FB3', 1.5), star(170, 38, 6, '#FFE08A', 1.2)] +
                           [rect(72 + k * 24, 112, 14, 12, GOLD, 2, 1.2) for k in range(4)] +
                           [rect(72 + k * 24, 132, 14, 12, GOLD if k % 2 else '#5a6380', 2, 1.2) for k in range(4)], [d])
    # traditional garden: pond, pine, stone lantern, pavilion
    d, s = sky('day', 'skyg')
    out['lm_garden'] = frame(s + [ground('#8FB07A', 96), ellipse(120, 130, 70, 16, '#79BFCB', SW),
                                  ellipse(94, 128, 10, 4, '#9aa0a6', 1.5), ellipse(120, 134, 10, 4, '#9aa0a6', 1.5), ellipse(146, 128, 10, 4, '#9aa0a6', 1.5),
                                  path('M160 96V60H220V96', None, 4, WOOD_DK), path('M150 62Q190 40 230 62L222 66Q190 50 158 66Z', NAVY, SW),
                                  rect(156, 62, 68, 6, RED, 1, 1.5),
                                  path('M40 100V50', None, 6, WOOD_DK), ellipse(40, 50, 26, 10, GREEN_SH, SW), ellipse(30, 68, 18, 8, GREEN, SW),
                                  ellipse(54, 36, 18, 8, GREEN, SW),
                                  rect(96, 76, 16, 6, '#9aa0a6', 1, 1.5), rect(99, 82, 10, 10, '#FFE08A', 1, 1.5), path('M92 76L104 68L116 76Z', '#9aa0a6', 1.5),
                                  rect(101, 92, 6, 10, '#9aa0a6', 1, 1.5),
                                  ''.join(circle(x, y, 3, '#F7C7CF', 1) for x, y in ((22, 110), (200, 112), (214, 104), (66, 116)))], [d])
    # museum: a hanok hall with a towel banner
    d, s = sky('day', 'skym')
    out['lm_museum'] = frame(s + [ground('#D8C7A8', 120), rect(30, 118, 180, 10, '#c9c0b0', 2, SW),
                                  path('M20 64Q120 30 220 64L210 72Q120 44 30 72Z', NAVY, SW), rect(44, 70, 152, 48, CREAM, 2, SW)] +
                             [rect(52 + k * 30, 72, 6, 46, RED, 1, 1.5) for k in range(6)] +
                             [rect(98, 84, 44, 34, WOOD_SH, 2, SW), g(figure_icon('it_towel'), 'translate(104 38) scale(0.5)'),
                              rect(60, 84, 18, 24, '#ffffff', 2, 1.5), rect(162, 84, 18, 24, '#ffffff', 2, 1.5),
                              fig('cu_foreigner', 200, 150, 0.5), fig('cu_tourist', 40, 150, 0.5)], [d])
    # rooftop observatory: glass dome and telescope under the stars
    d, s = sky('night', 'skyo')
    out['lm_sky'] = frame(s + [rect(2, 116, 236, 42, '#3a4670'), rect(50, 108, 140, 10, '#5a6380', 2, SW),
                               path('M70 108A50 50 0 0 1 170 108Z', '#BFE3F0', SW, extra='fill-opacity="0.45"'),
                               path('M120 58V108M86 72Q120 90 154 72', None, 1.5, '#ffffff'),
                               g([rect(-6, -24, 12, 34, '#F2A541', 4, SW), rect(-8, -30, 16, 8, '#3b3f4a', 3, SW)], 'translate(120 100) rotate(35)'),
                               line(112, 108, 120, 96, OUT, 2), line(128, 108, 120, 96, OUT, 2),
                               star(40, 30, 6, GOLD, 1.2), star(196, 24, 8, GOLD, 1.2), star(168, 56, 4, GOLD, 1),
                               path('M30 60L60 40', None, 2, '#ffffff', 0.7), circle(210, 80, 9, '#FFF1C4')], [d])
    # world expo: a pavilion with flags round a globe
    d, s = sky('day', 'skye')
    flags = ''
    for k, c in enumerate((CORAL, TEAL, GOLD, '#5B6FB3', '#F78FB3', '#8BC34A', SKY, RED)):
        x = 26 + k * 27
        flags += line(x, 60, x, 124, OUT, 2) + path(f'M{x} 60L{x+14} 64L{x} 70Z', c, 1.5)
    out['lm_expo'] = frame(s + [ground('#8FB07A', 124), flags, path('M60 124Q120 40 180 124Z', '#ffffff', SW),
                                path('M72 124Q120 64 168 124', None, 1.5, GROUT_C), circle(120, 82, 22, '#79BFCB', SW),
                                path('M108 70Q116 66 118 74Q112 82 104 80ZM124 88Q134 84 136 92Q128 100 122 96Z', '#8BC34A', 1.5),
                                path('M98 82H142M120 60V104', None, 1.2, '#ffffff', 0.7), confetti()], [d])
    return out


GROUT_C = '#B8D3CE'


def endings():
    out = {}
    # solo: the owner alone at the desk at sunrise, proud
    d, s = sky('dawn', 'skys')
    out['end_solo'] = frame(s + street() + [circle(190, 90, 26, '#FFD58A', opacity=0.8), bathhouse(40, 130, 0.74, lit=False),
                                            fig('st_player', 176, 150, 0.8), star(200, 40, 6, GOLD, 1.2)], [d])
    # coop: the alley's shops and neighbours together under one string of lanterns
    d, s = sky('dusk', 'skyc')
    shops = [rect(8, 60, 64, 70, '#9AD1D4', 3, SW), path('M4 62L76 62L70 52H10Z', TEAL, SW),
             rect(168, 60, 64, 70, '#F7C7CF', 3, SW), path('M164 62L236 62L230 52H170Z', CORAL, SW),
             rect(20, 80, 40, 30, '#FFE6A8', 2, 1.5), rect(180, 80, 40, 30, '#FFE6A8', 2, 1.5)]
    lanterns = path('M2 30Q120 60 238 30', None, 1.5) + ''.join(ellipse(x, 30 + 30 * (1 - ((x - 120) / 118) ** 2) * 0.9, 5, 7, c, 1.5)
                                                               for x, c in ((30, CORAL), (70, GOLD), (110, CORAL), (150, GOLD), (190, CORAL)))
    out['end_coop'] = frame(s + street() + shops + [bathhouse(80, 130, 0.66), lanterns,
                                                    fig('cu_grandpa', 40, 150, 0.55), fig('st_bokhee', 70, 152, 0.55), fig('st_player', 120, 152, 0.55),
                                                    fig('cu_family', 170, 152, 0.55), fig('st_taesik', 200, 150, 0.55)], [d])
    # renew: the bathhouse renewed, a crane lifting the new sign
    d, s = sky('day', 'skyr')
    out['end_renew'] = frame(s + street() + [rect(60, 40, 120, 90, '#FFF4E0', 6, SW)] +
                             [rect(70 + c * 28, 52 + r * 26, 20, 18, '#9AD1D4', 3, 1.5) for r in range(2) for c in range(4)] +
                             [rect(100, 104, 40, 26, TEAL, 3, SW), path('M56 40H184L176 30H64Z', CORAL, SW),
                              line(214, 130, 214, 14, '#F2A541', 5), line(214, 16, 120, 16, '#F2A541', 5), line(150, 16, 150, 8, OUT, 2),
                              line(140, 16, 140, 26, OUT, 1.5), rect(126, 26, 28, 14, CREAM, 3, SW), g(hot_mark(140, 36, 0.45, CORAL), ''),
                              fig('st_player', 40, 150, 0.6), fig('cu_regular', 200, 152, 0.55), star(30, 30, 6, GOLD, 1.2), star(190, 50, 4, GOLD, 1)], [d])
    return out


def keyart():
    d, s = sky('night', 'skyk')
    return frame(s + street() + [circle(206, 26, 12, '#FFF1C4'), bathhouse(70, 130, 0.72),
                                 fig('st_taesik', 30, 150, 0.6), fig('st_bokhee', 58, 154, 0.6),
                                 figures_portrait_sprite('yeonhwa', 186, 152, 0.6), fig('st_player', 212, 154, 0.6),
                                 g(figure_icon('ee_cat'), 'translate(150 132) scale(0.36)')], [d])


def pictures():
    out = {}
    out.update(cards())
    out.update(landmarks())
    out.update(endings())
    out['keyart'] = keyart()
    return out
