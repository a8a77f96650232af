"""What the picture scripts share: the PNG encoder (8-bit RGBA, no interlace)
and the even-odd test of a point in a polygon."""

import struct
import zlib


def encode(width, height, pixels):
    """The file's bytes for `pixels`: `height` rows, each a filter byte 0 and `width` RGBA pixels."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) +
            chunk(b"IEND", b""))


def inside(poly, x, y):
    """Whether (x, y) lies in the polygon of `poly`'s corners, by the even-odd rule."""
    hit = False
    j = len(poly) - 1
    for i in range(len(poly)):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit
