#!/usr/bin/env python3
"""Draws the prodigy career's pictures as flat PNGs: the three item kinds
(bat, cap, glove), the four school-year rank badges and the portraits of the
story events. Each is a few flat shapes smoothed by supersampling. Run it
again after a change; the output is the same on every run. Only the
standard library is used.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import png_file  # noqa: E402  (the encoder lives beside the picture folders)

SIZE = 128
SAMPLES = 4


def rgb(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def capsule(ax, ay, bx, by, r0, r1):
    """A stroke from a to b whose radius grows from r0 to r1."""
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        px, py = ax + t * dx, ay + t * dy
        return math.hypot(x - px, y - py) <= r0 + (r1 - r0) * t
    return inside


def star(cx, cy, outer, inner):
    def inside(x, y):
        angle = math.atan2(y - cy, x - cx) + math.pi / 2
        sector = (angle % (2 * math.pi / 5)) / (2 * math.pi / 5)
        edge = outer + (inner - outer) * (1 - abs(2 * sector - 1))
        return math.hypot(x - cx, y - cy) <= edge
    return inside


def shield(cx, top, half, height):
    def inside(x, y):
        if y < top or y > top + height:
            return False
        if y < top + height * 0.55:
            return abs(x - cx) <= half
        # The lower part narrows to a point.
        t = (y - top - height * 0.55) / (height * 0.45)
        return abs(x - cx) <= half * (1 - t)
    return inside


def render(layers):
    """Layers are (shape, colour), drawn in order, the last on top."""
    painted = [(shape, rgb(colour)) for shape, colour in layers]
    rows = []
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            r = g = b = a = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x, y = px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES
                    hit = None
                    for shape, colour in painted:
                        if shape(x, y):
                            hit = colour
                    if hit:
                        r, g, b, a = r + hit[0], g + hit[1], b + hit[2], a + 1
            if a:
                row += bytes((r // a, g // a, b // a, 255 * a // (SAMPLES * SAMPLES)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)


def bat():
    return [(capsule(28, 102, 96, 30, 5, 13), "#C98A4B"), (capsule(28, 102, 60, 68, 5, 6), "#E8E1D5"),
            (ellipse(26, 104, 9, 9), "#8B5A2B"), (capsule(84, 42, 97, 29, 10, 12), "#B87838")]


def dome(cx, cy, rx, ry):
    """The upper half of an ellipse."""
    inside = ellipse(cx, cy, rx, ry)
    return lambda x, y: y <= cy and inside(x, y)


def cap():
    return [(dome(64, 76, 40, 44), "#2F6FD6"), (ellipse(86, 78, 36, 9), "#1F4FA8"),
            (ellipse(64, 33, 6, 5), "#1F4FA8"), (rect(62, 36, 66, 76), "#5B8FE3")]


def glove():
    layers = [(ellipse(64, 72, 36, 40), "#B0602A")]
    for i, (fx, top) in enumerate(((36, 30), (52, 20), (68, 18), (84, 24))):
        layers.append((capsule(fx, 70, fx + (i - 1.5) * 3, top, 9, 9), "#B0602A"))
    layers.append((capsule(30, 88, 12, 60, 10, 8), "#B0602A"))
    layers.append((ellipse(60, 80, 18, 20), "#8A4318"))
    layers.append((rect(36, 104, 92, 116), "#6E3412"))
    return layers


RANKS = {
    "rank_0": ("#B87333", 1),
    "rank_1": ("#A9B4C0", 2),
    "rank_2": ("#E0A21B", 3),
    "rank_3": ("#6FD3E0", 4),
}


def rank(colour, stars):
    layers = [(shield(64, 10, 48, 108), "#26303D"), (shield(64, 18, 40, 92), colour)]
    spacing = 22
    start = 64 - spacing * (stars - 1) / 2
    for i in range(stars):
        layers.append((star(start + i * spacing, 54, 11, 4.6), "#FFFFFF"))
    return layers


# Id: (skin, hair, shirt, accessory)
PORTRAITS = {
    "coach": ("#E2B38F", "#6B6B6B", "#1F4FA8", "cap"),
    "friend": ("#C68B65", "#2B1D14", "#2E9E5B", "none"),
    "teammate": ("#8D5A3B", "#1A1A1A", "#C8243A", "cap"),
    "reporter": ("#F0C8A4", "#B5651D", "#8E44C9", "glasses"),
    "partner": ("#E8BC98", "#7A3E1C", "#E0659A", "long"),
    "scout": ("#D9A47E", "#3A3A3A", "#4A4F5C", "glasses"),
    "family": ("#F2CFB0", "#9C7A54", "#E0A21B", "none"),
    "rival": ("#B97A56", "#101010", "#26303D", "cap"),
}


def portrait(skin, hair, shirt, accessory):
    layers = [(ellipse(64, 64, 62, 62), "#DDE5EE"), (ellipse(64, 128, 46, 34), shirt)]
    if accessory == "long":
        layers.append((ellipse(64, 62, 32, 40), hair))
    layers += [(ellipse(64, 58, 26, 30), skin), (ellipse(64, 36, 27, 14), hair)]
    if accessory == "cap":
        layers += [(ellipse(64, 36, 28, 15), shirt), (ellipse(78, 44, 22, 5), shirt)]
    if accessory == "glasses":
        layers += [(ellipse(54, 60, 8, 6), "#26303D"), (ellipse(74, 60, 8, 6), "#26303D"),
                   (ellipse(54, 60, 6, 4), skin), (ellipse(74, 60, 6, 4), skin), (rect(60, 59, 68, 61), "#26303D")]
    else:
        layers += [(ellipse(54, 60, 3, 3.5), "#26303D"), (ellipse(74, 60, 3, 3.5), "#26303D")]
    layers.append((capsule(56, 74, 72, 74, 1.6, 1.6), "#8A4A3A"))
    return layers


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    pictures = {"item_bat": bat(), "item_hat": cap(), "item_glove": glove()}
    for rank_id, (colour, stars) in RANKS.items():
        pictures[rank_id] = rank(colour, stars)
    for portrait_id, colours in PORTRAITS.items():
        pictures["portrait_" + portrait_id] = portrait(*colours)
    for name, layers in pictures.items():
        with open(os.path.join(here, name + ".png"), "wb") as out:
            out.write(png_file.encode(SIZE, SIZE, render(layers)))


if __name__ == "__main__":
    main()
