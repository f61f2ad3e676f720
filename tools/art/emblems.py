"""128 x 128 league emblems: a round badge whose metal and symbol rise with the tier."""

from svg import (OUT, NAVY, AMBER, GOLD, TEAL, CORAL, CREAM, SKY, WOOD, WOOD_SH, GREEN, GREEN_SH,
                 n, rect, circle, ellipse, path, line, poly, g, document, shade, star, hot_mark, linear)

SW = 3

TIERS = [
    # id, ring light, ring dark, field, symbol
    ('alley', '#E0A97A', '#A86B3A', '#F3E2C7', 'alley'),
    ('town', '#E8B07C', '#B0703E', '#9AD1D4', 'town'),
    ('city', '#E4E9EE', '#9AA3AD', '#5B6FB3', 'city'),
    ('nation', '#FFE6A8', '#E0A030', '#2A9D8F', 'nation'),
    ('world', '#FFF1C4', '#F2A541', NAVY, 'world'),
]


def symbol(kind):
    if kind == 'alley':
        return [rect(44, 56, 40, 30, CORAL, 3, SW), path('M40 58L64 40L88 58Z', '#8F463A', SW), rect(58, 68, 12, 18, WOOD_SH, 2, 2),
                g(hot_mark(64, 54, 0.4, CREAM), '')]
    if kind == 'town':
        return [rect(30, 62, 26, 24, CREAM, 3, SW), path('M27 64L43 50L59 64Z', CORAL, SW), rect(62, 52, 36, 34, '#C8705A', 3, SW),
                rect(85, 40, 7, 14, '#B0584A', 1, 2), rect(68, 58, 9, 8, GOLD, 1, 1.5), rect(83, 58, 9, 8, GOLD, 1, 1.5),
                rect(38, 72, 10, 14, WOOD_SH, 2, 2)]
    if kind == 'city':
        return [rect(30, 56, 18, 30, SKY, 2, SW), rect(50, 38, 22, 48, '#DDEEF2', 2, SW), rect(74, 50, 22, 36, SKY, 2, SW),
                line(61, 38, 61, 30, OUT, 2)] + [rect(54 + (k % 2) * 9, 44 + (k // 2) * 10, 5, 6, GOLD, 1) for k in range(8)]
    if kind == 'nation':
        return [path('M24 86L50 48L64 66L78 44L104 86Z', '#E3F1EE', SW), path('M44 56L50 48L56 57L52 55L48 58Z', '#ffffff'),
                path('M72 53L78 44L84 54L80 52L76 55Z', '#ffffff'), circle(92, 44, 6, CORAL, 2)]
    return [circle(64, 62, 24, '#79BFCB', SW), path('M50 50Q58 44 62 52Q58 62 48 60ZM68 66Q80 62 82 72Q74 82 66 76Z', '#8BC34A', 2),
            path('M40 62H88M64 38V86M46 46Q64 56 82 46M46 78Q64 68 82 78', None, 1.5, '#ffffff', 0.6)]


def emblem(tier_index):
    tid, light, dark, field, sym = TIERS[tier_index]
    grad = linear('ring', [(0, light), (1, dark)])
    body = []
    # ribbon tails
    body += [path('M34 96L24 124L38 116L46 126L52 100Z', CORAL, SW), path('M94 96L104 124L90 116L82 126L76 100Z', CORAL, SW)]
    if tier_index >= 3:
        # laurels for the top two tiers
        import math
        for side in (-1, 1):
            for k in range(6):
                a = 105 + k * 22 if side < 0 else 75 - k * 22
                x, y = 64 + 55 * math.cos(math.radians(a)), 64 + 55 * math.sin(math.radians(a))
                tilt = a + 90 + (30 if side < 0 else -30)
                body.append(g(ellipse(0, 0, 4.5, 9, GREEN if k % 2 else GREEN_SH, 2), f'translate({n(x)} {n(y)}) rotate({n(tilt)})'))
    body += [circle(64, 64, 50, 'url(#ring)', SW), circle(64, 64, 40, field, SW)]
    body += symbol(sym)
    body += [path('M26 44A42 42 0 0 1 60 20', None, 4, '#ffffff', 0.5)]
    # one star per tier on the ribbon band
    body += [rect(30, 92, 68, 16, CORAL, 6, SW)]
    k = tier_index + 1
    for i in range(k):
        body.append(star(64 + (i - (k - 1) / 2) * 12, 100, 5, GOLD, 1.5))
    if tier_index == 4:
        body += [path('M44 18L50 6L58 14L64 2L70 14L78 6L84 18Z', GOLD, SW), circle(64, 4, 2.5, CORAL, 1.5)]
    return document(128, 128, body, [grad])


def pictures():
    return {f'lg_{TIERS[i][0]}': emblem(i) for i in range(len(TIERS))}
