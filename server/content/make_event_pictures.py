#!/usr/bin/env python3
"""Draws the weekly events' header pictures as flat shapes: a sky in the
event's colour over a ballpark's silhouette, with the event's own sign (the
harvest moon; the two pennants of the spring showdown's camps). Standard
library only; the output is the same on every run.
Run it again after a change: python3 make_event_pictures.py"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "assets", "Pictures"))
import png_file  # noqa: E402  (the encoder the picture scripts share)

WIDTH = 640
HEIGHT = 240
SS = 2


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


class Disc:
    def __init__(self, cx, cy, r, colour):
        self.cx, self.cy, self.r, self.colour = cx, cy, r, colour

    def covers(self, x, y):
        return (x - self.cx) ** 2 + (y - self.cy) ** 2 <= self.r ** 2


class Polygon:
    def __init__(self, points, colour):
        self.points, self.colour = points, colour
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.box = (min(xs), min(ys), max(xs), max(ys))

    def covers(self, x, y):
        x0, y0, x1, y1 = self.box
        return x0 <= x <= x1 and y0 <= y <= y1 and png_file.inside(self.points, x, y)


def ballpark(colour):
    """The stands as a low bowl, four light towers and the infield's diamond."""
    shapes = [Polygon([(0, 240), (0, 178), (90, 160), (220, 150), (420, 150), (550, 160), (640, 178),
                       (640, 240)], colour)]
    for x in (70, 210, 430, 570):
        shapes.append(Polygon([(x - 3, 162), (x + 3, 162), (x + 2, 84), (x - 2, 84)], colour))
        shapes.append(Polygon([(x - 16, 70), (x + 16, 70), (x + 16, 86), (x - 16, 86)], colour))
    field = mix(colour, (60, 140, 70), 0.55)
    shapes.append(Polygon([(320, 176), (392, 212), (320, 248), (248, 212)], field))
    return shapes


def pennant(x, top, length, colour, pole, flip):
    sign = -1 if flip else 1
    return [Polygon([(x - 3, top), (x + 3, top), (x + 3, 200), (x - 3, 200)], pole),
            Polygon([(x, top + 4), (x + sign * length, top + 26), (x, top + 48)], colour)]


def render(name, sky_top, sky_bottom, shapes):
    rows = []
    for py in range(HEIGHT):
        row = bytearray([0])
        sky = mix(sky_top, sky_bottom, py / (HEIGHT - 1))
        for px in range(WIDTH):
            acc = [0, 0, 0]
            for sy in range(SS):
                for sx in range(SS):
                    x = px + (sx + 0.5) / SS
                    y = py + (sy + 0.5) / SS
                    colour = sky
                    for shape in reversed(shapes):
                        if shape.covers(x, y):
                            colour = shape.colour
                            break
                    for i in range(3):
                        acc[i] += colour[i]
            n = SS * SS
            row += bytes([acc[0] // n, acc[1] // n, acc[2] // n, 255])
        rows.append(bytes(row))
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(png_file.encode(WIDTH, HEIGHT, b"".join(rows)))


def harvest_moon():
    orange = hex_colour("#D97A1E")
    night = (44, 30, 74)
    shapes = [Disc(470, 78, 52, (255, 226, 170)), Disc(452, 66, 9, (240, 204, 146)),
              Disc(488, 96, 6, (240, 204, 146))]
    for i, (x, y) in enumerate([(80, 40), (150, 82), (260, 30), (330, 64), (600, 36), (560, 120)]):
        shapes.append(Disc(x, y, 2 + i % 2, (255, 240, 214)))
    shapes += ballpark(mix(night, (0, 0, 0), 0.45))
    render("harvest-moon.png", night, orange, shapes)


def spring_classics():
    green = hex_colour("#2E9D5B")
    morning = (196, 232, 214)
    shapes = [Disc(110, 64, 34, (255, 246, 196))]
    for r in range(0, 360, 30):
        a = math.radians(r)
        shapes.append(Polygon([(110 + 42 * math.cos(a - 0.08), 64 + 42 * math.sin(a - 0.08)),
                               (110 + 58 * math.cos(a), 64 + 58 * math.sin(a)),
                               (110 + 42 * math.cos(a + 0.08), 64 + 42 * math.sin(a + 0.08))],
                              (255, 246, 196)))
    shapes += ballpark(mix(green, (0, 0, 0), 0.5))
    pole = (236, 240, 244)
    shapes += pennant(286, 60, 86, (226, 72, 77), pole, True)
    shapes += pennant(354, 60, 86, (30, 99, 233), pole, False)
    render("spring-classics.png", morning, green, shapes)


if __name__ == "__main__":
    harvest_moon()
    spring_classics()
