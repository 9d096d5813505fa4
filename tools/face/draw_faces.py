#!/usr/bin/env python3
"""Draws the bitmaps of the three gauge modules as plain .bmp files.

Usage: draw_faces.py OUTPUT_FOLDER

Writes
  orvant_face.bmp           441 x 142  the navigator's panel face (24-bit): bezel, screen recess,
                                       labelled buttons and knobs where their mouse areas lie
  orvant_screen.bmp         199 x  93  the character screen element, black (24-bit)
  orvant_pull_scan_in.bmp   100 x  60  the face under the PULL SCAN icon, knob pushed in (24-bit)
  orvant_pull_scan_out.bmp  100 x  60  the same with the knob pulled out (24-bit)
  navbridge_test.bmp        120 x 120  the bridge's test display, six Cyrillic row labels (8-bit)
  navbridge_io.bmp           20 x  20  the bridge's marker (4-bit)
  padio_sys.bmp              15 x  15  the joystick service square, black (24-bit)
  padio_dig_test.bmp        360 x  60  the joystick diagnostic strip (24-bit)
  padio_service.bmp         480 x 350  the joystick configuration screen, placeholder (24-bit)

No third-party modules: the pictures are drawn with rectangles, smooth-edged discs and a small
built-in 5 x 7 pixel font. Pure black (0, 0, 0) is what the simulator treats as transparent in a picture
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
    'F': ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    'H': ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    'K': ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    'Q': [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    'Z': ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    '<': ["....#", "...#.", "..#..", ".#...", "..#..", "...#.", "....#"],
    '+': [".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."],
    '\u2192': [".....", "..#..", "...#.", "#####", "...#.", "..#..", "....."],
    ' ': ["....."] * 7,
}
# Cyrillic capitals for the bridge's row labels: those drawn like a Latin capital share its
# glyph, the others have their own.
FONT.update({
    '\u0410': FONT['A'], '\u0412': FONT['B'], '\u0415': FONT['E'], '\u041d': FONT['H'],
    '\u041e': FONT['O'], '\u0422': FONT['T'],
    '\u0411': ["#####", "#....", "#....", "####.", "#...#", "#...#", "####."],  # Б
    '\u0413': ["#####", "#....", "#....", "#....", "#....", "#....", "#...."],  # Г
    '\u0414': [".###.", ".#.#.", ".#.#.", ".#.#.", ".#.#.", "#####", "#...#"],  # Д
    '\u0418': ["#...#", "#...#", "#..##", "#.#.#", "##..#", "#...#", "#...#"],  # И
    '\u041b': [".####", ".#..#", ".#..#", ".#..#", ".#..#", ".#..#", "#...#"],  # Л
    '\u041f': ["#####", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#"],  # П
    '\u0423': ["#...#", "#...#", "#...#", ".####", "....#", "#...#", ".###."],  # У
    '\u0424': ["..#..", ".###.", "#.#.#", "#.#.#", "#.#.#", ".###.", "..#.."],  # Ф
    '\u042c': ["#....", "#....", "#....", "####.", "#...#", "#...#", "####."],  # Ь
})
ARROW = '\u2192'  # the Direct-To legend's arrow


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


# ---------------------------------------------------------------- the navigator's face

# A dark anodised bezel lit from above: lighter at the top, a bright edge on the top and left,
# a dark edge on the bottom and right. Pure black is kept for what must stay transparent (the
# rounded corners and the hole the screen element covers).
BLACK = (0, 0, 0)
PANEL_TOP = (66, 68, 73)
PANEL_BOTTOM = (40, 42, 46)
EDGE_LIGHT = (112, 114, 120)
EDGE_DARK = (16, 16, 18)
RECESS = (12, 12, 14)
LABEL = (228, 228, 218)
LABEL_DIM = (160, 162, 166)
ACCENT = (238, 178, 60)   # the brand line and the PULL SCAN legend, amber as on panel legends
BUTTON_FACE = (78, 80, 86)
BUTTON_LIGHT = (128, 130, 136)
BUTTON_SHADE = (24, 24, 26)
KNOB_RING = (46, 47, 51)
KNOB_RING_LIGHT = (92, 94, 100)
KNOB_RING_DARK = (22, 22, 24)
KNOB_INNER = (70, 72, 77)
KNOB_INNER_LIGHT = (128, 130, 136)
KNOB_CAP = (96, 98, 104)

FACE_W, FACE_H = 441, 142
SCREEN_BOX = (120, 14, 199, 93)       # the screen element
PULL_SCAN_BOX = (340, 80, 100, 60)    # the PULL SCAN icon element
LEFT_KNOB = (51, 109)                 # centres of the concentric knobs
RIGHT_KNOB = (390, 109)
KNOB_OUTER_R, KNOB_INNER_R = 25, 15
PULL_SCAN_CENTRE = (391, 112)         # its mouse area 385, 106, 12, 12
POWER_KNOB = (387, 26)                # its mouse area 381, 20, 12, 12


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def blend(pic, x, y, colour, alpha):
    if alpha <= 0 or not (0 <= x < pic.width and 0 <= y < pic.height):
        return
    if alpha >= 1:
        pic.pixels[y][x] = colour
    else:
        pic.pixels[y][x] = mix(pic.pixels[y][x], colour, alpha)


def coverage(fn, x, y, n=4):
    """Share of the pixel (x, y) whose sub-samples satisfy fn(px, py)."""
    hits = 0
    for j in range(n):
        for i in range(n):
            if fn(x + (i + 0.5) / n, y + (j + 0.5) / n):
                hits += 1
    return hits / (n * n)


def disc_aa(pic, cx, cy, r, colour_at):
    """A smooth-edged disc; colour_at(dx, dy) gives the colour at an offset from the centre."""
    for y in range(int(cy - r) - 1, int(cy + r) + 2):
        for x in range(int(cx - r) - 1, int(cx + r) + 2):
            d2 = (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2
            if d2 <= (r - 1) ** 2:
                a = 1.0
            elif d2 >= (r + 1) ** 2:
                continue
            else:
                a = coverage(lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= r * r, x, y)
            blend(pic, x, y, colour_at(x + 0.5 - cx, y + 0.5 - cy), a)


def lit(base, light, dark, dx, dy, r):
    """Shading of a dome lit from the upper left."""
    t = max(-1.0, min(1.0, (-dx - dy) / (1.6 * r)))
    return mix(base, light, t) if t > 0 else mix(base, dark, -t)


def rounded_box(pic, x, y, w, h, r, colour):
    for yy in range(y, y + h):
        for xx in range(x, x + w):
            dx = max(x + r - xx - 0.5, 0, xx + 0.5 - (x + w - r))
            dy = max(y + r - yy - 0.5, 0, yy + 0.5 - (y + h - r))
            if dx * dx + dy * dy <= r * r:
                pic.put(xx, yy, colour)


def face_body(pic):
    """The bezel: rounded corners, vertical light fall-off, bevelled edges."""
    r = 7
    for y in range(FACE_H):
        row = mix(PANEL_TOP, PANEL_BOTTOM, y / (FACE_H - 1))
        for x in range(FACE_W):
            dx = max(r - x - 0.5, 0, x + 0.5 - (FACE_W - r))
            dy = max(r - y - 0.5, 0, y + 0.5 - (FACE_H - r))
            if dx * dx + dy * dy > r * r:
                pic.pixels[y][x] = BLACK
                continue
            colour = row
            if x < 2 or y < 2:
                colour = EDGE_LIGHT if (x < 1 or y < 1) else mix(row, EDGE_LIGHT, 0.5)
            if x >= FACE_W - 2 or y >= FACE_H - 2:
                colour = EDGE_DARK if (x >= FACE_W - 1 or y >= FACE_H - 1) else mix(row, EDGE_DARK, 0.5)
            pic.pixels[y][x] = colour


def screen_recess(pic):
    """The bezel steps down to the glass: a dark lip, shaded like a recess lit from above."""
    x, y, w, h = SCREEN_BOX
    for k in range(5, 0, -1):
        t = k / 5
        top = mix(RECESS, PANEL_TOP, 0.15 * t)
        pic.rect(x - k, y - k, w + 2 * k, h + 2 * k, top)
        # lower and right sides catch the light
        for xx in range(x - k, x + w + k):
            pic.put(xx, y + h + k - 1, mix(RECESS, EDGE_LIGHT, 0.55 * t))
        for yy in range(y - k, y + h + k):
            pic.put(x + w + k - 1, yy, mix(RECESS, EDGE_LIGHT, 0.45 * t))
    pic.rect(x, y, w, h, BLACK)  # covered by the screen element


def screw(pic, cx, cy):
    disc_aa(pic, cx, cy, 3.5, lambda dx, dy: lit((84, 86, 90), (150, 152, 156), (30, 30, 32), dx, dy, 3.5))
    for d in range(-2, 3):
        pic.put(int(cx) + d, int(cy) - d - 1, (26, 26, 28))


def button(pic, x, y, w, h, label, glyph_text=None):
    """A push button with rounded corners and a bevel, its legend engraved on it."""
    rounded_box(pic, x - 1, y - 1, w + 2, h + 2, 3, BUTTON_SHADE)
    rounded_box(pic, x, y, w, h, 2, BUTTON_FACE)
    for xx in range(x + 2, x + w - 2):
        pic.put(xx, y, BUTTON_LIGHT)
        pic.put(xx, y + h - 1, mix(BUTTON_FACE, BUTTON_SHADE, 0.6))
    for yy in range(y + 2, y + h - 2):
        pic.put(x, yy, mix(BUTTON_FACE, BUTTON_LIGHT, 0.6))
        pic.put(x + w - 1, yy, mix(BUTTON_FACE, BUTTON_SHADE, 0.6))
    text = glyph_text if glyph_text is not None else label
    tw = len(text) * 6 - 1
    pic.text(x + (w - tw + 1) // 2, y + (h - 7 + 1) // 2, text, LABEL)


def knurled_ring(pic, cx, cy, r_out, r_in):
    """The outer ring of a concentric knob: grip ridges around a shaded dome."""
    import math
    def colour(dx, dy):
        d = math.hypot(dx, dy)
        base = lit(KNOB_RING, KNOB_RING_LIGHT, KNOB_RING_DARK, dx, dy, r_out)
        if d > r_in + 2:
            angle = math.atan2(dy, dx)
            if int((angle + math.pi) / (2 * math.pi) * 48) % 2 == 0:
                base = mix(base, KNOB_RING_DARK, 0.45)
        return base
    disc_aa(pic, cx + 1, cy + 2, r_out, lambda dx, dy: (14, 14, 16))  # shadow on the panel
    disc_aa(pic, cx, cy, r_out, colour)
    disc_aa(pic, cx, cy, r_in + 1.5, lambda dx, dy: KNOB_RING_DARK)


def inner_knob(pic, cx, cy, r):
    disc_aa(pic, cx, cy, r, lambda dx, dy: lit(KNOB_INNER, KNOB_INNER_LIGHT, KNOB_RING_DARK, dx, dy, r))
    disc_aa(pic, cx, cy, r - 3, lambda dx, dy: lit(KNOB_CAP, KNOB_INNER_LIGHT, KNOB_INNER, dx, dy, r))


def concentric_knob(pic, centre):
    cx, cy = centre
    knurled_ring(pic, cx, cy, KNOB_OUTER_R, KNOB_INNER_R)
    inner_knob(pic, cx, cy, KNOB_INNER_R)


def pull_scan_centre(pic, pulled):
    """The PULL SCAN knob in the centre of the right knob: flush when pushed in, standing out
    with a bright collar when pulled."""
    cx, cy = PULL_SCAN_CENTRE
    if pulled:
        disc_aa(pic, cx + 1, cy + 2, 7.5, lambda dx, dy: (20, 20, 22))
        disc_aa(pic, cx, cy, 7.5, lambda dx, dy: lit((150, 152, 158), (215, 215, 215), (60, 60, 64), dx, dy, 7))
        disc_aa(pic, cx, cy, 4.5, lambda dx, dy: lit(ACCENT, (255, 220, 140), (140, 100, 30), dx, dy, 4))
    else:
        disc_aa(pic, cx, cy, 6.5, lambda dx, dy: lit((58, 60, 64), (100, 102, 108), (20, 20, 22), -dx, -dy, 6))
        disc_aa(pic, cx, cy, 4.5, lambda dx, dy: lit(KNOB_CAP, KNOB_INNER_LIGHT, KNOB_INNER, dx, dy, 4))


def arrow_marks(pic, centre, r):
    """Small arrows on the panel either side of a knob: turning direction."""
    cx, cy = centre
    pic.text(cx - r - 9, cy - r + 1, "<", LABEL_DIM)
    pic.text(cx + r + 4, cy - r + 1, ">", LABEL_DIM)


def power_knob(pic):
    cx, cy = POWER_KNOB
    disc_aa(pic, cx + 1, cy + 1, 7, lambda dx, dy: (16, 16, 18))
    disc_aa(pic, cx, cy, 6.5, lambda dx, dy: lit((80, 82, 88), (160, 162, 168), (24, 24, 26), dx, dy, 6))
    for yy in range(cy - 5, cy - 1):  # the pointer line
        pic.put(cx, yy, LABEL)
    # Brightness legends either side (the dimmer and brighter areas).
    pic.text(372, 23, "-", LABEL)
    pic.text(397, 23, "+", LABEL)
    pic.text_centred(cx, 8, "PWR", LABEL)
    pic.text(356, 36, "DIM", LABEL_DIM)
    pic.text(399, 36, "BRT", LABEL_DIM)


def orvant_face_picture(pulled=False):
    pic = Picture(FACE_W, FACE_H, PANEL_TOP)
    face_body(pic)
    for (sx, sy) in ((7, 7), (FACE_W - 8, 7), (7, FACE_H - 8), (FACE_W - 8, FACE_H - 8)):
        screw(pic, sx, sy)
    screen_recess(pic)
    # Brand and model, top left.
    pic.text(16, 10, "ORVANT", LABEL, scale=2)
    for xx in range(16, 87):
        pic.put(xx, 27, ACCENT)
    pic.text(16, 31, "IFR GPS", LABEL_DIM)
    # Cursor buttons above the knobs; their legend above them.
    button(pic, 42, 56, 22, 10, "CRSR", "")
    pic.text_centred(53, 47, "CRSR", LABEL)
    button(pic, 376, 56, 20, 10, "CRSR", "")
    pic.text_centred(386, 47, "CRSR", LABEL)
    # The row of buttons under the screen (ALT is printed only: it has no mouse area).
    button(pic, 112, 120, 21, 11, "MSG")
    button(pic, 160, 120, 21, 11, "ALT")
    button(pic, 208, 118, 23, 13, "D>", "D" + ARROW)
    button(pic, 256, 121, 22, 10, "CLR")
    button(pic, 304, 119, 23, 12, "ENT")
    # The concentric knobs and the PULL SCAN knob in the right one.
    concentric_knob(pic, LEFT_KNOB)
    concentric_knob(pic, RIGHT_KNOB)
    arrow_marks(pic, LEFT_KNOB, KNOB_OUTER_R)
    arrow_marks(pic, RIGHT_KNOB, KNOB_OUTER_R)
    pull_scan_centre(pic, pulled)
    pic.text_centred(RIGHT_KNOB[0], 71, "PULL SCAN", ACCENT)
    power_knob(pic)
    return pic


def crop(pic, box):
    x, y, w, h = box
    out = Picture(w, h, BLACK)
    for yy in range(h):
        for xx in range(w):
            out.pixels[yy][xx] = pic.pixels[y + yy][x + xx]
    return out


def orvant_face():
    return orvant_face_picture(False)


def orvant_screen():
    return Picture(199, 93, BLACK)


def pull_scan(pulled):
    """The PULL SCAN icon: the part of the face under the icon element, knob in or out."""
    return crop(orvant_face_picture(pulled), PULL_SCAN_BOX)


def navbridge_test():
    background = (210, 210, 210)
    ink = (40, 40, 40)
    pic = Picture(120, 120, background)
    pic.frame(0, 0, 120, 120, ink)
    # Six row labels in Cyrillic at the rows of the text fields (y 4, 24, ..., 104), named as
    # the bridge's panel variables: readiness, cross-track, cross-track rate, track angle error,
    # angle and distance to the active waypoint.
    labels = ["\u0413\u041e\u0422\u041e\u0412\u041d",                  # ГОТОВН
              "\u041b\u0411\u0423",                                      # ЛБУ
              "\u041b\u0411\u0423 \u0414\u0418\u0424",                   # ЛБУ ДИФ
              "\u041f\u0423 \u0414\u0415\u041b\u042c\u0422\u0410",        # ПУ ДЕЛЬТА
              "\u0423\u0413\u041e\u041b",                                # УГОЛ
              "\u0414\u0410\u041b\u042c\u041d"]                          # ДАЛЬН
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
