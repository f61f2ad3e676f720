"""Small SVG writing helpers and the shared palette (see assets/img/STYLE.md)."""

OUT = '#3a2a2a'
NAVY = '#121a33'
AMBER = '#F2A541'
GOLD = '#FFD58A'
TEAL = '#2A9D8F'
CORAL = '#E76F51'
CREAM = '#FFF4E0'
SKY = '#9AD1D4'
WOOD = '#C8894F'
WOOD_SH = '#A86B3A'
WOOD_DK = '#7A4A2A'
TILE = '#DDEEEA'
GROUT = '#B8D3CE'
TILE_HOT = '#F3D9C4'
CLAY = '#D9925B'
GREEN = '#6BAA5C'
GREEN_SH = '#4E8A46'
WHITE = '#FFFFFF'
SKIN = {'light': '#F6D2B4', 'medium': '#E8B58F', 'tan': '#C98E66', 'deep': '#8D5A3B'}


def n(v):
    """A number written short: at most one decimal."""
    r = round(float(v), 1)
    return str(int(r)) if r == int(r) else str(r)


def _style(fill, sw, stroke, opacity, extra):
    s = f' fill="{fill}"' if fill is not None else ' fill="none"'
    if sw:
        s += f' stroke="{stroke}" stroke-width="{n(sw)}"'
    if opacity is not None:
        s += f' opacity="{n(opacity) if opacity >= 0.1 else round(opacity, 2)}"'
    if extra:
        s += ' ' + extra
    return s


def rect(x, y, w, h, fill, rx=0, sw=None, stroke=OUT, opacity=None, extra=''):
    r = f' rx="{n(rx)}"' if rx else ''
    return f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"{r}{_style(fill, sw, stroke, opacity, extra)}/>'


def circle(cx, cy, r, fill, sw=None, stroke=OUT, opacity=None, extra=''):
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"{_style(fill, sw, stroke, opacity, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, sw=None, stroke=OUT, opacity=None, extra=''):
    return f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}"{_style(fill, sw, stroke, opacity, extra)}/>'


def path(d, fill, sw=None, stroke=OUT, opacity=None, extra=''):
    return f'<path d="{d}"{_style(fill, sw, stroke, opacity, extra)}/>'


def line(x1, y1, x2, y2, stroke=OUT, sw=2, opacity=None):
    op = f' opacity="{n(opacity)}"' if opacity is not None else ''
    return (f'<path d="M{n(x1)} {n(y1)}L{n(x2)} {n(y2)}" fill="none" stroke="{stroke}" '
            f'stroke-width="{n(sw)}"{op}/>')


def poly(points, fill, sw=None, stroke=OUT, opacity=None, closed=True):
    d = 'M' + 'L'.join(f'{n(x)} {n(y)}' for x, y in points) + ('Z' if closed else '')
    return path(d, fill, sw, stroke, opacity)


def g(children, transform=None, opacity=None):
    t = f' transform="{transform}"' if transform else ''
    o = f' opacity="{n(opacity)}"' if opacity is not None else ''
    body = ''.join(children) if isinstance(children, (list, tuple)) else children
    return f'<g{t}{o}>{body}</g>'


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = ''.join(f'<stop offset="{n(o)}" stop-color="{c}"' + (f' stop-opacity="{n(a)}"' if a is not None else '') + '/>'
                for o, c, *rest in stops for a in [rest[0] if rest else None])
    return (f'<linearGradient id="{gid}" x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}">{s}</linearGradient>')


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = ''.join(f'<stop offset="{n(o)}" stop-color="{c}"' + (f' stop-opacity="{n(a)}"' if a is not None else '') + '/>'
                for o, c, *rest in stops for a in [rest[0] if rest else None])
    return f'<radialGradient id="{gid}" cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}">{s}</radialGradient>'


def document(w, h, body, defs=()):
    d = f'<defs>{"".join(defs)}</defs>' if defs else ''
    b = ''.join(body) if isinstance(body, (list, tuple)) else body
    # every stroke in the set has round joins and caps; said once here, inherited by all
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'viewBox="0 0 {w} {h}" width="{w}" height="{h}">{d}'
            f'<g stroke-linejoin="round" stroke-linecap="round">{b}</g></svg>\n')


def shade(hex_colour, f=0.85):
    """The same hue, darker (f < 1) or lighter (f > 1, towards white)."""
    h = hex_colour.lstrip('#')
    r, gg, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    if f <= 1:
        r, gg, b = (int(c * f) for c in (r, gg, b))
    else:
        t = min(1.0, f - 1)
        r, gg, b = (int(c + (255 - c) * t) for c in (r, gg, b))
    return f'#{r:02x}{gg:02x}{b:02x}'


def steam(x, y, s=1.0, opacity=0.7, sw=None, colour='#ffffff'):
    """One steam wisp rising from (x, y); s scales it."""
    d = (f'M{n(x)} {n(y)}c{n(-5*s)} {n(-5*s)} {n(5*s)} {n(-9*s)} 0 {n(-14*s)}'
         f'c{n(-5*s)} {n(-5*s)} {n(5*s)} {n(-9*s)} 0 {n(-14*s)}')
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{n(sw or 3*s)}" '
            f'opacity="{n(opacity)}"/>')


def hot_mark(cx, cy, s=1.0, fill=CORAL, sw=None):
    """The hot-spring mark: a bowl with three wavy wisps."""
    parts = [path(f'M{n(cx-10*s)} {n(cy)}a{n(10*s)} {n(6*s)} 0 0 0 {n(20*s)} 0z', fill, sw)]
    for dx in (-6, 0, 6):
        x = cx + dx * s
        parts.append(f'<path d="M{n(x)} {n(cy-3*s)}c{n(-3*s)} {n(-3*s)} {n(3*s)} {n(-5*s)} 0 {n(-9*s)}" fill="none" '
                     f'stroke="{fill}" stroke-width="{n(2.4*s)}"/>')
    return ''.join(parts)


def star_points(cx, cy, r_out, r_in, k=5, rot=-90):
    import math
    pts = []
    for i in range(2 * k):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / k)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r, fill=GOLD, sw=None, inner=0.45):
    return poly(star_points(cx, cy, r, r * inner), fill, sw)


def heart(cx, cy, s, fill=CORAL, sw=None):
    d = (f'M{n(cx)} {n(cy+9*s)}C{n(cx-12*s)} {n(cy+1*s)} {n(cx-11*s)} {n(cy-9*s)} {n(cx-5*s)} {n(cy-9*s)}'
         f'C{n(cx-2*s)} {n(cy-9*s)} {n(cx)} {n(cy-6*s)} {n(cx)} {n(cy-4*s)}'
         f'C{n(cx)} {n(cy-6*s)} {n(cx+2*s)} {n(cy-9*s)} {n(cx+5*s)} {n(cy-9*s)}'
         f'C{n(cx+11*s)} {n(cy-9*s)} {n(cx+12*s)} {n(cy+1*s)} {n(cx)} {n(cy+9*s)}Z')
    return path(d, fill, sw)
