#!/usr/bin/env python3
"""The demonstration report (scripts/demo_report.py) on small fixtures: pictures embedded byte
for byte, the map's north-up projection with equal scales (a degree of longitude at 60.5° N
is cos 60.5° of a degree of latitude), the cross-track plot's scale, the transcript's screens
and cross-track samples, and bad or missing inputs degrading to notes."""
import base64
import math
import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "demo_report.py")


def tiny_png():
    raw = b"\x00\xff\x00\x00"  # one red pixel
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def run(folder):
    subprocess.run([sys.executable, SCRIPT, folder], check=True, capture_output=True)
    with open(os.path.join(folder, "report.html"), encoding="utf-8") as f:
        return f.read()


def polyline(text, cls):
    m = re.search(r'<polyline class="%s" points="([^"]+)"' % cls, text)
    return [tuple(map(float, p.split(","))) for p in m.group(1).split()] if m else None


class DemoReport(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.d = self.dir.name

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name, text):
        with open(os.path.join(self.d, name), "w", encoding="utf-8") as f:
            f.write(text)

    def test_pictures_map_and_cross_track(self):
        png = tiny_png()
        with open(os.path.join(self.d, "2-operating.png"), "wb") as f:
            f.write(png)
        for name in ("1-warm-up.png", "10-direct-to.png", "nav5-flight.png"):
            with open(os.path.join(self.d, name), "wb") as f:
                f.write(png)
        self.write("route.csv", "ident,lat,lon\nAAA,60,10\nBBB,61,10\nCCC,60,12\n")
        self.write("flight.csv", "time_s,lat,lon,xtk_m\n0,60,10,0\n60,60.5,10,100\n"
                                 "120,61,10,-50\nbad,row,here,x\n180,nan,10,\n")
        html = run(self.d)
        imgs = re.findall(r'<img alt="([^"]+)" src="data:image/png;base64,([^"]+)"', html)
        # stage order: by number (10 after 2), the unnumbered animation last
        self.assertEqual([a for a, _ in imgs], ["1 warm up", "2 operating", "10 direct to", "nav5 flight"])
        self.assertEqual(base64.b64decode(imgs[0][1]), png)
        captions = re.findall(r"<figcaption>([^<]+)</figcaption>", html)
        self.assertIn("warms up", captions[0])     # a known stage says what it shows
        self.assertEqual(captions[1], "2 operating")  # an unknown one keeps its name

        a, b, c = polyline(html, "route")
        self.assertAlmostEqual(a[0], b[0], places=6)  # due north: same x
        self.assertLess(b[1], a[1])                   # north is up
        self.assertAlmostEqual(c[1], a[1], places=6)
        ratio = (c[0] - a[0]) / (a[1] - b[1])         # 2° of longitude against 1° of latitude
        self.assertAlmostEqual(ratio, 2 * math.cos(math.radians(60.5)), places=3)
        self.assertEqual(len(polyline(html, "track")), 3)
        self.assertIn("AAA (departure)", html)
        # BBB is passed at 120 s (the sample on it); CCC, 1 degree of longitude away from the
        # nearest sample (about 30 NM), is not marked.
        self.assertEqual(len(re.findall(r'class="passage"', html)), 1)
        self.assertIn(">2:00</text>", html)
        # The scale bar against the map's own latitude scale: 1 degree of latitude is
        # 6370.1448204 km x pi/180 = 60.03 NM on the navigator's sphere.
        bar = re.search(r'<g class="scale"><line x1="([\d.]+)" y1="[\d.]+" x2="([\d.]+)".*?>(\d+) NM<', html)
        px_per_nm = (a[1] - b[1]) / (6370.1448204 / 1.852 * math.pi / 180)
        self.assertAlmostEqual((float(bar.group(2)) - float(bar.group(1))) / int(bar.group(3)),
                               px_per_nm, places=2)
        self.assertIn("+0.05 NM (right of course)", html)  # 100 m is 0.054 NM

        plot = re.search(r'<svg class="xtk".*?<polyline points="([^"]+)"', html, re.S)
        pts = [tuple(map(float, p.split(","))) for p in plot.group(1).split()]
        # 180 s has no cross-track: three samples; 100 m is the full scale at the top margin,
        # -50 m half way down the lower half.
        self.assertEqual(len(pts), 3)
        top, mid = 48, 48 + (360 - 96) / 2
        self.assertAlmostEqual(pts[0][1], mid, places=1)
        self.assertAlmostEqual(pts[1][1], top, places=1)
        self.assertAlmostEqual(pts[2][1], mid + (mid - top) / 2, places=1)
        self.assertAlmostEqual(pts[1][0] - pts[0][0], pts[2][0] - pts[1][0], places=1)

    def test_transcript_screens_and_samples_without_a_flight_log(self):
        self.write("demo.txt", "DeviceState 4 layout 1\n|PRESENT POS <&>|\n"
                               "var GPS_N1_LBU -> 12.5\nvar GPS_N1_LBU -> -3\n")
        html = run(self.d)
        self.assertIn("<pre>DeviceState 4 layout 1\n|PRESENT POS &lt;&amp;&gt;|</pre>", html)
        self.assertIn('<svg class="xtk"', html)
        self.assertIn("No pictures were written.", html)
        self.assertIn("No route or positions were logged.", html)

    def test_nothing_or_garbage_gives_notes(self):
        with open(os.path.join(self.d, "flight.csv"), "wb") as f:
            f.write(b"\xff\xfe\x00garbage\n,,,\n")
        self.write("route.csv", "AAA,95,10\nBBB,x,y\n")
        html = run(self.d)
        self.assertIn("No route or positions were logged.", html)
        self.assertIn("No cross-track deviation was logged.", html)


if __name__ == "__main__":
    unittest.main()
