#!/usr/bin/env python3
"""Writes the demonstration's report: one self-contained HTML file a person opens to see what
the navigator did.

    demo_report.py [OUT_DIR] [REPORT]        (defaults: out, OUT_DIR/report.html)

It reads whatever the demonstration left in OUT_DIR:
  - every *.png, in stage order (the number its name starts with; the animation last): the
    screens at each stage, shown as pictures (embedded) fitted to the page (a click shows one
    at full size), each with a sentence saying what the stage shows;
  - demo.txt, the host's printed output: the screens as text beside the pictures (one block
    per `state` line), and the cross-track samples (`var GPS_N1_LBU -> METRES`) when no flight
    log has them;
  - flight.csv, the flight log: a header line, then one line per sample; the columns it knows
    are time (`time_s`, `t`, `time`), latitude (`lat`, `latitude`), longitude (`lon`,
    `longitude`), cross-track (`xtk_m` metres, or `xtk_nm` nautical miles) and track (`track`,
    `trk`);
  - route.csv: the flight plan's waypoints, `ident,lat,lon` (with or without a header).
The route and the ground track are drawn on a plain map (an equirectangular projection around
the middle latitude, north up) with the first waypoint marked as the departure, the start of
the flown track marked, each waypoint passage marked with its time (minutes:seconds since the
log started) and a scale bar in nautical miles, and the cross-track deviation over
time as a plot in nautical miles, both as inline SVG. A key explains the attribute letters of
the screens as text. Parts without their input are left out with a note. Standard library only.
"""
import base64
import csv
import html
import math
import os
import re
import sys

METRES_PER_NM = 1852.0
PLOT_W, PLOT_H, MARGIN = 640, 360, 48
EARTH_RADIUS_NM = 6370.1448204 / 1.852
PASSAGE_NM = 3.0
PASSAGE_AT_END_NM = 0.5

# What each stage of the demonstration shows, by picture name (without .png).
STAGES = {
    "1-warm-up": "Power on: the screen warms up for five seconds.",
    "2-self-test": "The self-test page: date, time and the barometric setting to check.",
    "3-approve": "Three steps of the right outer knob select the approval field; ENT approves.",
    "4-database-does-not-exist": "There is no database yet: the navigator says so and builds "
                                 "it from the simulator's scenery.",
    "5-build-completed": "The database is built, area by area; ENT acknowledges it.",
    "6-operating-start-up": "Normal operation begins.",
    "7-operating": "Normal operation on the ground: present position and the nearest airport.",
    "8-nav1-nav5-departing": "The flight along FPL 0 begins with the autopilot coupled: NAV 1 "
                             "(the needle) beside NAV 5 (the moving map).",
    "9-nav1-nav5-in-flight": "In flight: the navigator sequences the legs and the map follows.",
    "10-direct-to": "The Direct-To page proposes the active waypoint.",
    "11-apt-4-frequencies": "An airport's frequencies (APT 4).",
    "11-nav1-nav3-in-flight-x4": "NAV 1 beside NAV 3 (desired track, cross-track, track), four "
                                 "times the navigator's size.",
    "12-apt-3-runways": "An airport's runways (APT 3).",
    "12-direct-to-x4": "The Direct-To page at four times the navigator's size.",
    "13-apt-3-runway-diagram": "The runway diagram of APT 3.",
    "14-flight-plan": "The flight plan FPL 0 with the active leg marked { FROM and } TO.",
    "nav5-flight": "The moving map along the whole flight, a frame every 30 seconds (animated).",
}

ATTRIBUTE_KEY = [(".", "plain"), ("I", "inverse"), ("B", "blinking"),
                 ("X", "blinking and inverse"), ("s", "small"), ("t", "small, transparent"),
                 ("p", "small, packed"), ("P", "small, packed, inverse"), ("?", "other")]


def stage_order(name):
    """Pictures by the number their name starts with, then by name; unnumbered ones last."""
    m = re.match(r"(\d+)", name)
    return (int(m.group(1)) if m else 1 << 30, name)


def scale_bar(p):
    """A bar of a round number of nautical miles, at most a fifth of the map wide: the map's
    scale in pixels a degree of latitude, a degree being EARTH_RADIUS_NM x pi/180 miles."""
    px_per_nm = p.scale / (EARTH_RADIUS_NM * math.pi / 180)
    if not px_per_nm > 0:
        return ""
    nm = 1
    for step in (1, 2, 5, 10, 20, 50, 100, 200, 500, 1000):
        if step * px_per_nm <= PLOT_W / 5:
            nm = step
    length = nm * px_per_nm
    y = PLOT_H - 14
    return (f'<g class="scale"><line x1="12" y1="{y}" x2="{12 + length:.1f}" y2="{y}" '
            f'stroke="#333" stroke-width="3"/><text x="12" y="{y - 6}" font-size="12">'
            f'{nm} NM</text></g>')


def read_csv(path):
    """Rows as dicts with lower-case keys; [] for a missing or unreadable file."""
    try:
        with open(path, newline="", encoding="utf-8") as f:
            return [{k.strip().lower(): (v or "").strip() for k, v in row.items() if k}
                    for row in csv.DictReader(f)]
    except (OSError, csv.Error, UnicodeDecodeError):
        return []


def number(row, *names):
    for n in names:
        try:
            v = float(row[n])
        except (KeyError, ValueError, TypeError):
            continue
        if math.isfinite(v):
            return v
    return None


def read_flight(path):
    """Samples (t, lat, lon, xtk_m); a missing value is None. Rows without any are skipped."""
    samples = []
    for i, row in enumerate(read_csv(path)):
        t = number(row, "time_s", "t", "time")
        lat = number(row, "lat", "latitude")
        lon = number(row, "lon", "longitude")
        xtk = number(row, "xtk_m")
        if xtk is None:
            nm = number(row, "xtk_nm")
            xtk = None if nm is None else nm * METRES_PER_NM
        if lat is not None and not -90 <= lat <= 90:
            lat = None
        if lon is not None and not -180 <= lon <= 180:
            lon = None
        if lat is None and lon is None and xtk is None:
            continue
        samples.append((float(i) if t is None else t, lat, lon, xtk))
    return samples


def read_route(path):
    points = []
    try:
        with open(path, newline="", encoding="utf-8") as f:
            for row in csv.reader(f):
                if len(row) < 3:
                    continue
                try:
                    lat, lon = float(row[1]), float(row[2])
                except ValueError:
                    continue  # the header
                if math.isfinite(lat) and math.isfinite(lon) and -90 <= lat <= 90 and -180 <= lon <= 180:
                    points.append((row[0].strip(), lat, lon))
    except (OSError, csv.Error, UnicodeDecodeError):
        pass
    return points


def read_transcript(path):
    """(screens, xtk samples): screens as (state line, text lines) blocks; the samples of
    `var GPS_N1_LBU -> value` in order."""
    try:
        text = open(path, encoding="utf-8", errors="replace").read()
    except OSError:
        return [], []
    screens, xtk = [], []
    for line in text.split("\n"):
        m = re.match(r"var GPS_N1_LBU -> (-?[0-9.]+(?:e[-+]?[0-9]+)?)$", line)
        if m:
            xtk.append(float(m.group(1)))
        elif line.startswith("DeviceState"):
            screens.append((line, []))
        elif line.startswith("|") and screens:
            screens[-1][1].append(line)
    return screens, xtk


class Projection:
    """Equirectangular around the middle latitude, fitted into the plot with equal scales."""

    def __init__(self, points):
        lats = [p[0] for p in points]
        lons = [p[1] for p in points]
        self.k = math.cos(math.radians((min(lats) + max(lats)) / 2))
        xs = [lon * self.k for lon in lons]
        self.x0, self.y1 = min(xs), max(lats)
        span = max(max(xs) - self.x0, max(lats) - min(lats), 1e-9)
        self.scale = min(PLOT_W, PLOT_H) - 2 * MARGIN
        self.scale /= span

    def __call__(self, lat, lon):
        return (MARGIN + (lon * self.k - self.x0) * self.scale,
                MARGIN + (self.y1 - lat) * self.scale)


def route_map(route, samples):
    track = [(lat, lon) for _, lat, lon, _ in samples if lat is not None and lon is not None]
    points = [(lat, lon) for _, lat, lon in route] + track
    if not points:
        return None
    p = Projection(points)
    out = [f'<svg class="map" width="{PLOT_W}" height="{PLOT_H}" viewBox="0 0 {PLOT_W} {PLOT_H}">',
           f'<rect width="{PLOT_W}" height="{PLOT_H}" fill="#f4f1e8"/>']
    if len(route) > 1:
        pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in (p(lat, lon) for _, lat, lon in route))
        out.append(f'<polyline class="route" points="{pts}" fill="none" stroke="#c0392b" '
                   'stroke-width="2" stroke-dasharray="6 4"/>')
    if len(track) > 1:
        pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in (p(lat, lon) for lat, lon in track))
        out.append(f'<polyline class="track" points="{pts}" fill="none" stroke="#1f4e9c" '
                   'stroke-width="2"/>')
    for i, (ident, lat, lon) in enumerate(route):
        x, y = p(lat, lon)
        out.append(f'<circle class="waypoint" cx="{x:.1f}" cy="{y:.1f}" r="4" fill="#c0392b"/>')
        label = html.escape(ident) + (" (departure)" if i == 0 else "")
        out.append(f'<text x="{x + 6:.1f}" y="{y - 6:.1f}" font-size="12">{label}</text>')
    # Waypoint passages: where the flown track comes nearest each waypoint after the first,
    # when that is within PASSAGE_NM, marked with the time since the log started.
    timed = [(t, lat, lon) for t, lat, lon, _ in samples if lat is not None and lon is not None]
    for ident, wlat, wlon in route[1:]:
        if not timed:
            break
        def dist_nm(s):
            dy = s[1] - wlat
            dx = (s[2] - wlon) * math.cos(math.radians(wlat))
            return math.hypot(dx, dy) * math.radians(1.0) * EARTH_RADIUS_NM
        nearest = min(timed, key=dist_nm)
        # (nearest at the log's last sample and not on it: the flight ended on the way there)
        ended_short = nearest is timed[-1] and dist_nm(nearest) > PASSAGE_AT_END_NM
        if dist_nm(nearest) <= PASSAGE_NM and not ended_short:
            x, y = p(nearest[1], nearest[2])
            t = int(round(float(nearest[0])))
            out.append(f'<circle class="passage" cx="{x:.1f}" cy="{y:.1f}" r="3" fill="none" '
                       'stroke="#1f4e9c" stroke-width="1.5"/>')
            out.append(f'<text x="{x + 6:.1f}" y="{y + 14:.1f}" font-size="11" fill="#1f4e9c">'
                       f'{t // 60}:{t % 60:02d}</text>')
    if track:
        x, y = p(*track[0])
        out.append(f'<rect class="start" x="{x - 4:.1f}" y="{y - 4:.1f}" width="8" height="8" '
                   'fill="#1f4e9c"/>')
        out.append(f'<text x="{x + 6:.1f}" y="{y + 14:.1f}" font-size="12">start</text>')
    out.append(scale_bar(p))
    out.append('<text x="8" y="16" font-size="12">N ↑ — route dashed, flown track solid</text>')
    out.append("</svg>")
    return "\n".join(out)


def xtk_plot(samples, label):
    """Cross-track (given in metres; drawn in nautical miles, right of course up) over time."""
    pts = [(t, x / METRES_PER_NM) for t, x in samples if x is not None]
    if len(pts) < 2:
        return None
    t0, t1 = min(t for t, _ in pts), max(t for t, _ in pts)
    lim = max(max(abs(x) for _, x in pts), 0.01)
    w, h = PLOT_W - 2 * MARGIN, PLOT_H - 2 * MARGIN

    def xy(t, x):
        return (MARGIN + (t - t0) / max(t1 - t0, 1e-9) * w, MARGIN + h / 2 - x / lim * h / 2)

    line = " ".join(f"{a:.1f},{b:.1f}" for a, b in (xy(t, x) for t, x in pts))
    return "\n".join([
        f'<svg class="xtk" width="{PLOT_W}" height="{PLOT_H}" viewBox="0 0 {PLOT_W} {PLOT_H}">',
        f'<rect width="{PLOT_W}" height="{PLOT_H}" fill="white"/>',
        f'<line x1="{MARGIN}" y1="{MARGIN + h / 2}" x2="{MARGIN + w}" y2="{MARGIN + h / 2}" stroke="#999"/>',
        f'<polyline points="{line}" fill="none" stroke="#1f4e9c" stroke-width="2"/>',
        f'<text x="4" y="{MARGIN - 8}" font-size="12">+{lim:.2f} NM (right of course)</text>',
        f'<text x="4" y="{PLOT_H - 8}" font-size="12">−{lim:.2f} NM; {html.escape(label)} '
        f'{t0:g} … {t1:g}</text>',
        "</svg>"])


def write_report(out_dir, report):
    pngs = sorted((f for f in os.listdir(out_dir) if f.lower().endswith(".png")), key=stage_order)
    screens, var_xtk = read_transcript(os.path.join(out_dir, "demo.txt"))
    samples = read_flight(os.path.join(out_dir, "flight.csv"))
    route = read_route(os.path.join(out_dir, "route.csv"))
    parts = ["<!DOCTYPE html>", '<html><head><meta charset="utf-8">',
             "<title>Orvant demonstration</title>",
             "<style>body{font-family:sans-serif;max-width:980px;margin:auto}"
             "figure{display:inline-block;margin:8px;max-width:100%;vertical-align:top}"
             "figure img{max-width:100%;cursor:zoom-in}figure img.full{max-width:none;"
             "cursor:zoom-out}figcaption{max-width:60ch}"
             "pre{background:#111;color:#3c3;padding:6px}</style></head><body>",
             "<h1>Orvant demonstration</h1>", "<h2>Screens</h2>"]
    if not pngs:
        parts.append("<p>No pictures were written.</p>")
    for name in pngs:
        with open(os.path.join(out_dir, name), "rb") as f:
            data = base64.b64encode(f.read()).decode("ascii")
        stem = os.path.splitext(name)[0]
        alt = html.escape(stem.replace("-", " "))
        caption = html.escape(STAGES.get(stem, stem.replace("-", " ")))
        parts.append(f'<figure><img alt="{alt}" src="data:image/png;base64,{data}" '
                     "onclick=\"this.classList.toggle('full')\" title=\"click: full size\">"
                     f"<figcaption>{caption}</figcaption></figure>")
    parts.append("<h2>Route</h2>")
    svg = route_map(route, samples)
    parts.append(svg or "<p>No route or positions were logged.</p>")
    parts.append("<h2>Cross-track deviation</h2>")
    xtk = [(t, x) for t, _, _, x in samples]
    label = "time s"
    if not any(x is not None for _, x in xtk):
        xtk, label = list(enumerate(var_xtk)), "sample"
    plot = xtk_plot([(float(t), x) for t, x in xtk], label)
    parts.append(plot or "<p>No cross-track deviation was logged.</p>")
    if screens:
        parts.append("<h2>Screens as text</h2>")
        parts.append("<p>Each screen is followed by its attributes, one letter a cell: " +
                     ", ".join(f"<code>{html.escape(k)}</code> {v}" for k, v in ATTRIBUTE_KEY) +
                     ".</p>")
        for state, lines in screens:
            parts.append(f"<pre>{html.escape(state)}\n" +
                         html.escape("\n".join(lines)) + "</pre>")
    parts.append("</body></html>")
    with open(report, "w", encoding="utf-8") as f:
        f.write("\n".join(parts) + "\n")


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else "out"
    report = sys.argv[2] if len(sys.argv) > 2 else os.path.join(out_dir, "report.html")
    if not os.path.isdir(out_dir):
        print(f"demo_report: no folder {out_dir}", file=sys.stderr)
        return 1
    write_report(out_dir, report)
    print(f"report written to {report}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
