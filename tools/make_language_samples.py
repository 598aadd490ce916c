#!/usr/bin/env python3
"""Draws docs/text/languages.png: the game's own menu board, as the headless runner
renders it, in each of the twelve interface languages, side by side (four across,
three down). Standard library only; needs a build with the front end.

    python3 tools/make_language_samples.py [observatory binary] [out.png]
"""

import os
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
# Device languages, in the order of the game's language codes.
LANGUAGES = ["en", "ja", "zh-Hans", "zh-Hant", "ko", "es", "de", "fr", "ru", "it", "pt", "ar"]
SCREEN = (540, 960)
# The board's frame (620 x 860 canvas units around the centre) at this screen size, plus a margin.
CROP = (36, 136, 504, 824)
SCRIPT = """language {lang}
start
tap /CanvasUI/Panel/TitleUIObj/TitleButtonObj/StartButton
wait 1.5
tap /CanvasUI/Panel/GameObj/MenuButtonGroupObj/MenuObj/MenuButton
wait 0.5
screenshot {out}
"""


def read_png(path):
    """8-bit RGB or RGBA, not interlaced: what the runner writes."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and ctype in (2, 6) and interlace == 0, path
            bpp = 3 if ctype == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line) if bpp == 3 else bytes(v for k, v in enumerate(line) if k % 4 != 3))
        prev = line
    return w, h, rows


def write_png(path, w, h, rows):
    """RGB rows; each row is stored as its difference from the row above, which keeps
    pictures of the room small."""
    raw = bytearray()
    prev = bytes(len(rows[0])) if rows else b""
    for r in rows:
        raw.append(2)
        raw += bytes((a - b) & 255 for a, b in zip(r, prev))
        prev = r
    raw = bytes(raw)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "dev", "app", "observatory")
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "docs", "text", "languages.png")
    x0, y0, x1, y1 = CROP
    cw, ch = x1 - x0, y1 - y0
    cols, gap = 4, 8
    grid_w = cols * cw + (cols + 1) * gap
    grid_h = 3 * ch + 4 * gap
    canvas = [bytearray(b"\x18\x1c\x30" * grid_w) for _ in range(grid_h)]
    with tempfile.TemporaryDirectory() as tmp:
        for k, lang in enumerate(LANGUAGES):
            shot = os.path.join(tmp, lang + ".png")
            script = os.path.join(tmp, lang + ".obs")
            with open(script, "w") as f:
                f.write(SCRIPT.format(lang=lang, out=shot))
            subprocess.run([binary, "--headless", "--script", script, "--save-dir", os.path.join(tmp, "save_" + lang),
                            "--screen", "%dx%d" % SCREEN], check=True, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
            _, _, rows = read_png(shot)
            gx = gap + (k % cols) * (cw + gap)
            gy = gap + (k // cols) * (ch + gap)
            for y in range(ch):
                canvas[gy + y][gx * 3:(gx + cw) * 3] = rows[y0 + y][x0 * 3:x1 * 3]
            print("drew", lang)
    write_png(out, grid_w, grid_h, [bytes(r) for r in canvas])
    print("wrote", out)


if __name__ == "__main__":
    main()
