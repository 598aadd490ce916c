#!/usr/bin/env python3
"""Draws the maker's built-in banner picture: a night sky strip with a row of stars and
a small observatory dome, written as PNG with the standard library only.

    python3 tools/make_ad_pictures.py            # writes content/UI/Title/MakerBanner.png
    python3 tools/make_ad_pictures.py --out DIR  # writes DIR/UI/Title/MakerBanner.png

The picture is shown when the banner picture cannot be downloaded.
"""

import argparse
import math
import os
import random
import struct
import zlib

W, H = 640, 92


def png(w, h, rgba):
    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    rows = b"".join(b"\x00" + bytes(rgba[y * w * 4:(y + 1) * w * 4]) for y in range(h))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def draw():
    px = bytearray(W * H * 4)

    def put(x, y, c, a=1.0):
        if 0 <= x < W and 0 <= y < H:
            i = (y * W + x) * 4
            for k in range(3):
                px[i + k] = int(px[i + k] * (1 - a) + c[k] * a)
            px[i + 3] = 255

    # Sky: deep blue to violet, rounded ends.
    r = H // 2
    for y in range(H):
        for x in range(W):
            t = x / (W - 1)
            c = (int(18 + 40 * t), int(24 + 10 * t), int(70 + 50 * t))
            dx = min(x - r, 0) if x < r else max(x - (W - 1 - r), 0)
            inside = dx * dx + (y - r + 0.5) ** 2 <= r * r
            if inside:
                put(x, y, c)
    # Stars.
    rnd = random.Random(7)
    for _ in range(70):
        x, y = rnd.randrange(r, W - r), rnd.randrange(6, H - 6)
        b = rnd.uniform(0.4, 1.0)
        put(x, y, (255, 250, 220), b)
        if b > 0.85:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                put(x + dx, y + dy, (255, 250, 220), b * 0.5)
    # A dome on the right: a half disc on a block, with a slit.
    cx, base = W - 110, H - 14
    for y in range(base - 44, base + 1):
        for x in range(cx - 40, cx + 41):
            if (x - cx) ** 2 + (y - (base - 14)) ** 2 <= 30 * 30 and y <= base - 14:
                put(x, y, (225, 228, 240))
            elif base - 14 < y <= base and abs(x - cx) <= 34:
                put(x, y, (190, 196, 214))
    for y in range(base - 44, base - 16):
        for x in range(cx - 4, cx + 5):
            put(x, y, (40, 44, 90))
    # A shooting star across the middle.
    for i in range(120):
        x, y = 150 + i * 2, 20 + int(i * 0.35)
        put(x, y, (255, 240, 200), 0.2 + 0.8 * i / 120)
    return px


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "content"))
    out = os.path.join(ap.parse_args().out, "UI", "Title", "MakerBanner.png")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "wb") as f:
        f.write(png(W, H, draw()))
    print(out)


if __name__ == "__main__":
    main()
