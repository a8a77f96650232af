#!/usr/bin/env python3
"""Draws the expedition pictures as flat white shapes on transparency: one gem
per artefact rarity (more facets for rarer pieces) and the pick of the
difficulty steps. Standard library only; the output is the same on every run.
Run it again after a change: python3 make_expedition_pictures.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import png_file  # noqa: E402  (the encoder lives beside the picture folders)

SIZE = 64
SS = 3
HERE = os.path.dirname(os.path.abspath(__file__))
WHITE = (255, 255, 255)
BROWN = (150, 96, 52)
STEEL = (90, 104, 124)


def render(shapes, name):
    rows = []
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            acc = [0, 0, 0, 0]
            for sy in range(SS):
                for sx in range(SS):
                    x = (px + (sx + 0.5) / SS) / SIZE
                    y = (py + (sy + 0.5) / SS) / SIZE
                    for poly, colour in reversed(shapes):
                        if png_file.inside(poly, x, y):
                            acc[0] += colour[0]; acc[1] += colour[1]; acc[2] += colour[2]; acc[3] += 255
                            break
            n = SS * SS
            a = acc[3] // n
            if a:
                cover = acc[3] // 255
                row += bytes([acc[0] // cover, acc[1] // cover, acc[2] // cover, a])
            else:
                row += bytes([0, 0, 0, 0])
        rows.append(bytes(row))
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(png_file.encode(SIZE, SIZE, b"".join(rows)))


def regular(cx, cy, r, sides, rotation=-90):
    return [(cx + r * math.cos(math.radians(rotation + i * 360 / sides)),
             cy + r * math.sin(math.radians(rotation + i * 360 / sides))) for i in range(sides)]


def star(cx, cy, outer, inner, points):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + i * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# Common: a pebble; Uncommon: a diamond; Rare: a hexagon gem; Epic: an
# eight-sided gem with a cut; Brilmont: a radiant star.
GEMS = [
    [(regular(0.5, 0.52, 0.3, 7, -80), WHITE)],
    [([(0.5, 0.14), (0.82, 0.5), (0.5, 0.86), (0.18, 0.5)], WHITE)],
    [(regular(0.5, 0.5, 0.34, 6), WHITE), (regular(0.5, 0.5, 0.16, 6), (230, 236, 250))],
    [(regular(0.5, 0.5, 0.36, 8, -67.5), WHITE), ([(0.5, 0.2), (0.7, 0.5), (0.5, 0.8), (0.3, 0.5)], (235, 225, 250))],
    [(star(0.5, 0.5, 0.42, 0.2, 8), WHITE), (regular(0.5, 0.5, 0.12, 8), (255, 244, 210))],
]
for rarity, shapes in enumerate(GEMS):
    render(shapes, "rarity_%d.png" % rarity)

# The pick: a steel head across a wooden handle.
PICK = [
    ([(0.47, 0.3), (0.56, 0.3), (0.6, 0.9), (0.51, 0.9)], BROWN),
    ([(0.12, 0.36), (0.5, 0.14), (0.88, 0.36), (0.86, 0.4), (0.5, 0.26), (0.14, 0.4)], STEEL),
]
render(PICK, "difficulty.png")
