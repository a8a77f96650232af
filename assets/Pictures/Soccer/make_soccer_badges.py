#!/usr/bin/env python3
"""Draws the soccer badge icons as flat PNGs, with the shape helpers and the
renderer of the franchise player's pictures: a round crest in the colour of
the badge's line and its symbol in white. Run it again after a change; the
output is the same on every run. Only the standard library is used.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "Prodigy"))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "MyPlayer"))
import png_file  # noqa: E402
from make_my_player_pictures import BADGE_SIZE, polygon, render, ring  # noqa: E402
from make_prodigy_pictures import capsule, ellipse, rect, star  # noqa: E402

WHITE = "#FFFFFF"
# Crest colours by line: goalkeeper, defence, midfield, attack.
KEEPER, DEFENCE, MIDFIELD, ATTACK = "#E0A21B", "#2F6FD6", "#2E9E5B", "#D64541"
RIM = "#26303D"


def crest(colour):
    return [(ellipse(48, 48, 45, 45), RIM), (ellipse(48, 48, 40, 40), colour)]


def upper(shape, below):
    """The part of the shape above the line y = below."""
    return lambda x, y: y < below and shape(x, y)


def ball(cx, cy, r):
    return [(ellipse(cx, cy, r, r), WHITE), (ellipse(cx, cy, r * 0.38, r * 0.38), RIM)]


def badges():
    return {
        "soccer_badge_long_range_shoot": crest(ATTACK) + [
            (capsule(18, 66, 58, 34, 3, 3), WHITE), (capsule(30, 72, 62, 46, 2, 2), WHITE)] + ball(68, 30, 11),
        "soccer_badge_long_range_stop": crest(KEEPER) + [
            (ellipse(48, 52, 20, 24), WHITE), (rect(28, 58, 68, 70), WHITE),
            (capsule(36, 30, 36, 50, 4, 4), KEEPER), (capsule(48, 26, 48, 50, 4, 4), KEEPER),
            (capsule(60, 30, 60, 50, 4, 4), KEEPER)],
        "soccer_badge_aggressive_defender": crest(DEFENCE) + [
            (polygon([(48, 16), (76, 28), (72, 60), (48, 80), (24, 60), (20, 28)]), WHITE),
            (polygon([(52, 24), (38, 52), (50, 52), (42, 74), (62, 42), (50, 42)]), DEFENCE)],
        "soccer_badge_roulette_man": crest(ATTACK) + [
            (ring(48, 48, 28, 21), WHITE), (polygon([(70, 22), (80, 40), (62, 38)]), WHITE)] + ball(48, 48, 11),
        "soccer_badge_offensive_mid": crest(MIDFIELD) + [
            (capsule(24, 66, 58, 32, 5, 5), WHITE), (polygon([(50, 22), (74, 22), (74, 46)]), WHITE)],
        "soccer_badge_long_passer": crest(MIDFIELD) + [
            (upper(ring(48, 78, 40, 34), 58), WHITE),
            (polygon([(80, 34), (86, 56), (66, 50)]), WHITE)] + ball(16, 54, 8),
        "soccer_badge_clutch_shooter": crest(ATTACK) + [
            (ring(48, 50, 30, 24), WHITE), (capsule(48, 50, 48, 30, 3, 3), WHITE),
            (capsule(48, 50, 62, 56, 3, 3), WHITE), (star(48, 50, 6, 3), WHITE)],
        "soccer_badge_free_kick_specialist": crest(MIDFIELD) + [
            (rect(30, 50, 38, 74), WHITE), (rect(42, 50, 50, 74), WHITE), (rect(54, 50, 62, 74), WHITE),
            (upper(ring(48, 58, 34, 29), 40), WHITE)] + ball(76, 30, 8),
    }


def main():
    for name, layers in badges().items():
        with open(os.path.join(HERE, name + ".png"), "wb") as out:
            out.write(png_file.encode(BADGE_SIZE, BADGE_SIZE, render(BADGE_SIZE, BADGE_SIZE, layers, 3)))


if __name__ == "__main__":
    main()
