#!/usr/bin/env python3
"""Draws the pictures of the user's honours with the ballpark's flat-shape
canvas: one picture per honour for the souvenir cards, and the greyscale
overlays the screens tint in a colour (the card's ribbon, the building bar's
bunting). Standard library only; the output is the same on every run:
python3 make_honour_pictures.py"""
from make_chef_pictures import arc
from make_stadium_pictures import BLUE, GOLD, GREEN, NAVY, ORANGE, PURPLE, RED, TEAL, WHITE, Canvas, badge, star_points

SILVER = (200, 208, 220)


def honour(name, colour, draw):
    c = badge(colour)
    draw(c)
    c.save("honour_%s.png" % name)


def hall_of_fame(c):
    c.rect(34, 90, 94, 100, WHITE, 3)                        # plinth
    for x in (40, 56, 72, 88):
        c.rect(x - 4, 52, x + 4, 90, WHITE, 2)               # columns
    c.polygon([(28, 52), (64, 26), (100, 52)], WHITE)        # pediment
    c.polygon(star_points(64, 44, 8, 3.5), GOLD)


def most_valuable(c):
    c.polygon(star_points(64, 66, 44, 19), GOLD)
    c.polygon(star_points(64, 66, 24, 10), WHITE)


def rookie(c):
    c.line(64, 100, 64, 56, 6, WHITE)                        # stem
    c.polygon([(64, 64), (34, 52), (30, 34), (52, 40)], GREEN)
    c.polygon([(64, 56), (94, 40), (100, 22), (76, 30)], GREEN)
    c.circle(64, 52, 6, GOLD)


def cup(c):
    c.rect(44, 92, 84, 100, WHITE, 3)                        # base
    c.rect(58, 76, 70, 92, GOLD)                             # stem
    c.polygon([(38, 30), (90, 30), (84, 62), (64, 78), (44, 62)], GOLD)
    arc(c, 38, 44, 12, 90, 270, 5, GOLD)                     # handles
    arc(c, 90, 44, 12, -90, 90, 5, GOLD)


def conference(c):
    c.rect(34, 26, 40, 102, WHITE, 2)                        # pole
    c.polygon([(40, 30), (100, 48), (40, 66)], GOLD)         # pennant
    c.polygon(star_points(58, 48, 8, 3.5), WHITE)


def coach(c):
    c.rect(38, 30, 90, 100, WHITE, 6)                        # clipboard
    c.rect(52, 24, 76, 36, SILVER, 4)                        # clip
    for y in (50, 64, 78):
        c.line(50, y, 56, y + 6, 3, BLUE)
        c.line(56, y + 6, 66, y - 4, 3, BLUE)
        c.rect(70, y, 80, y + 4, NAVY, 2)


def defense(c):
    c.polygon([(64, 24), (98, 36), (94, 72), (64, 104), (34, 72), (30, 36)], WHITE)
    c.polygon([(64, 36), (86, 44), (83, 70), (64, 90), (45, 70), (42, 44)], TEAL)
    c.circle(64, 62, 11, WHITE)


def position(c):
    c.polygon([(64, 26), (102, 64), (64, 102), (26, 64)], WHITE)   # the diamond
    c.polygon([(64, 40), (88, 64), (64, 88), (40, 64)], GREEN)
    for x, y in ((64, 30), (98, 64), (30, 64), (64, 98)):
        c.rect(x - 5, y - 5, x + 5, y + 5, WHITE, 1)             # bases
    c.circle(64, 64, 8, GOLD)


def event(c):
    c.polygon(star_points(64, 64, 40, 12, points=8, rotation=-90), GOLD)
    c.circle(64, 64, 14, WHITE)


def ribbon():
    # The card's corner ribbon: drawn white, the screen tints it.
    c = Canvas()
    c.polygon([(40, 0), (72, 0), (128, 56), (128, 88)], WHITE)
    c.polygon([(0, 0), (18, 0), (0, 18)], WHITE, 0.6)
    c.save("souvenir_ribbon.png")


def bunting():
    # A string of pennants across the building bar, tinted with the team's colour.
    c = Canvas()
    arc(c, 64, -40, 92, 45, 135, 3, WHITE)
    for i, x in enumerate((16, 40, 64, 88, 112)):
        top = 26 + (12 - abs(x - 64) * 12 / 48)
        c.polygon([(x - 10, top), (x + 10, top), (x, top + 30)], WHITE, 1.0 if i % 2 == 0 else 0.7)
    c.save("souvenir_bunting.png")


if __name__ == "__main__":
    for name, colour, draw in (("hof", PURPLE, hall_of_fame), ("mvp", NAVY, most_valuable), ("roy", TEAL, rookie),
                               ("cup", BLUE, cup), ("conference", RED, conference), ("coty", ORANGE, coach),
                               ("dpoy", NAVY, defense), ("position", BLUE, position), ("event", PURPLE, event)):
        honour(name, colour, draw)
    ribbon()
    bunting()
