"""64 x 64 icons: the snack-bar goods, the interface icons and the secrets."""

from svg import (OUT, NAVY, AMBER, GOLD, TEAL, CORAL, CREAM, SKY, WOOD, WOOD_SH, WOOD_DK, GREEN, GREEN_SH,
                 n, rect, circle, ellipse, path, line, poly, g, document, shade, star, heart, hot_mark,
                 linear, radial, star_points)
from svg import steam as _steam

SW = 2.5
RED = '#D9463B'
YELLOW = '#F7D44C'
STEEL = '#C9D1DA'
CHOCO = '#6B3E26'


def icon(body, defs=()):
    return document(64, 64, [ellipse(32, 57, 20, 3.8, '#000000', opacity=0.15)] + list(body), defs)


def steam(x, y, s=1.0, opacity=0.7, sw=None):
    # on an icon the steam must show on a white bubble too
    return _steam(x, y, s, 0.9, sw, '#AFC3C9')


def hl(d, w=2.2, op=0.55):
    return path(d, None, w, '#ffffff', opacity=op)


def bowl(fill, rim=CREAM, top=None, y=36, w=23, depth=17):
    """A round bowl seen from slightly above: rim ellipse at y, body below."""
    out = [path(f'M{32-w} {y}Q{32-w+1} {y+depth} 32 {y+depth}Q{32+w-1} {y+depth} {32+w} {y}Z', fill, SW),
           path(f'M{32+w-6} {y+5}Q{32+w-9} {y+depth-4} {32+w-16} {y+depth-2}', None, 2.5, shade(fill, 0.85)),
           ellipse(32, y, w, 6.5, rim, SW)]
    if top:
        out.append(ellipse(32, y + 0.5, w - 3.5, 4.3, top))
    return out


def cup(liquid, y_liquid=26, straw=None, ice=False, tint='#ffffff'):
    out = []
    if straw:
        out.append(path('M36 26L42 6', None, 6, OUT))
        out.append(path('M36 26L42 6', None, 3.2, straw))
    out.append(path('M18 16H46L42 54Q41.5 56 39.5 56H24.5Q22.5 56 22 54Z', tint, SW, extra='fill-opacity="0.55"'))
    out.append(path(f'M{n(18 + (y_liquid-16)*0.143)} {y_liquid}H{n(46 - (y_liquid-16)*0.143)}L42 54Q41.5 55.5 39.5 55.5H24.5Q22.5 55.5 22 54Z', liquid))
    if ice:
        out.append(rect(24, y_liquid + 2, 8, 7, '#ffffff', 2, 1.2, '#ffffff', opacity=0.6))
        out.append(rect(33, y_liquid + 6, 7, 7, '#ffffff', 2, 1.2, '#ffffff', opacity=0.5))
    out.append(path('M18 16H46L42 54Q41.5 56 39.5 56H24.5Q22.5 56 22 54Z', None, SW))
    out.append(hl('M22.5 20L25.5 50', 2.4, 0.6))
    out.append(ellipse(32, 16, 14, 2.8, '#ffffff', SW, opacity=None, extra='fill-opacity="0.6"'))
    return out


def can(colour, band='#ffffff', mark=''):
    return [rect(20, 12, 24, 44, colour, 5, SW), ellipse(32, 14, 12, 3, STEEL, 2), rect(20, 26, 24, 14, band),
            path('M20 26H44M20 40H44', None, 1.5), mark, hl('M24.5 18V50', 2.6, 0.5), rect(20, 12, 24, 44, None, 5, SW)]


def bag(colour, window=None):
    out = [path('M16 12Q24 9 32 12Q40 9 48 12L50 54Q40 57 32 54Q24 57 14 54Z', colour, SW),
           path('M16 12Q24 15 32 12Q40 15 48 12', None, 1.6, shade(colour, 0.7)),
           path('M14 50Q24 53 32 50Q40 53 50 50', None, 1.6, shade(colour, 0.7)),
           hl('M20 18L19 46', 2.6, 0.45)]
    if window:
        out.append(window)
    return out


def item_icons():
    out = {}
    # baked stone egg: two roasted eggs
    out['it_egg'] = icon([ellipse(24, 38, 12, 15, '#B8834F', SW), ellipse(40, 36, 13, 17, '#C99466', SW),
                          circle(36, 30, 1.2, '#8a5a30'), circle(44, 40, 1, '#8a5a30'), circle(21, 42, 1, '#8a5a30'),
                          hl('M34 26Q36 22 40 21', 2.6, 0.55), hl('M18 33Q19 29 22 28', 2.2, 0.45)])
    # sikhye: cup of pale rice punch with grains and a pine nut, straw
    grains = ''.join(ellipse(x, y, 1.6, 1, '#ffffff') for x, y in ((28, 30), (33, 29), (37, 31), (30, 33), (35, 34)))
    out['it_sikhye'] = icon(cup('#F0DDB0', 26, straw=CORAL) + [grains, ellipse(31, 28, 1.6, 1.1, '#E9C27A', 0.8)])
    # seaweed soup: bowl with brown broth and green seaweed
    out['it_soup'] = icon(bowl(CREAM, CREAM, '#B5895A') + [
        path('M17 36Q22 32 26 36Q30 40 34 36', None, 3, '#2F5E3A'), path('M30 34Q36 31 40 35Q43 38 46 35', None, 3, '#2F5E3A'),
        steam(26, 26, 0.55, 0.8, 2.4), steam(38, 25, 0.5, 0.7, 2.4), line(17, 44, 20, 48, '#ffffff', 2.2, 0.5)])
    # ramen: yellow pot with noodles, egg and chopsticks
    pot = '#F3C04A'
    out['it_ramen'] = icon([line(8, 36, 14, 36, OUT, 5), line(50, 36, 56, 36, OUT, 5),
                            path('M12 34H52L49 53Q48.5 56 45 56H19Q15.5 56 15 53Z', pot, SW),
                            path('M44 40L43 52', None, 2.5, shade(pot, 0.82)),
                            ellipse(32, 34, 20, 5.5, '#E8A33A', SW),
                            path('M16 34Q19 31 22 34Q25 37 28 34Q31 31 34 34Q37 37 40 34Q43 31 46 34', None, 2, '#F7E08A'),
                            ellipse(38, 32.5, 5, 3, '#ffffff', 1.5), circle(38, 32.5, 1.8, '#F6B73C'),
                            line(22, 34, 40, 8, WOOD, 3), line(27, 34, 46, 10, WOOD, 3)])
    # towel: folded sheep-head towel
    t = '#F7C7CF'
    out['it_towel'] = icon([path('M12 46C10 28 20 18 32 18C44 18 54 28 52 46Z', t, SW),
                            circle(16, 34, 8.5, t, SW), circle(48, 34, 8.5, t, SW),
                            path('M12.5 34a4 4 0 0 1 7 -2.5', None, 1.8, shade(t, 0.78)),
                            path('M44.5 31.5a4 4 0 0 1 7 2.5', None, 1.8, shade(t, 0.78)),
                            rect(12, 44, 40, 8, '#ffffff', 3, SW), line(15, 48, 49, 48, shade(t, 0.85), 1.4),
                            hl('M24 24Q30 21 37 22', 2.4, 0.6)])
    # banana milk: the squat yellow jar
    out['it_banana'] = icon([path('M24 10H40V16Q48 20 48 32Q48 40 44 46V52Q44 56 40 56H24Q20 56 20 52V46Q16 40 16 32Q16 20 24 16Z',
                                  YELLOW, SW), rect(23, 7, 18, 7, '#ffffff', 2, SW),
                             path('M22 36Q32 30 42 36', None, 2, '#E2B93B'), path('M26 42Q32 46 39 40', None, 3.5, '#C99A2E'),
                             hl('M21 26Q20 32 22 38', 2.6, 0.6)])
    # steamed potatoes
    out['it_potato'] = icon([ellipse(32, 48, 24, 6, '#ffffff', SW), ellipse(24, 40, 12, 9.5, '#D9B071', SW),
                             ellipse(41, 38, 11, 10, '#E2BE80', SW), circle(20, 38, 1.2, '#9c7440'), circle(28, 43, 1, '#9c7440'),
                             circle(44, 34, 1.1, '#9c7440'), path('M38 35L44 39', None, 2, '#FFF1B8'),
                             hl('M35 33Q38 30 42 30', 2, 0.55), steam(28, 28, 0.45, 0.7, 2.2), steam(40, 24, 0.45, 0.6, 2.2)])
    # sujeonggwa: cinnamon punch in a glass bowl with pine nuts and persimmon
    out['it_sujeong'] = icon(bowl('#ffffff', '#ffffff', '#8E3B2A', y=32, depth=20) + [
        ellipse(26, 32.5, 1.8, 1, '#F3DDB0'), ellipse(31, 31.5, 1.8, 1, '#F3DDB0'), ellipse(36, 33, 1.8, 1, '#F3DDB0'),
        path('M38 30Q42 27 46 30Q42 33 38 30Z', '#E8862F', 1.2), path('M14 38Q18 50 32 51', None, 2.5, '#8E3B2A', opacity=0.5)])
    # garaetteok: grilled rice-cake sticks with honey
    sticks = []
    for i, (y, x0) in enumerate(((24, 10), (34, 14), (44, 12))):
        sticks.append(rect(x0, y - 5, 40, 10, '#FBF4E6', 5, SW))
        for k in range(3):
            sticks.append(line(x0 + 10 + k * 10, y - 3, x0 + 13 + k * 10, y + 3, '#C58A4A', 2))
    out['it_garaetteok'] = icon(sticks + [ellipse(51, 50, 7, 4, '#F2A541', SW), hl('M18 20H36', 2, 0.7)])
    # iced coffee
    out['it_coffee'] = icon(cup('#7A4A2A', 22, straw='#2A9D8F', ice=True))
    # gimbap: three slices
    slices = []
    for x, y in ((20, 40), (36, 44), (32, 28)):
        slices += [circle(x, y, 11, '#1F2D26', SW), circle(x, y, 8, '#ffffff'), rect(x - 3.5, y - 3.5, 3.5, 3.5, YELLOW),
                   rect(x, y - 3.5, 3.5, 3.5, '#E76F51'), rect(x - 3.5, y, 3.5, 3.5, GREEN), rect(x, y, 3.5, 3.5, '#C98E66')]
    out['it_gimbap'] = icon(slices)
    # dried squid
    sq = '#F0D6A8'
    out['it_squid'] = icon([path('M26 44L22 58M30 45L29 59M34 45L35 59M38 44L42 58', None, 5.5, OUT),
                            path('M26 44L22 58M30 45L29 59M34 45L35 59M38 44L42 58', None, 3, sq),
                            path('M32 6L46 22Q46 40 40 46H24Q18 40 18 22Z', sq, SW),
                            path('M18 22L10 30L20 30Z', sq, SW), path('M46 22L54 30L44 30Z', sq, SW),
                            path('M25 24Q32 27 39 24M24 32Q32 35 40 32M25 40Q32 42 39 40', None, 1.4, '#CFA56B'),
                            hl('M26 14L23 22', 2.2, 0.6)])
    # tteokbokki: rice cakes in red sauce on a plate
    cakes = [ellipse(32, 42, 25, 11, '#ffffff', SW), ellipse(32, 41, 20, 7.5, '#D2452F')]
    for x, y, a in ((22, 38, -20), (31, 36, 10), (40, 39, -10), (27, 44, 15), (37, 45, -25)):
        cakes.append(g(rect(-6, -3, 12, 6, '#F06A4A', 3, 1.8), f'translate({x} {y}) rotate({a})'))
    cakes += [ellipse(42, 34, 3, 2, '#ffffff', 1.2), line(20, 33, 26, 32, GREEN, 2), steam(30, 26, 0.5, 0.7, 2.4)]
    out['it_tteokbokki'] = icon(cakes)
    # chips: a red bag with chips in the window
    out['it_chips'] = icon(bag('#E4473B', ellipse(32, 33, 11, 9, '#FFE9A8', 1.8) +
                               path('M26 30Q30 26 34 30Q30 34 26 30Z', '#F2C14E', 1.2) +
                               path('M31 35Q35 31 39 35Q35 39 31 35Z', '#F2C14E', 1.2)))
    # shrimp crackers: a blue bag with a shrimp
    shrimp = (path('M24 34Q26 24 36 25Q42 26 40 33Q36 30 32 33Q28 36 24 34Z', '#F08A5D', 1.8) +
              path('M24 34L20 38L26 38Z', '#F08A5D', 1.5) + circle(37, 28, 1, OUT))
    out['it_shrimp'] = icon(bag('#4F86C6', ellipse(32, 32, 12, 10, '#ffffff', 1.8) + shrimp))
    # choco pie with a bite
    out['it_chocopie'] = icon([ellipse(32, 44, 22, 8, CHOCO, SW), rect(10, 34, 44, 10, CHOCO),
                               rect(11, 34, 42, 4, '#FBF4E6'), ellipse(32, 34, 22, 8, '#7B4A30', SW),
                               line(10, 34, 10, 44, OUT, SW), line(54, 34, 54, 44, OUT, SW),
                               path('M40 28Q44 30 45 34Q48 31 52 32', None, 2, '#5A321E'),
                               hl('M18 31Q24 28 32 28', 2.2, 0.4)])
    # puffed rice cake: a bumpy round disc of popped grains
    import math
    rim = ''.join(circle(32 + 23 * math.cos(math.radians(a)), 37 + 11 * math.sin(math.radians(a)), 3.6, '#FBF3E2', 1.6)
                  for a in range(0, 360, 24))
    grains = ''.join(ellipse(x, y, 2.6, 1.6, '#F3E6CC', 0.9, '#E0CFA8') for x, y in
                     ((20, 34), (27, 30), (35, 29), (43, 32), (24, 39), (31, 36), (39, 37), (46, 38), (20, 42), (28, 43), (36, 42),
                      (43, 43), (32, 47)))
    out['it_puffed'] = icon([ellipse(32, 41, 24, 12, '#EADBC0', SW), rim, ellipse(32, 37, 23, 11, '#FBF3E2'), grains,
                             hl('M14 33Q18 27 26 26', 2.2, 0.7)])
    # water bottle
    out['it_water'] = icon([rect(27, 6, 10, 6, '#4F86C6', 2, SW),
                            path('M26 12H38Q44 16 44 24V52Q44 56 40 56H24Q20 56 20 52V24Q20 16 26 12Z', '#D8F0F5', SW),
                            path('M20.5 30H43.5V52Q43.5 55.5 40 55.5H24Q20.5 55.5 20.5 52Z', SKY, opacity=0.8),
                            rect(20, 30, 24, 10, '#4F86C6'), path('M20 30H44M20 40H44', None, 1.4),
                            path('M28 35Q32 32 36 35', None, 1.6, '#ffffff'), hl('M24 18V50', 2.6, 0.7),
                            path('M26 12H38Q44 16 44 24V52Q44 56 40 56H24Q20 56 20 52V24Q20 16 26 12Z', None, SW)])
    # ionic drink: a blue and white can
    out['it_ionic'] = icon(can('#2F6DB5', '#ffffff', path('M26 33Q32 27 38 33Q32 39 26 33Z', '#2F6DB5')))
    # soda: red can with bubbles
    out['it_soda'] = icon(can(RED, '#ffffff', circle(28, 33, 2, RED) + circle(34, 30, 1.5, RED) + circle(37, 35, 2.3, RED)))
    # omija tea: pink-red tea in a glass cup with berries
    out['it_omija'] = icon([path('M14 22H46V44Q46 54 30 54Q14 54 14 44Z', '#ffffff', SW, extra='fill-opacity="0.6"'),
                            path('M14.5 30H45.5V44Q45.5 53.5 30 53.5Q14.5 53.5 14.5 44Z', '#E25A6A'),
                            path('M46 28Q56 28 54 38Q52 44 45 43', None, 3.5, OUT),
                            path('M14 22H46V44Q46 54 30 54Q14 54 14 44Z', None, SW),
                            circle(24, 18, 4, RED, 2), circle(31, 15, 4, RED, 2), circle(28, 20, 4, '#C0303A', 2),
                            path('M30 12Q34 6 40 8Q36 12 30 12Z', GREEN, 1.5), hl('M18 33V44', 2.6, 0.5)])
    # patbingsu: shaved ice mountain with red beans
    out['it_bingsu'] = icon(bowl('#ffffff', '#ffffff', None, y=40, depth=14, w=22) + [
        path('M12 40Q12 20 32 14Q52 20 52 40Z', '#F4F8FB', SW), path('M18 28Q32 16 46 28Q40 30 32 27Q24 30 18 28Z', '#7A2E2A', 1.5),
        circle(26, 24, 2, '#8E3B2A'), circle(32, 20, 2, '#8E3B2A'), circle(38, 24, 2, '#8E3B2A'),
        rect(22, 32, 6, 6, '#F7C7CF', 1.5, 1.5), rect(36, 33, 6, 6, '#FFF1B8', 1.5, 1.5), path('M30 12Q33 6 38 8Q35 12 30 12Z', GREEN, 1.3),
        hl('M17 36Q18 30 22 26', 2.2, 0.7)])
    # naengmyeon: steel bowl, noodles, egg half, cucumber, ice
    out['it_naengmyeon'] = icon(bowl(STEEL, '#E7ECF1', '#D9E6E4', y=34, depth=18) + [
        path('M16 34Q20 31 24 34Q28 37 32 34Q36 31 40 34Q44 37 48 34', None, 2, '#8C7A6A'),
        ellipse(30, 31, 6, 4, '#ffffff', 1.5), circle(30, 31, 2.3, '#F6B73C'),
        path('M38 28L46 30L44 33L37 31Z', '#8FC46B', 1.2), rect(18, 29, 5, 5, '#ffffff', 1.5, 1.2, SKY, opacity=0.9),
        hl('M14 40Q18 48 26 50', 2.2, 0.6)])
    # pumpkin
    pk = '#F08A24'
    out['it_pumpkin'] = icon([ellipse(20, 38, 10, 15, pk, SW), ellipse(44, 38, 10, 15, pk, SW), ellipse(32, 38, 11, 16, '#F59A3A', SW),
                              path('M32 22Q31 14 36 10', None, 4.5, OUT), path('M32 22Q31 14 36 10', None, 2.2, GREEN_SH),
                              path('M36 14Q44 10 46 16Q40 18 36 14Z', GREEN, 1.5), hl('M26 28Q28 24 31 24', 2.4, 0.6)])
    # roasted sweet potato, split open
    out['it_goguma'] = icon([path('M8 40Q14 22 32 24Q50 22 56 40Q50 50 32 50Q14 50 8 40Z', '#7B3F61', SW),
                             path('M16 38Q24 30 32 32Q42 30 48 38Q40 44 32 43Q22 44 16 38Z', '#FFC94A', 1.8),
                             path('M24 36Q32 34 40 36', None, 1.6, '#F3A928'), line(6, 40, 9, 40, '#5A2E46', 3),
                             steam(28, 24, 0.5, 0.7, 2.2), steam(38, 22, 0.5, 0.6, 2.2)])
    # tangerine with a leaf
    out['it_tangerine'] = icon([circle(32, 36, 18, '#F7931E', SW), circle(32, 36, 14, '#F9A540'),
                                ''.join(circle(x, y, 0.9, '#E07B12') for x, y in ((24, 32), (38, 30), (30, 42), (40, 40), (26, 46))),
                                path('M32 18Q40 10 48 14Q42 22 32 18Z', GREEN, SW), circle(32, 19, 2.2, GREEN_SH, 1.2),
                                hl('M21 30Q23 24 28 22', 2.6, 0.7)])
    # tteokguk: white bowl, oval rice-cake slices, egg strips
    slices = ''.join(g(ellipse(0, 0, 4.5, 2.5, '#ffffff', 1.2), f'translate({x} {y}) rotate({a})')
                     for x, y, a in ((22, 35, -15), (30, 33, 20), (39, 35, -10), (27, 38, 5), (36, 39, 25)))
    out['it_tteokguk'] = icon(bowl('#ffffff', '#F3F0EA', '#EFE3C8') + [slices, line(20, 32, 25, 31, YELLOW, 1.8),
                              line(40, 31, 45, 33, YELLOW, 1.8), line(32, 30, 34, 34, '#2F5E3A', 1.8),
                              steam(28, 24, 0.5, 0.7, 2.2), steam(38, 23, 0.5, 0.6, 2.2), path('M50 40Q48 48 40 50', None, 2.5, '#E9E2D6')])
    # songpyeon: half-moon rice cakes on pine needles
    needles = ''.join(line(12 + k * 5, 52, 16 + k * 5, 44, GREEN_SH, 1.4) for k in range(8))
    cakes = ''
    for x, y, c in ((20, 40, '#F7C7CF'), (32, 44, '#FFFFFF'), (44, 40, '#B9D98A'), (26, 30, '#FFE08A'), (39, 30, '#D8B4E2')):
        cakes += path(f'M{x-8} {y+3}Q{x-8} {y-7} {x} {y-7}Q{x+8} {y-7} {x+8} {y+3}Z', c, SW) + \
            path(f'M{x-5} {y-3}Q{x-3} {y-5} {x} {y-5}', None, 1.4, '#ffffff', opacity=0.7)
    out['it_songpyeon'] = icon([ellipse(32, 50, 24, 6, '#D9C4A0', SW), needles, cakes])
    return out


def interface_icons():
    out = {}
    # coin: gold coin with the hot-spring mark
    cg = linear('cg', [(0, '#FFE6A8'), (1, '#F2A541')])
    out['it_coin'] = icon([circle(32, 32, 23, 'url(#cg)', SW), circle(32, 32, 17, None, 2, '#D98A2B'),
                           g(hot_mark(32, 37, 1.0, '#C7741C'), ''), hl('M16 24Q20 14 30 12', 3, 0.7)], [cg])
    out['it_heart'] = icon([heart(32, 32, 2.3, CORAL, SW), hl('M17 20Q20 14 26 15', 3.2, 0.6)])
    out['it_star'] = icon([star(32, 33, 25, GOLD, SW, 0.48), path('M32 14L27 26', None, 2.6, '#ffffff', opacity=0.6),
                           poly(star_points(32, 33, 25, 12)[4:8], '#F2A541', opacity=0.5)])
    # ledger: leather book with a bookmark and a ♨ stamp
    out['it_ledger'] = icon([rect(14, 8, 36, 48, WOOD_SH, 5, SW), rect(18, 8, 32, 44, '#FFF4E0', 3, SW),
                             rect(14, 8, 32, 46, '#8C4F2B', 5, SW), line(20, 10, 20, 52, '#6E3C20', 2.5),
                             rect(26, 18, 16, 12, '#F2E2C0', 2, 1.6), g(hot_mark(34, 27, 0.5, CORAL), ''),
                             path('M38 54V62L41 59L44 62V54', CORAL, 1.8), hl('M24 12V48', 2, 0.3)])
    # truck
    out['it_truck'] = icon([rect(6, 18, 34, 28, AMBER, 4, SW), path('M40 26H50L58 36V46H40Z', '#F3C98B', SW),
                            path('M43 29H49L54 36H43Z', SKY, 1.8), line(6, 38, 40, 38, shade(AMBER, 0.8), 2),
                            circle(17, 48, 6, '#3b3f4a', SW), circle(17, 48, 2.4, STEEL), circle(48, 48, 6, '#3b3f4a', SW),
                            circle(48, 48, 2.4, STEEL), g(hot_mark(23, 31, 0.6, '#ffffff'), ''), hl('M10 22H30', 2, 0.5)])
    # wrench
    out['it_wrench'] = icon([path('M16 50L38 26', None, 11, OUT), path('M16 50L38 26', None, 6.5, STEEL),
                             path('M55.8 17.9A12 12 0 1 1 46.1 8.2L44.6 15.6L48.4 19.4Z', STEEL, SW),
                             circle(16, 50, 3, '#ffffff', 1.5), hl('M20 44L33 30', 2, 0.7), hl('M36 14Q38 10 42 9', 2, 0.7)])
    # capsule machine
    caps = ''.join(circle(x, y, 4.5, c, 1.5) for x, y, c in ((25, 22, CORAL), (33, 18, GOLD), (40, 24, TEAL), (30, 28, SKY),
                                                            (38, 30, '#F7C7CF'), (23, 30, '#B9D98A')))
    out['it_vending'] = icon([rect(16, 34, 32, 22, RED, 4, SW), circle(32, 24, 17, '#EAF6F8', SW), caps,
                              path('M15 24A17 17 0 0 1 49 24', None, SW), rect(14, 32, 36, 5, '#B73A30', 2, SW),
                              circle(32, 44, 4.5, STEEL, 1.8), line(29.5, 44, 34.5, 44, OUT, 1.6), rect(24, 50, 16, 4, '#3b3f4a', 1.5),
                              hl('M22 14Q26 10 32 9', 2.6, 0.8)])
    # trophy
    out['it_trophy'] = icon([path('M20 12Q8 12 10 22Q12 30 22 30', None, 3.5, OUT), path('M44 12Q56 12 54 22Q52 30 42 30', None, 3.5, OUT),
                             path('M18 8H46V22Q46 38 32 38Q18 38 18 22Z', GOLD, SW), path('M40 12V22Q40 30 34 34', None, 3, '#E7A93C'),
                             rect(28, 38, 8, 8, '#E7A93C', 1, SW), rect(20, 46, 24, 8, WOOD_DK, 2, SW),
                             star(32, 21, 6, '#ffffff', None, 0.5), hl('M22 12V24', 2.4, 0.7)])
    # broom / mop
    out['it_broom'] = icon([path('M44 6L30 36', None, 6, OUT), path('M44 6L30 36', None, 3, WOOD),
                            path('M26 32L38 38L32 56Q22 58 12 52Z', '#F2C14E', SW), line(28, 38, 20, 53, '#D19A2A', 1.6),
                            line(33, 40, 26, 55, '#D19A2A', 1.6), rect(25, 31, 15, 6, RED, 2, SW),
                            circle(50, 48, 2.5, SKY), circle(54, 42, 1.8, SKY)])
    # lightning in a ring
    out['it_flash'] = icon([circle(32, 32, 23, NAVY, SW), circle(32, 32, 19, None, 2, AMBER, 0.5),
                            poly([(36, 10), (20, 35), (31, 35), (27, 54), (44, 27), (33, 27)], GOLD, SW)])
    # gift box
    out['it_gift'] = icon([rect(12, 28, 40, 26, CORAL, 3, SW), rect(9, 20, 46, 10, '#F08A70', 3, SW), rect(28, 20, 8, 34, GOLD, 0, SW),
                           path('M32 20Q20 6 16 14Q14 20 32 20Z', GOLD, SW), path('M32 20Q44 6 48 14Q50 20 32 20Z', GOLD, SW),
                           hl('M16 33V48', 2.2, 0.5)])
    # passport
    out['it_passport'] = icon([rect(14, 8, 36, 48, '#1F3A6B', 4, SW), circle(32, 28, 9, None, 2, GOLD), path('M23 28H41M32 19V37', None, 1.5, GOLD),
                               path('M25.5 22Q32 25 38.5 22M25.5 34Q32 31 38.5 34', None, 1.3, GOLD), rect(22, 44, 20, 3, GOLD, 1.5),
                               rect(46, 8, 4, 48, '#16305a'), hl('M18 12V52', 2, 0.3)])
    # staff dinner: a round grill with meat
    out['it_party'] = icon([ellipse(32, 44, 25, 9, '#3b3f4a', SW), ellipse(32, 40, 24, 9, '#555b66', SW),
                            path('M12 40H52M16 36H48M16 44H48', None, 1.2, '#2b2f38'),
                            g(rect(-9, -3, 18, 6, '#D9734E', 2.5, 1.8), 'translate(24 39) rotate(-8)'),
                            g(rect(-9, -3, 18, 6, '#C8603F', 2.5, 1.8), 'translate(40 41) rotate(10)'),
                            path('M20 38.5H28', None, 1.2, '#F5D0B5'), steam(24, 30, 0.5, 0.7, 2.2), steam(40, 30, 0.5, 0.6, 2.2),
                            star(50, 14, 5, GOLD, 1.6), circle(12, 16, 2.2, CORAL), circle(20, 10, 1.6, TEAL)])
    return out


def secret_icons():
    out = {}
    cat = '#F2A541'
    out['ee_cat'] = icon([path('M46 48Q58 46 56 34Q55 28 50 30', None, 7, OUT), path('M46 48Q58 46 56 34Q55 28 50 30', None, 4, cat),
                          path('M18 56Q14 38 22 30H42Q50 38 46 56Z', cat, SW), path('M26 56Q28 44 32 42Q36 44 38 56Z', CREAM, 1.6),
                          path('M23 38L27 36M22 44L26 43M41 38L37 36M42 44L38 43', None, 2, '#C97E22'),
                          path('M16 12L22 24L30 20Z', cat, SW), path('M48 12L42 24L34 20Z', cat, SW),
                          circle(32, 26, 15, cat, SW), path('M19 13L22 20L26 18Z', '#F7B9A8'), path('M45 13L42 20L38 18Z', '#F7B9A8'),
                          path('M26 12L28 17M32 11V16M38 12L36 17', None, 2, '#C97E22'),
                          ellipse(26, 26, 2.2, 2.8, '#2b1d1d'), ellipse(38, 26, 2.2, 2.8, '#2b1d1d'),
                          circle(27, 25, 0.8, '#ffffff'), circle(39, 25, 0.8, '#ffffff'),
                          path('M30.5 30H33.5L32 32Z', CORAL), path('M28 33Q30 35 32 33Q34 35 36 33', None, 1.3, '#2b1d1d'),
                          line(14, 29, 22, 30, OUT, 1), line(14, 33, 22, 32, OUT, 1), line(50, 29, 42, 30, OUT, 1), line(50, 33, 42, 32, OUT, 1)])
    gg = radial('gg', [(0, '#FFF6CF'), (0.6, '#FFD58A'), (1, '#F2A541')], 0.4, 0.35, 0.7)
    out['ee_goldegg'] = icon([circle(32, 34, 26, GOLD, opacity=0.25), ellipse(32, 35, 16, 20, 'url(#gg)', SW),
                              hl('M23 28Q25 20 31 17', 3, 0.8), path('M12 14L14 18L18 20L14 22L12 26L10 22L6 20L10 18Z', '#ffffff', 1.4),
                              path('M52 40L53.5 43L57 44.5L53.5 46L52 49L50.5 46L47 44.5L50.5 43Z', '#ffffff', 1.4)], [gg])
    bands = ['#E76F51', '#F2A541', '#F7D44C', '#8BC34A', '#2A9D8F', '#5B6FB3', '#9C6ADE']
    arch = []
    for k, c in enumerate(bands):
        rx, ry = 21 - k * 2.6, 27 - k * 2.6
        arch.append(path(f'M{n(32-rx)} 46A{n(rx)} {n(ry)} 0 0 1 {n(32+rx)} 46Z', c))
    out['ee_rainbow'] = icon([path('M11 46A21 27 0 0 1 53 46Z', None, SW)] + arch +
                             [path('M11 46A21 27 0 0 1 53 46Z', None, SW), path('M27 46A5 8 0 0 1 37 46Z', '#ffffff'),
                              circle(14, 36, 8, bands[0], SW), circle(50, 36, 8, bands[6], SW),
                              path('M10.5 36a4 4 0 0 1 7 -2.5', None, 1.8, '#ffffff'), path('M46.5 33.5a4 4 0 0 1 7 2.5', None, 1.8, '#ffffff'),
                              rect(10, 44, 44, 8, '#ffffff', 3, SW), star(54, 10, 5, GOLD, 1.5), star(10, 14, 3.5, GOLD, 1.2),
                              hl('M20 30Q24 22 30 20', 2.4, 0.6)])
    lg = radial('lg', [(0, '#FFE6A8'), (1, '#E76F51')], 0.45, 0.45, 0.6)
    out['ee_lantern'] = icon([circle(32, 34, 26, GOLD, opacity=0.3), line(32, 2, 32, 10, OUT, 2),
                              rect(24, 8, 16, 5, WOOD_DK, 1.5, SW), rect(24, 51, 16, 5, WOOD_DK, 1.5, SW),
                              ellipse(32, 32, 18, 20, 'url(#lg)', SW), path('M22 16Q16 32 22 48M42 16Q48 32 42 48M32 13V51', None, 1.5, '#C0483A'),
                              line(30, 56, 28, 62, CORAL, 2), line(34, 56, 36, 62, CORAL, 2), hl('M20 26Q21 20 25 17', 2.6, 0.6)], [lg])
    return out


def pictures():
    out = {}
    out.update(item_icons())
    out.update(interface_icons())
    out.update(secret_icons())
    return out
