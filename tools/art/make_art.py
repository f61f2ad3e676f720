#!/usr/bin/env python3
"""Writes every picture of the game into assets/img/ as SVG.

The build never runs this: the SVG files are committed and are the product. Run it after changing a
recipe, then look at the contact sheet (scripts/art-sheet OUT.png).

    python3 tools/art/make_art.py [NAME_PREFIX ...]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cast  # noqa: E402

MODULES = ['cast', 'icons', 'rooms', 'scenes', 'emblems', 'backdrops']


def collect():
    pictures = {}
    for name in MODULES:
        try:
            mod = __import__(name)
        except ModuleNotFoundError as e:
            if e.name == name:
                continue
            raise
        pictures.update(mod.pictures())
    return pictures


def main():
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'img'))
    wanted = sys.argv[1:]
    count = 0
    for name, svg in sorted(collect().items()):
        if wanted and not any(name.startswith(w) for w in wanted):
            continue
        with open(os.path.join(root, name + '.svg'), 'w', encoding='utf-8') as f:
            f.write(svg)
        count += 1
    print(f'wrote {count} pictures to {root}')


if __name__ == '__main__':
    main()
