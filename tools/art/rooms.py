"""240 x 160 room interiors and the 480 x 160 lobby strip: back wall, floor, and the two or three
props that say what the room is."""

from svg import (OUT, NAVY, AMBER, GOLD, TEAL, CORAL, CREAM, SKY, WOOD, WOOD_SH, WOOD_DK, TILE, GROUT, TILE_HOT, CLAY,
                 GREEN, GREEN_SH, n, rect, circle, ellipse, path, line, poly, g, document, shade, star, heart, hot_mark,
                 steam, linear, radial)

SW = 2
W, H, HORIZON = 240, 160, 100
STEEL = '#C9D1DA'
RED = '#D9463B'


def room(wall, floor, props, defs=(), w=W, horizon=HORIZON, overlay=''):
    """wall and floor are SVG fragments drawn inside the frame; a rounded outline frames it all."""
    return document(w, H, wall + floor + props +
                    [overlay, rect(2, 2, w - 4, H - 4, None, 13, 3)], defs)


def plain_wall(colour, w=W, horizon=HORIZON):
    return [path(f'M2 15Q2 2 15 2H{w-15}Q{w-2} 2 {w-2} 15V{horizon}H2Z', colour),
            rect(2, horizon - 6, w - 4, 6, shade(colour, 0.88))]


def tile_wall(colour, grout, size=16, w=W, horizon=HORIZON):
    out = plain_wall(colour, w, horizon)[:1]
    for x in range(2 + size, w - 2, size):
        out.append(line(x, 3, x, horizon, grout, 1.2))
    for y in range(2 + size, horizon, size):
        out.append(line(3, y, w - 3, y, grout, 1.2))
    out.append(rect(2, horizon - 6, w - 4, 6, shade(colour, 0.85)))
    return out


def plank_wall(colour, w=W, horizon=HORIZON, step=20):
    out = plain_wall(colour, w, horizon)[:1]
    for x in range(2 + step, w - 2, step):
        out.append(line(x, 3, x, horizon, shade(colour, 0.85), 1.5))
    out.append(rect(2, horizon - 6, w - 4, 6, shade(colour, 0.8)))
    return out


def floor(colour, kind='plain', w=W, horizon=HORIZON):
    out = [path(f'M2 {horizon}H{w-2}V{H-15}Q{w-2} {H-2} {w-15} {H-2}H15Q2 {H-2} 2 {H-15}Z', colour)]
    if kind == 'tile':
        for x in range(-100, w + 100, 24):
            x1, y1, x2, y2 = w / 2 + (x - w / 2) * 0.6, horizon, x, H - 4
            # stop the line where it would leave the frame
            for edge in (6, w - 6):
                if (x2 - edge) * (x1 - edge) < 0:
                    t = (edge - x1) / (x2 - x1)
                    x2, y2 = edge, y1 + t * (y2 - y1)
            if 6 <= x1 <= w - 6:
                out.append(line(x1, y1, x2, y2, shade(colour, 0.88), 1.2))
        for y in (horizon + 14, horizon + 32, horizon + 54):
            out.append(line(3, y, w - 3, y, shade(colour, 0.88), 1.2))
    elif kind == 'wood':
        for y in (horizon + 12, horizon + 27, horizon + 44):
            out.append(line(3, y, w - 3, y, shade(colour, 0.85), 1.5))
    return out


def wisp(x, y, s=1.0, opacity=0.8):
    # steam on a light wall needs a touch of colour to show
    return steam(x, y, s, opacity, None, '#C2D2D8')


def bath(x, y, w, h, water, rim=TILE, steamy=0):
    out = [rect(x, y, w, h, rim, 10, SW), rect(x + 6, y + 6, w - 12, h - 10, water, 7, 1.5),
           path(f'M{x+14} {y+14}q6 -3 12 0t12 0', None, 2, '#ffffff', opacity=0.6),
           path(f'M{x+w-44} {y+h-12}q6 -3 12 0t12 0', None, 2, '#ffffff', opacity=0.5)]
    for k in range(steamy):
        out.append(wisp(x + 18 + k * (w - 36) / max(1, steamy - 1), y - 2, 1.1, 0.9))
    return out


def window(x, y, w, h, sky=SKY, frame=WOOD):
    return [rect(x, y, w, h, sky, 4, SW), line(x + w / 2, y, x + w / 2, y + h, frame, 3), line(x, y + h / 2, x + w, y + h / 2, frame, 3),
            rect(x, y, w, h, None, 4, SW), path(f'M{x+5} {y+h/2-5}L{x+12} {y+6}', None, 2.5, '#ffffff', opacity=0.6)]


def lamp(x, y=2, c=GOLD, drop=22):
    return [line(x, y, x, y + drop, OUT, 1.5), path(f'M{x-9} {y+drop+8}Q{x-9} {y+drop} {x} {y+drop}Q{x+9} {y+drop} {x+9} {y+drop+8}Z', AMBER, SW),
            ellipse(x, y + drop + 9, 6, 2.5, c), circle(x, y + drop + 16, 14, c, opacity=0.25)]


def mat(x, y, w, c):
    return [path(f'M{x+6} {y}H{x+w-6}L{x+w} {y+14}H{x}Z', c, SW), line(x + 4, y + 7, x + w - 4, y + 7, shade(c, 0.85), 1.2)]


def towel_roll(x, y, c='#F7C7CF', s=1.0):
    return g([path('M-10 4C-10 -6 -5 -9 0 -9C5 -9 10 -6 10 4Z', c, 1.6), circle(-8, -1, 4.5, c, 1.6), circle(8, -1, 4.5, c, 1.6),
              rect(-10, 3, 20, 4, '#ffffff', 1.5, 1.5)], f'translate({n(x)} {n(y)}) scale({n(s)})')


def plant(x, y, s=1.0):
    return g([path('M0 0Q-14 -12 -10 -26Q-2 -16 0 0Z', GREEN, 1.6), path('M0 0Q14 -14 12 -28Q2 -18 0 0Z', GREEN_SH, 1.6),
              path('M0 0Q-2 -20 4 -34Q6 -16 0 0Z', GREEN, 1.6), path('M-8 0H8L6 14H-6Z', CORAL, 1.8)], f'translate({n(x)} {n(y)}) scale({n(s)})')


def sign(x, y, w=44, h=24, fill=CREAM, mark=None):
    out = [line(x + 8, y - 8, x + 8, y, OUT, 1.5), line(x + w - 8, y - 8, x + w - 8, y, OUT, 1.5), rect(x, y, w, h, fill, 5, SW)]
    if mark:
        out.append(mark)
    return out


def rooms():
    out = {}
    # hot bath: warm tiles, steaming amber water, the hot-spring sign
    out['room_hot'] = room(tile_wall('#F6E1CF', '#E8C9B0'), floor('#E9D3C2', 'tile'),
                           bath(24, 92, 192, 52, '#F2B46A', '#F3E3D6', 4) +
                           sign(98, 18, 44, 28, CREAM, hot_mark(120, 38, 0.9, CORAL)) +
                           [rect(196, 20, 10, 44, '#ffffff', 5, SW), rect(198.5, 36, 5, 24, RED, 2.5), circle(201, 60, 6, RED, SW),
                            rect(20, 46, 36, 10, WOOD, 3, SW), rect(24, 36, 12, 10, SKY, 2, 1.6), rect(38, 38, 10, 8, '#ffffff', 2, 1.6)])
    # cold bath: blue tiles, a cold spout, ice floating
    out['room_cold'] = room(tile_wall('#DDF0F3', '#B7DCE2'), floor('#D3E8EC', 'tile'),
                            bath(24, 92, 192, 52, '#7CC4D8', '#E9F5F7') +
                            [path('M176 30H200V44H190V74', None, 9, OUT), path('M176 30H200V44H190V74', None, 5, STEEL),
                             path('M186 78Q190 92 186 100M194 78Q190 92 194 100', None, 3, '#ffffff', opacity=0.9),
                             rect(60, 104, 16, 13, '#F4FBFD', 3, 1.6), rect(110, 114, 14, 12, '#F4FBFD', 3, 1.6), rect(150, 102, 12, 11, '#F4FBFD', 3, 1.6),
                             g(path('M0 -12V12M-10 -6L10 6M-10 6L10 -6', None, 3, '#4FA3BC'), 'translate(60 40)'),
                             g(path('M0 -8V8M-7 -4L7 4M-7 4L7 -4', None, 2.5, '#4FA3BC'), 'translate(100 28)')])
    # outdoor bath: night sky, rocks round a steaming pool, bamboo fence, lantern
    sky = linear('sky', [(0, '#1d2a52'), (1, '#4a5f8f')])
    out['room_outdoor'] = room([path('M2 15Q2 2 15 2H225Q238 2 238 15V100H2Z', 'url(#sky)'), circle(196, 28, 12, '#FFF1C4'),
                                circle(40, 20, 1.5, '#ffffff'), circle(80, 34, 1.2, '#ffffff'), circle(130, 16, 1.5, '#ffffff'),
                                circle(160, 40, 1.1, '#ffffff')] +
                               [rect(2 + k * 12, 46, 11, 56, '#B9C26A' if k % 2 else '#A7B05A', 2, 1.4) for k in range(19)] +
                               [line(4, 58, 236, 58, WOOD_DK, 3), line(4, 84, 236, 84, WOOD_DK, 3)],
                               floor('#7d8a6a'),
                               [ellipse(120, 124, 98, 26, '#8d939a', SW)] +
                               [ellipse(x, y, rx, ry, c, SW) for x, y, rx, ry, c in
                                ((30, 112, 18, 12, '#9aa0a6'), (210, 114, 20, 13, '#a3a9ae'), (70, 146, 20, 10, '#9aa0a6'), (170, 146, 22, 10, '#8d939a'))] +
                               [ellipse(120, 124, 80, 17, '#79BFCB', 1.5), path('M70 122q8 -4 16 0t16 0', None, 2, '#ffffff', opacity=0.6),
                                steam(90, 112, 1.1, 0.7), steam(130, 110, 1.2, 0.7), steam(160, 116, 1, 0.6),
                                line(26, 58, 26, 94, WOOD_DK, 3), rect(16, 40, 20, 22, '#F2A541', 5, SW), circle(26, 51, 14, GOLD, opacity=0.3)],
                               [sky])
    # diner: wood wall, counter, bowls, pendant lamps, menu boards
    out['room_diner'] = room(plank_wall('#E8C9A0'), floor('#C8894F', 'wood'),
                             lamp(60) + lamp(180) +
                             [rect(92, 14, 56, 30, '#3b2f2a', 4, SW)] +
                             [line(100, 22 + k * 7, 100 + w, 22 + k * 7, '#F7E7C6', 2) for k, w in enumerate((30, 38, 24))] +
                             [rect(18, 66, 204, 12, WOOD_SH, 4, SW), rect(22, 78, 196, 34, '#A86B3A', 3, SW),
                              path('M40 66Q40 58 48 58H60Q68 58 68 66Z', '#ffffff', SW), wisp(54, 56, 0.6),
                              path('M170 66Q170 58 178 58H190Q198 58 198 66Z', CORAL, SW),
                              path('M110 66Q110 56 120 56Q130 56 130 66Z', '#F3C04A', SW), line(124, 56, 134, 44, WOOD_DK, 2),
                              rect(36, 118, 24, 8, '#D9463B', 4, SW), line(48, 126, 48, 150, OUT, 3),
                              rect(106, 118, 24, 8, '#D9463B', 4, SW), line(118, 126, 118, 150, OUT, 3),
                              rect(176, 118, 24, 8, '#D9463B', 4, SW), line(188, 126, 188, 150, OUT, 3)])
    # hwangto: a clay dome glowing warm, mats
    glow = radial('hw', [(0, '#FFD9A0'), (1, '#D9925B')], 0.5, 0.6, 0.6)
    out['room_hwangto'] = room([path('M2 15Q2 2 15 2H225Q238 2 238 15V100H2Z', '#B8703F'),
                                path('M22 100Q22 14 120 12Q218 14 218 100Z', 'url(#hw)', SW)] +
                               [ellipse(x, y, 6, 3.5, '#C98250', opacity=0.6) for x, y in
                                ((60, 50), (90, 30), (150, 34), (180, 60), (120, 60), (70, 80), (170, 86))],
                               floor('#C7864F', 'wood'),
                               mat(30, 110, 76, '#E9C46A') + mat(134, 110, 76, '#E9C46A') +
                               [towel_roll(68, 108, CREAM), towel_roll(172, 108, '#F7C7CF'),
                                rect(104, 70, 32, 30, '#7A4A2A', 14, SW), ellipse(120, 86, 10, 8, '#F2A541', opacity=0.6)],
                               [glow])
    # salt room: pink salt bricks, lamp glow
    bricks = []
    for r in range(6):
        off = 0 if r % 2 else 14
        for k in range(-1, 9):
            x = 2 + off + k * 28
            bricks.append(rect(max(3, x), 4 + r * 16, min(26, 237 - max(3, x)) if x < 237 else 0, 14, ['#F6C9C0', '#F3B8AD', '#F8D7CF'][(r + k) % 3], 3, 1.2, '#E4A497'))
    out['room_salt'] = room(plain_wall('#F1C3B8')[:1] + bricks + [rect(2, 94, 236, 6, '#E3A89A')], floor('#F6EDE7'),
                            [circle(120, 48, 30, GOLD, opacity=0.35), path('M104 66L110 30L130 26L136 64Z', '#F49E7D', SW),
                             path('M110 34L116 60', None, 3, '#ffffff', opacity=0.5), rect(100, 64, 40, 8, WOOD_DK, 3, SW)] +
                            [ellipse(x, 128, 10, 3, '#ffffff', opacity=0.9) for x in (40, 70, 170, 200)] +
                            mat(30, 118, 70, '#F7E3D0') + mat(140, 118, 70, '#F7E3D0'))
    # ice room: frosty walls, icicles, ice benches, snowflakes
    icicles = ''.join(path(f'M{x-5} 3L{x} {16 + (x % 3) * 6}L{x+5} 3Z', '#F4FBFD', 1.2, '#9CCFDC') for x in range(14, 230, 16))
    out['room_ice'] = room(plain_wall('#BFE4EE') + [icicles], floor('#E4F4F8', 'tile'),
                           [g(path('M0 -14V14M-12 -7L12 7M-12 7L12 -7', None, 3, '#ffffff'), 'translate(60 54)'),
                            g(path('M0 -10V10M-9 -5L9 5M-9 5L9 -5', None, 2.5, '#ffffff'), 'translate(180 46)'),
                            rect(30, 100, 60, 22, '#E8F7FB', 5, SW, '#5FA9BF'), rect(150, 100, 60, 22, '#E8F7FB', 5, SW, '#5FA9BF'),
                            line(36, 106, 60, 106, '#ffffff', 3), line(156, 106, 180, 106, '#ffffff', 3),
                            rect(100, 40, 40, 56, '#D7F0F6', 6, SW, '#5FA9BF'), line(106, 48, 112, 80, '#ffffff', 3)])
    # charcoal kiln: dark stone, glowing embers
    glow = radial('ch', [(0, '#FFC46B'), (0.5, '#E76F51'), (1, '#5a2a1a')], 0.5, 0.5, 0.5)
    stones = [ellipse(x, y, 14, 9, c, 1.2, '#2a2220') for x, y, c in
              ((20, 20, '#5a4e48'), (50, 14, '#4a403b'), (84, 22, '#55493f'), (150, 16, '#4a403b'), (190, 22, '#5a4e48'), (224, 16, '#4a403b'),
               (30, 50, '#4a403b'), (200, 52, '#55493f'), (20, 80, '#5a4e48'), (220, 82, '#4a403b'))]
    out['room_charcoal'] = room(plain_wall('#3e3531') + stones, floor('#4a3d36', 'tile'),
                                [path('M70 100V60Q70 26 120 26Q170 26 170 60V100Z', '#2b2320', SW),
                                 path('M82 100V64Q82 38 120 38Q158 38 158 64V100Z', 'url(#ch)'),
                                 ellipse(100, 94, 10, 5, '#2b2320'), ellipse(122, 96, 12, 5, '#2b2320'), ellipse(142, 93, 9, 5, '#2b2320'),
                                 circle(104, 92, 2, '#FFD58A'), circle(126, 94, 2, '#FFD58A'),
                                 rect(20, 112, 50, 14, WOOD, 3, SW), rect(170, 112, 50, 14, WOOD, 3, SW),
                                 steam(100, 60, 0.8, 0.4), steam(140, 58, 0.8, 0.4)], [glow])
    # rest hall: wood floor, mats, sheep towels, a wall TV
    out['room_rest'] = room(plank_wall('#F3E2C7'), floor('#D9A86C', 'wood'),
                            [rect(88, 14, 64, 40, '#2b2f38', 5, SW), rect(93, 19, 54, 30, '#7CC4D8', 2), circle(110, 30, 6, GOLD),
                             path('M93 49L110 36L122 44L134 34L147 49Z', GREEN), line(120, 54, 120, 62, OUT, 2),
                             plant(212, 96, 0.9)] + window(20, 16, 50, 40, '#FFE3B0') +
                            mat(18, 104, 90, '#7FB8A4') + mat(128, 112, 96, '#E9A07E') +
                            [towel_roll(50, 104, CREAM), towel_roll(176, 112, '#F7C7CF'), rect(70, 130, 26, 10, WOOD, 4, SW)])
    # sleep room: dim blue, bedding, moon window
    out['room_sleep'] = room(plain_wall('#3a4670'), floor('#56628a', 'wood'),
                             window(96, 16, 48, 40, '#1d2a52', '#8a6a4a') +
                             [circle(130, 28, 7, '#FFF1C4'), circle(108, 42, 1.2, '#ffffff'), circle(118, 24, 1, '#ffffff')] +
                             [path('M16 112Q16 104 24 104H104V140H16Z', '#8FA3D8', SW), rect(20, 100, 28, 12, '#ffffff', 5, SW),
                              path('M136 112Q136 104 144 104H224V140H136Z', '#C3A3D8', SW), rect(196, 100, 24, 12, '#ffffff', 5, SW),
                              path('M40 112Q70 106 100 112', None, 1.5, shade('#8FA3D8', 0.8)), path('M140 112Q170 106 196 112', None, 1.5, shade('#C3A3D8', 0.8)),
                              circle(40, 60, 14, GOLD, opacity=0.18), rect(34, 60, 12, 40, WOOD_SH, 3, SW), ellipse(40, 60, 10, 6, '#FFE3A0', SW),
                              star(200, 30, 5, '#FFF1C4'), star(180, 56, 3.5, '#FFF1C4'), star(60, 24, 3.5, '#FFF1C4')])
    # kids room: ball pit and slide
    balls = ''.join(circle(x, y, 7, c, 1.4) for x, y, c in
                    ((30, 124, CORAL), (44, 128, GOLD), (58, 122, TEAL), (72, 128, SKY), (86, 124, '#F7C7CF'), (100, 128, GOLD),
                     (38, 114, SKY), (52, 116, '#F7C7CF'), (66, 114, CORAL), (80, 116, TEAL), (94, 114, SKY)))
    out['room_kids'] = room(plain_wall('#FFF0C9') + [circle(30 + k * 30, 20, 5, c, opacity=0.6) for k, c in enumerate((CORAL, TEAL, GOLD, SKY, CORAL, TEAL, GOLD))],
                            floor('#9AD1D4'),
                            [rect(18, 106, 96, 36, '#ffffff', 10, SW), balls, rect(18, 106, 96, 36, None, 10, SW),
                             rect(150, 40, 10, 100, CORAL, 3, SW), rect(196, 40, 10, 100, CORAL, 3, SW), rect(146, 40, 64, 10, GOLD, 4, SW),
                             line(156, 58, 200, 58, CORAL, 3), line(156, 76, 200, 76, CORAL, 3),
                             path('M206 46Q226 90 232 142H216Q210 100 196 56Z', TEAL, SW),
                             star(120, 40, 8, GOLD, 1.5), heart(80, 44, 0.8, CORAL, 1.5)])
    # massage: two massage chairs, warm lamp, plant
    def chair(x, c):
        return [rect(x, 66, 46, 50, c, 14, SW), rect(x + 6, 90, 34, 30, shade(c, 1.25), 8, SW), rect(x - 4, 96, 10, 24, c, 5, SW),
                rect(x + 40, 96, 10, 24, c, 5, SW), path(f'M{x+6} 120L{x+2} 140H{x+44}L{x+40} 120Z', shade(c, 0.8), SW),
                rect(x + 12, 72, 22, 10, shade(c, 1.3), 5)]
    out['room_massage'] = room(plank_wall('#EAD7BF'), floor('#B98B63', 'wood'),
                               chair(40, '#7B5E4A') + chair(150, '#7B5E4A') + lamp(120, 2, GOLD, 18) + [plant(120, 126, 1.1)])
    # gym: treadmill, dumbbell rack, mirror
    out['room_gym'] = room(plain_wall('#DCE3EA') + [rect(130, 14, 96, 60, '#EAF6FB', 4, SW), line(140, 20, 150, 66, '#ffffff', 4)],
                           floor('#8d939a', 'tile'),
                           [path('M20 132L36 96H52', None, 6, OUT), path('M20 132L36 96H52', None, 3, STEEL),
                            rect(14, 126, 90, 14, '#3b3f4a', 5, SW), rect(20, 122, 78, 6, '#555b66', 3, 1.5),
                            rect(40, 84, 22, 14, '#3b3f4a', 3, SW), rect(44, 87, 14, 7, TEAL, 1),
                            rect(140, 112, 80, 6, STEEL, 2, SW), line(146, 118, 146, 142, OUT, 3), line(214, 118, 214, 142, OUT, 3)] +
                           [g([line(-10, 0, 10, 0, OUT, 3), rect(-14, -6, 6, 12, c, 2, 1.5), rect(8, -6, 6, 12, c, 2, 1.5)],
                              f'translate({x} 106)') for x, c in ((160, CORAL), (200, TEAL))] +
                           [g([line(-8, 0, 8, 0, OUT, 3), rect(-11, -5, 5, 10, GOLD, 2, 1.5), rect(6, -5, 5, 10, GOLD, 2, 1.5)], 'translate(180 130)')])
    # karaoke: screen with a song, mic, disco lights, sofa
    out['room_karaoke'] = room(plain_wall('#3b2a5a') + [circle(40, 30, 22, '#E76F51', opacity=0.25), circle(200, 26, 22, TEAL, opacity=0.25)],
                               floor('#5a4478'),
                               [rect(70, 14, 100, 60, '#1b1b2b', 5, SW), rect(76, 20, 88, 48, '#5B6FB3', 2),
                                path('M76 56Q100 40 120 52T164 44V68H76Z', '#9C6ADE'), line(88, 62, 150, 62, GOLD, 3), line(88, 62, 120, 62, '#ffffff', 3),
                                circle(120, 6, 6, '#cccccc', 1.5),
                                path('M20 112Q20 100 32 100H208Q220 100 220 112V140H20Z', CORAL, SW), rect(30, 112, 180, 14, shade(CORAL, 1.2), 6, 1.5),
                                g([line(0, 0, 10, -24, OUT, 4), line(0, 0, 10, -24, '#3b3f4a', 2), ellipse(11, -27, 5, 6, '#b9c1cb', SW)], 'translate(196 100)'),
                                star(30, 50, 5, GOLD, 1.2), star(214, 84, 4, '#ffffff', 1.2)])
    # theatre: screen glow, rows of seats
    out['room_theater'] = room(plain_wall('#2b2440'), floor('#3a3050'),
                               [rect(30, 12, 180, 64, '#F3E6C8', 4, SW), path('M36 70L80 36L110 56L140 30L204 70Z', '#9AD1D4'),
                                circle(170, 30, 10, GOLD), path('M24 8V84Q24 90 30 86M216 8V84Q216 90 210 86', None, 6, RED),
                                path('M30 12L212 12', None, 1)] +
                               [rect(14 + k * 36, 96, 32, 22, '#B73A30', 8, SW) for k in range(6)] +
                               [rect(30 + k * 36, 124, 32, 26, '#D9463B', 8, SW) for k in range(5)] +
                               [rect(206, 126, 18, 22, '#ffffff', 3, SW), line(206, 132, 224, 132, RED, 3), circle(210, 124, 4, '#FFF1C4', 1), circle(218, 123, 4, '#FFF1C4', 1)])
    # PC room: monitors and gaming chairs in blue glow
    pcs = []
    for x in (20, 96, 172):
        pcs += [rect(x, 56, 48, 32, '#1b1b2b', 4, SW), rect(x + 4, 60, 40, 24, '#4FD1C5', 2), line(x + 24, 88, x + 24, 96, OUT, 3),
                path(f'M{x+8} {70}L{x+18} {64}L{x+28} {72}L{x+40} {66}', None, 2, '#ffffff', opacity=0.7),
                rect(x + 6, 120, 36, 28, '#7B5EA7', 10, SW), rect(x + 10, 108, 28, 18, '#9C6ADE', 8, SW)]
    out['room_pc'] = room(plain_wall('#26304f') + [line(2 + k * 40, 40, 2 + k * 40 + 30, 40, '#4FD1C5', 2, 0.5) for k in range(6)],
                          floor('#3a4670'), pcs + [rect(8, 94, 224, 10, '#5a6380', 3, SW)])
    # arcade: claw machine and a cabinet, neon
    out['room_arcade'] = room(plain_wall('#2e2250') + [path('M10 20H230', None, 3, '#F78FB3', opacity=0.7), path('M10 28H230', None, 3, '#4FD1C5', opacity=0.7)],
                              floor('#443070', 'tile'),
                              [rect(26, 36, 70, 110, '#F78FB3', 8, SW), rect(34, 46, 54, 50, '#EAF6FB', 3, SW),
                               line(61, 46, 61, 64, OUT, 1.5), path('M55 70L61 64L67 70', None, 2),
                               circle(46, 88, 6, GOLD, 1.4), circle(60, 90, 6, TEAL, 1.4), circle(74, 88, 6, CORAL, 1.4),
                               rect(34, 104, 54, 12, '#D96A94', 3, SW), circle(48, 110, 3, RED), line(72, 110, 72, 104, OUT, 2.5),
                               rect(140, 30, 72, 116, '#5B6FB3', 8, SW), rect(150, 42, 52, 40, '#1b1b2b', 3, SW),
                               rect(154, 46, 44, 32, '#2A9D8F', 2), star(176, 62, 8, GOLD, 1.2), rect(146, 90, 60, 16, '#3f4f99', 3, SW),
                               circle(164, 98, 4, RED, 1.2), circle(178, 98, 4, GOLD, 1.2), line(194, 98, 194, 92, OUT, 3)])
    # ping pong: table, net, paddles
    out['room_pingpong'] = room(plain_wall('#E3EEF2'), floor('#8FB8A8', 'wood'),
                                [path('M40 92H200L222 126H18Z', '#2A7F9F', SW), line(120, 92, 120, 126, '#ffffff', 2), path('M29 109H211', None, 2, '#ffffff'),
                                 path('M120 92V84M40 92H200', None, 1), rect(28, 84, 184, 10, '#ffffff', 1, 1.5, OUT, 0.9),
                                 line(28, 126, 28, 150, OUT, 3), line(212, 126, 212, 150, OUT, 3),
                                 g([line(0, 0, 0, 12, WOOD_DK, 4), circle(0, -9, 11, RED, SW)], 'translate(46 60) rotate(-20)'),
                                 g([line(0, 0, 0, 12, WOOD_DK, 4), circle(0, -9, 11, '#3b3f4a', SW)], 'translate(196 60) rotate(20)'),
                                 circle(140, 50, 4, '#ffffff', 1.5), path('M130 56Q110 70 90 60', None, 1.5, OUT, 0.4)])
    # billiards: green table, balls, lamp
    balls = ''.join(circle(x, y, 5, c, 1.4) for x, y, c in ((100, 112, GOLD), (110, 108, RED), (110, 116, '#5B6FB3'), (120, 104, '#3b3f4a'),
                                                           (120, 112, TEAL), (120, 120, CORAL), (160, 114, '#ffffff')))
    out['room_billiards'] = room(plank_wall('#5a3e30'), floor('#7a4a2a', 'wood'),
                                 lamp(120, 2, GOLD, 30) +
                                 [path('M30 90H210L226 136H14Z', WOOD_SH, SW), path('M42 96H198L210 128H30Z', '#3E8E5E', 1.5),
                                  circle(36, 94, 4, OUT), circle(204, 94, 4, OUT), circle(22, 132, 4, OUT), circle(218, 132, 4, OUT),
                                  balls, line(160, 114, 216, 82, WOOD, 4), line(200, 91, 216, 82, '#ffffff', 4),
                                  line(24, 136, 24, 152, OUT, 4), line(216, 136, 216, 152, OUT, 4)])
    # nail salon: desk with polish bottles, hand rest, mirror, flowers
    bottles = ''.join(rect(x, 84, 10, 14, c, 3, 1.5) + rect(x + 2.5, 76, 5, 8, '#3b3f4a', 1.5, 1.2)
                      for x, c in ((30, CORAL), (44, '#F78FB3'), (58, '#9C6ADE'), (72, TEAL), (86, GOLD)))
    out['room_nail'] = room(plain_wall('#FBE3EA') + [circle(40 + k * 40, 30, 4, '#F7C7CF') for k in range(5)], floor('#F3D4DC', 'tile'),
                            [ellipse(170, 46, 30, 36, '#EAF6FB', 3, GOLD), line(160, 30, 168, 56, '#ffffff', 4),
                             rect(20, 98, 200, 12, '#ffffff', 4, SW), rect(30, 110, 10, 40, '#ffffff', 3, SW), rect(200, 110, 10, 40, '#ffffff', 3, SW),
                             bottles, rect(120, 90, 40, 8, '#F7C7CF', 4, 1.5), path('M124 90Q140 80 156 90', '#F6D2B4', 1.5),
                             path('M110 98V74', None, 2, GREEN_SH), circle(110, 70, 6, CORAL, 1.5), circle(104, 78, 5, '#F78FB3', 1.5),
                             rect(104, 88, 12, 10, '#ffffff', 3, 1.5)])
    # food court: stalls with awnings, tables
    stalls = []
    for x, c in ((10, CORAL), (86, TEAL), (162, AMBER)):
        stalls += [rect(x + 4, 30, 62, 56, '#FFF4E0', 3, SW)]
        stalls += [path(f'M{x+ k*12.4} 14H{x+(k+1)*12.4}V30Q{x+k*12.4+6.2} 38 {x+k*12.4} 30Z', c if k % 2 == 0 else '#ffffff', 1.5) for k in range(6)]
        stalls += [rect(x, 12, 70, 4, shade(c, 0.8), 2, 1.5), rect(x + 10, 40, 50, 8, '#3b2f2a', 2),
                   rect(x + 8, 66, 54, 20, WOOD_SH, 3, SW)]
    stalls += [path('M24 66Q24 58 32 58Q40 58 40 66Z', '#F3C04A', 1.5), path('M108 66Q108 58 116 58Q124 58 124 66Z', '#D2452F', 1.5),
               path('M184 66Q184 58 192 58Q200 58 200 66Z', '#ffffff', 1.5), wisp(116, 56, 0.6)]
    tables = []
    for x in (50, 120, 190):
        tables += [ellipse(x, 118, 26, 7, '#ffffff', SW), line(x, 125, x, 146, OUT, 3), rect(x - 36, 122, 12, 16, CORAL, 4, SW),
                   rect(x + 24, 122, 12, 16, CORAL, 4, SW)]
    out['room_foodcourt'] = room(plain_wall('#FBEFD9'), floor('#D8C7A8', 'tile'), stalls + tables)
    # hanjeungmak: the stone kiln with burlap hoods
    stones = ''.join(ellipse(x, y, 11, 7, c, 1.2, '#6b5443') for x, y, c in
                     ((64, 92, '#B08A6A'), (84, 88, '#9c7a5c'), (104, 86, '#B08A6A'), (124, 86, '#a88466'), (144, 87, '#9c7a5c'), (164, 90, '#B08A6A'),
                      (72, 72, '#a88466'), (92, 64, '#B08A6A'), (112, 60, '#9c7a5c'), (132, 60, '#B08A6A'), (152, 66, '#a88466'),
                      (100, 44, '#9c7a5c'), (120, 40, '#B08A6A'), (140, 46, '#a88466')))
    glow = radial('hj', [(0, '#FFD58A'), (1, '#E76F51')], 0.5, 0.5, 0.55)
    out['room_hanjeungmak'] = room(plank_wall('#6E5140'), floor('#8a6a50', 'wood'),
                                   [path('M50 100Q50 30 120 28Q190 30 190 100Z', '#9c7a5c', SW), stones,
                                    path('M104 100V80Q104 68 120 68Q136 68 136 80V100Z', 'url(#hj)', SW),
                                    path('M10 60H48', None, 3, WOOD_DK)] +
                                   [path(f'M{x-8} 60Q{x} 56 {x+8} 60L{x+10} 84Q{x} 88 {x-10} 84Z', '#C9B48A', 1.6) for x in (20, 38)] +
                                   [circle(120, 86, 30, GOLD, opacity=0.2), steam(112, 66, 0.7, 0.5), steam(128, 64, 0.7, 0.5),
                                    rect(20, 118, 70, 12, '#C9B48A', 4, SW), rect(150, 118, 70, 12, '#C9B48A', 4, SW)], [glow])
    # pool: lanes, float ring, big windows
    out['room_pool'] = room(plain_wall('#EAF4F6') + window(20, 10, 60, 56, '#BFE3F0', '#ffffff') + window(90, 10, 60, 56, '#BFE3F0', '#ffffff') +
                            window(160, 10, 60, 56, '#BFE3F0', '#ffffff'), floor('#DDEEEA', 'tile'),
                            [path('M14 98H226L236 150H4Z', '#ffffff', SW), path('M22 102H218L226 146H14Z', '#4FB6D0', 1.5)] +
                            [path(f'M{x} 102L{x + (x-120)*0.15} 146', None, 2.5, '#ffffff', opacity=0.8) for x in (70, 120, 170)] +
                            [g([circle(0, 0, 12, CORAL, SW), circle(0, 0, 5.5, '#4FB6D0', SW), path('M-11 -4L-5 -2M11 4L5 2M-4 11L-2 5M4 -11L2 -5', None, 4, '#ffffff')],
                               'translate(90 126)'),
                             path('M40 120q8 -4 16 0t16 0', None, 2, '#ffffff', opacity=0.7), path('M150 134q8 -4 16 0t16 0', None, 2, '#ffffff', opacity=0.7),
                             line(200, 84, 200, 104, STEEL, 3), line(210, 84, 210, 104, STEEL, 3), line(200, 90, 210, 90, STEEL, 2)])
    # sky spa: rooftop at dusk, city lights, infinity pool
    dusk = linear('dusk', [(0, '#5B6FB3'), (0.6, '#E9A07E'), (1, '#FFD58A')])
    city = ''.join(rect(x, y, w, 100 - y, '#3a4670', 1) for x, y, w in ((4, 60, 20), (26, 44, 16), (44, 66, 22), (68, 50, 14), (84, 70, 24),
                                                                       (150, 56, 18), (170, 40, 14), (186, 64, 22), (210, 52, 26)))
    lights = ''.join(circle(x, y, 1.4, GOLD) for x, y in ((12, 70), (32, 56), (32, 66), (52, 76), (74, 60), (92, 80), (158, 66), (176, 52), (192, 74), (220, 62)))
    bulbs = ''.join(circle(14 + k * 24, 18 + (6 if k % 2 else 0), 3, GOLD, 1.2) for k in range(10))
    out['room_skyspa'] = room([path('M2 15Q2 2 15 2H225Q238 2 238 15V100H2Z', 'url(#dusk)'), circle(120, 80, 18, '#FFE6A8', opacity=0.8), city, lights,
                               path('M2 14Q60 30 120 18T238 22', None, 1.2, OUT), bulbs],
                              floor('#C8B8A0', 'wood'),
                              [rect(2, 96, 236, 8, '#E9E2D6', 0, 1.5), path('M10 104H230V126H10Z', '#79BFCB', 1.5),
                               path('M40 112q8 -4 16 0t16 0', None, 2, '#ffffff', opacity=0.7), wisp(150, 106, 0.8),
                               path('M150 132L196 132L210 118', None, 5, OUT), path('M150 132L196 132L210 118', None, 3, '#ffffff'),
                               line(156, 132, 152, 146, OUT, 2.5), line(194, 132, 198, 146, OUT, 2.5),
                               rect(40, 132, 22, 12, '#F2A541', 3, SW), path('M46 132V124M56 132V126', None, 2)], [dusk])
    # scrub room: tile room, scrub tables, bucket, green mitt
    out['room_scrub'] = room(tile_wall('#E3F1EE', '#BFDAD4'), floor('#D3E6E2', 'tile'),
                             [rect(22, 86, 84, 16, '#F7C7CF', 6, SW), rect(28, 102, 8, 40, STEEL, 2, SW), rect(92, 102, 8, 40, STEEL, 2, SW),
                              rect(134, 86, 84, 16, '#F7C7CF', 6, SW), rect(140, 102, 8, 40, STEEL, 2, SW), rect(204, 102, 8, 40, STEEL, 2, SW),
                              path('M106 120H134L130 146H110Z', '#F2A541', SW), ellipse(120, 120, 14, 3.5, '#F7D9A0', 1.5),
                              path('M62 64Q62 58 66 58H74Q78 58 78 64V80Q78 84 74 84H66Q62 84 62 80Z', '#6BBF59', SW),
                              line(64, 66, 76, 66, '#4E9A3E', 1.5), line(64, 72, 76, 72, '#4E9A3E', 1.5),
                              path('M176 20V48Q176 56 168 60', None, 5, OUT), path('M176 20V48Q176 56 168 60', None, 3, STEEL),
                              path('M160 60L168 58L170 66Z', STEEL, 1.5), path('M160 66Q156 76 158 84M164 68Q162 78 166 84', None, 2, '#ffffff', opacity=0.9),
                              wisp(60, 84, 0.8), wisp(180, 84, 0.8)])
    # boiler room: the boiler, gauges, pipes, fire window
    fire = radial('fire', [(0, '#FFE6A8'), (0.6, '#F2A541'), (1, '#E76F51')])
    out['room_boiler'] = room(plain_wall('#5a6070') + [line(2, 30, 238, 30, '#4a5060', 2), line(2, 60, 238, 60, '#4a5060', 2)],
                              floor('#454a58', 'tile'),
                              [path('M150 40H226M150 52H226', None, 9, OUT), path('M150 40H226M150 52H226', None, 5, '#B87333'),
                               path('M30 20V60', None, 9, OUT), path('M30 20V60', None, 5, '#B87333'), circle(30, 40, 8, RED, SW),
                               line(24, 40, 36, 40, '#ffffff', 2),
                               rect(70, 24, 90, 118, '#9AA3AD', 22, SW), rect(70, 24, 90, 20, '#b9c1cb', 10, SW),
                               path('M146 40V130', None, 6, '#7d8590'), circle(96, 68, 14, '#ffffff', SW), line(96, 68, 104, 60, RED, 2.5),
                               path('M86 72A11 11 0 0 1 88 60', None, 3, '#8BC34A'), circle(96, 68, 2, OUT),
                               circle(130, 68, 10, '#ffffff', SW), line(130, 68, 126, 61, OUT, 2),
                               rect(86, 96, 56, 32, '#3b3f4a', 8, SW), rect(92, 102, 44, 20, 'url(#fire)', 5, 1.5),
                               path('M104 122Q100 112 108 104Q110 112 114 110Q118 104 116 100Q126 110 122 122Z', '#FFD58A', 1, '#F2A541'),
                               steam(200, 90, 1.0, 0.5), rect(190, 100, 30, 40, '#6b7280', 4, SW), line(196, 110, 214, 110, GOLD, 3)], [fire])
    # snack bar: counter with eggs, sikhye cooler, menu boards, awning
    out['room_snack'] = room(plank_wall('#F3E2C7'), floor('#C8894F', 'wood'),
                             [rect(10, 4, 220, 5, shade(CORAL, 0.8), 2, 1.5)] +
                             [path(f'M{10 + k*22} 8H{32 + k*22}V20Q{21 + k*22} 28 {10 + k*22} 20Z', CORAL if k % 2 == 0 else '#ffffff', 1.5) for k in range(10)] +
                             [rect(20, 30, 54, 34, '#3b2f2a', 4, SW)] + [line(28, 38 + k * 8, 28 + w, 38 + k * 8, '#F7E7C6', 2) for k, w in enumerate((34, 26, 38))] +
                             [rect(170, 28, 52, 92, '#EAF6FB', 6, SW), rect(176, 36, 40, 76, '#D8F0F5', 3, 1.5), line(176, 62, 216, 62, OUT, 1.5),
                              line(176, 88, 216, 88, OUT, 1.5)] +
                             [rect(180 + k * 12, 44, 9, 16, '#F0DDB0', 2.5, 1.2) for k in range(3)] +
                             [rect(180 + k * 12, 70, 9, 16, YEL, 2.5, 1.2) for k in range(3)] +
                             [rect(180 + k * 12, 94, 9, 16, '#D9463B', 2.5, 1.2) for k in range(3)] +
                             [rect(14, 86, 150, 14, WOOD_SH, 4, SW), rect(18, 100, 142, 44, '#A86B3A', 3, SW),
                              rect(40, 66, 64, 22, '#EAF6FB', 4, SW, extra='fill-opacity="0.7"'),
                              ellipse(56, 80, 6, 7, '#B8834F', 1.4), ellipse(70, 80, 6, 7, '#C99466', 1.4), ellipse(84, 80, 6, 7, '#B8834F', 1.4),
                              path('M118 86Q118 74 128 74Q138 74 138 86Z', '#F3C04A', SW), wisp(128, 72, 0.6),
                              g(hot_mark(90, 124, 0.8, CREAM), '')])
    return out


YEL = '#F7D44C'


def lobby():
    w = 480
    lockers = []
    for r in range(4):
        for c in range(8):
            x, y = 300 + c * 20, 16 + r * 20
            lockers += [rect(x, y, 18, 18, '#9AD1D4' if (r + c) % 3 else '#B7E0E2', 2, 1.4), circle(x + 13, y + 9, 1.6, GOLD)]
    noren = ''.join(path(f'M{170 + k*22} 14H{190 + k*22}V52Q{180 + k*22} 56 {170 + k*22} 52Z', NAVY, 1.5) for k in range(4))
    body = ([path(f'M2 15Q2 2 15 2H{w-15}Q{w-2} 2 {w-2} 15V100H2Z', '#F3E2C7')] +
            [line(2 + k * 24, 3, 2 + k * 24, 100, '#E6CFAE', 1.5) for k in range(1, 20)] + [rect(2, 94, w - 4, 6, '#D9BE98')] +
            floor('#C8894F', 'wood', w) +
            # the front door with a noren curtain
            [rect(160, 8, 100, 92, '#7A4A2A', 4, SW), rect(168, 14, 84, 86, '#BFE3F0', 2, SW), noren,
             g(hot_mark(213, 42, 0.9, CREAM), ''), line(210, 14, 210, 100, WOOD_DK, 3)] +
            # shoe lockers
            [rect(296, 12, 168, 86, WOOD_SH, 4, SW)] + lockers +
            # counter with a bell and a key board
            [rect(20, 20, 50, 40, '#3b2f2a', 4, SW)] + [circle(30 + (k % 4) * 10, 32 + (k // 4) * 14, 2.5, GOLD, 1) for k in range(8)] +
            [rect(10, 90, 140, 14, WOOD_SH, 4, SW), rect(14, 104, 132, 44, '#A86B3A', 3, SW), rect(30, 112, 100, 26, '#B97C48', 3, 1.5),
             g(hot_mark(80, 130, 0.9, CREAM), ''), path('M110 90Q110 80 118 80Q126 80 126 90Z', GOLD, SW), circle(118, 78, 2, GOLD, 1.2),
             rect(30, 78, 24, 12, '#ffffff', 2, SW), line(34, 83, 50, 83, GROUT, 1.5),
             towel_roll(76, 84, '#F7C7CF', 1.0), towel_roll(98, 86, CREAM, 0.9)] +
            [plant(278, 132, 1.1), lamp(110, 2, GOLD, 14)[0], ] + lamp(110, 2, GOLD, 14)[1:] )
    return document(w, H, body + [rect(2, 2, w - 4, H - 4, None, 13, 3)])


def pictures():
    out = rooms()
    out['lobby_counter'] = lobby()
    return out
