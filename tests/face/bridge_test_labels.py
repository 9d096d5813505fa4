#!/usr/bin/env python3
"""The "GPS_Test" background carries six row labels in Cyrillic at the left, one beside each
text field (y 4, 24, ..., 104): readiness, cross-track, cross-track rate, track angle error,
angle, distance. Reads the labels back from the drawn picture, glyph by glyph, and compares
them with the words typed here.

Usage: bridge_test_labels.py TOOLS_FACE_FOLDER
"""
import sys

sys.path.insert(0, sys.argv[1])
import draw_faces  # noqa: E402

EXPECTED = ["ГОТОВН",     # readiness (ORV_GOTOVN)
            "ЛБУ",        # cross-track deviation
            "ЛБУ ДИФ",    # cross-track rate
            "ПУ ДЕЛЬТА",  # track angle error
            "УГОЛ",       # angle to the active waypoint
            "ДАЛЬН"]      # distance to the active waypoint
FIELD_X = 60


def read_label(pic, y, ink):
    """The glyphs drawn from x = 4 on the row starting at y, up to the text field."""
    text = ""
    for x in range(4, FIELD_X - 5, 6):
        cell = ["".join("#" if pic.pixels[y + gy][x + gx] == ink else "."
                        for gx in range(5)) for gy in range(7)]
        matches = [ch for ch, glyph in draw_faces.FONT.items() if glyph == cell]
        if not matches:
            return text + "?"
        text += matches[0]
    return text.rstrip()


def main():
    pic = draw_faces.navbridge_test()
    ink = (40, 40, 40)
    read = [read_label(pic, 4 + 20 * i + 4, ink) for i in range(6)]
    # Letters drawn alike in both alphabets read as the Cyrillic ones.
    cyrillic_twins = str.maketrans("AOTBHEMKPCX", "АОТВНЕМКРСХ")
    read = [label.translate(cyrillic_twins) for label in read]
    if read != EXPECTED:
        print("labels read from the picture:", read)
        print("expected:                     ", EXPECTED)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
