#!/usr/bin/env python3
"""Draws a 32x32 applet icon in a dark frame: a Bayer mosaic tile (mosaic, the default), three colour
bands (rgb), the three bands as one scanned line (rgb-line) or a gray ramp of 16 steps (gray, with an
alpha channel). Usage: draw_icon.py [mosaic|rgb|rgb-line|gray] OUT.png"""
import struct
import sys
import zlib

SIZE = 32
FRAME = (40, 44, 52)
RED, GREEN, BLUE = (200, 56, 48), (64, 160, 72), (48, 88, 200)
MOSAIC = {(0, 0): GREEN, (1, 0): RED, (0, 1): BLUE, (1, 1): GREEN}
BANDS = (RED, GREEN, BLUE)
OPAQUE = 255


def in_frame(x, y):
    return x < 3 or y < 3 or x >= SIZE - 3 or y >= SIZE - 3


def mosaic_pixel(x, y):
    if in_frame(x, y):
        return FRAME
    cell_x, cell_y = (x - 3) // 13, (y - 3) // 13
    return MOSAIC[(cell_x % 2, cell_y % 2)]


def rgb_pixel(x, y):
    if in_frame(x, y):
        return FRAME
    return BANDS[min((x - 3) * 3 // (SIZE - 6), 2)]


def gray_pixel(x, y):
    if in_frame(x, y):
        return FRAME + (OPAQUE,)
    level = min(255, (x - 3) * 256 // (SIZE - 6) // 16 * 17)
    return (level, level, level, OPAQUE)


def rgb_line_pixel(x, y):
    if SIZE // 2 - 4 <= y < SIZE // 2 + 4:
        return rgb_pixel(x, y)
    return FRAME


# Style: pixel function and PNG colour type (2 RGB, 6 RGBA).
STYLES = {"mosaic": (mosaic_pixel, 2), "rgb": (rgb_pixel, 2), "rgb-line": (rgb_line_pixel, 2), "gray": (gray_pixel, 6)}


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


USAGE = "usage: draw_icon.py [mosaic|rgb|rgb-line|gray] OUT.png  (mosaic when no style is given)"


def main():
    args = sys.argv[1:]
    if args in (["-h"], ["--help"]):
        print(USAGE)
        return 0
    if len(args) not in (1, 2) or (len(args) == 2 and args[0] not in STYLES):
        print(USAGE, file=sys.stderr)
        return 2
    style, path = args if len(args) == 2 else ("mosaic", args[0])
    pixel, colour_type = STYLES[style]
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(SIZE)) for y in range(SIZE))
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, colour_type, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)
    return 0


if __name__ == "__main__":
    sys.exit(main())
