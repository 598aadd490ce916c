#!/usr/bin/env python3
"""Draws the pictures of the interface shell (buttons, icons, boards, the clear
screen and the share picture) into content/. Plain shapes only, written with the
standard library (zlib + struct), so the output is the same on every machine.

Usage: python3 tools/make_ui_pictures.py [content_dir]
"""

import math
import os
import re
import struct
import sys
import zlib

def theme_color():
    """The theme colour as the game defines it (game/core/Const.h, ThemeColor::COLOR)."""
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "game", "core", "Const.h"), encoding="utf-8") as f:
        text = f.read()
    m = re.search(r"ThemeColor\s*\{.*?COLOR\{(\d+),\s*(\d+),\s*(\d+)", text, re.S)
    return tuple(int(v) for v in m.groups())


ACCENT = theme_color()
WHITE = (255, 255, 255)
NIGHT = (14, 20, 48)
GOLD = (247, 201, 72)


def write_png(path, width, height, pixels):
    """pixels: bytearray of width*height*4 RGBA bytes, rows top to bottom."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    raw = bytearray()
    stride = width * 4
    for y in range(height):
        raw.append(0)
        raw += pixels[y * stride:(y + 1) * stride]

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(
        b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


# --- signed distances (negative inside), in pixels --------------------------------

def sd_round_rect(px, py, cx, cy, hw, hh, r):
    qx = abs(px - cx) - (hw - r)
    qy = abs(py - cy) - (hh - r)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    inside = min(max(qx, qy), 0.0)
    return outside + inside - r


def sd_circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def sd_segment(px, py, ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = max(0.0, min(1.0, t))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy)) - r


def coverage(d):
    """Antialiased coverage of a pixel whose centre is at signed distance d."""
    return max(0.0, min(1.0, 0.5 - d))


class Canvas:
    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = bytearray(bytes(fill) * (w * h))

    def blend(self, x, y, rgb, a):
        if a <= 0:
            return
        i = (y * self.w + x) * 4
        p = self.px
        da = p[i + 3] / 255.0
        out_a = a + da * (1 - a)
        for k in range(3):
            c = (rgb[k] * a + p[i + k] * da * (1 - a)) / out_a if out_a > 0 else 0
            p[i + k] = int(round(c))
        p[i + 3] = int(round(out_a * 255))

    def shape(self, sdf, rgb, alpha=1.0, box=None):
        x0, y0, x1, y1 = box if box else (0, 0, self.w, self.h)
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.w, int(math.ceil(x1))), min(self.h, int(math.ceil(y1)))
        for y in range(y0, y1):
            for x in range(x0, x1):
                c = coverage(sdf(x + 0.5, y + 0.5))
                if c > 0:
                    self.blend(x, y, rgb, c * alpha)

    def save(self, path):
        write_png(path, self.w, self.h, self.px)


def round_rect(c, cx, cy, hw, hh, r, rgb, alpha=1.0):
    c.shape(lambda x, y: sd_round_rect(x, y, cx, cy, hw, hh, r), rgb, alpha,
            (cx - hw - 1, cy - hh - 1, cx + hw + 1, cy + hh + 1))


def circle(c, cx, cy, r, rgb, alpha=1.0):
    c.shape(lambda x, y: sd_circle(x, y, cx, cy, r), rgb, alpha, (cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1))


def ring(c, cx, cy, r, width, rgb, alpha=1.0):
    c.shape(lambda x, y: abs(sd_circle(x, y, cx, cy, r)) - width / 2, rgb, alpha,
            (cx - r - width, cy - r - width, cx + r + width, cy + r + width))


def line(c, ax, ay, bx, by, width, rgb, alpha=1.0):
    r = width / 2
    c.shape(lambda x, y: sd_segment(x, y, ax, ay, bx, by, r), rgb, alpha,
            (min(ax, bx) - r - 1, min(ay, by) - r - 1, max(ax, bx) + r + 1, max(ay, by) + r + 1))


def star(c, cx, cy, r_out, r_in, rgb, alpha=1.0, points=5):
    # A filled star as the union of triangles from its centre.
    verts = []
    for i in range(points * 2):
        ang = -math.pi / 2 + i * math.pi / points
        r = r_out if i % 2 == 0 else r_in
        verts.append((cx + r * math.cos(ang), cy + r * math.sin(ang)))

    def inside(x, y):
        n = len(verts)
        hit = False
        j = n - 1
        for i in range(n):
            xi, yi = verts[i]
            xj, yj = verts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit

    x0, y0 = int(cx - r_out) - 1, int(cy - r_out) - 1
    for y in range(max(0, y0), min(c.h, int(cy + r_out) + 2)):
        for x in range(max(0, x0), min(c.w, int(cx + r_out) + 2)):
            # 2x2 supersampling is enough for the small stars.
            n = sum(inside(x + dx, y + dy) for dx in (0.25, 0.75) for dy in (0.25, 0.75))
            if n:
                c.blend(x, y, rgb, alpha * n / 4)


def dome(c, cx, base_y, w, rgb):
    """An observatory: a dome on a block, with the telescope slit."""
    hw = w / 2
    round_rect(c, cx, base_y - w * 0.18, hw, w * 0.18, 6, rgb)
    c.shape(lambda x, y: max(sd_circle(x, y, cx, base_y - w * 0.36, hw * 0.92), y - (base_y - w * 0.36)), rgb, 1.0,
            (cx - hw, base_y - w * 0.36 - hw, cx + hw, base_y - w * 0.36 + 1))
    line(c, cx - hw * 0.05, base_y - w * 0.40, cx + hw * 0.55, base_y - w * 0.95, w * 0.07, NIGHT)


# --- the pictures ----------------------------------------------------------------

def button_main():
    c = Canvas(480, 112)
    round_rect(c, 240, 56, 238, 54, 50, ACCENT)
    round_rect(c, 240, 56, 230, 46, 44, WHITE)
    return c


def button_small():
    c = Canvas(112, 112)
    circle(c, 56, 56, 54, ACCENT)
    circle(c, 56, 56, 48, WHITE)
    return c


def button_pill():
    # The title's row of small buttons: wide enough for a one-word label in every language.
    c = Canvas(160, 112)
    round_rect(c, 80, 56, 78, 54, 54, ACCENT)
    round_rect(c, 80, 56, 72, 48, 48, WHITE)
    return c


def board_frame():
    c = Canvas(640, 880)
    round_rect(c, 320, 440, 318, 438, 36, ACCENT)
    round_rect(c, 320, 440, 310, 430, 30, WHITE)
    return c


def close_button():
    c = Canvas(96, 96)
    circle(c, 48, 48, 46, ACCENT)
    line(c, 30, 30, 66, 66, 9, WHITE)
    line(c, 66, 30, 30, 66, 9, WHITE)
    return c


def menu_icon():
    c = Canvas(112, 112)
    circle(c, 56, 56, 54, WHITE, 0.9)
    for y in (36, 56, 76):
        line(c, 32, y, 80, y, 9, ACCENT)
    return c


def hint_icon():
    c = Canvas(112, 112)
    circle(c, 56, 56, 54, WHITE, 0.9)
    circle(c, 56, 48, 22, GOLD)
    round_rect(c, 56, 78, 11, 9, 3, ACCENT)
    return c


def camera_icon():
    c = Canvas(112, 112)
    circle(c, 56, 56, 54, WHITE, 0.9)
    round_rect(c, 56, 60, 34, 24, 6, ACCENT)
    round_rect(c, 56, 34, 12, 6, 2, ACCENT)
    circle(c, 56, 60, 14, WHITE)
    circle(c, 56, 60, 9, ACCENT)
    return c


def lock(open_):
    c = Canvas(96, 120)
    shackle_y = 38 if not open_ else 26
    c.shape(lambda x, y: max(abs(sd_circle(x, y, 48, shackle_y, 24)) - 5, y - shackle_y - (22 if not open_ else 10)),
            (90, 90, 100), 1.0)
    if open_:
        line(c, 24, shackle_y, 24, 60, 10, (90, 90, 100))
    round_rect(c, 48, 84, 38, 30, 8, GOLD if not open_ else (140, 210, 120))
    circle(c, 48, 80, 7, NIGHT)
    line(c, 48, 82, 48, 96, 6, NIGHT)
    return c


def title_logo():
    c = Canvas(520, 300)
    round_rect(c, 260, 150, 258, 148, 40, NIGHT, 0.85)
    for (x, y, r) in ((60, 60, 10), (120, 40, 6), (430, 55, 9), (470, 110, 5), (380, 30, 5), (90, 120, 5)):
        star(c, x, y, r, r * 0.45, GOLD)
    dome(c, 260, 270, 240, (220, 226, 240))
    return c


def congrats():
    c = Canvas(640, 640)
    circle(c, 320, 320, 300, NIGHT)
    for i in range(12):
        ang = i * math.pi / 6
        line(c, 320 + 120 * math.cos(ang), 320 + 120 * math.sin(ang), 320 + 270 * math.cos(ang),
             320 + 270 * math.sin(ang), 14, GOLD, 0.8)
    star(c, 320, 320, 150, 62, GOLD)
    ring(c, 320, 320, 296, 8, ACCENT)
    return c


def congrats_train():
    c = Canvas(500, 160)
    body = (220, 226, 240)
    round_rect(c, 250, 84, 230, 46, 22, body)
    round_rect(c, 250, 60, 200, 12, 6, ACCENT)
    for x in range(80, 440, 70):
        round_rect(c, x, 84, 22, 16, 4, NIGHT)
    for x in (90, 170, 330, 410):
        circle(c, x, 134, 16, (90, 90, 100))
    line(c, 10, 150, 490, 150, 4, (90, 90, 100))
    return c


def share_icon(rgb):
    c = Canvas(112, 112)
    circle(c, 56, 56, 54, rgb)
    for (x, y) in ((36, 56), (76, 34), (76, 78)):
        circle(c, x, y, 11, WHITE)
    line(c, 36, 56, 76, 34, 6, WHITE)
    line(c, 36, 56, 76, 78, 6, WHITE)
    return c


def share_image():
    w, h = 1200, 630
    c = Canvas(w, h)
    # Night sky: a vertical gradient.
    for y in range(h):
        t = y / (h - 1)
        rgb = (int(NIGHT[0] + 30 * t), int(NIGHT[1] + 40 * t), int(NIGHT[2] + 70 * t))
        row = bytes((rgb[0], rgb[1], rgb[2], 255)) * w
        c.px[y * w * 4:(y + 1) * w * 4] = row
    # Stars on a fixed pattern (a small linear congruential sequence, no randomness).
    s = 12345
    for _ in range(90):
        s = (s * 1103515245 + 12345) & 0x7FFFFFFF
        x = s % w
        s = (s * 1103515245 + 12345) & 0x7FFFFFFF
        y = s % (h * 2 // 3)
        s = (s * 1103515245 + 12345) & 0x7FFFFFFF
        r = 1.2 + (s % 30) / 10.0
        circle(c, x, y, r, WHITE, 0.85)
    for (x, y, r) in ((180, 120, 26), (980, 90, 30), (1080, 260, 18), (300, 260, 16)):
        star(c, x, y, r, r * 0.45, GOLD)
    # The hill and the observatory on it.
    c.shape(lambda x, y: sd_circle(x, y, 600, 1700, 1180), (24, 30, 40), 1.0, (0, 480, w, h))
    dome(c, 600, 540, 300, (220, 226, 240))
    round_rect(c, 600, 590, 260, 26, 12, ACCENT, 0.9)
    return c


def tap_mark(lit):
    """The "tap here" ring of hint and answer pages; the lit look adds a filled centre."""
    c = Canvas(120, 120)
    ring(c, 60, 60, 48, 8, GOLD if lit else WHITE, 1.0 if lit else 0.7)
    if lit:
        circle(c, 60, 60, 26, GOLD, 0.8)
    return c


def hand():
    """A pointing finger seen from the front, fingertip up, for answers that show a tap."""
    c = Canvas(120, 200)
    round_rect(c, 60, 150, 44, 44, 18, WHITE)
    round_rect(c, 60, 62, 15, 56, 15, WHITE)
    for x in (30, 52, 74, 96):
        line(c, x - 8, 118, x - 8, 130, 3, (150, 156, 176), 0.8)
    round_rect(c, 60, 22, 8, 9, 4, (214, 218, 232))
    return c


PICTURES = {
    "UI/Common/ButtonMain": button_main,
    "UI/Common/ButtonSmall": button_small,
    "UI/Common/ButtonPill": button_pill,
    "UI/Common/BoardFrame": board_frame,
    "UI/Common/CloseButton": close_button,
    "UI/Play/MenuIcon": menu_icon,
    "UI/Play/HintIcon": hint_icon,
    "UI/Play/CameraIcon": camera_icon,
    "UI/Play/LockClosed": lambda: lock(False),
    "UI/Play/LockOpen": lambda: lock(True),
    "UI/Title/TitleLogo": title_logo,
    "UI/Clear/Congrats": congrats,
    "UI/Clear/CongratsTrain": congrats_train,
    "UI/Clear/ShareApple": lambda: share_icon((40, 40, 44)),
    "UI/Clear/ShareGoogle": lambda: share_icon((52, 168, 83)),
    "Share/shareImage": share_image,
    "UI/Hint/TapMark": lambda: tap_mark(True),
    "UI/Hint/TapMarkOff": lambda: tap_mark(False),
    "UI/Hint/Hand": hand,
}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content")
    for path, make in PICTURES.items():
        make().save(os.path.join(root, path + ".png"))
        print("wrote", path)


if __name__ == "__main__":
    main()
