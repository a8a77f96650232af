#!/usr/bin/env python3
"""Draws the championship rings of the rings album as flat PNG pictures.

Each ring is a metal band seen from the front, a rounded bezel on top with a
gem and a small star: a few flat shapes in the ring's colours, smoothed by
supersampling. Run it again after a change; the output is the same on every
run. Only the standard library is used.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import png_file  # noqa: E402  (the encoder lives beside the picture folders)

SIZE = 160
SAMPLES = 4

# Id: (metal, metal shade, gem, gem light)
RINGS = {
    "ring_classic_gold": ("#E8B730", "#B8871A", "#1F4FA8", "#6E9BEA"),
    "ring_night_onyx": ("#4A4F5C", "#2C3039", "#E8B730", "#F6DC86"),
    "ring_harbor_sapphire": ("#C9D1DB", "#98A3B1", "#1C6FD1", "#7FB6F5"),
    "ring_ember_ruby": ("#E8B730", "#B8871A", "#C8243A", "#F2808F"),
    "ring_frost_silver": ("#DCE3EA", "#A9B4C0", "#3FB8C9", "#A6E6EE"),
    # The album's place of a ring still to win.
    "ring_locked": ("#A3ACB9", "#8A94A3", "#C4CBD5", "#DDE2E8"),
}


def rgb(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))


def in_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def in_rounded_square(x, y, cx, cy, half, radius):
    dx = max(abs(x - cx) - (half - radius), 0.0)
    dy = max(abs(y - cy) - (half - radius), 0.0)
    return dx * dx + dy * dy <= radius * radius


def in_star(x, y, cx, cy, outer, inner):
    angle = math.atan2(y - cy, x - cx) + math.pi / 2
    distance = math.hypot(x - cx, y - cy)
    sector = (angle % (2 * math.pi / 5)) / (2 * math.pi / 5)
    # The edge runs straight from a point of the star to the next notch.
    edge = outer + (inner - outer) * (1 - abs(2 * sector - 1))
    return distance <= edge


def colour_at(x, y, colours):
    metal, shade, gem, light = colours
    if in_star(x, y, 80, 68, 9, 3.8):
        return light
    if in_ellipse(x, y, 80, 66, 23, 23):
        return light if in_ellipse(x, y, 69, 55, 5, 3.5) else gem
    if in_rounded_square(x, y, 80, 66, 36, 12):
        return metal if y < 70 else shade
    if in_ellipse(x, y, 80, 96, 56, 52) and not in_ellipse(x, y, 80, 100, 42, 38):
        return shade if y > 118 else metal
    return None


def draw(colours):
    palette = tuple(rgb(c) for c in colours)
    rows = []
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            r = g = b = a = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    hit = colour_at(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES, palette)
                    if hit:
                        r, g, b, a = r + hit[0], g + hit[1], b + hit[2], a + 1
            if a:
                row += bytes((r // a, g // a, b // a, 255 * a // (SAMPLES * SAMPLES)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for ring_id, colours in RINGS.items():
        with open(os.path.join(here, ring_id + ".png"), "wb") as out:
            out.write(png_file.encode(SIZE, SIZE, draw(colours)))


if __name__ == "__main__":
    main()
