#!/usr/bin/env python3
"""Writes the fixture gauge's four small bitmaps (24-bit, bottom-up BMP files) into this folder.
Run once; the files are kept in the repository."""
import struct


def write_bmp(name, w, h, pixel):
    row = (w * 3 + 3) & ~3
    data = bytearray()
    for y in range(h - 1, -1, -1):  # bottom-up
        line = bytearray()
        for x in range(w):
            r, g, b = pixel(x, y)
            line += bytes((b, g, r))
        line += b"\0" * (row - len(line))
        data += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(name, "wb") as f:
        f.write(header + info + data)


def face(x, y):
    if x == 0 or y == 0 or x == 39 or y == 19:
        return (200, 200, 200)
    if 2 <= x < 6 and 2 <= y < 6:
        return (0, 0, 0)  # a transparent hole
    return (60, 60, 90)


write_bmp("face.bmp", 40, 20, face)
write_bmp("screen.bmp", 20, 10, lambda x, y: (0, 0, 0))
write_bmp("icon_off.bmp", 8, 8, lambda x, y: (40, 40, 200))
write_bmp("icon_on.bmp", 8, 8, lambda x, y: (220, 40, 40))
