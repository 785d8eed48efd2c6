#!/usr/bin/env python3
"""Draws a 32x32 applet icon in a dark frame: a Bayer mosaic tile (RGB) or, with --gray, a gray ramp
of 16 steps (RGBA). Usage: draw_icon.py [--gray] OUT.png"""
import struct
import sys
import zlib

SIZE = 32
FRAME = (40, 44, 52)
MOSAIC = {(0, 0): (64, 160, 72), (1, 0): (200, 56, 48), (0, 1): (48, 88, 200), (1, 1): (64, 160, 72)}
OPAQUE = 255


def mosaic_pixel(x, y):
    if x < 3 or y < 3 or x >= SIZE - 3 or y >= SIZE - 3:
        return FRAME
    cell_x, cell_y = (x - 3) // 13, (y - 3) // 13
    return MOSAIC[(cell_x % 2, cell_y % 2)]


def gray_pixel(x, y):
    if x < 3 or y < 3 or x >= SIZE - 3 or y >= SIZE - 3:
        return FRAME + (OPAQUE,)
    level = min(255, (x - 3) * 256 // (SIZE - 6) // 16 * 17)
    return (level, level, level, OPAQUE)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    gray = sys.argv[1] == "--gray"
    pixel, colour_type = (gray_pixel, 6) if gray else (mosaic_pixel, 2)
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(SIZE)) for y in range(SIZE))
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, colour_type, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9))
    png += chunk(b"IEND", b"")
    with open(sys.argv[-1], "wb") as out:
        out.write(png)


if __name__ == "__main__":
    main()
