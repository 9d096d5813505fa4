#!/usr/bin/env python3
"""Draws the bitmaps of the three gauge modules as plain .bmp files.

Usage: draw_faces.py OUTPUT_FOLDER

Writes
  orvant_face.bmp           441 x 142  the navigator's panel face (24-bit)
  orvant_screen.bmp         199 x  93  the character screen element, black (24-bit)
  orvant_pull_scan_in.bmp   100 x  60  PULL SCAN knob pushed in (24-bit)
  orvant_pull_scan_out.bmp  100 x  60  PULL SCAN knob pulled out (24-bit)
  navbridge_test.bmp        120 x 120  the bridge's test display, six row labels (8-bit)
  navbridge_io.bmp           20 x  20  the bridge's marker (4-bit)
  padio_sys.bmp              15 x  15  the joystick service square, black (24-bit)
  padio_dig_test.bmp        360 x  60  the joystick diagnostic strip (24-bit)
  padio_service.bmp         480 x 350  the joystick configuration screen, placeholder (24-bit)

No third-party modules: the pictures are drawn with rectangles, circles and a small built-in
5 x 7 pixel font. Pure black (0, 0, 0) is what the simulator treats as transparent in a picture
with transparency, so the face uses it only where the screen element covers it.
"""
import os
import struct
import sys

# 5 x 7 glyphs, one string of five bits per row ('#' lit).
FONT = {
    'A': [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    'B': ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    'C': [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    'D': ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    'E': ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    'G': [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."],
    'I': [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    'L': ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    'M': ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    'N': ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    'O': [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    'P': ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    'R': ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    'S': [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    'T': ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    'U': ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    'V': ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    'W': ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    'X': ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    'Y': ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    '>': ["#....", ".#...", "..#..", "...#.", "..#..", ".#...", "#...."],
    '-': [".....", ".....", ".....", "#####", ".....", ".....", "....."],
    ' ': ["....."] * 7,
}


class Picture:
    def __init__(self, width, height, colour):
        self.width = width
        self.height = height
        self.pixels = [[colour] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def rect(self, x, y, w, h, colour):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.put(xx, yy, colour)

    def frame(self, x, y, w, h, colour):
        for xx in range(x, x + w):
            self.put(xx, y, colour)
            self.put(xx, y + h - 1, colour)
        for yy in range(y, y + h):
            self.put(x, yy, colour)
            self.put(x + w - 1, yy, colour)

    def disc(self, cx, cy, r, colour):
        for yy in range(cy - r, cy + r + 1):
            for xx in range(cx - r, cx + r + 1):
                if (xx - cx) ** 2 + (yy - cy) ** 2 <= r * r:
                    self.put(xx, yy, colour)

    def text(self, x, y, s, colour, scale=1):
        for ch in s:
            glyph = FONT.get(ch, FONT[' '])
            for gy, row in enumerate(glyph):
                for gx, bit in enumerate(row):
                    if bit == '#':
                        self.rect(x + gx * scale, y + gy * scale, scale, scale, colour)
            x += 6 * scale

    def text_centred(self, cx, y, s, colour):
        self.text(cx - (len(s) * 6 - 1) // 2, y, s, colour)


def write_bmp24(path, pic):
    row_bytes = (pic.width * 3 + 3) & ~3
    data = bytearray()
    for y in range(pic.height - 1, -1, -1):  # bottom-up
        row = bytearray()
        for (r, g, b) in pic.pixels[y]:
            row += bytes((b, g, r))
        row += b'\0' * (row_bytes - len(row))
        data += row
    write_bmp(path, pic.width, pic.height, 24, [], data)


def write_bmp_indexed(path, pic, bits):
    palette = []
    for row in pic.pixels:
        for c in row:
            if c not in palette:
                palette.append(c)
    if len(palette) > (1 << bits):
        raise SystemExit(f"{path}: {len(palette)} colours do not fit in {bits} bits")
    index = {c: i for i, c in enumerate(palette)}
    row_bytes = ((pic.width * bits + 31) // 32) * 4
    data = bytearray()
    for y in range(pic.height - 1, -1, -1):
        row = bytearray(row_bytes)
        for x, c in enumerate(pic.pixels[y]):
            i = index[c]
            if bits == 8:
                row[x] = i
            else:  # 4 bits, high nibble first
                row[x // 2] |= i << (4 if x % 2 == 0 else 0)
        data += row
    write_bmp(path, pic.width, pic.height, bits, palette, data)


def write_bmp(path, width, height, bits, palette, data):
    colours = len(palette)
    table = bytearray()
    for (r, g, b) in palette:
        table += bytes((b, g, r, 0))
    offset = 14 + 40 + len(table)
    header = struct.pack('<2sIHHI', b'BM', offset + len(data), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0, len(data), 2835, 2835,
                       colours, colours)
    with open(path, 'wb') as f:
        f.write(header + info + table + data)


BEZEL = (46, 48, 52)
BEZEL_EDGE = (78, 80, 86)
BLACK = (0, 0, 0)
LABEL = (220, 220, 220)
BUTTON = (70, 72, 78)
KNOB_OUTER = (60, 62, 66)
KNOB_INNER = (96, 98, 104)


def button(pic, x, y, w, h, label):
    pic.rect(x, y, w, h, BUTTON)
    pic.frame(x, y, w, h, BEZEL_EDGE)
    pic.text_centred(x + w // 2, y - 9, label, LABEL)


def concentric_knob(pic, left_x, right_x, y, h):
    """A knob drawn over its two mouse halves (outer ring and inner knob)."""
    cx = (left_x + right_x) // 2
    cy = y + h // 2
    pic.disc(cx, cy, h // 2 - 2, KNOB_OUTER)
    pic.disc(cx, cy, h // 2 - 10, KNOB_INNER)
    return cx, cy


def orvant_face():
    pic = Picture(441, 142, BEZEL)
    pic.frame(0, 0, 441, 142, BEZEL_EDGE)
    pic.frame(1, 1, 439, 140, BEZEL_EDGE)
    # The screen window (covered by the screen element).
    pic.rect(118, 12, 203, 97, BEZEL_EDGE)
    pic.rect(120, 14, 199, 93, BLACK)
    # Buttons where their mouse areas lie.
    button(pic, 112, 120, 21, 11, "MSG")
    button(pic, 208, 118, 23, 13, "D>")
    button(pic, 256, 121, 22, 10, "CLR")
    button(pic, 304, 119, 23, 12, "ENT")
    button(pic, 42, 56, 22, 10, "CRSR")
    button(pic, 376, 56, 20, 10, "CRSR")
    button(pic, 160, 120, 21, 11, "ALT")  # printed only: no mouse area
    # Concentric knobs: left (areas 2..38 and 63..100), right (339..376 and 407..434).
    concentric_knob(pic, 2, 100, 83, 51)
    cx, cy = concentric_knob(pic, 339, 434, 83, 51)
    pic.disc(cx, cy, 6, BEZEL_EDGE)  # PULL SCAN centre
    pic.text_centred(cx, 73, "PULL SCAN", LABEL)
    # Power and brightness knob (areas 369..405 at y 20..32).
    pic.disc(387, 26, 8, KNOB_INNER)
    pic.text(369, 36, "-", LABEL)
    pic.text(400, 36, "-", LABEL)
    pic.put(402, 37, LABEL)  # '+' from a '-' and a stroke
    for yy in range(36, 43):
        pic.put(402, yy, LABEL)
    pic.text_centred(387, 8, "PWR", LABEL)
    pic.text(6, 6, "GPS", LABEL)
    return pic


def orvant_screen():
    return Picture(199, 93, BLACK)


def pull_scan(pulled):
    pic = Picture(100, 60, BLACK)  # black: transparent around the knob
    cx, cy = 50, 30
    pic.disc(cx, cy, 8 if not pulled else 10, (150, 152, 158) if pulled else KNOB_INNER)
    if pulled:
        pic.disc(cx, cy, 4, (210, 210, 210))
    return pic


def navbridge_test():
    background = (210, 210, 210)
    ink = (40, 40, 40)
    pic = Picture(120, 120, background)
    pic.frame(0, 0, 120, 120, ink)
    # Six row labels at the rows of the text fields (y 4, 24, ..., 104): placeholders.
    labels = ["RDY", "XTK", "XTR", "TAE", "BRG", "DIS"]
    for i, label in enumerate(labels):
        pic.text(4, 4 + 20 * i + 4, label, ink)
        pic.rect(60, 4 + 20 * i, 57, 16, (168, 168, 168))
    return pic


def navbridge_io():
    pic = Picture(20, 20, (0, 0, 0))
    pic.disc(10, 10, 7, (40, 160, 40))
    return pic


def padio_service():
    pic = Picture(480, 350, (179, 179, 179))
    pic.frame(0, 0, 480, 350, (60, 60, 60))
    pic.text(10, 10, "CHANNEL", (60, 60, 60))
    pic.text(10, 215, "KEY", (60, 60, 60))
    return pic


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    write_bmp24(os.path.join(out, "orvant_face.bmp"), orvant_face())
    write_bmp24(os.path.join(out, "orvant_screen.bmp"), orvant_screen())
    write_bmp24(os.path.join(out, "orvant_pull_scan_in.bmp"), pull_scan(False))
    write_bmp24(os.path.join(out, "orvant_pull_scan_out.bmp"), pull_scan(True))
    write_bmp_indexed(os.path.join(out, "navbridge_test.bmp"), navbridge_test(), 8)
    write_bmp_indexed(os.path.join(out, "navbridge_io.bmp"), navbridge_io(), 4)
    write_bmp24(os.path.join(out, "padio_sys.bmp"), Picture(15, 15, BLACK))
    write_bmp24(os.path.join(out, "padio_dig_test.bmp"), Picture(360, 60, (50, 50, 50)))
    write_bmp24(os.path.join(out, "padio_service.bmp"), padio_service())


if __name__ == "__main__":
    main()
