#!/usr/bin/env python3
"""Draws the avatar builder's parts and the jersey patterns as flat greyscale
shapes. The game tints each picture: white takes the chosen colour, greys
give its shades and black stays black, so one drawing serves every skin,
hair and kit colour. Standard library only; the output is the same on every
run. Run it again after a change: python3 make_wardrobe_pictures.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import png_file  # noqa: E402  (the encoder lives beside the picture folders)

SS = 2  # samples per pixel along each axis
HERE = os.path.dirname(os.path.abspath(__file__))
JERSEY_DIR = os.path.join(HERE, "..", "Jersey")

# The character's canvas; the portrait is the square at its top.
AW, AH = 240, 400
WHITE, SHADE, DEEP, LINE, INK = 255, 205, 150, 80, 25


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.grey = [0.0] * (w * SS * h * SS)
        self.alpha = [0.0] * (w * SS * h * SS)
        self.clip = None

    def fill(self, inside, bbox, grey, alpha=1.0):
        x0, y0, x1, y1 = bbox
        n, m = self.w * SS, self.h * SS
        clip = self.clip
        for sy in range(max(0, int(y0 * SS)), min(m, int(math.ceil(y1 * SS)) + 1)):
            y = (sy + 0.5) / SS
            row = sy * n
            for sx in range(max(0, int(x0 * SS)), min(n, int(math.ceil(x1 * SS)) + 1)):
                x = (sx + 0.5) / SS
                if inside(x, y) and (clip is None or clip(x, y)):
                    i = row + sx
                    a = self.alpha[i]
                    out = alpha + a * (1 - alpha)
                    self.grey[i] = (grey * alpha + self.grey[i] * a * (1 - alpha)) / out if out else 0
                    self.alpha[i] = out

    def ellipse(self, cx, cy, rx, ry, grey, alpha=1.0):
        self.fill(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1,
                  (cx - rx, cy - ry, cx + rx, cy + ry), grey, alpha)

    def rect(self, x0, y0, x1, y1, grey, radius=0.0, alpha=1.0):
        def inside(x, y):
            if not (x0 <= x <= x1 and y0 <= y <= y1):
                return False
            dx = max(x0 + radius - x, 0, x - (x1 - radius))
            dy = max(y0 + radius - y, 0, y - (y1 - radius))
            return dx * dx + dy * dy <= radius * radius
        self.fill(inside, (x0, y0, x1, y1), grey, alpha)

    def polygon(self, pts, grey, alpha=1.0):
        self.fill(lambda x, y: png_file.inside(pts, x, y), bbox_of(pts), grey, alpha)

    def line(self, x0, y0, x1, y1, width, grey, alpha=1.0):
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1
        r = width / 2

        def inside(x, y):
            t = max(0, min(1, ((x - x0) * dx + (y - y0) * dy) / length2))
            px, py = x0 + t * dx - x, y0 + t * dy - y
            return px * px + py * py <= r * r
        self.fill(inside, (min(x0, x1) - r, min(y0, y1) - r, max(x0, x1) + r, max(y0, y1) + r), grey, alpha)

    def arc(self, cx, cy, rx, ry, start, end, width, grey):
        steps = 24
        pts = [(cx + rx * math.cos(math.radians(start + (end - start) * i / steps)),
                cy + ry * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            self.line(ax, ay, bx, by, width, grey)

    def save(self, path):
        n = self.w * SS
        rows = []
        for y in range(self.h):
            row = bytearray([0])
            for x in range(self.w):
                g = a = 0.0
                for sy in range(SS):
                    base = (y * SS + sy) * n + x * SS
                    for sx in range(SS):
                        sa = self.alpha[base + sx]
                        g += self.grey[base + sx] * sa
                        a += sa
                grey = int(round(g / a)) if a else 0
                v = min(255, max(0, grey))
                row += bytes((v, v, v, int(round(255 * a / (SS * SS)))))
            rows.append(bytes(row))
        with open(path, "wb") as out:
            out.write(png_file.encode(self.w, self.h, b"".join(rows)))


def bbox_of(pts):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


# ---- The character ----
HEAD = (120, 96, 56, 64)  # centre and radii
FACE = lambda x, y: ((x - 120) / 50) ** 2 + ((y - 112) / 52) ** 2 <= 1


def torso(female):
    if female:
        return [(70, 176), (170, 176), (162, 232), (170, 292), (70, 292), (78, 232)]
    return [(58, 178), (182, 178), (172, 292), (68, 292)]


def body(female):
    c = Canvas(AW, AH)
    # Arms and hands behind the torso.
    for x in (40, 172) if not female else (48, 164):
        c.rect(x, 186, x + 28, 300, SHADE, radius=13)
        c.ellipse(x + 14, 306, 15, 15, WHITE)
    # Legs and the neck.
    c.rect(80, 280, 116, 372, SHADE, radius=10)
    c.rect(124, 280, 160, 372, SHADE, radius=10)
    c.rect(104, 146, 136, 190, SHADE, radius=8)
    c.polygon(torso(female), WHITE)
    # Head, ears and nose.
    c.ellipse(64, 104, 11, 16, SHADE)
    c.ellipse(176, 104, 11, 16, SHADE)
    c.ellipse(*HEAD, WHITE)
    c.ellipse(120, 150, 30, 8, SHADE, alpha=0.35)
    c.ellipse(120, 120, 7, 9, SHADE)
    if female:
        c.ellipse(92, 132, 9, 6, SHADE, alpha=0.6)
        c.ellipse(148, 132, 9, 6, SHADE, alpha=0.6)
    return c


def eyes(style):
    c = Canvas(AW, AH)
    for cx in (98, 142):
        if style == 1:
            c.ellipse(cx, 104, 8, 10, WHITE)
            c.ellipse(cx, 106, 4.5, 5.5, INK)
            c.ellipse(cx + 2, 102, 2, 2, WHITE)
        elif style == 2:
            c.ellipse(cx, 106, 10, 7, WHITE)
            c.ellipse(cx, 107, 4.5, 4.5, INK)
            c.line(cx - 11, 100, cx + 11, 100, 3, INK)
        else:
            c.arc(cx, 108, 9, 6, 200, 340, 3.5, INK)
    return c


def mouth(style):
    c = Canvas(AW, AH)
    if style == 1:
        c.arc(120, 132, 16, 9, 20, 160, 4, LINE)
    elif style == 2:
        c.polygon([(100, 134), (140, 134), (132, 146), (108, 146)], INK)
        c.rect(104, 134, 136, 138, WHITE)
    else:
        c.line(106, 138, 134, 136, 4, LINE)
    return c


def hair(style):
    c = Canvas(AW, AH)
    top = lambda x, y: not FACE(x, y) or y < 76
    c.clip = top
    if style == 1:  # crew cut
        c.ellipse(120, 84, 58, 54, WHITE)
    elif style == 2:  # curls
        for i in range(9):
            a = math.radians(180 + i * 22.5)
            c.ellipse(120 + 50 * math.cos(a), 86 + 46 * math.sin(a), 20, 20, WHITE)
        c.ellipse(120, 70, 46, 34, WHITE)
    elif style == 3:  # long, past the shoulders on both sides of the face
        c.rect(56, 70, 88, 214, WHITE, radius=16)
        c.rect(152, 70, 184, 214, WHITE, radius=16)
        c.ellipse(120, 80, 62, 52, WHITE)
        c.clip = None
        c.line(120, 42, 120, 70, 3, SHADE)
    else:  # side part
        c.ellipse(120, 80, 60, 50, WHITE)
        c.clip = top
        c.polygon([(70, 60), (150, 40), (178, 90), (150, 70)], WHITE)
        c.clip = None
        c.line(96, 46, 132, 60, 3, SHADE)
    c.clip = None
    # Brows follow the hair colour.
    for cx in (98, 142):
        c.line(cx - 10, 88, cx + 10, 86 if cx < 120 else 88, 4, DEEP)
    return c


def facial_hair(style):
    c = Canvas(AW, AH)
    c.clip = lambda x, y: y > 118 and ((x - 120) / 57) ** 2 + ((y - 96) / 65) ** 2 <= 1
    if style == 1:  # stubble
        c.ellipse(120, 128, 56, 40, SHADE, alpha=0.45)
    else:  # full beard with a moustache
        c.ellipse(120, 134, 56, 40, WHITE)
        c.clip = None
        c.polygon([(100, 132), (140, 132), (134, 142), (106, 142)], INK)
        c.polygon([(100, 124), (120, 120), (140, 124), (134, 130), (106, 130)], WHITE)
    return c


def shirt(style, female):
    c = Canvas(AW, AH)
    pts = torso(female)
    left, right = (36, 176) if not female else (44, 168)
    c.rect(left, 180, left + 36, 244, WHITE, radius=14)
    c.rect(right, 180, right + 36, 244, WHITE, radius=14)
    c.polygon(pts, WHITE)
    if style == 1:  # crew neck with piping
        c.ellipse(120, 180, 22, 12, DEEP)
        c.line(120, 192, 120, 290, 4, SHADE)
    elif style == 2:  # v-neck with raglan sleeves
        c.polygon([(100, 178), (140, 178), (120, 206)], DEEP)
        c.rect(left, 180, left + 36, 200, SHADE, radius=10)
        c.rect(right, 180, right + 36, 200, SHADE, radius=10)
    else:  # button-down with a number panel
        c.polygon([(104, 178), (136, 178), (120, 196)], DEEP)
        c.line(120, 196, 120, 290, 3, LINE)
        for y in (212, 236, 260):
            c.ellipse(126, y, 3, 3, LINE)
        c.rect(left, 236, left + 36, 244, SHADE)
        c.rect(right, 236, right + 36, 244, SHADE)
    return c


def pants(style):
    c = Canvas(AW, AH)
    bottom = 372 if style == 1 else 330
    c.rect(72, 280, 168, 300, WHITE, radius=6)
    c.rect(76, 286, 118, bottom, WHITE, radius=8)
    c.rect(122, 286, 164, bottom, WHITE, radius=8)
    c.rect(72, 280, 168, 288, DEEP)
    c.line(98, 300, 98, bottom - 4, 2, SHADE)
    c.line(142, 300, 142, bottom - 4, 2, SHADE)
    # Cleats, in a deep shade of the same colour.
    c.ellipse(94, 384, 26, 12, LINE)
    c.ellipse(146, 384, 26, 12, LINE)
    return c


def hat(style):
    c = Canvas(AW, AH)
    if style == 1:  # ball cap
        c.clip = lambda x, y: y < 78
        c.ellipse(120, 80, 62, 56, WHITE)
        c.clip = None
        c.ellipse(150, 78, 50, 10, DEEP)
        c.ellipse(120, 30, 6, 5, SHADE)
    else:  # batting helmet with an ear flap
        c.clip = lambda x, y: y < 86
        c.ellipse(120, 86, 66, 64, WHITE)
        c.clip = None
        c.ellipse(64, 100, 18, 24, WHITE)
        c.ellipse(64, 100, 8, 10, DEEP)
        c.ellipse(148, 84, 46, 9, DEEP)
    return c


# ---- Jersey patterns, inside the interface's shirt outline ----
JS = 192


def shirt_outline(s):
    pts = [(0.36, 0.1), (0.12, 0.2), (0.02, 0.44), (0.18, 0.5), (0.24, 0.4), (0.24, 0.94), (0.76, 0.94),
           (0.76, 0.4), (0.82, 0.5), (0.98, 0.44), (0.88, 0.2), (0.64, 0.1)]
    for i in range(1, 12):  # the collar's curve
        t = i / 12
        pts.append((0.64 - 0.28 * t, 0.1 + 0.3 * t * (1 - t)))
    return [(x * s, y * s) for x, y in pts]


def pattern(number):
    c = Canvas(JS, JS)
    outline = shirt_outline(JS)
    c.clip = lambda x, y: png_file.inside(outline, x, y)
    if number == 1:  # pinstripes
        for x in range(12, JS, 14):
            c.rect(x, 0, x + 3, JS, WHITE)
    elif number == 2:  # hoops
        for y in range(60, JS, 34):
            c.rect(0, y, JS, y + 14, WHITE)
    elif number == 3:  # sash
        c.polygon([(30, 40), (62, 30), (170, 170), (138, 182)], WHITE)
    elif number == 4:  # side panels
        c.rect(46, 70, 62, JS, WHITE)
        c.rect(130, 70, 146, JS, WHITE)
    else:  # checks
        for y in range(0, JS, 24):
            for x in range(0, JS, 24):
                if (x // 24 + y // 24) % 2 == 0:
                    c.rect(x, y, x + 24, y + 24, WHITE, alpha=0.55)
    return c


def main():
    parts = {"body_male": body(False), "body_female": body(True)}
    for i in (1, 2, 3):
        parts["eyes_%d" % i] = eyes(i)
        parts["mouth_%d" % i] = mouth(i)
        parts["shirt_%d" % i] = shirt(i, False)
        parts["shirt_female_%d" % i] = shirt(i, True)
    for i in (1, 2, 3, 4):
        parts["hair_%d" % i] = hair(i)
    for i in (1, 2):
        parts["facialhair_%d" % i] = facial_hair(i)
        parts["pants_%d" % i] = pants(i)
        parts["hat_%d" % i] = hat(i)
    for name, canvas in parts.items():
        canvas.save(os.path.join(HERE, name + ".png"))
    os.makedirs(JERSEY_DIR, exist_ok=True)
    for number in range(1, 6):
        pattern(number).save(os.path.join(JERSEY_DIR, "jersey_pattern_%d.png" % number))


if __name__ == "__main__":
    main()
