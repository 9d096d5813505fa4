#!/usr/bin/env python3
"""Joins PNG frames of one size into an animated PNG (APNG), standard library only.

    apng.py OUT.png DELAY_MS FRAME.png...

Each frame's compressed image data is carried over as it stands (the first frame's IDAT chunks,
the others' as fdAT chunks), so the frames are neither decoded nor re-encoded; a frame whose
header (size, bit depth, colour type) differs from the first one's is left out with a note.
Viewers without APNG support show the first frame.
"""
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunks(data):
    """(type, body) of every chunk; [] for something that is not a whole PNG."""
    if not data.startswith(SIGNATURE):
        return []
    out, pos = [], len(SIGNATURE)
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if pos + 12 + length > len(data):
            return []
        out.append((kind, data[pos + 8:pos + 8 + length]))
        pos += 12 + length
        if kind == b"IEND":
            return out
    return []


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def frame_control(seq, width, height, delay_ms):
    # fcTL: sequence, size, offset 0,0, delay as a fraction of seconds, dispose none, blend source.
    return chunk(b"fcTL", struct.pack(">IIIIIHHBB", seq, width, height, 0, 0, delay_ms, 1000, 0, 0))


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    out_path, delay = argv[1], int(argv[2])
    frames = []
    for path in argv[3:]:
        try:
            with open(path, "rb") as f:
                parts = chunks(f.read())
        except OSError as e:
            print(f"{path}: {e}", file=sys.stderr)
            continue
        header = next((b for k, b in parts if k == b"IHDR"), None)
        data = [b for k, b in parts if k == b"IDAT"]
        if header is None or len(header) != 13 or not data:
            print(f"{path}: not a PNG, left out", file=sys.stderr)
            continue
        if frames and header != frames[0][0]:
            print(f"{path}: another size or format than the first frame, left out", file=sys.stderr)
            continue
        frames.append((header, data))
    if not frames:
        print("no frames", file=sys.stderr)
        return 1
    header = frames[0][0]
    width, height = struct.unpack(">II", header[:8])
    out = [SIGNATURE, chunk(b"IHDR", header), chunk(b"acTL", struct.pack(">II", len(frames), 0))]
    seq = 0
    for i, (_, data) in enumerate(frames):
        out.append(frame_control(seq, width, height, delay))
        seq += 1
        for body in data:
            if i == 0:
                out.append(chunk(b"IDAT", body))
            else:
                out.append(chunk(b"fdAT", struct.pack(">I", seq) + body))
                seq += 1
    out.append(chunk(b"IEND", b""))
    with open(out_path, "wb") as f:
        f.write(b"".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
