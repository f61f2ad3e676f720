"""People: one shared head (hair, face, headwear) drawn in head units, a chibi body for the 64 x 96
sprites and a bust for the 256 x 256 portraits. Guests, staff, part-timers and the story cast are
recipes over these parts."""

import re

from svg import (OUT, NAVY, AMBER, GOLD, TEAL, CORAL, CREAM, SKY, WOOD, WOOD_SH, GREEN, GREEN_SH, SKIN,
                 n, rect, circle, ellipse, path, line, poly, g, document, shade, star, heart, radial)

# ---------------------------------------------------------------- head, in head units (radius 18)

HAIR_BACK = {
    'long': 'M-19 -2C-21 -18 -10 -23 0 -23C10 -23 21 -18 19 -2L20 24C14 28 -14 28 -20 24Z',
    'bob': 'M-20 -2C-21 -18 -10 -23 0 -23C10 -23 21 -18 20 -2L21 10C16 14 -16 14 -21 10Z',
    'perm': None,  # drawn as curls
    'ponytail': 'M14 -12C26 -10 28 8 22 20C20 12 17 4 12 -2Z',
    'bun': None,
}

HAIR_FRONT = {
    'short': 'M-18.6 2C-20 -14 -10 -21.5 0 -21.5C11 -21.5 20 -14 18.6 2C16 -4 13 -8 8 -9.5C4 -6.5 -4 -6 -9 -9C-13 -7 -16 -3 -18.6 2Z',
    'fringe': 'M-18.6 1C-20 -15 -10 -21.5 0 -21.5C11 -21.5 20 -15 18.6 1C17 -3 15 -6 13 -7L10 -5L8 -8L3 -5L0 -8L-4 -5L-7 -8L-11 -5L-14 -7C-16 -5 -17.5 -2 -18.6 1Z',
    'bob': 'M-20 8C-22 -14 -11 -22 0 -22C11 -22 22 -14 20 8C18 2 17 -3 15 -7C8 -4 -2 -6 -8 -10C-11 -6 -15 -3 -16 -1C-17 3 -18 6 -20 8Z',
    'long': 'M-19.5 6C-21 -14 -10 -22 0 -22C11 -22 21 -14 19.5 6C18 0 16 -5 13 -8C10 -6 4 -8 1 -11C-3 -7 -10 -6 -14 -8C-16 -5 -18 0 -19.5 6Z',
    'side': 'M-18.6 0C-20 -15 -10 -22 1 -22C12 -22 20 -14 18.6 0C17 -6 14 -10 10 -11C4 -11 -6 -8 -13 -3C-15 -2 -17 -1 -18.6 0Z',
    'buzz': 'M-17.5 -4C-17 -16 -9 -20 0 -20C9 -20 17 -16 17.5 -4C15 -8 12 -10 8 -10.5C3 -10 -3 -10 -8 -10.5C-12 -10 -15 -8 -17.5 -4Z',
    'bald': 'M-18.5 2C-19.5 -4 -18 -8 -15 -10C-15 -6 -14 -3 -13 0C-15 0 -17 1 -18.5 2ZM18.5 2C19.5 -4 18 -8 15 -10C15 -6 14 -3 13 0C15 0 17 1 18.5 2Z',
    'spiky': 'M-18.6 0C-20 -10 -17 -16 -13 -19L-12 -25L-7 -21L-3 -27L1 -22L6 -26L8 -21L13 -23L13 -18C18 -15 20 -8 18.6 0C16 -5 13 -8 9 -9C4 -7 -4 -7 -9 -9C-13 -7 -16 -4 -18.6 0Z',
    'bun': 'M-18.6 -1C-20 -15 -10 -21.5 0 -21.5C11 -21.5 20 -15 18.6 -1C16 -7 12 -10 6 -11C1 -10 -3 -9 -7 -11C-12 -10 -16 -6 -18.6 -1Z',
}


def curls(cx_list, cy, r, colour, sw):
    return ''.join(circle(x, y, r, colour, sw) for x, y in cx_list)


def face(p, sw):
    out = []
    eyes = p.get('eyes', 'dot')
    ink = '#2b1d1d'
    ey = 3
    if eyes == 'dot':
        for x in (-6.5, 6.5):
            out.append(ellipse(x, ey, 2.3, 2.7, ink))
            out.append(circle(x + 0.8, ey - 1, 0.9, '#ffffff'))
    elif eyes == 'happy':
        for x in (-6.5, 6.5):
            out.append(path(f'M{n(x-2.8)} {n(ey+1)}Q{n(x)} {n(ey-3)} {n(x+2.8)} {n(ey+1)}', None, 1.6, ink))
    elif eyes == 'sleepy':
        for x in (-6.5, 6.5):
            out.append(path(f'M{n(x-3)} {n(ey)}Q{n(x)} {n(ey+2.5)} {n(x+3)} {n(ey)}', None, 1.6, ink))
    elif eyes == 'calm':
        for x in (-6.5, 6.5):
            out.append(ellipse(x, ey + 0.5, 2.4, 1.7, ink))
            out.append(circle(x + 0.8, ey, 0.6, '#ffffff'))
    brows = p.get('brows')
    if brows == 'thick':
        out.append(line(-9.5, -3.5, -3.5, -2.5, NAVY, 2.2))
        out.append(line(3.5, -2.5, 9.5, -3.5, NAVY, 2.2))
    elif brows:
        out.append(line(-8.5, -3, -4.5, -3.3, brows, 1.1))
        out.append(line(4.5, -3.3, 8.5, -3, brows, 1.1))
    out.append(ellipse(-10.5, 8, 2.8, 1.7, CORAL, opacity=0.45))
    out.append(ellipse(10.5, 8, 2.8, 1.7, CORAL, opacity=0.45))
    if p.get('freckles'):
        for x, y in ((-11, 5.5), (-9, 6.5), (9, 6.5), (11, 5.5)):
            out.append(circle(x, y, 0.55, '#b0704a'))
    if p.get('stubble'):
        out.append(path('M-9 9C-7 16 7 16 9 9C7 13 -7 13 -9 9Z', '#8a7a72', opacity=0.45))
    mouth = p.get('mouth', 'smile')
    if mouth == 'smile':
        out.append(path('M-3 9.5Q0 12.5 3 9.5', None, 1.4, ink))
    elif mouth == 'open':
        out.append(path('M-3.5 9Q0 9.6 3.5 9Q3 14 0 14Q-3 14 -3.5 9Z', '#b8432f', 1.0, ink))
    elif mouth == 'flat':
        out.append(line(-2.5, 10.5, 2.5, 10.5, ink, 1.3))
    elif mouth == 'grin':
        out.append(path('M-4.5 8.5Q0 9.5 4.5 8.5Q4 13.5 0 13.5Q-4 13.5 -4.5 8.5Z', '#ffffff', 1.1, ink))
    if p.get('moustache'):
        out.append(path('M-5 7.5Q-2.5 5.5 0 7Q2.5 5.5 5 7.5Q2.5 9 0 8Q-2.5 9 -5 7.5Z', p['moustache']))
    return ''.join(out)


def glasses(kind, sw):
    if not kind:
        return ''
    if kind == 'round':
        return (circle(-6.5, 3, 4.6, '#ffffff', 1.3, NAVY, opacity=None, extra='fill-opacity="0.25"') +
                circle(6.5, 3, 4.6, '#ffffff', 1.3, NAVY, extra='fill-opacity="0.25"') + line(-1.9, 2.5, 1.9, 2.5, NAVY, 1.2))
    if kind == 'half':
        return (path('M-11 3.5H-2Q-2.5 8 -6.5 8Q-10.5 8 -11 3.5Z', '#ffffff', 1.2, '#8a5a3a', extra='fill-opacity="0.3"') +
                path('M2 3.5H11Q10.5 8 6.5 8Q2.5 8 2 3.5Z', '#ffffff', 1.2, '#8a5a3a', extra='fill-opacity="0.3"') +
                line(-2, 4, 2, 4, '#8a5a3a', 1.1))
    if kind == 'square':
        return (rect(-11.5, -0.5, 9, 7, '#ffffff', 1.5, 1.4, NAVY, extra='fill-opacity="0.25"') +
                rect(2.5, -0.5, 9, 7, '#ffffff', 1.5, 1.4, NAVY, extra='fill-opacity="0.25"') + line(-2.5, 2.5, 2.5, 2.5, NAVY, 1.3))
    if kind == 'shades':
        return (path('M-13 0H-1.5Q-1.5 7 -7 7Q-12.5 7 -13 0Z', '#1b1b2b', sw * 0.6) +
                path('M1.5 0H13Q12.5 7 7 7Q1.5 7 1.5 0Z', '#1b1b2b', sw * 0.6) +
                line(-1.5, 1, 1.5, 1, '#1b1b2b', 1.5) + line(-10, 2, -7, 2, '#ffffff', 1.2, 0.6))
    return ''


def headwear(kind, colour, sw):
    if not kind:
        return ''
    c = colour
    if kind == 'towel_hat':
        # the sheep-head towel: a band over the crown rolled into a bun over each ear
        c = c or CREAM
        rim = shade(c, 0.75)
        return (path('M-18 -4C-19 -18 -10 -23 0 -23C10 -23 19 -18 18 -4C11 -8 -11 -8 -18 -4Z', c, sw) +
                line(-9, -9.5, 9, -9.5, shade(c, 0.85), 1.2) +
                circle(-17, -5, 7, c, sw) + circle(17, -5, 7, c, sw) +
                path('M-17 -5m-3.5 0a3.5 3.5 0 1 1 3.5 3.5', None, 1.3, rim) +
                path('M17 -5m3.5 0a3.5 3.5 0 1 0 -3.5 3.5', None, 1.3, rim))
    if kind == 'headband':
        return path('M-18.5 -7C-10 -11 10 -11 18.5 -7L18.5 -2C10 -6 -10 -6 -18.5 -2Z', c, sw * 0.8)
    if kind == 'cap':
        return (path('M-18 -6C-18 -20 -9 -24 0 -24C9 -24 18 -20 18 -6Z', c, sw) +
                path('M-18 -6C-10 -9 14 -9 26 -4C22 -2 12 -3 -18 -3Z', shade(c, 0.8), sw) + circle(0, -23.5, 1.8, shade(c, 0.8)))
    if kind == 'sun_hat':
        return (ellipse(0, -12, 29, 7, c, sw) + path('M-14 -13C-14 -26 14 -26 14 -13Z', c, sw) +
                path('M-14 -15.5C-5 -13 5 -13 14 -15.5L14 -13C5 -10.5 -5 -10.5 -14 -13Z', CORAL))
    if kind == 'beret':
        return (path('M-20 -9C-22 -20 -6 -27 8 -25C20 -23 24 -14 18 -9C8 -12 -8 -12 -20 -9Z', c, sw) +
                line(3, -25, 4, -29, OUT, 2))
    if kind == 'sleep_mask':
        return (path('M-19 -8C-10 -13 10 -13 19 -8L19 -2C10 -7 -10 -7 -19 -2Z', c, sw * 0.8) +
                path('M-12 -6Q-7 -10 -2 -6Q-7 -4 -12 -6Z', '#ffffff', opacity=0.8) +
                path('M2 -6Q7 -10 12 -6Q7 -4 2 -6Z', '#ffffff', opacity=0.8))
    if kind in ('headset', 'headphones'):
        r = 5.5 if kind == 'headphones' else 4.5
        out = path('M-18 0C-20 -24 20 -24 18 0', None, 3.2, OUT) + path('M-18 0C-20 -24 20 -24 18 0', None, 1.8, c)
        out += ellipse(-19, 2, r * 0.8, r, c, sw) + ellipse(19, 2, r * 0.8, r, c, sw)
        if kind == 'headset':
            out += path('M-19 6Q-16 13 -7 12', None, 1.6, OUT) + circle(-6.5, 12, 1.8, c, 1)
        return out
    if kind == 'bath_cap':
        return path('M-20 -3C-22 -22 22 -22 20 -3Q17 -6 14 -3Q11 -6 7 -3Q4 -6 0 -3Q-4 -6 -7 -3Q-11 -6 -14 -3Q-17 -6 -20 -3Z', c, sw)
    if kind == 'scarf':
        return (path('M-19.5 -3C-21 -20 -10 -24 0 -24C10 -24 21 -20 19.5 -3C14 -9 -14 -9 -19.5 -3Z', c, sw) +
                path('M-6 -11Q-4 -9 -2 -10', None, 1, shade(c, 0.75)) +
                circle(-1, -10, 1.2, GOLD) + circle(6, -15, 1.1, GOLD) + circle(-10, -15, 1.1, GOLD) + circle(12, -9, 1.1, GOLD))
    if kind == 'bandana':
        return path('M-19 -4C-20 -20 20 -20 19 -4C10 -9 -10 -9 -19 -4Z', c, sw)
    return ''


def hair_back(p, sw):
    style, c = p.get('hair', 'short'), p.get('hair_colour', NAVY)
    if style == 'perm':
        pts = [(-17, -8), (-14, -16), (-6, -21), (3, -22), (11, -19), (17, -12), (19, -3), (-19, -1), (-19, 6), (19, 6)]
        return curls(pts, 0, 6.5, c, sw)
    if style == 'bun':
        return circle(0, -22, 7.5, c, sw) + circle(-2, -24, 2, '#ffffff', opacity=0.25)
    if style == 'ponytail':
        return path(HAIR_BACK['ponytail'], c, sw)
    if style in HAIR_BACK and HAIR_BACK[style]:
        return path(HAIR_BACK[style], c, sw)
    if style == 'curly':
        pts = [(-16, -10), (-9, -18), (0, -21), (9, -18), (16, -10), (-19, -1), (19, -1)]
        return curls(pts, 0, 6, c, sw)
    return ''


def hair_front(p, sw):
    style, c = p.get('hair', 'short'), p.get('hair_colour', NAVY)
    if style == 'perm':
        pts = [(-12, -13), (-4, -16), (4, -16), (12, -13)]
        return curls(pts, 0, 5.5, c, sw) + circle(-6, -17, 1.6, '#ffffff', opacity=0.3)
    if style == 'curly':
        pts = [(-12, -12), (-4, -15), (4, -15), (12, -12)]
        return curls(pts, 0, 5, c, sw) + circle(-5, -16, 1.4, '#ffffff', opacity=0.3)
    if style == 'ponytail':
        style = 'fringe'
    d = HAIR_FRONT.get(style)
    if not d:
        return ''
    hl = path('M-10 -16Q-4 -19.5 3 -18.5', None, 1.6, '#ffffff', opacity=0.35) if style not in ('bald',) else ''
    return path(d, c, sw) + hl


def head(p, sw):
    """The whole head centred on (0, 0) with radius 18."""
    skin = p.get('skin', SKIN['light'])
    hw = p.get('hat')
    parts = [hair_back(p, sw)]
    parts.append(circle(-17.5, 3, 3.6, skin, sw))
    parts.append(circle(17.5, 3, 3.6, skin, sw))
    parts.append(circle(0, 0, 18, skin, sw))
    parts.append(path('M-13 -9Q-11 -14 -6 -15', None, 1.4, '#ffffff', opacity=0.5))
    parts.append(face(p, sw))
    if hw not in ('towel_hat', 'cap', 'bath_cap', 'bandana', 'scarf') or p.get('hair') in ('long', 'bob', 'ponytail'):
        parts.append(hair_front(p, sw))
    parts.append(glasses(p.get('glasses'), sw))
    parts.append(headwear(hw, p.get('hat_colour'), sw))
    return ''.join(parts)


# ---------------------------------------------------------------- chibi sprite, 64 x 96

SW = 2


def limb(points, colour, width, sw=SW):
    d = 'M' + 'L'.join(f'{n(x)} {n(y)}' for x, y in points)
    return (f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="{n(width + 2 * sw)}"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{n(width)}"/>')


HANDS = {'down': ((20, 54), (16.5, 69)), 'hold': ((20, 54), (24, 66)), 'up': ((20, 53), (11, 41)),
         'side': ((20, 54), (13, 64))}
HANDS_R = {'down': ((44, 54), (47.5, 69)), 'hold': ((44, 54), (40, 66)), 'up': ((44, 53), (53, 41)),
           'side': ((44, 54), (51, 64))}


def hand_pos(side, pose):
    return (HANDS if side == 'l' else HANDS_R)[pose][1]


def body_sprite(p):
    """Everything below the head, plus props; returns (behind, front) layers."""
    skin = p.get('skin', SKIN['light'])
    top = p.get('top', CREAM)
    bottom = p.get('bottom', NAVY)
    legs_bare = p.get('shorts', True)
    shoes = p.get('shoes', '#6b4a3a')
    out = []
    out.append(ellipse(32, 89.5, 17, 3.5, '#000000', opacity=0.16))
    # legs
    for x in (27, 37):
        out.append(limb([(x, 72), (x, 84)], skin if legs_bare else bottom, 7))
    if legs_bare:
        out.append(path('M21.5 70H42.5L43.5 79Q38 80.5 33 79L32 75L31 79Q26 80.5 20.5 79Z', bottom, SW))
    for x in (26, 38):
        out.append(ellipse(x, 86.5, 5.5, 3.4, shoes, SW))
    # torso
    out.append(path('M23 48.5H41Q46.5 48.5 47 54L48.5 68Q49 73 44 73H20Q15 73 15.5 68L17 54Q17.5 48.5 23 48.5Z', top, SW))
    out.append(path('M44 53Q46 60 45.5 70', None, 3, shade(top, 0.85)))
    dress = p.get('dress')
    if dress:
        out.append(dress)
    # arms
    sleeve = p.get('sleeve', top)
    for side, pose in (('l', p.get('left', 'down')), ('r', p.get('right', 'down'))):
        (sx, sy), (hx, hy) = (HANDS if side == 'l' else HANDS_R)[pose]
        mx, my = (sx + hx) / 2, (sy + hy) / 2
        out.append(limb([(sx, sy), (mx, my)], sleeve, 7))
        out.append(limb([(mx, my), (hx, hy)], skin if p.get('short_sleeves', True) else sleeve, 6))
        out.append(circle(hx, hy, 3.4, skin, SW))
    return ''.join(out)


def figure(p, behind='', front='', over=''):
    """The layers of a chibi figure, in sprite units, for drawing into another picture."""
    h = g(head(p, SW), f'translate(32 31)')
    return ''.join([behind, body_sprite(p), front, h, over])


def sprite(p, behind='', front='', over=''):
    """A chibi figure from a person recipe; behind/front/over are extra layers in sprite units."""
    return document(64, 96, figure(p, behind, front, over))


# ---------------------------------------------------------------- portrait bust, 256 x 256

PSW = 4


def portrait(p, backdrop, clothes, over=''):
    """Head and shoulders. `clothes` is drawn in portrait units over the shoulder shape."""
    skin = p.get('skin', SKIN['light'])
    top = p.get('top', CREAM)
    grad = radial('bd', [(0, shade(backdrop, 1.35)), (1, backdrop)], 0.45, 0.4, 0.6)
    body = [circle(128, 128, 124, 'url(#bd)'),
            # neck and shoulders
            rect(112, 150, 32, 40, skin, 8, PSW),
            path('M40 256C40 206 70 182 128 182C186 182 216 206 216 256Z', top, PSW),
            path('M180 198Q196 214 198 246', None, 9, shade(top, 0.86)),
            clothes]
    head_g = g(head(p, PSW / 3.4), 'translate(128 108) scale(3.4)')
    # shapes that run off the bottom stop two units short, so their outline stays inside the box
    body = [re.sub(r'(?<=[ ,LMCVQ])256(?=[ ZLCQHV"]|$)', '254', part) for part in body]
    return document(256, 256, body + [head_g, over], [grad])
