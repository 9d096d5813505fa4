#!/usr/bin/env python3
"""Compares a screenshot of the trainer's window with the screen text the navigator published.

    compare_screenshot.py SHOT.png SHOT.txt SCALE [--blank-dark]

SHOT.txt holds the published screen as the trainer writes it beside the screenshot: the text
rows "|...|" (7 x 23), then the attribute rows, then the device state. The navigator's screen
element lies at (120, 14) on its 441 x 142 face and measures 199 x 93 design pixels, so at
scale s a cell is W // 23 wide and (H - 3) // 7 high (W = 199 s, H = 93 s); rows 0-5 follow
each other from the text origin and the mode line (row 6) lies 3 pixels lower. The origin
depends on the font's margins, so every origin inside the element is tried and the best one
is kept.

Each cell of the picture is classed by the share of its inner pixels in the text colour
(green): none (blank), some (a character), most (an inverse cell). Cells with a plain or
inverse attribute are compared with the published text: a non-blank character must show ink,
an inverse cell must be mostly ink, and with --blank-dark a blank plain cell must show none.
Blinking and small cells and the characters drawn as graphics are not compared, nor the cells
the frame lines cross (layouts 1 and 2: row 6 columns 5 and 17; layout 1 also column 11 of
rows 0-5), the layout being read from the device state line. Exit status 0
when every compared cell agrees, 1 otherwise (the disagreeing cells are printed).
Standard library only: the PNG is decoded here (8-bit RGB or RGBA, not interlaced).
"""
import struct
import sys
import zlib

SCREEN_X, SCREEN_Y, SCREEN_W, SCREEN_H = 120, 14, 199, 93
ROWS, COLUMNS = 7, 23
# Drawn as graphics rather than font glyphs, some at the cell's edge: not compared.
GRAPHIC = set("<>}^{|") | {chr(0x2460 + i) for i in range(7)}


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError("only 8-bit RGB/RGBA, not interlaced")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        f, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def read_screen(path):
    lines = [l for l in open(path, encoding="utf-8").read().split("\n") if l.startswith("|")]
    rows = [l[1:-1] for l in lines]
    if len(rows) < 2 * ROWS:
        raise ValueError("the text file holds no 7-row screen")
    layout = 0
    for l in open(path, encoding="utf-8"):
        words = l.split()
        if "layout" in words[:-1]:
            layout = int(words[words.index("layout") + 1])
    return rows[:ROWS], rows[ROWS:2 * ROWS], layout


def frame_cells(layout):
    """The cells a frame line crosses."""
    cells = set()
    if layout in (1, 2):
        cells |= {(ROWS - 1, 5), (ROWS - 1, 17)}
    if layout == 1:
        cells |= {(r, 11) for r in range(ROWS - 1)}
    return cells


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    blank_dark = "--blank-dark" in sys.argv
    if len(args) != 3:
        print(__doc__.strip().split("\n\n")[1], file=sys.stderr)
        return 2
    width, height, ch, px = read_png(args[0])
    text, attrs, layout = read_screen(args[1])
    skip = frame_cells(layout)
    s = int(args[2])
    x0, y0, w, h = SCREEN_X * s, SCREEN_Y * s, SCREEN_W * s, SCREEN_H * s
    if x0 + w > width or y0 + h > height:
        print("the screenshot is smaller than the navigator's face", file=sys.stderr)
        return 1
    cw, rh = w // COLUMNS, (h - 3) // ROWS
    # Ink: the text colour, green well above red and blue.
    ink = [[0] * w for _ in range(h)]
    for y in range(h):
        line = px[y0 + y]
        for x in range(w):
            i = (x0 + x) * ch
            r, g, b = line[i], line[i + 1], line[i + 2]
            ink[y][x] = 1 if g >= 64 and g > r + 32 and g > b + 32 else 0
    # Prefix sums for the share of ink in any box.
    acc = [[0] * (w + 1) for _ in range(h + 1)]
    for y in range(h):
        run = 0
        for x in range(w):
            run += ink[y][x]
            acc[y + 1][x + 1] = acc[y][x + 1] + run

    def share(x, y, bw, bh):
        x1, y1 = min(x + bw, w), min(y + bh, h)
        if x >= x1 or y >= y1:
            return 0.0
        n = acc[y1][x1] - acc[y][x1] - acc[y1][x] + acc[y][x]
        return n / ((x1 - x) * (y1 - y))

    def compare(ox, oy):
        bad = []
        inset_x, inset_y = max(cw // 8, 1), max(rh // 8, 1)
        for r in range(ROWS):
            top = oy + r * rh + (3 if r == ROWS - 1 else 0)
            for c in range(COLUMNS):
                t, a = text[r][c], attrs[r][c]
                if a not in ".I" or t in GRAPHIC or (r, c) in skip:
                    continue
                f = share(ox + c * cw + inset_x, top + inset_y, cw - 2 * inset_x,
                          rh - 2 * inset_y)
                if a == "I":
                    ok = f >= 0.5
                elif t != " ":
                    ok = 0.02 <= f < 0.75
                else:
                    ok = not blank_dark or f == 0
                if not ok:
                    bad.append((r, c, t, a, f))
        return bad

    best = None
    for oy in range(0, h - ROWS * rh - 3 + 1):
        for ox in range(0, w - COLUMNS * cw + 1):
            bad = compare(ox, oy)
            if best is None or len(bad) < len(best[2]):
                best = (ox, oy, bad)
    ox, oy, bad = best
    compared = sum(1 for r in range(ROWS) for c in range(COLUMNS)
                   if attrs[r][c] in ".I" and text[r][c] not in GRAPHIC and (r, c) not in skip)
    for r, c, t, a, f in bad:
        print(f"row {r} column {c}: {t!r} attribute {a}, ink share {f:.2f}")
    print(f"{compared - len(bad)} of {compared} cells agree (origin {ox},{oy}, cell {cw}x{rh})")
    return 0 if not bad else 1


if __name__ == "__main__":
    sys.exit(main())
