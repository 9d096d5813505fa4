#!/usr/bin/env python3
"""Draws the navigator's click areas on a picture of its face, standard library only.

    guide_zones.py FACE.png OUT.png SCALE

FACE.png is the face as the simulator stand-in paints it (8-bit RGB or RGBA, SCALE times the
441 x 142 design size). Each area of the gauge's mouse table is outlined in the colour of what
it does: knobs' back sides blue, forward sides green, buttons yellow; the boxes are the design
pixels of the published layout.
"""
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
BACK, FORWARD, BUTTON = (80, 160, 255), (80, 230, 110), (255, 210, 40)
# x, y, width, height in design pixels, and the kind of area.
AREAS = [
    (381, 20, 12, 12, BUTTON),    # power
    (369, 20, 12, 12, BACK),      # dimmer
    (393, 20, 12, 12, FORWARD),   # brighter
    (339, 83, 37, 51, BACK),      # right knob, back side
    (407, 83, 27, 51, FORWARD),   # right knob, forward side
    (2, 83, 36, 51, BACK),        # left knob, back side
    (63, 83, 37, 51, FORWARD),    # left knob, forward side
    (304, 119, 23, 12, BUTTON),   # ENT
    (208, 118, 23, 13, BUTTON),   # Direct-To
    (376, 56, 20, 10, BUTTON),    # right CRSR
    (385, 106, 12, 12, BUTTON),   # PULL SCAN
    (256, 121, 22, 10, BUTTON),   # CLR
    (42, 56, 22, 10, BUTTON),     # left CRSR
    (112, 120, 21, 11, BUTTON),   # MSG
]


def read_png(path):
    data = open(path, "rb").read()
    assert data.startswith(SIGNATURE), "not a PNG"
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and colour in (2, 6) and interlace == 0, "unsupported PNG"
    bpp = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(idat), width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, bpp, rows


def write_png(path, width, height, bpp, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\0" + bytes(r) for r in rows)
    colour = 2 if bpp == 3 else 6
    with open(path, "wb") as f:
        f.write(SIGNATURE + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    src, out, scale = sys.argv[1], sys.argv[2], int(sys.argv[3])
    width, height, bpp, rows = read_png(src)

    def put(x, y, rgb):
        if 0 <= x < width and 0 <= y < height:
            rows[y][x * bpp:x * bpp + 3] = bytes(rgb)

    for x, y, w, h, rgb in AREAS:
        x0, y0, x1, y1 = x * scale, y * scale, (x + w) * scale - 1, (y + h) * scale - 1
        for t in range(scale):  # lines as thick as one design pixel
            for px in range(x0, x1 + 1):
                put(px, y0 + t, rgb)
                put(px, y1 - t, rgb)
            for py in range(y0, y1 + 1):
                put(x0 + t, py, rgb)
                put(x1 - t, py, rgb)
    write_png(out, width, height, bpp, rows)


if __name__ == "__main__":
    main()
