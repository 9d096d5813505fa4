#!/usr/bin/env python3
"""The map animation's joiner (scripts/apng.py): the chunk order and numbering of the animated
PNG format (acTL before the first IDAT, one fcTL per frame, one shared sequence over fcTL and
fdAT starting at 0), each frame's image data carried over byte for byte, and a frame of another
size or a file that is no PNG left out."""
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "apng.py")


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def png(width, height, shade):
    raw = b"".join(b"\x00" + bytes([shade, 0, 0]) * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def read_chunks(data):
    out, pos = [], 8
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc, = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        assert crc == zlib.crc32(kind + body), kind
        out.append((kind, body))
        pos += 12 + length
    return out


class ApngTest(unittest.TestCase):
    def test_frames_in_order_and_strangers_left_out(self):
        with tempfile.TemporaryDirectory() as d:
            names = []
            for i, data in enumerate([png(2, 2, 10), png(2, 2, 20), png(3, 2, 30), b"not a png",
                                      png(2, 2, 40)]):
                names.append(os.path.join(d, f"f{i}.png"))
                with open(names[-1], "wb") as f:
                    f.write(data)
            out = os.path.join(d, "anim.png")
            r = subprocess.run([sys.executable, SCRIPT, out, "200"] + names, capture_output=True)
            self.assertEqual(r.returncode, 0, r.stderr)
            self.assertIn(b"f2.png", r.stderr)
            self.assertIn(b"f3.png", r.stderr)
            with open(out, "rb") as f:
                chunks = read_chunks(f.read())
        kinds = [k for k, _ in chunks]
        self.assertEqual(kinds, [b"IHDR", b"acTL", b"fcTL", b"IDAT", b"fcTL", b"fdAT", b"fcTL",
                                 b"fdAT", b"IEND"])
        self.assertEqual(struct.unpack(">II", chunks[1][1]), (3, 0))  # three frames, looping
        sequence = [struct.unpack(">I", b[:4])[0] for k, b in chunks if k in (b"fcTL", b"fdAT")]
        self.assertEqual(sequence, list(range(5)))  # three fcTL, two fdAT
        width, height, x, y, num, den = struct.unpack(">IIIIHH", chunks[2][1][4:24])
        self.assertEqual((width, height, x, y, num, den), (2, 2, 0, 0, 200, 1000))
        shades = [zlib.decompress(b)[1] for k, b in chunks if k == b"IDAT"]
        shades += [zlib.decompress(b[4:])[1] for k, b in chunks if k == b"fdAT"]
        self.assertEqual(shades, [10, 20, 40])

    def test_no_frame_at_all_fails(self):
        with tempfile.TemporaryDirectory() as d:
            r = subprocess.run([sys.executable, SCRIPT, os.path.join(d, "a.png"), "200",
                                os.path.join(d, "missing.png")], capture_output=True)
            self.assertNotEqual(r.returncode, 0)
            self.assertFalse(os.path.exists(os.path.join(d, "a.png")))


if __name__ == "__main__":
    unittest.main()
