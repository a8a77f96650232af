"""The PNG encoder the picture scripts share: 8-bit RGBA, no interlace."""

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
