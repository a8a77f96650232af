#!/usr/bin/env python3
"""Draws the franchise player's pictures as flat PNGs: the badge icons and
the sponsors' banners. Each is a few flat shapes smoothed by supersampling;
the shape helpers are the prodigy pictures' own. Run it again after a change;
the output is the same on every run. Only the standard library is used.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "Prodigy"))
import png_file  # noqa: E402
from make_prodigy_pictures import capsule, dome, ellipse, rect, rgb, star  # noqa: E402

BADGE_SIZE = 96
BANNER_WIDTH, BANNER_HEIGHT = 480, 120

SLATE = "#26303D"
WHITE = "#FFFFFF"


def polygon(points):
    def inside(x, y):
        hit = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    return inside


def ring(cx, cy, outer, inner):
    return lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= outer * outer


def star_polygon(cx, cy, outer, inner):
    points = []
    for k in range(10):
        radius = outer if k % 2 == 0 else inner
        angle = -math.pi / 2 + k * math.pi / 5
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return polygon(points)


def rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def vertical_gradient(top, bottom, height):
    a, b = rgb(top), rgb(bottom)
    return lambda x, y: tuple(int(a[i] + (b[i] - a[i]) * min(1.0, max(0.0, y / height))) for i in range(3))


def render(width, height, layers, samples):
    """Layers are (shape, colour), the last on top; a colour may be a function of the point."""
    painted = [(shape, colour if callable(colour) else (lambda c: lambda x, y: c)(rgb(colour)))
               for shape, colour in layers]
    rows = []
    for py in range(height):
        row = bytearray([0])
        for px in range(width):
            r = g = b = a = 0
            for sy in range(samples):
                for sx in range(samples):
                    x, y = px + (sx + 0.5) / samples, py + (sy + 0.5) / samples
                    hit = None
                    for shape, colour in painted:
                        if shape(x, y):
                            hit = colour
                    if hit:
                        c = hit(x, y)
                        r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
            if a:
                row += bytes((r // a, g // a, b // a, 255 * a // (samples * samples)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)




# Badge icons, drawn on a 96 canvas to sit on a light medal.

def badge_icons():
    gold, red, blue, green = "#E0A21B", "#D64545", "#2F6FD6", "#2E9E5B"
    return {
        "badge_cap": [(dome(46, 58, 30, 34), blue), (ellipse(68, 59, 24, 7), "#1B3F7C"), (ellipse(46, 25, 5, 4), WHITE)],
        "badge_calendar": [(rounded(18, 22, 78, 80, 8), WHITE), (rounded(18, 22, 78, 40, 8), red),
                           (rect(18, 34, 78, 40), red), (rect(30, 14, 36, 30), SLATE), (rect(60, 14, 66, 30), SLATE)] +
                          [(rect(28 + 14 * c, 48 + 12 * r, 36 + 14 * c, 55 + 12 * r), SLATE) for r in range(2) for c in range(3)],
        "badge_dumbbell": [(rect(26, 44, 70, 52), SLATE), (rounded(14, 28, 28, 68, 4), blue), (rounded(68, 28, 82, 68, 4), blue),
                           (rounded(8, 36, 16, 60, 3), SLATE), (rounded(80, 36, 88, 60, 3), SLATE)],
        "badge_ring": [(ring(48, 56, 26, 18), gold), (polygon([(36, 30), (48, 14), (60, 30), (48, 40)]), "#6FD3E0")],
        "badge_star": [(star_polygon(48, 52, 38, 16), gold)],
        "badge_bag": [(ring(48, 32, 15, 9), SLATE), (rounded(16, 34, 80, 82, 10), red), (rect(16, 50, 80, 56), "#8C2A2A")],
        "badge_crown": [(polygon([(14, 72), (14, 30), (32, 50), (48, 22), (64, 50), (82, 30), (82, 72)]), gold),
                        (rect(14, 72, 82, 82), "#B07A10"), (ellipse(48, 60, 6, 6), red)],
        "badge_gem": [(polygon([(22, 36), (36, 18), (60, 18), (74, 36), (48, 82)]), "#6FD3E0"),
                      (polygon([(22, 36), (74, 36), (48, 82)]), "#3FA9C4")],
        "badge_handshake": [(capsule(10, 40, 50, 58, 9, 9), "#E2B38F"), (capsule(86, 40, 46, 58, 9, 9), "#B97A56"),
                            (rect(4, 30, 18, 52), blue), (rect(78, 30, 92, 52), green)],
        "badge_team": [(dome(26, 80, 16, 22), green), (dome(70, 80, 16, 22), green), (dome(48, 84, 20, 28), blue),
                       (ellipse(26, 44, 9, 9), SLATE), (ellipse(70, 44, 9, 9), SLATE), (ellipse(48, 40, 11, 11), SLATE)],
        "badge_trophy": [(ring(22, 36, 12, 6), gold), (ring(74, 36, 12, 6), gold),
                         (lambda x, y: y >= 20 and ellipse(48, 20, 26, 40)(x, y), gold),
                         (rect(42, 56, 54, 72), "#B07A10"), (rounded(26, 72, 70, 84, 4), SLATE)],
        "badge_bat": [(capsule(20, 78, 76, 20, 4, 11), "#C98A4B"), (capsule(20, 78, 46, 50, 4.5, 5.5), "#E8E1D5"),
                      (ellipse(18, 80, 8, 8), "#8B5A2B")],
        "badge_shoe": [(rounded(10, 60, 88, 70, 5), SLATE), (dome(40, 62, 30, 32), red), (ellipse(68, 59, 20, 12), red),
                       (capsule(26, 54, 70, 46, 3, 3), WHITE)],
        "badge_ball": [(ellipse(48, 48, 34, 34), WHITE), (ring(14, 48, 24, 21), red), (ring(82, 48, 24, 21), red),
                       (ring(48, 48, 35, 33), "#C9D2DE")],
        "badge_glove": [(ellipse(48, 56, 27, 30), "#B0602A")] +
                       [(capsule(fx, 52, fx + (i - 1.5) * 2, top, 7, 7), "#B0602A")
                        for i, (fx, top) in enumerate(((27, 22), (39, 14), (51, 12), (63, 18)))] +
                       [(ellipse(45, 62, 13, 15), "#8A4318"), (rect(27, 80, 69, 88), "#6E3412")],
        "badge_k": [(capsule(30, 18, 30, 78, 7, 7), red), (capsule(34, 52, 68, 18, 7, 7), red), (capsule(40, 46, 70, 78, 7, 7), red)],
    }


# Sponsor banners, 480 x 120.

def banners():
    w, h = BANNER_WIDTH, BANNER_HEIGHT
    full = rect(0, 0, w, h)
    waves = [(lambda k: lambda x, y: y > 88 + 8 * math.sin(x / 30 + k))(k) for k in (0, 2)]
    return {
        "sponsor_spn0001": [(full, vertical_gradient("#3BA8E8", "#1763B5", h)), (waves[0], "#5FC1F0"), (waves[1], "#9BDDF7"),
                            (ellipse(392, 58, 22, 26), WHITE), (polygon([(372, 50), (392, 12), (412, 50)]), WHITE),
                            (ellipse(340, 74, 10, 12), "#CDEFFC"), (polygon([(331, 70), (340, 52), (349, 70)]), "#CDEFFC")],
        "sponsor_spn0002": [(full, vertical_gradient("#C7743F", "#7A3B18", h)), (rect(0, 92, w, 120), "#3A2A22"),
                            (lambda x, y: 104 <= y <= 108 and int(x) % 48 < 26, "#F2D16B"),
                            (rounded(300, 44, 440, 78, 14), "#F4E2D0"), (polygon([(330, 44), (350, 22), (400, 22), (420, 44)]), "#F4E2D0"),
                            (polygon([(354, 42), (366, 28), (396, 28), (408, 42)]), "#7FB6D9"),
                            (ellipse(332, 80, 14, 14), SLATE), (ellipse(410, 80, 14, 14), SLATE),
                            (ellipse(332, 80, 6, 6), "#C9D2DE"), (ellipse(410, 80, 6, 6), "#C9D2DE")],
        "sponsor_spn0003": [(full, vertical_gradient("#1C2A4A", "#0B1224", h)),
                            (rounded(372, 6, 396, 22, 4), "#B8C2D1"), (rounded(372, 98, 396, 114, 4), "#B8C2D1"),
                            (ellipse(384, 60, 44, 44), "#B8C2D1"), (ellipse(384, 60, 38, 38), "#F7F3EA")] +
                           [(ellipse(384 + 31 * math.sin(k * math.pi / 6), 60 - 31 * math.cos(k * math.pi / 6), 2.5, 2.5), SLATE)
                            for k in range(12)] +
                           [(capsule(384, 60, 384, 32, 2.5, 2), SLATE), (capsule(384, 60, 404, 70, 3, 2.5), SLATE),
                            (ellipse(384, 60, 4, 4), "#D64545")] +
                           [(star(60 + 70 * k, 24 + 40 * (k % 2), 3, 1), "#8FA3C7") for k in range(5)],
        "sponsor_spn0004": [(full, vertical_gradient("#5DAE5A", "#2D6B36", h)),
                            (rounded(320, 58, 440, 104, 10), "#C98A4B"), (rect(320, 70, 440, 74), "#8B5A2B"),
                            (ring(380, 60, 40, 34), "#8B5A2B"),
                            (ellipse(350, 54, 16, 14), "#D64545"), (ellipse(384, 48, 18, 16), "#F2B630"),
                            (ellipse(414, 54, 14, 13), "#8E44C9"),
                            (capsule(40, 100, 90, 40, 10, 3), "#8FD18A"), (capsule(110, 104, 150, 56, 8, 2), "#8FD18A")],
        "sponsor_spn0005": [(full, vertical_gradient("#3A4250", "#161A22", h)),
                            (polygon([(250, 120), (340, 24), (430, 120)]), "#59657A"),
                            (polygon([(330, 120), (410, 44), (480, 110), (480, 120)]), "#7A879C"),
                            (polygon([(318, 48), (340, 24), (362, 48), (350, 42), (340, 52), (330, 42)]), WHITE),
                            (polygon([(0, 84), (480, 60), (480, 72), (0, 96)]), "#D64545")],
    }


def main():
    pictures = []
    for name, layers in badge_icons().items():
        pictures.append((name, BADGE_SIZE, BADGE_SIZE, layers, 3))
    for name, layers in banners().items():
        pictures.append((name, BANNER_WIDTH, BANNER_HEIGHT, layers, 2))
    for name, width, height, layers, samples in pictures:
        with open(os.path.join(HERE, name + ".png"), "wb") as out:
            out.write(png_file.encode(width, height, render(width, height, layers, samples)))


if __name__ == "__main__":
    main()
