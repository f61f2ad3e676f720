"""Recipes for every person: guest types, celebrities, staff, part-timers and the story cast."""

from svg import (OUT, NAVY, AMBER, GOLD, TEAL, CORAL, CREAM, SKY, WOOD, WOOD_SH, WOOD_DK, GREEN, GREEN_SH, SKIN,
                 n, rect, circle, ellipse, path, line, poly, g, shade, star, heart)
from people import sprite, figure, portrait, limb, head, SW, PSW, hand_pos
from svg import document

LILAC = '#B9A3D6'
PINK = '#F4A7B9'
PURPLE = '#7B5EA7'
GREY = '#9AA3AD'
BEIGE = '#E3CDA4'
RED = '#D9463B'
BLOND = '#F3C969'
GINGER = '#C8642E'
BROWN_HAIR = '#6b4226'
GREY_HAIR = '#A8A29E'
WHITE_HAIR = '#F1EEEA'
MINT = '#8FD3B6'

APRON = path('M22.5 57H41.5L44 72.5H20Z', TEAL, SW) + line(24, 57, 22, 49.5, TEAL, 2.2) + line(40, 57, 42, 49.5, TEAL, 2.2) + \
    rect(28, 62, 8, 5, shade(TEAL, 0.85), 1.5)


def held(x, y, inner):
    return g(inner, f'translate({n(x)} {n(y)})')


# ---------------------------------------------------------------- props (local units, centred)

def p_pillow():
    return rect(-9, -6, 18, 12, CREAM, 4, SW) + line(-5, -1, 5, -1, shade(CREAM, 0.8), 1.2)


def p_bottle(c=SKY):
    return rect(-3, -9, 6, 15, c, 2.5, SW) + rect(-2, -12, 4, 3.5, '#ffffff', 1, 1.5) + rect(-1.5, -6, 1.5, 8, '#ffffff', 0.7, opacity=0.6)


def p_book(c=CORAL):
    return rect(-7, -5, 14, 10, c, 1.5, SW) + line(0, -5, 0, 5, shade(c, 0.7), 1.2)


def p_basket():
    return (path('M-9 -4H9L7 7H-7Z', PINK, SW) + line(-6, -1, -5, 5, shade(PINK, 0.8), 1.2) +
            line(0, -1, 0, 5, shade(PINK, 0.8), 1.2) + line(6, -1, 5, 5, shade(PINK, 0.8), 1.2) +
            circle(-3, -6, 3, '#ffffff', 1.5) + rect(1, -9, 4, 6, SKY, 1, 1.5))


def p_camera():
    return rect(-7, -4.5, 14, 9, '#3b3f4a', 2, SW) + circle(0, 0, 3.2, SKY, 1.5) + rect(3, -6.5, 3, 2.5, '#3b3f4a', 0.8)


def p_briefcase():
    return rect(-8, -5, 16, 11, WOOD_SH, 2, SW) + path('M-3 -5V-8H3V-5', None, 1.8) + line(-8, 0, 8, 0, shade(WOOD_SH, 0.75), 1.2)


def p_handheld():
    return rect(-8, -4, 16, 8, '#4a4f5c', 3, SW) + rect(-3.5, -2.5, 7, 5, SKY, 1) + circle(-5.5, 0, 1.1, CORAL) + circle(5.5, 0, 1.1, GOLD)


def p_cane():
    return path('M0 -2V24', None, 2.6, OUT) + path('M0 -2Q0 -8 -6 -8', None, 2.6, OUT) + path('M0 -2V24', None, 1.4, WOOD) + path('M0 -2Q0 -8 -6 -8', None, 1.4, WOOD)


def p_map():
    return path('M-8 -6L-3 -4L3 -6L8 -4V6L3 4L-3 6L-8 4Z', CREAM, SW) + line(-3, -4, -3, 6, GREY, 1) + line(3, -6, 3, 4, GREY, 1) + circle(4.5, -1, 1.5, CORAL)


def p_bowl():
    return (path('M-8 -2H8Q7 6 0 6Q-7 6 -8 -2Z', CORAL, SW) + ellipse(0, -2, 8, 2, '#f7e0b0', 1.2) +
            line(3, -3, 9, -12, WOOD_SH, 1.6) + line(5, -2, 11, -10, WOOD_SH, 1.6))


def p_clipboard():
    return rect(-6, -8, 12, 15, WOOD, 1.5, SW) + rect(-4.5, -5.5, 9, 11, '#ffffff', 0.8) + rect(-2.5, -9, 5, 3, GREY, 1, 1.2) + \
        line(-3, -2, 3, -2, GREY, 1) + line(-3, 1, 3, 1, GREY, 1) + line(-3, 4, 1, 4, GREY, 1)


def p_mop():
    return (path('M0 -30V10', None, 3, OUT) + path('M0 -30V10', None, 1.6, WOOD) +
            path('M-8 10H8L10 17H-10Z', SKY, SW) + line(-5, 12, -6, 17, '#ffffff', 1) + line(0, 12, 0, 17, '#ffffff', 1) + line(5, 12, 6, 17, '#ffffff', 1))


def p_tray():
    return (ellipse(0, 0, 11, 3, '#c9ced6', SW) + rect(-6, -10, 5, 9, '#E0A25A', 1.5, 1.5) + rect(1, -9, 5, 8, CREAM, 1.5, 1.5) +
            ellipse(-3.5, -10, 2.5, 0.8, '#f6d28a'))


def p_towels():
    return (path('M-10 -3H10L8 7H-8Z', WOOD, SW) + line(-6, 0, -5, 6, WOOD_SH, 1) + line(6, 0, 5, 6, WOOD_SH, 1) +
            ellipse(-4, -4, 5, 3, '#ffffff', 1.5) + ellipse(4, -5, 5, 3, CREAM, 1.5) + ellipse(0, -8, 5, 3, PINK, 1.5))


def p_flag():
    return (path('M0 -22V8', None, 2.8, OUT) + path('M0 -22V8', None, 1.4, WOOD_DK) +
            path('M0 -22L10 -17L0 -12Z', AMBER, SW) + circle(0, -23, 1.6, GOLD, 1))


def p_mitt():
    return path('M-5 -6Q-5 -9 -2 -9H3Q6 -9 6 -6V5Q6 8 3 8H-2Q-5 8 -5 5Z', '#6BBF59', SW) + line(-3, -4, 4, -4, '#4E9A3E', 1) + \
        line(-3, 0, 4, 0, '#4E9A3E', 1) + line(-3, 4, 4, 4, '#4E9A3E', 1)


def p_box():
    return rect(-10, -8, 20, 15, '#D9A066', 2, SW) + path('M-10 -3H10', None, 1.2, '#B57F45') + rect(-3, -8, 6, 5, '#f1d29a', 0.5) + \
        path('M3 1L6 1', None, 1.4, CORAL)


def p_wrench():
    return (path('M-2 10L6 -6', None, 5.5, OUT) + path('M-2 10L6 -6', None, 3, '#b9c1cb') +
            path('M4 -9A5 5 0 1 0 11 -4L8 -5L6 -9Z', '#b9c1cb', SW))


def p_ladle():
    return path('M0 6V-12', None, 3, OUT) + path('M0 6V-12', None, 1.6, '#c9ced6') + path('M-5 6A5 5 0 0 0 5 6Z', '#c9ced6', SW)


def p_spray():
    return rect(-4, -3, 8, 11, SKY, 2, SW) + path('M-3 -3V-7H4L6 -5H2V-3', '#ffffff', 1.5) + rect(-2, 0, 4, 5, '#ffffff', 1, opacity=0.6)


def p_phone_stick():
    return path('M0 10L4 -14', None, 2.6, OUT) + path('M0 10L4 -14', None, 1.3, '#8a8f99') + \
        rect(-1, -27, 10, 14, '#2b2f38', 2, SW) + rect(0.8, -25, 6.4, 10, SKY, 1)


def p_ring_light():
    return path('M0 10V-6', None, 2.6, OUT) + path('M0 10V-6', None, 1.3, '#8a8f99') + circle(0, -14, 8, None, 5, OUT) + \
        circle(0, -14, 8, None, 3, '#FFF4C0') + circle(0, -14, 12, GOLD, opacity=0.35)


def p_balloon():
    return path('M0 12Q-3 2 0 -6', None, 1.2, OUT) + heart(0, -14, 0.9, CORAL, SW)


def p_child():
    kid = {'skin': SKIN['light'], 'hair': 'fringe', 'hair_colour': NAVY, 'eyes': 'happy', 'mouth': 'open'}
    return (g(limb([(0, 6), (-3, 14)], CORAL, 5) + limb([(0, 6), (4, 13)], CORAL, 5) +
              path('M-6 -2H6Q8 -2 8 2L8 8Q8 10 6 10H-6Q-8 10 -8 8L-8 2Q-8 -2 -6 -2Z', '#FFD166', SW), '') +
            g(head(kid, 2.6), 'translate(0 -10) scale(0.55)'))


def p_backpack(c=CORAL):
    return rect(16, 50, 32, 22, c, 6, SW)


def straps(c):
    return line(22, 50, 21, 66, c, 2.6) + line(42, 50, 43, 66, c, 2.6)


def sparkle(x, y, r, c=GOLD):
    return path(f'M{n(x)} {n(y-r)}Q{n(x)} {n(y)} {n(x+r)} {n(y)}Q{n(x)} {n(y)} {n(x)} {n(y+r)}Q{n(x)} {n(y)} {n(x-r)} {n(y)}Q{n(x)} {n(y)} {n(x)} {n(y-r)}Z', c, 1, OUT)


def tie(c=RED):
    return path('M30.5 49L33.5 49L34.5 52L33 63L32 65L31 63L29.5 52Z', c, 1.4)


def collar(c='#ffffff'):
    return path('M25 48.5L32 53L39 48.5L37 48.5L32 51L27 48.5Z', c, 1.2)


# ---------------------------------------------------------------- guests

def guests():
    out = {}
    L, M, T, D = SKIN['light'], SKIN['medium'], SKIN['tan'], SKIN['deep']
    # night owl: navy tee, sleep mask pushed up, sleepy eyes, pillow hugged
    p = {'skin': M, 'hair': 'short', 'hair_colour': NAVY, 'eyes': 'sleepy', 'mouth': 'flat', 'hat': 'sleep_mask',
         'hat_colour': '#5B6FB3', 'top': '#3B4A7A', 'bottom': '#26304f', 'left': 'hold', 'right': 'hold'}
    out['cu_night'] = sprite(p, front=held(32, 64, p_pillow()) + path('M40 60Q44 58 46 60', None, 1, '#ffffff'),
                             over=g(path('M50 14A6 6 0 1 1 56 6A4.5 4.5 0 1 0 50 14Z', GOLD, 1.5), ''))
    # family: coral tee, child on the hip
    p = {'skin': L, 'hair': 'bob', 'hair_colour': '#4a2f25', 'top': CORAL, 'bottom': '#3d5a80', 'right': 'side', 'eyes': 'happy',
         'mouth': 'open'}
    out['cu_family'] = sprite(p, front=held(50, 64, p_child()))
    # athlete: teal tracksuit, headband, bottle raised
    p = {'skin': T, 'hair': 'spiky', 'hair_colour': NAVY, 'hat': 'headband', 'hat_colour': CORAL, 'top': TEAL,
         'bottom': shade(TEAL, 0.8), 'shorts': False, 'short_sleeves': False, 'right': 'up', 'mouth': 'grin',
         'shoes': '#ffffff'}
    out['cu_sport'] = sprite(p, front=line(20, 49, 26, 73, '#ffffff', 1.6) + line(44, 49, 38, 73, '#ffffff', 1.6) +
                             held(53, 37, p_bottle()))
    # solo: lilac tee, headphones, a book
    p = {'skin': L, 'hair': 'long', 'hair_colour': '#2e2a3a', 'eyes': 'calm', 'hat': 'headphones', 'hat_colour': TEAL,
         'top': LILAC, 'bottom': '#5e5a7a', 'left': 'hold', 'right': 'hold'}
    out['cu_solo'] = sprite(p, front=held(32, 65, p_book(TEAL)))
    # regular: amber tee, towel sheep hat, bath basket
    p = {'skin': M, 'hair': 'short', 'hair_colour': '#3b2a20', 'eyes': 'happy', 'hat': 'towel_hat', 'hat_colour': '#F7C7CF', 'top': AMBER,
         'bottom': '#a0522d', 'right': 'side'}
    out['cu_regular'] = sprite(p, front=held(51, 68, p_basket()))
    # tourist: sky tee, sun hat, camera on the chest
    p = {'skin': L, 'hair': 'bob', 'hair_colour': '#7a4b2a', 'hat': 'sun_hat', 'hat_colour': '#F2D79B', 'top': SKY,
         'bottom': '#f2f2f2', 'left': 'hold', 'right': 'hold', 'mouth': 'open'}
    out['cu_tourist'] = sprite(p, front=line(24, 49, 32, 60, OUT, 1.2) + line(40, 49, 32, 60, OUT, 1.2) + held(32, 63, p_camera()))
    # couple: two in matching pink tees, hand in hand, a heart balloon
    him = {'skin': M, 'hair': 'short', 'hair_colour': '#2b2b33', 'eyes': 'happy', 'top': PINK, 'bottom': '#5e6a8a',
           'right': 'side'}
    her = {'skin': L, 'hair': 'bob', 'hair_colour': '#5a3a2a', 'eyes': 'happy', 'top': PINK, 'bottom': '#f7f0f5',
           'left': 'side', 'right': 'down', 'mouth': 'open'}
    out['cu_couple'] = document(64, 96, [
        g(figure(him, front=heart(32, 61, 0.4, CORAL)), 'translate(-6 21) scale(0.78)'),
        g(figure(her, front=heart(32, 61, 0.4, CORAL)), 'translate(20 21) scale(0.78)'),
        heart(32, 12, 0.75, CORAL, SW), heart(49, 6, 0.3, PINK, 1.2)])
    # VIP: black robe with gold trim, shades, gold chain
    p = {'skin': M, 'hair': 'side', 'hair_colour': '#1a1a22', 'glasses': 'shades', 'mouth': 'smile', 'top': '#26262e',
         'bottom': '#26262e', 'shoes': GOLD, 'right': 'side'}
    out['cu_vip'] = sprite(p, front=path('M24 49L32 60L40 49', None, 2.4, GOLD) + circle(32, 61, 2.4, GOLD, 1.2) +
                           line(20, 72, 44, 72, GOLD, 2), over=sparkle(52, 20, 5) + sparkle(10, 46, 3.5))
    # student: green tee, square glasses, backpack
    p = {'skin': L, 'hair': 'fringe', 'hair_colour': NAVY, 'glasses': 'square', 'top': '#7BC67E', 'bottom': '#355e3b',
         'mouth': 'open', 'right': 'side'}
    out['cu_student'] = sprite(p, behind=p_backpack('#F2A541') + rect(12, 52, 8, 16, '#F2A541', 3, SW),
                               front=straps('#c77f1a') + held(51, 66, p_book('#5B6FB3')))
    # office worker: grey shirt, red tie loosened, briefcase, tired
    p = {'skin': L, 'hair': 'side', 'hair_colour': '#2b2b33', 'eyes': 'sleepy', 'mouth': 'flat', 'top': '#dfe4ea',
         'bottom': '#4a5160', 'shorts': False, 'short_sleeves': False, 'right': 'down', 'shoes': '#2b2b33'}
    out['cu_office'] = sprite(p, front=collar() + tie() + held(49, 74, p_briefcase()),
                              over=path('M48 10q3 -4 6 0q3 -4 6 0', None, 1.4, OUT) + path('M52 18q2 -3 4 0', None, 1.2, OUT))
    # gamer: purple hoodie, headset, handheld
    p = {'skin': L, 'hair': 'spiky', 'hair_colour': '#3a2a4a', 'hat': 'headset', 'hat_colour': '#2bd4c4', 'top': PURPLE,
         'bottom': '#2d2640', 'short_sleeves': False, 'left': 'hold', 'right': 'hold', 'eyes': 'calm', 'mouth': 'grin'}
    out['cu_gamer'] = sprite(p, front=path('M26 49Q32 56 38 49', None, 1.6, shade(PURPLE, 0.7)) + line(29, 53, 28, 58, '#ffffff', 1.2) +
                             line(35, 53, 36, 58, '#ffffff', 1.2) + held(32, 65, p_handheld()))
    # grandpa: beige, white tufts, moustache, cane
    p = {'skin': M, 'hair': 'bald', 'hair_colour': WHITE_HAIR, 'eyes': 'happy', 'moustache': WHITE_HAIR, 'brows': WHITE_HAIR,
         'top': BEIGE, 'bottom': '#8a7a62', 'right': 'side', 'shoes': '#5a4030'}
    out['cu_grandpa'] = sprite(p, front=held(52, 66, p_cane()))
    # foreigner: blond curls, backpack, map
    p = {'skin': L, 'hair': 'curly', 'hair_colour': BLOND, 'freckles': True, 'top': '#ffffff', 'bottom': '#3d5a80',
         'left': 'hold', 'right': 'side', 'mouth': 'open'}
    out['cu_foreigner'] = sprite(p, behind=p_backpack(RED) + rect(44, 52, 8, 17, RED, 3, SW),
                                 front=straps('#a12f27') + path('M25 57H39', None, 1.3, SKY) + held(22, 66, p_map()))
    return out


def celebrities():
    out = {}
    L, M, T = SKIN['light'], SKIN['medium'], SKIN['tan']
    # food blogger: round glasses, orange shirt, ramen bowl and chopsticks
    p = {'skin': M, 'hair': 'fringe', 'hair_colour': '#3b2a20', 'glasses': 'round', 'top': '#F4845F', 'bottom': '#4a4a5a',
         'left': 'hold', 'right': 'hold', 'mouth': 'open'}
    out['cu_blogger'] = sprite(p, front=held(32, 64, p_bowl()), over=steam(30, 56, 0.5) if False else '')
    # youtuber: red hoodie, cap, phone on a stick
    p = {'skin': T, 'hair': 'short', 'hair_colour': NAVY, 'hat': 'cap', 'hat_colour': RED, 'top': RED, 'bottom': '#2b2b33',
         'short_sleeves': False, 'right': 'up', 'mouth': 'grin', 'shoes': '#ffffff'}
    out['cu_youtuber'] = sprite(p, front=held(52, 40, p_phone_stick()) + circle(58, 15, 2, RED, 1))
    # influencer: pink, long hair, ring light
    p = {'skin': L, 'hair': 'long', 'hair_colour': '#C77DB0', 'eyes': 'happy', 'top': '#F78FB3', 'bottom': '#ffffff',
         'right': 'up', 'mouth': 'smile'}
    out['cu_influencer'] = sprite(p, front=held(52, 40, p_ring_light()), over=sparkle(8, 22, 4, '#ffffff'))
    # critic: beret, half glasses, navy turtleneck, clipboard
    p = {'skin': L, 'hair': 'short', 'hair_colour': '#6d6d75', 'glasses': 'half', 'hat': 'beret', 'hat_colour': '#2b2b33',
         'eyes': 'calm', 'mouth': 'flat', 'top': '#2f3a5a', 'bottom': '#2b2b33', 'shorts': False, 'short_sleeves': False,
         'left': 'hold', 'shoes': '#2b2b33'}
    out['cu_critic'] = sprite(p, front=held(25, 63, p_clipboard()) + path('M25 49H39', None, 2.5, shade('#2f3a5a', 0.8)))
    # star: gold sequins, shades, sparkles
    p = {'skin': L, 'hair': 'long', 'hair_colour': '#2b1d1d', 'glasses': 'shades', 'top': GOLD, 'bottom': '#ffffff',
         'shorts': False, 'right': 'up', 'left': 'side', 'mouth': 'grin', 'shoes': CORAL}
    out['cu_celeb'] = sprite(p, front=''.join(circle(x, y, 1, '#ffffff', opacity=0.9) for x, y in
                                              ((24, 55), (30, 60), (37, 56), (41, 63), (27, 67), (35, 68))),
                             over=sparkle(55, 28, 6) + sparkle(8, 18, 4.5) + sparkle(57, 60, 3.5) + star(10, 70, 3.5, GOLD, 1))
    return out


# ---------------------------------------------------------------- cast and staff

CAST = {
    'yeonhwa': {'skin': SKIN['light'], 'hair': 'perm', 'hair_colour': '#8b7b70', 'glasses': 'round', 'eyes': 'happy',
                'top': CREAM, 'mouth': 'smile'},
    'taesik': {'skin': SKIN['tan'], 'hair': 'buzz', 'hair_colour': '#8f8f8f', 'brows': 'thick', 'stubble': True,
               'top': '#2c3a60', 'mouth': 'flat'},
    'bokhee': {'skin': SKIN['medium'], 'hair': 'bob', 'hair_colour': '#1f1a22', 'hat': 'scarf', 'hat_colour': CORAL,
               'top': CREAM, 'mouth': 'grin', 'eyes': 'happy'},
    'jeongim': {'skin': SKIN['light'], 'hair': 'bun', 'hair_colour': WHITE_HAIR, 'glasses': 'half', 'eyes': 'calm',
                'top': LILAC, 'mouth': 'smile', 'brows': '#bdb6b0'},
    'sora': {'skin': SKIN['light'], 'hair': 'ponytail', 'hair_colour': '#17131c', 'eyes': 'calm', 'top': TEAL, 'mouth': 'smile'},
    'milo': {'skin': SKIN['light'], 'hair': 'curly', 'hair_colour': GINGER, 'freckles': True, 'top': SKY, 'mouth': 'open'},
    'minjae': {'skin': SKIN['light'], 'hair': 'side', 'hair_colour': '#15151c', 'top': '#2c3550', 'mouth': 'smile',
               'brows': '#15151c'},
    'player': {'skin': SKIN['light'], 'hair': 'fringe', 'hair_colour': BROWN_HAIR, 'top': AMBER, 'mouth': 'smile'},
}


def staff_sprites():
    out = {}
    c = dict(CAST['player'], short_sleeves=False, bottom='#3d5a80', right='side')
    out['st_player'] = sprite(c, front=path('M18 50Q22 47 27 49L25 62Q21 63 18 60Z', '#ffffff', SW) +
                              path('M26 49Q32 55 38 49', None, 1.5, shade(AMBER, 0.75)) + rect(27, 63, 10, 5, shade(AMBER, 0.85), 2))
    c = dict(CAST['taesik'], bottom='#2c3a60', shorts=False, short_sleeves=False, right='side', shoes='#3a2a2a')
    out['st_taesik'] = sprite(c, front=path('M21 49Q32 58 43 49L44 54Q32 62 20 54Z', AMBER, SW) + rect(36, 58, 6, 7, '#22304f', 1) +
                              held(50, 64, p_wrench()))
    c = dict(CAST['bokhee'], bottom='#6b4a3a', right='up')
    c['dress'] = (path('M22.5 55H41.5L44 72.5H20Z', CORAL, SW) + line(25, 55, 24, 49.5, CORAL, 2.2) +
                              line(39, 55, 40, 49.5, CORAL, 2.2) + rect(28, 60, 8, 5, shade(CORAL, 0.85), 1.5))
    out['st_bokhee'] = sprite(c, front=held(52, 43, p_ladle()))
    c = dict(CAST['sora'], bottom='#1f3b3a', shorts=False, short_sleeves=False, left='hold', shoes='#2b2b33')
    out['st_sora'] = sprite(c, front=line(32, 49, 32, 72, shade(TEAL, 0.7), 1.4) + rect(35, 54, 6, 4, '#ffffff', 1) +
                            held(24, 64, p_spray()))
    uniform = {'skin': SKIN['light'], 'top': CREAM, 'bottom': '#3d4a5a', 'dress': APRON, 'hair': 'short'}
    c = dict(uniform, skin=SKIN['medium'], hat='cap', hat_colour='#4F86C6', hair_colour='#2b2b33', right='side')
    out['st_cleaner'] = sprite(c, front=held(51, 60, p_mop()))
    c = dict(uniform, hair='ponytail', hair_colour='#4a2f25', left='hold', right='hold', eyes='happy')
    out['st_server'] = sprite(c, front=g(p_tray(), 'translate(32 66) scale(1.2)'))
    c = dict(uniform, hair='bob', hair_colour='#2b1d1d', left='hold', right='hold', skin=SKIN['tan'], hat='bandana',
             hat_colour=SKY)
    out['st_laundry'] = sprite(c, front=held(32, 66, p_towels()))
    c = dict(uniform, hair='fringe', hair_colour='#3b2a20', right='up', mouth='open')
    out['st_guide'] = sprite(c, front=held(52, 41, p_flag()))
    c = dict(uniform, skin=SKIN['medium'], hair='buzz', hair_colour='#2b2b33', hat='bath_cap', hat_colour='#ffffff',
             right='side', brows='thick')
    out['st_scrubber'] = sprite(c, front=held(51, 64, p_mitt()))
    c = {'skin': SKIN['tan'], 'hair': 'short', 'hair_colour': NAVY, 'hat': 'cap', 'hat_colour': AMBER, 'top': '#8C5A3C',
         'bottom': '#3d4a5a', 'shorts': False, 'short_sleeves': False, 'left': 'hold', 'right': 'hold', 'mouth': 'grin'}
    out['st_delivery'] = sprite(c, front=held(32, 62, p_box()))
    return out


def portraits():
    out = {}
    cardigan = (path('M58 256C58 214 78 192 112 186L118 256Z', AMBER, PSW) + path('M198 256C198 214 178 192 144 186L138 256Z', AMBER, PSW) +
                ''.join(circle(122, y, 4, GOLD, 2) for y in (208, 232)) + path('M104 188L128 206L152 188', None, 4))
    out['ch_yeonhwa'] = portrait(CAST['yeonhwa'], '#F7C99B', cardigan)
    # an amber towel round the neck, both ends hanging down the chest
    towel = (path('M100 182Q128 204 156 182L162 192Q128 218 94 192Z', AMBER, PSW) +
             path('M96 190L108 196L104 256H84Z', AMBER, PSW) + path('M160 190L148 196L152 256H172Z', AMBER, PSW) +
             line(88, 238, 105, 238, shade(AMBER, 0.8), 3) + line(151, 238, 168, 238, shade(AMBER, 0.8), 3) +
             rect(178, 220, 20, 18, '#22304f', 4, 3))
    out['ch_taesik'] = portrait(CAST['taesik'], '#9FB4C7', towel)
    apron = (path('M84 256L90 206H166L172 256Z', CORAL, PSW) + line(96, 206, 104, 186, CORAL, 8) + line(160, 206, 152, 186, CORAL, 8) +
             rect(112, 220, 32, 22, shade(CORAL, 0.85), 6, 3) + circle(128, 215, 3, '#ffffff'))
    out['ch_bokhee'] = portrait(CAST['bokhee'], '#F6B8A0', apron)
    blouse = (path('M106 186L128 208L150 186', '#ffffff', PSW) + circle(150, 222, 8, GOLD, 3) + circle(150, 222, 3, CORAL))
    out['ch_jeongim'] = portrait(CAST['jeongim'], '#D8CBEA', blouse)
    jacket = (path('M110 186L128 204L146 186', CREAM, PSW) + line(128, 206, 128, 256, shade(TEAL, 0.7), 3) +
              rect(150, 214, 24, 14, '#ffffff', 3, 3) + line(154, 221, 170, 221, TEAL, 2))
    out['ch_sora'] = portrait(CAST['sora'], '#A8DCD3', jacket)
    strap = (path('M104 186L128 200L152 186', '#ffffff', PSW) + line(70, 200, 160, 240, '#3b3f4a', 7) +
             g(p_camera(), 'translate(160 238) scale(2.2)'))
    out['ch_milo'] = portrait(CAST['milo'], '#BFE3E6', strap)
    suit = (path('M106 184L128 256L150 184Z', '#ffffff', PSW) + path('M122 196L134 196L136 204L130 240L128 244L126 240L120 204Z', '#8a93a3', 3) +
            path('M106 184L96 210L112 214L104 226L128 256Z', shade('#2c3550', 0.85), PSW) +
            path('M150 184L160 210L144 214L152 226L128 256Z', shade('#2c3550', 0.85), PSW))
    out['ch_minjae'] = portrait(CAST['minjae'], '#B8C4DE', suit)
    # hoodie strings, and a white towel over the left shoulder
    hoodie = (path('M96 188Q128 214 160 188', None, 5, shade(AMBER, 0.75)) + line(116, 200, 114, 226, '#ffffff', 3) +
              line(140, 200, 142, 226, '#ffffff', 3) +
              path('M56 214Q70 186 100 184L106 196Q88 200 84 216L80 256H54Z', '#ffffff', PSW) +
              line(58, 238, 81, 238, SKY, 4) + line(57, 246, 80, 246, SKY, 4))
    out['ch_player'] = portrait(CAST['player'], '#FFD9A0', hoodie)
    return out


GRAY_LINE = '#d9d4cc'


def steam(*a, **k):
    from svg import steam as s
    return s(*a, **k)


def pictures():
    out = {}
    out.update(guests())
    out.update(celebrities())
    out.update(staff_sprites())
    out.update(portraits())
    return out
