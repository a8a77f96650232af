#!/usr/bin/env python3
"""Draws the ballpark's pictures as flat shapes: shops, decorations, event
kinds, the size star and the price levels. Standard library only; the output
is the same on every run. Run it again after a change: python3 make_stadium_pictures.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import png_file  # noqa: E402  (the encoder lives beside the picture folders)

SIZE = 128
SS = 3  # samples per pixel along each axis
HERE = os.path.dirname(os.path.abspath(__file__))

WHITE = (255, 255, 255)
GOLD = (245, 185, 40)
NAVY = (15, 35, 71)
BLUE = (43, 108, 230)
RED = (226, 76, 64)
GREEN = (46, 160, 90)
ORANGE = (240, 138, 36)
PURPLE = (128, 84, 214)
TEAL = (24, 156, 160)
CREAM = (255, 236, 200)
BROWN = (150, 96, 52)


def star_points(cx, cy, outer, inner, points=5, rotation=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


class Canvas:
    def __init__(self):
        n = SIZE * SS
        self.n = n
        self.px = [[0, 0, 0, 0] for _ in range(n * n)]

    def _fill(self, inside, bbox, colour, alpha=1.0):
        x0, y0, x1, y1 = bbox
        n = self.n
        xs = range(max(0, int(x0 * SS)), min(n, int(math.ceil(x1 * SS)) + 1))
        for sy in range(max(0, int(y0 * SS)), min(n, int(math.ceil(y1 * SS)) + 1)):
            y = (sy + 0.5) / SS
            row = sy * n
            for sx in xs:
                x = (sx + 0.5) / SS
                if inside(x, y):
                    p = self.px[row + sx]
                    a = alpha
                    inv = 1 - a
                    p[0] = p[0] * inv + colour[0] * a
                    p[1] = p[1] * inv + colour[1] * a
                    p[2] = p[2] * inv + colour[2] * a
                    p[3] = p[3] * inv + 255 * a

    def circle(self, cx, cy, r, colour, alpha=1.0):
        self._fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, (cx - r, cy - r, cx + r, cy + r), colour, alpha)

    def ring(self, cx, cy, r, width, colour):
        inner = r - width
        self._fill(lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r,
                   (cx - r, cy - r, cx + r, cy + r), colour)

    def rect(self, x0, y0, x1, y1, colour, radius=0.0, alpha=1.0):
        def inside(x, y):
            if not (x0 <= x <= x1 and y0 <= y <= y1):
                return False
            dx = max(x0 + radius - x, 0, x - (x1 - radius))
            dy = max(y0 + radius - y, 0, y - (y1 - radius))
            return dx * dx + dy * dy <= radius * radius
        self._fill(inside, (x0, y0, x1, y1), colour, alpha)

    def polygon(self, pts, colour, alpha=1.0):
        def inside(x, y):
            return png_file.inside(pts, x, y)
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        self._fill(inside, (min(xs), min(ys), max(xs), max(ys)), colour, alpha)

    def line(self, x0, y0, x1, y1, width, colour):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], colour)
        self.circle(x0, y0, width / 2, colour)
        self.circle(x1, y1, width / 2, colour)

    def save(self, name):
        n, rows = self.n, []
        area = SS * SS
        for y in range(SIZE):
            row = bytearray([0])
            for x in range(SIZE):
                acc = [0.0, 0.0, 0.0, 0.0]
                for sy in range(SS):
                    base = (y * SS + sy) * n + x * SS
                    for sx in range(SS):
                        p = self.px[base + sx]
                        a = p[3]
                        acc[0] += p[0] * a
                        acc[1] += p[1] * a
                        acc[2] += p[2] * a
                        acc[3] += a
                alpha = acc[3] / area
                if acc[3] > 0:
                    rgb = [int(round(acc[i] / acc[3])) for i in range(3)]
                else:
                    rgb = [0, 0, 0]
                row += bytes(rgb + [int(round(alpha))])
            rows.append(bytes(row))
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(png_file.encode(SIZE, SIZE, b"".join(rows)))


def badge(colour):
    c = Canvas()
    c.circle(64, 64, 62, colour)
    return c


def star():
    c = Canvas()
    c.polygon(star_points(64, 68, 60, 26), GOLD)
    c.polygon(star_points(64, 68, 34, 15), (255, 214, 102))
    c.save("star.png")


def restaurant():
    c = badge(ORANGE)
    c.rect(30, 56, 98, 96, WHITE, 6)                 # counter
    c.polygon([(24, 58), (104, 58), (94, 34), (34, 34)], RED)  # awning
    for i in range(4):
        c.polygon([(34 + i * 15, 34), (41.5 + i * 15, 34), (37 + i * 15, 58), (26 + i * 15, 58)], WHITE, 0.85)
    c.rect(44, 68, 84, 74, ORANGE, 3)
    c.rect(44, 80, 70, 86, ORANGE, 3)
    c.save("shop_food.png")


def memorabilia():
    c = badge(BLUE)
    c.polygon([(36, 44), (52, 32), (76, 32), (92, 44), (84, 56), (78, 52), (78, 96), (50, 96), (50, 52), (44, 56)], WHITE)
    c.circle(64, 34, 7, BLUE)
    c.rect(56, 58, 72, 82, BLUE, 3)
    c.save("shop_memorabilia.png")


def decoration():
    c = badge(GREEN)
    c.rect(40, 88, 88, 100, WHITE, 4)                # plinth
    c.rect(54, 56, 74, 90, WHITE, 6)                 # body
    c.circle(64, 44, 13, WHITE)                      # head
    c.line(54, 62, 40, 44, 8, WHITE)                 # raised arm
    c.circle(38, 40, 6, GOLD)                        # ball
    c.save("shop_decoration.png")


def concert():
    c = badge(PURPLE)
    c.rect(58, 30, 64, 84, WHITE, 2)
    c.polygon([(64, 30), (90, 38), (90, 50), (64, 42)], WHITE)
    c.circle(50, 86, 14, WHITE)
    c.save("event_concert.png")


def movie():
    c = badge(NAVY)
    c.rect(26, 46, 102, 98, WHITE, 8)
    c.polygon([(26, 34), (98, 22), (100, 34), (28, 46)], WHITE)
    for i in range(4):
        c.polygon([(34 + i * 17, 33), (44 + i * 17, 31), (40 + i * 17, 43), (30 + i * 17, 45)], NAVY)
    c.polygon([(56, 60), (56, 86), (78, 73)], NAVY)
    c.save("event_movie.png")


def promo():
    c = badge(RED)
    c.polygon([(30, 40), (68, 40), (100, 72), (72, 100), (30, 60)], WHITE)
    c.circle(44, 52, 7, RED)
    c.save("event_promo.png")


def retro():
    c = badge(BROWN)
    c.circle(64, 64, 40, CREAM)
    c.ring(64, 64, 40, 4, (200, 60, 50))
    c.line(38, 46, 50, 82, 3, (200, 60, 50))
    c.line(90, 46, 78, 82, 3, (200, 60, 50))
    c.save("event_retro.png")


def ticket():
    c = Canvas()
    c.rect(12, 36, 116, 92, WHITE, 10)
    clear(c, [(12, 64, 11), (116, 64, 11)])
    for y in range(44, 86, 10):
        clear_rect(c, 84, y, 88, y + 5)
    c.save("price_tickets.png")


def clear(c, circles):
    n = c.n
    for cx, cy, r in circles:
        for sy in range(int((cy - r) * SS), int((cy + r) * SS) + 1):
            for sx in range(int((cx - r) * SS), int((cx + r) * SS) + 1):
                if 0 <= sx < n and 0 <= sy < n:
                    x, y = (sx + 0.5) / SS, (sy + 0.5) / SS
                    if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                        c.px[sy * n + sx] = [0, 0, 0, 0]


def clear_rect(c, x0, y0, x1, y1):
    n = c.n
    for sy in range(int(y0 * SS), int(y1 * SS)):
        for sx in range(int(x0 * SS), int(x1 * SS)):
            c.px[sy * n + sx] = [0, 0, 0, 0]


def food():
    c = Canvas()
    c.rect(18, 36, 110, 60, WHITE, 22)   # top bun
    c.rect(14, 64, 114, 74, WHITE, 5)    # patty
    c.rect(18, 78, 110, 96, WHITE, 9)    # bottom bun
    c.save("price_food.png")


def shopping():
    c = Canvas()
    c.ring(64, 44, 24, 7, WHITE)
    clear_rect(c, 0, 44, 128, 128)
    c.rect(22, 44, 106, 112, WHITE, 10)
    c.save("price_shopping.png")


def badge_menu():
    c = badge(ORANGE)
    c.rect(34, 40, 94, 58, WHITE, 9)      # top bun
    c.rect(30, 62, 98, 68, WHITE, 3)      # patty
    c.rect(34, 72, 94, 86, WHITE, 6)      # bottom bun
    c.save("badge_menu.png")


def badge_tourists():
    c = badge(TEAL)
    c.rect(28, 46, 100, 92, WHITE, 8)     # camera body
    c.rect(48, 36, 80, 50, WHITE, 4)      # viewfinder
    c.circle(64, 69, 15, TEAL)
    c.circle(64, 69, 9, WHITE)
    c.save("badge_tourists.png")


def badge_attendance():
    c = badge(BLUE)
    c.rect(26, 44, 102, 84, WHITE, 7)
    for cx in (26, 102):
        c.circle(cx, 64, 8, BLUE)
    for y in range(50, 80, 8):
        c.rect(80, y, 83, y + 4, BLUE)
    c.save("badge_attendance.png")


def badge_retired():
    c = badge(NAVY)
    c.polygon([(36, 40), (52, 30), (76, 30), (92, 40), (86, 54), (80, 50), (80, 98), (48, 98), (48, 50), (42, 54)], WHITE)
    c.polygon(star_points(64, 68, 16, 7), GOLD)
    c.save("badge_retired.png")


def coins(count):
    c = Canvas()
    spacing = 30
    start = 64 - (count - 1) * spacing / 2
    for i in range(count):
        x = start + i * spacing
        c.circle(x, 64, 22, GOLD)
        c.ring(x, 64, 22, 4, (214, 150, 20))
        c.rect(x - 3, 52, x + 3, 76, (214, 150, 20), 2)
    c.save("price_level_%d.png" % count)


if __name__ == "__main__":
    for draw in (star, restaurant, memorabilia, decoration, concert, movie, promo, retro, ticket, food, shopping,
                 badge_menu, badge_tourists, badge_attendance, badge_retired):
        draw()
    for count in (1, 2, 3):
        coins(count)
