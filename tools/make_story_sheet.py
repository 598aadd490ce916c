#!/usr/bin/env python3
"""Draws a contact sheet of every story screen (100 to 899): the headless game shows
each screen on a new game of its own and takes a small picture, and the pictures are
laid out in numbered rows in one PNG, so a camera row that misses its subject shows at
a glance.

Usage: python3 tools/make_story_sheet.py [--game build/dev/app/observatory] [--out docs/story/screens.png]
         [--tint] [--only 121,132]
--tint shows the tap areas (the debug tint) in the pictures.
"""

import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, ".."))
sys.path.insert(0, HERE)
from make_language_samples import read_png, write_png  # noqa: E402

SHOT_W, SHOT_H = 216, 384   # rendered; halved on the sheet
COLS = 14
LABEL_H = 22


def story_screens():
    out = []
    for name in os.listdir(os.path.join(ROOT, "content", "Screen")):
        if name.startswith("Screen") and name.endswith(".json"):
            n = int(name[6:-5])
            if 100 <= n < 900:
                out.append(n)
    return sorted(out)


# Digits as seven segments (a b c d e f g), for the screen numbers under the pictures.
SEGMENTS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc", "7": "abc",
            "8": "abcdefg", "9": "abcdfg"}


def draw_number(px, width, x0, y0, text, colour=(240, 236, 220)):
    w, h, t = 8, 14, 2
    for k, ch in enumerate(text):
        ox = x0 + k * (w + 4)
        segs = {"a": (0, 0, w, t), "b": (w - t, 0, t, h // 2), "c": (w - t, h // 2, t, h // 2), "d": (0, h - t, w, t),
                "e": (0, h // 2, t, h // 2), "f": (0, 0, t, h // 2), "g": (0, h // 2 - 1, w, t)}
        for s in SEGMENTS.get(ch, ""):
            sx, sy, sw, sh = segs[s]
            for yy in range(y0 + sy, y0 + sy + sh):
                for xx in range(ox + sx, ox + sx + sw):
                    i = (yy * width + xx) * 3
                    px[i:i + 3] = bytes(colour)


def script_for(screens, folder, tint):
    lines = ["debug on" if tint else "debug off", "start", "tap /CanvasUI/Panel/TitleUIObj/TitleButtonObj/StartButton",
             "wait 2"]
    if tint:
        # The debug menu's switch: every tap area created after it shows white.
        lines += ["tap /CanvasUI/Panel/GameObj/MenuButtonGroupObj/MenuObj/MenuButton", "wait 0.5",
                  "tap /CanvasUI/Panel/BoardCanvas/MenuBoard/GrpDebugButton/DispButtonAreaButton", "wait 0.2",
                  "tap /CanvasUI/Panel/BoardCanvas/MenuBoard/CloseButton", "wait 0.5"]
    for n in screens:
        lines += ["send PanelWall OnScreenButton int %d" % n, "wait 1", "screenshot %s/%d.png" % (folder, n)]
    return "\n".join(lines) + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "dev", "app", "observatory"))
    ap.add_argument("--out", default=os.path.join(ROOT, "docs", "story", "screens.png"))
    ap.add_argument("--tint", action="store_true")
    ap.add_argument("--jobs", type=int, default=6, help="games run at once")
    ap.add_argument("--size", default="%dx%d" % (SHOT_W, SHOT_H), help="picture size (the sheet wants the default)")
    ap.add_argument("--only", default="")
    ap.add_argument("--keep", default="", help="also keep each full-size picture in this folder")
    a = ap.parse_args()
    screens = [int(s) for s in a.only.split(",") if s] or story_screens()
    with tempfile.TemporaryDirectory() as tmp:
        # One fresh game per screen, a few at a time: a story step that one screen starts
        # (a timed change, a moved piece) must not show up in the next one's picture.

        def shoot(n):
            obs = os.path.join(tmp, "%d.obs" % n)
            with open(obs, "w") as f:
                f.write(script_for([n], tmp, a.tint))
            save = tempfile.mkdtemp(dir=tmp)
            run = subprocess.run([a.game, "--headless", "--script", obs, "--save-dir", save, "--screen", a.size,
                                  "--seed", "1"], cwd=ROOT, capture_output=True, text=True)
            if run.returncode != 0:
                raise SystemExit("screen %d: the game failed:\n%s%s" % (n, run.stdout[-2000:], run.stderr[-2000:]))

        with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
            list(pool.map(shoot, screens))
        if a.keep:
            os.makedirs(a.keep, exist_ok=True)
            for n in screens:
                os.replace(os.path.join(tmp, "%d.png" % n), os.path.join(a.keep, "%d.png" % n))
            tmp = a.keep
        tw, th = SHOT_W // 2, SHOT_H // 2
        cw, ch = tw + 6, th + LABEL_H
        rows = (len(screens) + COLS - 1) // COLS
        W, H = COLS * cw, rows * ch
        px = bytearray(b"\x16\x18\x22" * (W * H))
        for k, n in enumerate(screens):
            w, h, img = read_png(os.path.join(tmp, "%d.png" % n))
            ox, oy = (k % COLS) * cw + 3, (k // COLS) * ch
            for y in range(th):
                r0, r1 = img[min(2 * y, h - 1)], img[min(2 * y + 1, h - 1)]
                for x in range(tw):
                    i = (((oy + y) * W) + ox + x) * 3
                    for c in range(3):
                        px[i + c] = (r0[6 * x + c] + r0[6 * x + 3 + c] + r1[6 * x + c] + r1[6 * x + 3 + c]) // 4
            draw_number(px, W, ox + 4, oy + th + 4, str(n))
        write_png(a.out, W, H, [bytes(px[y * W * 3:(y + 1) * W * 3]) for y in range(H)])
    print("%d screens -> %s" % (len(screens), os.path.relpath(a.out, ROOT)))


if __name__ == "__main__":
    main()
