#!/usr/bin/env python3
"""Draws the kitchen's pictures with the ballpark's flat-shape canvas: the chef
portrait's expressions and hat, the four food moods, one plate per food
category, the monument kinds and the baking pictures. Standard library only;
the output is the same on every run: python3 make_chef_pictures.py"""
import math

from make_stadium_pictures import (BLUE, BROWN, CREAM, GOLD, GREEN, NAVY, ORANGE, PURPLE, RED, TEAL, WHITE,
                                   Canvas, badge, star_points)

INK = (40, 32, 30)
GREY = (120, 130, 145)
PINK = (236, 120, 150)


def arc(c, cx, cy, r, start, end, width, colour, steps=24):
    pts = [(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
            cy + r * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        c.line(x0, y0, x1, y1, width, colour)


def eyes(c):
    c.circle(46, 58, 7, INK)
    c.circle(82, 58, 7, INK)


def expression_smile():
    c = Canvas()
    eyes(c)
    arc(c, 64, 70, 22, 20, 160, 6, INK)
    c.save("chef_expression_smile.png")


def expression_stars():
    c = Canvas()
    c.polygon(star_points(46, 58, 13, 6), GOLD)
    c.polygon(star_points(82, 58, 13, 6), GOLD)
    c.circle(64, 90, 12, INK)
    c.circle(64, 86, 10, RED)
    c.save("chef_expression_stars.png")


def expression_bad():
    c = Canvas()
    c.line(38, 50, 54, 58, 5, INK)
    c.line(90, 50, 74, 58, 5, INK)
    eyes(c)
    arc(c, 64, 104, 20, 215, 325, 6, INK)
    c.save("chef_expression_bad.png")


def hat():
    c = Canvas()
    for x in (40, 64, 88):
        c.circle(x, 50, 24, WHITE)
    c.rect(32, 56, 96, 92, WHITE, 6)
    c.rect(32, 84, 96, 96, (225, 228, 235), 4)
    c.save("chef_hat.png")


def plus():
    c = badge(GREEN)
    c.rect(58, 34, 70, 94, WHITE, 4)
    c.rect(34, 58, 94, 70, WHITE, 4)
    c.save("chef_plus.png")


def mood(index, colour):
    c = badge(colour)
    c.circle(48, 54, 7, WHITE)
    c.circle(80, 54, 7, WHITE)
    if index == 0:
        arc(c, 64, 104, 24, 220, 320, 7, WHITE)
    elif index == 1:
        c.line(42, 86, 86, 86, 7, WHITE)
    elif index == 2:
        arc(c, 64, 66, 24, 30, 150, 7, WHITE)
    else:
        c.rect(40, 72, 88, 80, WHITE, 3)
        arc(c, 64, 76, 24, 0, 180, 7, WHITE)
    c.save("food_mood_%d.png" % index)


# One plate per food category, in the enumeration's order: Burger to Misc.
PLATES = [
    ("burger", BROWN, ORANGE), ("hotdog", RED, GOLD), ("candy", PINK, PURPLE), ("icecream", CREAM, PINK),
    ("taco", GOLD, GREEN), ("sushi", WHITE, RED), ("cookie", BROWN, CREAM), ("sandwich", CREAM, GREEN),
    ("pizza", GOLD, RED), ("healthy", GREEN, TEAL), ("fancy", PURPLE, GOLD), ("pasta", GOLD, CREAM),
    ("misc", ORANGE, BROWN),
]


def plate(index, name, main, side):
    c = Canvas()
    c.circle(64, 68, 50, (230, 234, 240))
    c.circle(64, 68, 40, WHITE)
    if index % 3 == 0:
        c.rect(34, 50, 94, 86, main, 16)
        c.rect(34, 62, 94, 70, side, 3)
    elif index % 3 == 1:
        c.circle(64, 66, 28, main)
        c.circle(56, 60, 9, side)
        c.circle(74, 72, 8, side)
    else:
        c.polygon([(34, 86), (64, 38), (94, 86)], main)
        c.circle(64, 70, 9, side)
    c.save("meal_%s.png" % name)


def monument(name, draw):
    c = badge(NAVY)
    draw(c)
    c.save("monument_%s.png" % name)


def statue(c):
    c.circle(64, 40, 12, GOLD)
    c.rect(50, 52, 78, 86, GOLD, 6)
    c.rect(40, 88, 88, 100, WHITE, 3)


def plaque(c):
    c.rect(34, 36, 94, 92, GOLD, 6)
    for y in (50, 62, 74):
        c.rect(44, y, 84, y + 5, NAVY, 2)


def memorabilia(c):
    c.rect(36, 34, 92, 96, WHITE, 6, alpha=0.35)
    c.circle(64, 64, 16, WHITE)
    arc(c, 64, 64, 10, 300, 420, 3, RED)


def exposition(c):
    for x, h in ((34, 40), (56, 54), (78, 30)):
        c.rect(x, 96 - h, x + 16, 96, GOLD, 3)
    c.rect(30, 96, 98, 100, WHITE)


def banner(c):
    c.rect(40, 28, 44, 100, WHITE, 2)
    c.polygon([(44, 32), (92, 32), (80, 50), (92, 68), (44, 68)], RED)


def baking(index):
    c = Canvas()
    c.rect(24, 44, 104, 108, GREY, 10)
    c.rect(34, 56, 94, 98, (40, 44, 52), 6)
    c.rect(40, 62, 88, 92, ORANGE, 4, alpha=0.4 + 0.2 * index)
    for i in range(3):
        x = 44 + i * 20
        c.line(x, 38 - index * 4, x + 6, 22 - index * 4, 4, (200, 200, 210))
    c.save("baking_%d.png" % index)


if __name__ == "__main__":
    for draw in (expression_smile, expression_stars, expression_bad, hat, plus):
        draw()
    for index, colour in enumerate((RED, ORANGE, BLUE, GREEN)):
        mood(index, colour)
    for index, (name, main, side) in enumerate(PLATES):
        plate(index, name, main, side)
    for name, draw in (("statue", statue), ("plaque", plaque), ("memorabilia", memorabilia),
                       ("exposition", exposition), ("banner", banner)):
        monument(name, draw)
    for index in range(3):
        baking(index)
