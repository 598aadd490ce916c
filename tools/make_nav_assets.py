#!/usr/bin/env python3
"""Writes the navigation arrows (content/UI/MoveButtons/*.png). Standard library
only; run from the repository root: python3 tools/make_nav_assets.py
(The music is made by tools/make_sounds.py.)"""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")


def write_png(path, w, h, pixel):
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            rows.extend(pixel(x + 0.5, y + 0.5))
    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def inside_triangle(px, py, tri):
    (x1, y1), (x2, y2), (x3, y3) = tri
    d1 = (px - x2) * (y1 - y2) - (x1 - x2) * (py - y2)
    d2 = (px - x3) * (y2 - y3) - (x2 - x3) * (py - y3)
    d3 = (px - x1) * (y3 - y1) - (x3 - x1) * (py - y1)
    neg = d1 < 0 or d2 < 0 or d3 < 0
    pos = d1 > 0 or d2 > 0 or d3 > 0
    return not (neg and pos)


def arrow(tri, size=96):
    # A white triangle on a soft dark disc, 4x supersampled at the edges.
    def pixel(x, y):
        cov_tri = cov_disc = 0
        for sy in range(4):
            for sx in range(4):
                px, py = x - 0.5 + (sx + 0.5) / 4, y - 0.5 + (sy + 0.5) / 4
                if inside_triangle(px, py, tri):
                    cov_tri += 1
                if math.hypot(px - size / 2, py - size / 2) <= size / 2 - 1:
                    cov_disc += 1
        t, d = cov_tri / 16, cov_disc / 16
        a = max(t, d * 0.45)
        if a <= 0:
            return (0, 0, 0, 0)
        v = round(255 * t / a) if a else 0
        return (v, v, v, round(255 * a))
    return pixel


def make_arrows():
    folder = os.path.join(ROOT, "UI", "MoveButtons")
    write_png(os.path.join(folder, "ArrowLeft.png"), 96, 96, arrow([(26, 48), (64, 24), (64, 72)]))
    write_png(os.path.join(folder, "ArrowRight.png"), 96, 96, arrow([(70, 48), (32, 24), (32, 72)]))
    write_png(os.path.join(folder, "ArrowBack.png"), 96, 96, arrow([(48, 70), (24, 32), (72, 32)]))


if __name__ == "__main__":
    make_arrows()
