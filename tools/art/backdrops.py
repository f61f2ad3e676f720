"""480 x 860 backdrops: the title screen, the hub at three sizes of the business, and the four
chapter covers. The middle band stays calm: logos, cards and buttons sit on it."""

from svg import (OUT, NAVY, AMBER, GOLD, TEAL, CORAL, CREAM, SKY, WOOD, WOOD_SH, WOOD_DK, GREEN, GREEN_SH,
                 n, rect, circle, ellipse, path, line, poly, g, document, shade, star, heart, hot_mark, steam, linear, radial)
from scenes import bathhouse

W, H = 480, 860
SW = 3
RED = '#D9463B'


def sky(stops, extra=()):
    return [linear('bg', stops)], [rect(0, 0, W, H, 'url(#bg)')] + list(extra)


def stars(pts, c='#ffffff'):
    return ''.join(circle(x, y, r, c, opacity=0.85) for x, y, r in pts)


STARS = [(30, 40, 1.6), (90, 110, 1.2), (150, 30, 2), (220, 80, 1.4), (300, 24, 1.6), (360, 120, 1.2), (420, 60, 2), (460, 150, 1.4),
         (60, 200, 1.2), (130, 250, 1.6), (400, 230, 1.4), (250, 180, 1), (330, 300, 1.2), (40, 330, 1.5), (450, 330, 1.2)]


def houses(y, colours, night=True):
    """A row of low alley houses along the bottom, left and right of the centre."""
    out = []
    lit = GOLD if night else '#BFE3F0'
    spots = [(2, 108, 86), (96, 90, 70), (300, 96, 80), (392, 86, 96)]
    for k, (x, w, h) in enumerate(spots):
        c = colours[k % len(colours)]
        out += [path(f'M{x} {H-4}V{y-h+4}Q{x} {y-h} {x+4} {y-h}H{x+w-4}Q{x+w} {y-h} {x+w} {y-h+4}V{H-4}', c, SW), path(f'M{max(2, x-6)} {y-h+2}L{x+w/2} {y-h-22}L{min(W-2, x+w+6)} {y-h+2}Z', shade(c, 0.6), SW),
                rect(x + 16, y - h + 20, 22, 20, lit, 3, 2), rect(x + w - 38, y - h + 20, 22, 20, lit, 3, 2)]
    return out


def lanterns(y, sag=40, n_l=7, x0=2, x1=W - 2):
    out = [path(f'M{x0} {y}Q{(x0+x1)/2} {y+2*sag} {x1} {y}', None, 2)]
    for k in range(n_l):
        t = (k + 0.5) / n_l
        x = x0 + (x1 - x0) * t
        yy = y + 4 * sag * t * (1 - t) * 1.0
        out += [circle(x, yy + 8, 16, GOLD, opacity=0.18), ellipse(x, yy + 8, 9, 12, CORAL if k % 2 == 0 else AMBER, 2), line(x, yy - 2, x, yy - 4, OUT, 2)]
    return out


def street(y, colour='#6b5d52'):
    return [rect(0, y, W, H - y, colour), line(2, y, W - 2, y, OUT, 3)] + [line(x, y + min(60, (H - y) / 2), x + 40, y + min(60, (H - y) / 2), '#ffffff', 4, 0.3) for x in range(20, W - 50, 90)]


def title_bg():
    defs, body = sky([(0, '#121a33'), (0.55, '#2e3a66'), (1, '#6a4a6a')])
    body += [stars(STARS), circle(380, 120, 46, '#FFF1C4'), circle(380, 120, 80, GOLD, opacity=0.12), circle(366, 108, 8, '#F3E3B0'),
             circle(394, 134, 6, '#F3E3B0')]
    body += houses(720, ['#4a3f5c', '#3f4a66', '#4f4260', '#3a4663'])
    body += street(770, '#3b3340')
    body += [bathhouse(130, 780, 2.1)]
    body += lanterns(560, 30)
    body += [steam(60, 700, 2.2, 0.35), steam(420, 690, 2.4, 0.35), steam(240, 440, 3, 0.15)]
    return document(W, H, body, defs)


def hub(kind):
    if kind == 'eve_bg':
        defs, body = sky([(0, '#2e3a66'), (0.5, '#B5739B'), (1, '#F2A97E')])
        body += [stars(STARS[:8]), circle(90, 110, 30, '#FFF1C4', opacity=0.95)]
        body += houses(760, ['#7a5a6a', '#6a5a7a', '#805f62', '#6e5a78'])
        body += street(800, '#5d4b4f')
        body += [bathhouse(150, 806, 1.6)] + lanterns(640, 26)
    elif kind == 'bg_mid':
        defs, body = sky([(0, '#1d2a52'), (0.6, '#5B6FB3'), (1, '#E9A07E')])
        body += [stars(STARS[:10]), circle(400, 90, 28, '#FFF1C4')]
        city = [(2, 600, 68), (80, 560, 60), (300, 580, 80), (400, 540, 78)]
        for x, y, w in city:
            body += [rect(x, y, w, H - y - 2, '#3a4670', 3, SW)] + [rect(x + 10 + (k % 3) * 20, y + 16 + (k // 3) * 30, 10, 14, GOLD, 2)
                                                                 for k in range(6)]
        # the grown bathhouse: five floors and a neon sign
        body += [rect(140, 500, 200, 358, '#C8705A', 8, SW), rect(132, 488, 216, 20, '#8F463A', 5, SW)]
        body += [rect(160 + c * 44, 530 + r * 56, 28, 30, GOLD, 4, 2) for r in range(5) for c in range(4)]
        body += [rect(190, 420, 100, 60, '#1b1b2b', 10, SW), rect(198, 428, 84, 44, None, 8, 3.5, '#F78FB3'),
                 g(hot_mark(240, 460, 1.1, '#4FD1C5'), ''), line(214, 480, 214, 488, OUT, 3), line(266, 480, 266, 488, OUT, 3),
                 circle(240, 450, 70, '#F78FB3', opacity=0.1), rect(300, 460, 20, 40, '#B0584A', 2, SW), steam(310, 456, 1.5, 0.5)]
        body += street(820, '#4a4a5c')
    else:
        defs, body = sky([(0, '#0f1530'), (0.6, '#2e3a66'), (1, '#5B6FB3')])
        body += [stars(STARS), circle(70, 90, 24, '#FFF1C4')]
        # fireworks
        for cx, cy, c in ((360, 150, CORAL), (140, 220, GOLD), (420, 300, '#4FD1C5')):
            for k in range(12):
                import math
                a = math.radians(k * 30)
                body.append(line(cx + 10 * math.cos(a), cy + 10 * math.sin(a), cx + 34 * math.cos(a), cy + 34 * math.sin(a), c, 3))
            body.append(circle(cx, cy, 4, '#ffffff'))
        # resort tower with a rooftop pool glow
        body += [rect(110, 420, 260, 438, '#FFF4E0', 10, SW), rect(100, 404, 280, 22, TEAL, 6, SW),
                 rect(120, 380, 240, 26, '#79BFCB', 6, SW), circle(240, 392, 140, '#4FD1C5', opacity=0.08)]
        body += [rect(130 + c * 46, 448 + r * 56, 32, 34, GOLD if (r + c) % 3 else '#BFE3F0', 4, 2) for r in range(6) for c in range(5)]
        body += [path(f'M{130 + k*40} 380Q{150 + k*40} 370 {170 + k*40} 380', None, 2, '#ffffff', 0.6) for k in range(6)]
        body += [g(hot_mark(240, 360, 1.4, GOLD), '')]
        body += [path('M2 780Q60 700 120 760Q180 690 240 770Q300 700 360 760Q420 700 478 770V858H2Z', '#2A5E4A', SW)]
        body += [circle(x, 800, 30, '#3E7A5E', SW) for x in (40, 440)]
    return document(W, H, body, defs)


def cover(ch):
    import math
    if ch == 1:
        defs, body = sky([(0, '#F7C99B'), (0.6, '#FFE6C2'), (1, '#FFF4E0')])
        body += [circle(240, 330, 90, '#FFD58A', opacity=0.7), circle(240, 330, 60, '#FFE6A8')]
        body += houses(700, ['#C8A07A', '#B89A82', '#C9A98A', '#B0987E'], night=False) + street(740, '#B9A58C')
        body += [bathhouse(140, 750, 1.9, lit=True)]
        petals = ''.join(g(ellipse(0, 0, 6, 3.5, '#F7C7CF', 1.5), f'translate({x} {y}) rotate({a})')
                         for x, y, a in ((40, 120, 20), (120, 60, -30), (420, 100, 40), (360, 200, 10), (80, 420, -20), (440, 460, 30),
                                         (200, 150, 60), (300, 80, -10), (30, 560, 15), (460, 600, -40)))
        body += [petals]
        # a cherry branch reaching in from the top left corner
        body += [path('M9 31Q80 50 150 120', None, 12, WOOD_DK), path('M70 56Q96 40 120 44', None, 7, WOOD_DK),
                 path('M40 44Q40 80 60 110', None, 6, WOOD_DK)]
        for x, y, r in ((34, 30, 16), (66, 54, 18), (104, 84, 17), (142, 116, 15), (120, 42, 15), (92, 40, 13), (56, 104, 15),
                        (44, 72, 13), (160, 136, 11)):
            body += [circle(x, y, r, '#F7C7CF', 2)] + [circle(x + r * 0.45 * dx, y + r * 0.45 * dy, r * 0.3, '#FBE0E6')
                                                        for dx, dy in ((1, 0), (-0.6, 0.8), (-0.6, -0.8))] + [circle(x, y, r * 0.22, CORAL)]
    elif ch == 2:
        defs, body = sky([(0, '#121a33'), (1, '#2e4a6a')])
        body += [stars(STARS), circle(360, 150, 50, '#FFF1C4')]
        body += [ellipse(240, 720, 220, 70, '#8d939a', SW), ellipse(240, 716, 190, 52, '#4FB6D0', 2)]
        body += [ellipse(x, y, rx, 26, '#9aa0a6', SW) for x, y, rx in ((50, 690, 44), (430, 700, 44), (120, 790, 60), (360, 790, 60))]
        # night guests soaking to the chin, towels on their heads
        from people import head
        for x, y, who in ((170, 712, {'skin': '#F6D2B4', 'hair': 'short', 'hair_colour': NAVY, 'eyes': 'happy', 'hat': 'towel_hat',
                                       'hat_colour': '#F7C7CF'}),
                          (300, 708, {'skin': '#E8B58F', 'hair': 'bob', 'hair_colour': '#4a2f25', 'eyes': 'sleepy', 'hat': 'towel_hat'})):
            body += [g(head(who, 1.3), f'translate({x} {y - 6}) scale(2)'), ellipse(x, y + 26, 44, 9, '#4FB6D0'),
                     path(f'M{x-36} {y+26}q12 -5 24 0t24 0t24 0', None, 2.5, '#ffffff', 0.7)]
        body += [steam(230, 690, 2.5, 0.5), steam(250, 640, 2.2, 0.35)]
        body += [circle(x, y, 3, '#FFF1A0', opacity=0.9) for x, y in ((80, 400), (140, 470), (380, 420), (420, 520), (60, 560), (300, 380), (200, 520))]
        body += [circle(x, y, 10, '#FFF1A0', opacity=0.2) for x, y in ((80, 400), (140, 470), (380, 420), (420, 520), (60, 560), (300, 380), (200, 520))]
        # a round paper fan resting on the rocks, reeds on the far side
        body += [g([line(0, 0, 0, 44, WOOD_DK, 5), circle(0, -26, 30, '#F7C7CF', SW), circle(0, -26, 22, None, 2, '#E99AAE'),
                    path('M0 -4V-48M-16 -10L16 -42M16 -10L-16 -42', None, 1.5, '#E99AAE'), circle(0, -26, 5, CORAL, 1.5)],
                   'translate(404 660) rotate(20)')]
        body += [path(f'M{x} 650Q{x + dx} 600 {x + 2 * dx} 560', None, 4, c) for x, dx, c in ((56, 8, GREEN_SH), (70, -4, GREEN), (84, 10, GREEN_SH))]
        body += [ellipse(x, y, 4, 10, '#8a5a3a', 1.5) for x, y in ((72, 566), (100, 576))]
    elif ch == 3:
        defs, body = sky([(0, '#8FB6C9'), (1, '#F3D9B0')])
        body += [circle(380, 140, 40, '#FFE6A8')]
        body += [line(60, 520, 60, 180, AMBER, 8), line(60, 190, 250, 190, AMBER, 8), line(200, 190, 200, 260, OUT, 3), rect(180, 260, 40, 30, CREAM, 4, SW)]
        body += houses(720, ['#C8A07A', '#B89A82', '#C9A98A', '#B0987E'], night=False) + street(760, '#B9A58C')
        body += [bathhouse(150, 770, 1.8, lit=False)]
        leaves = ''.join(g(path('M0 0Q-8 -6 -8 -12Q0 -10 0 -4Q0 -10 8 -12Q8 -6 0 0Z', '#F2C14E', 1.5), f'translate({x} {y}) rotate({a})')
                         for x, y, a in ((40, 300, 10), (120, 360, -20), (430, 280, 30), (380, 420, -10), (90, 600, 40), (460, 560, -30),
                                         (240, 340, 0), (300, 560, 20), (20, 460, -15), (200, 620, 35)))
        body += [leaves]
    else:
        defs, body = sky([(0, '#0f1530'), (0.6, '#2e3a66'), (1, '#6F7FA8')])
        body += [stars(STARS[:9]), circle(110, 140, 36, '#FFF1C4')]
        body += houses(720, ['#4a3f5c', '#3f4a66', '#4f4260', '#3a4663'])
        body += [rect(0, 740, W, 120, '#EEF2F8'), line(2, 740, W - 2, 740, OUT, 3)]
        body += [path(f'M{x-6} {y}L{x+w+6} {y}L{x+w} {y-8}L{x} {y-8}Z', '#ffffff', 2) for x, y, w in ((8, 636, 96), (96, 654, 90), (300, 628, 96), (392, 640, 80))]
        body += [bathhouse(140, 750, 1.9, lit=True, snow=True)]
        body += [circle(x, y, r, '#ffffff', opacity=0.85) for x, y, r in
                 ((30, 220, 3), (90, 300, 2.5), (160, 250, 3.5), (220, 320, 2.5), (300, 230, 3), (360, 300, 2.5), (430, 240, 3.5),
                  (60, 430, 3), (140, 500, 2.5), (400, 420, 3), (460, 520, 2.5), (250, 460, 3), (330, 520, 2.5), (20, 560, 3))]
    return document(W, H, body, defs)


def pictures():
    out = {'title_bg': title_bg()}
    for k in ('eve_bg', 'bg_mid', 'bg_resort'):
        out[k] = hub(k)
    for ch in range(1, 5):
        out[f'cover_{ch}'] = cover(ch)
    return out
