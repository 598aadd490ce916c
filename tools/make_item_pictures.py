#!/usr/bin/env python3
"""Draws the item pictures and the item bar / zoom board pictures as flat icons.

Everything is drawn here from simple shapes and written as PNG with the standard
library only (zlib + struct), so the pictures need nothing from outside:

    python3 tools/make_item_pictures.py            # writes into content/
    python3 tools/make_item_pictures.py --out DIR  # writes into DIR/Items, DIR/Board

Item pictures are content/Items/item<N>.png, N = item number 0..18.
"""

import argparse
import math
import os
import re
import struct
import zlib

SS = 3  # supersampling per axis: shapes are filled at 3x and averaged down


# ---------------------------------------------------------------------------
# Canvas: RGBA, shapes filled with the even-odd rule on a supersampled grid.

class Canvas:
    def __init__(self, w, h, unit=1.0):
        """A w x h picture; drawing coordinates are multiplied by `unit`, so a drawing
        made for one size can be rendered larger (sharper when shown large)."""
        self.w, self.h = w, h
        self.unit = unit
        self.W, self.H = w * SS, h * SS
        self.px = bytearray(self.W * self.H * 4)

    def fill(self, contours, color, erase=False):
        """Fills one or more closed contours (lists of (x, y) in picture pixels,
        y downwards) with the even-odd rule; color is (r, g, b) or (r, g, b, a).
        With erase the covered pixels become fully transparent instead."""
        if isinstance(contours[0][0], (int, float)):
            contours = [contours]
        r, g, b = color[0], color[1], color[2]
        a = color[3] if len(color) > 3 else 255
        k = SS * self.unit
        edges = []
        for pts in contours:
            n = len(pts)
            for i in range(n):
                x0, y0 = pts[i]
                x1, y1 = pts[(i + 1) % n]
                if y0 == y1:
                    continue
                edges.append((x0 * k, y0 * k, x1 * k, y1 * k))
        if not edges:
            return
        ymin = max(0, int(min(min(e[1], e[3]) for e in edges)))
        ymax = min(self.H - 1, int(max(max(e[1], e[3]) for e in edges)) + 1)
        solid = bytes(4) if erase else bytes((r, g, b, 255))
        W = self.W
        for y in range(ymin, ymax + 1):
            yc = y + 0.5
            xs = []
            for x0, y0, x1, y1 in edges:
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            if len(xs) < 2:
                continue
            xs.sort()
            row = y * W * 4
            for i in range(0, len(xs) - 1, 2):
                xa = max(0, int(math.ceil(xs[i] - 0.5)))
                xb = min(W, int(math.ceil(xs[i + 1] - 0.5)))
                if xb <= xa:
                    continue
                if a >= 255 or erase:
                    self.px[row + xa * 4:row + xb * 4] = solid * (xb - xa)
                else:
                    self._blend_span(row, xa, xb, r, g, b, a)

    def _blend_span(self, row, xa, xb, r, g, b, a):
        p = self.px
        for x in range(xa, xb):
            i = row + x * 4
            da = p[i + 3]
            oa = a + da * (255 - a) // 255
            if oa == 0:
                continue
            for c, v in ((0, r), (1, g), (2, b)):
                p[i + c] = (v * a + p[i + c] * da * (255 - a) // 255) // oa
            p[i + 3] = oa

    # --- shapes ----------------------------------------------------------------

    def poly(self, pts, color):
        self.fill([pts], color)

    def erase(self, pts):
        self.fill([pts], (0, 0, 0), erase=True)

    def circle(self, cx, cy, r, color):
        self.fill([ellipse_pts(cx, cy, r, r)], color)

    def ellipse(self, cx, cy, rx, ry, color, rot=0.0):
        self.fill([ellipse_pts(cx, cy, rx, ry, rot)], color)

    def ring(self, cx, cy, r_out, r_in, color):
        self.fill([ellipse_pts(cx, cy, r_out, r_out), ellipse_pts(cx, cy, r_in, r_in)], color)

    def rect(self, x, y, w, h, color):
        self.fill([[(x, y), (x + w, y), (x + w, y + h), (x, y + h)]], color)

    def rrect(self, x, y, w, h, rad, color):
        self.fill([rrect_pts(x, y, w, h, rad)], color)

    def rrect_outline(self, x, y, w, h, rad, width, color):
        self.fill([rrect_pts(x, y, w, h, rad),
                   rrect_pts(x + width, y + width, w - 2 * width, h - 2 * width, max(0.0, rad - width))], color)

    def line(self, x0, y0, x1, y1, width, color, round_caps=True):
        dx, dy = x1 - x0, y1 - y0
        d = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / d * width / 2, dx / d * width / 2
        self.fill([[(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]], color)
        if round_caps:
            self.circle(x0, y0, width / 2, color)
            self.circle(x1, y1, width / 2, color)

    def polyline(self, pts, width, color, closed=False):
        seq = list(pts) + ([pts[0]] if closed else [])
        for (x0, y0), (x1, y1) in zip(seq, seq[1:]):
            self.line(x0, y0, x1, y1, width, color)

    def outlined(self, pts, fill, outline, width):
        """A polygon with a stroke of `width` around it (stroke under the fill's edge)."""
        self.polyline(pts, width * 2, outline, closed=True)
        self.poly(pts, fill)

    def star(self, cx, cy, r_out, r_in, color, points=5, rot=-90.0):
        self.fill([star_pts(cx, cy, r_out, r_in, points, rot)], color)

    # --- output ------------------------------------------------------------------

    def downsample(self):
        """Averages each SS x SS block (alpha-weighted) into one RGBA pixel."""
        out = bytearray(self.w * self.h * 4)
        p = self.px
        W4 = self.W * 4
        n = SS * SS
        for y in range(self.h):
            rows = [(y * SS + k) * W4 for k in range(SS)]
            o = y * self.w * 4
            for x in range(self.w):
                sa = sr = sg = sb = 0
                bx = x * SS * 4
                for row in rows:
                    i = row + bx
                    for _ in range(SS):
                        a = p[i + 3]
                        if a:
                            sa += a
                            sr += p[i] * a
                            sg += p[i + 1] * a
                            sb += p[i + 2] * a
                        i += 4
                if sa:
                    out[o] = sr // sa
                    out[o + 1] = sg // sa
                    out[o + 2] = sb // sa
                    out[o + 3] = sa // n
                o += 4
        return out

    def save(self, path):
        write_png(path, self.w, self.h, self.downsample())


def ellipse_pts(cx, cy, rx, ry, rot=0.0, n=None):
    n = n or max(24, int(max(rx, ry) * 1.2))
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * c - y * s, cy + x * s + y * c))
    return pts


def rrect_pts(x, y, w, h, rad):
    rad = max(0.0, min(rad, w / 2, h / 2))
    if rad == 0:
        return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    pts = []
    for cx, cy, a0 in ((x + w - rad, y + rad, -90), (x + w - rad, y + h - rad, 0),
                       (x + rad, y + h - rad, 90), (x + rad, y + rad, 180)):
        for k in range(9):
            t = math.radians(a0 + 90 * k / 8)
            pts.append((cx + rad * math.cos(t), cy + rad * math.sin(t)))
    return pts


def star_pts(cx, cy, r_out, r_in, points=5, rot=-90.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        t = math.radians(rot + 180.0 * i / points)
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def regular_pts(cx, cy, r, sides, rot=-90.0):
    return [(cx + r * math.cos(math.radians(rot + 360.0 * i / sides)),
             cy + r * math.sin(math.radians(rot + 360.0 * i / sides))) for i in range(sides)]


def rotate_pts(pts, cx, cy, deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]


def write_png(path, w, h, rgba):
    raw = bytearray()
    stride = w * 4
    for y in range(h):
        raw.append(0)  # filter: none
        raw += rgba[y * stride:(y + 1) * stride]

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


# ---------------------------------------------------------------------------
# Colours

INK = (44, 40, 52)
GOLD = (232, 184, 64)
GOLD_D = (176, 128, 36)
GOLD_L = (252, 224, 128)
SILVER = (196, 204, 214)
SILVER_D = (120, 128, 142)
NAVY = (34, 48, 96)
NAVY_L = (62, 84, 150)
STAR = (255, 226, 120)
WHITE = (250, 250, 246)
def theme_color():
    """The theme colour as the game defines it (game/core/Const.h, ThemeColor::COLOR)."""
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "game", "core", "Const.h"), encoding="utf-8") as f:
        text = f.read()
    m = re.search(r"ThemeColor\s*\{.*?COLOR\{(\d+),\s*(\d+),\s*(\d+)", text, re.S)
    return tuple(int(v) for v in m.groups())


THEME = theme_color()

S = 256  # item picture size


# ---------------------------------------------------------------------------
# Item pictures. Each draws into a 256 x 256 canvas.

def key_shape(c, bow_cx, bow_cy, bow_r, shaft_end_x, fill, dark, light, bow="ring"):
    """A horizontal key: bow on the left, shaft to the right, bit hanging down."""
    sh = bow_r * 0.34  # half thickness of the shaft
    # Outline first (a dark stroke around every part), then the fill.
    for col, grow in ((dark, 6), (fill, 0)):
        if bow == "ring":
            c.ring(bow_cx, bow_cy, bow_r + grow, max(1, bow_r * 0.48 - grow), col)
        else:
            c.star(bow_cx, bow_cy, bow_r * 1.25 + grow, bow_r * 0.62 + grow, col)
        c.rect(bow_cx + bow_r * 0.7 - grow, bow_cy - sh - grow, shaft_end_x - bow_cx - bow_r * 0.7 + 2 * grow,
               2 * sh + 2 * grow, col)
        # bit: two teeth under the shaft end
        bx = shaft_end_x - bow_r * 0.95
        c.rect(bx - grow, bow_cy + sh - 1, bow_r * 0.38 + 2 * grow, bow_r * 0.75 + grow, col)
        c.rect(bx + bow_r * 0.55 - grow, bow_cy + sh - 1, bow_r * 0.4 + 2 * grow, bow_r * 1.05 + grow, col)
        # collar ring on the shaft
        c.rect(bow_cx + bow_r * 1.05 - grow, bow_cy - sh * 1.6 - grow, bow_r * 0.28 + 2 * grow,
               sh * 3.2 + 2 * grow, col)
    if bow == "star":
        c.star(bow_cx, bow_cy, bow_r * 0.5, bow_r * 0.25, dark)
    # highlight along the shaft
    c.rect(bow_cx + bow_r * 1.45, bow_cy - sh * 0.55, shaft_end_x - bow_cx - bow_r * 1.7, sh * 0.3, light)


def item0_last_key():
    # Drawn at twice the size: the zoom board shows a close-up of its bow.
    c = Canvas(2 * S, 2 * S, unit=2.0)
    # A large antique key. The bow carries an engraving of a crescent and three
    # stars, which the zoom board's close-up shows.
    key_shape(c, 80, 140, 54, 226, GOLD, GOLD_D, GOLD_L)
    # ornament around the bow
    for k in range(8):
        t = math.radians(k * 45 + 22.5)
        c.circle(80 + 58 * math.cos(t), 140 + 58 * math.sin(t), 6, GOLD_D)
    # engraving inside the ring's opening: crescent moon and three little stars
    c.circle(80, 140, 24, NAVY)
    c.circle(74, 137, 13, STAR)
    c.circle(79, 133, 11, NAVY)
    c.star(89, 131, 5, 2.2, STAR)
    c.star(92, 146, 4, 1.8, STAR)
    c.star(80, 152, 3.5, 1.5, STAR)
    return c


SEIZA = {
    # constellation block patterns: stars (x, y in 0..1) and the lines between them
    1: ([(0.28, 0.18), (0.30, 0.40), (0.26, 0.62), (0.30, 0.84), (0.66, 0.16), (0.70, 0.40), (0.68, 0.62),
         (0.74, 0.84)],
        [(0, 1), (1, 2), (2, 3), (4, 5), (5, 6), (6, 7), (0, 4), (1, 5)], (86, 150, 220)),       # twins
    2: ([(0.22, 0.70), (0.42, 0.62), (0.62, 0.68), (0.80, 0.52), (0.70, 0.30), (0.52, 0.22), (0.42, 0.36),
         (0.80, 0.80)],
        [(0, 1), (1, 2), (2, 3), (3, 4), (4, 5), (5, 6), (6, 1), (2, 7)], (226, 140, 64)),       # lion
    3: ([(0.16, 0.30), (0.28, 0.22), (0.32, 0.36), (0.42, 0.52), (0.54, 0.72), (0.70, 0.60), (0.82, 0.46),
         (0.84, 0.30), (0.74, 0.36)],
        [(0, 1), (1, 2), (2, 0), (2, 3), (3, 4), (4, 5), (5, 6), (6, 7), (7, 8), (8, 6)], (96, 196, 180)),  # fishes
    4: ([(0.20, 0.22), (0.30, 0.30), (0.40, 0.40), (0.48, 0.54), (0.50, 0.70), (0.62, 0.80), (0.76, 0.76),
         (0.82, 0.62), (0.74, 0.54)],
        [(0, 1), (1, 2), (2, 3), (3, 4), (4, 5), (5, 6), (6, 7), (7, 8)], (210, 80, 90)),         # scorpion
    5: ([(0.18, 0.30), (0.36, 0.40), (0.54, 0.56), (0.70, 0.72), (0.84, 0.62), (0.80, 0.36), (0.56, 0.26)],
        [(0, 1), (1, 2), (2, 3), (3, 4), (4, 5), (5, 6), (6, 0)], (150, 110, 200)),               # goat
}


def draw_seiza_block(c, n, ox=0.0, oy=0.0, size=S):
    """Constellation block n drawn into c with its top-left corner at (ox, oy), size wide."""
    k = size / S

    def P(x, y):
        return ox + x * k, oy + y * k

    stars, lines, rim = SEIZA[n]
    c.rrect(*P(20, 20), 216 * k, 216 * k, 28 * k, INK)
    c.rrect(*P(26, 26), 204 * k, 204 * k, 24 * k, rim)
    c.rrect(*P(40, 40), 176 * k, 176 * k, 16 * k, NAVY)
    # a bevel highlight on the top edge
    c.rrect(*P(34, 30), 188 * k, 8 * k, 4 * k, tuple(min(255, v + 60) for v in rim))
    pts = [P(40 + x * 176, 40 + y * 176) for x, y in stars]
    for i, j in lines:
        c.line(pts[i][0], pts[i][1], pts[j][0], pts[j][1], 3.5 * k, NAVY_L)
    for m, (x, y) in enumerate(pts):
        c.star(x, y, (11 if m % 3 == 0 else 8) * k, (4.5 if m % 3 == 0 else 3.5) * k, STAR)


def seiza_block(n):
    c = Canvas(S, S)
    draw_seiza_block(c, n)
    return c


def item6_key_seiza_case():
    c = Canvas(S, S)
    key_shape(c, 82, 118, 40, 210, SILVER, SILVER_D, WHITE)
    # a small blue tag on a ring, with a star on it
    c.line(60, 150, 56, 176, 5, SILVER_D)
    c.rrect(30, 172, 54, 62, 10, INK)
    c.rrect(35, 177, 44, 52, 8, NAVY_L)
    c.star(57, 203, 15, 6.5, STAR)
    return c


def item7_book():
    c = Canvas(S, S)
    # closed book, slightly turned: cover, page block, spine
    c.poly([(58, 40), (206, 28), (214, 206), (66, 224)], INK)
    c.poly([(70, 50), (200, 40), (206, 196), (76, 212)], (248, 240, 220))  # page edge
    c.poly([(52, 34), (192, 24), (198, 200), (58, 214)], INK)
    c.poly([(58, 40), (186, 31), (191, 194), (63, 207)], (136, 62, 48))   # cover
    c.poly([(58, 40), (78, 38.6), (83, 205.3), (63, 207)], (104, 44, 36))  # spine
    c.star(136, 112, 34, 14, GOLD)
    c.ring(136, 112, 46, 42, GOLD)
    c.rect(100, 172, 70, 5, GOLD)
    return c


def item8_supana():
    c = Canvas(S, S)
    # an open-ended spanner lying diagonally: ring end lower left, jaw upper right
    hx, hy, hr = 186, 70, 40
    ux, uy = math.cos(math.radians(-45)), math.sin(math.radians(-45))

    def slot(half_width, length):
        px, py = -uy * half_width, ux * half_width
        x0, y0 = hx - ux * 4, hy - uy * 4
        x1, y1 = hx + ux * length, hy + uy * length
        return [(x0 + px, y0 + py), (x1 + px, y1 + py), (x1 - px, y1 - py), (x0 - px, y0 - py)]

    for col, grow in ((INK, 6), (SILVER, 0)):
        c.line(72, 184, 170, 86, 30 + 2 * grow, col)
        c.circle(hx, hy, hr + grow, col)
        c.circle(62, 194, 32 + grow, col)
    c.poly(slot(20, hr + 2), INK)
    c.erase(slot(14, hr + 20))
    c.circle(hx - ux * 4, hy - uy * 4, 14, INK)
    c.circle(hx - ux * 4, hy - uy * 4, 8, SILVER)
    c.erase(slot(8, hr + 20))
    c.circle(62, 194, 16, INK)
    c.erase(ellipse_pts(62, 194, 11, 11))
    c.line(88, 166, 156, 98, 5, WHITE)
    return c


# The rocket table's dials, left to right: each planet's colour (as on the dial's cap)
# and where the dial must point, in degrees clockwise from the far edge as the player
# looks down at the table.
PLATE_DIALS = [((200, 150, 100), 90), ((70, 100, 220), -45), ((40, 120, 200), 135), ((230, 200, 120), -90)]


def item9_wakusei_plate():
    """The planet plate: the rocket table's four dials drawn as the player sees them, each
    with its planet cap and its pointer where the dial must stand."""
    c = Canvas(S, S)
    c.rrect(10, 62, 236, 132, 16, INK)
    c.rrect(16, 68, 224, 120, 12, (176, 166, 150))
    c.rrect(24, 76, 208, 104, 8, (128, 118, 104))
    for x, y in ((24, 76), (232, 76), (24, 180), (232, 180)):
        c.circle(x, y, 5, SILVER_D)
    for i, (colour, angle) in enumerate(PLATE_DIALS):
        cx, cy = 50 + 52 * i, 128
        c.circle(cx, cy, 23, INK)
        c.circle(cx, cy, 21, (236, 214, 170))
        for t in range(12):
            a = math.radians(t * 30)
            c.line(cx + 16 * math.sin(a), cy - 16 * math.cos(a), cx + 19.5 * math.sin(a), cy - 19.5 * math.cos(a),
                   1.6, INK)
        a = math.radians(angle)
        tip = (cx + 17 * math.sin(a), cy - 17 * math.cos(a))
        c.line(cx, cy, tip[0], tip[1], 3.2, (200, 40, 36))
        px, py = math.cos(a), math.sin(a)
        c.poly([(tip[0] + 3 * math.sin(a), tip[1] - 3 * math.cos(a)), (tip[0] - 5 * px, tip[1] - 5 * py),
                (tip[0] + 5 * px, tip[1] + 5 * py)], (200, 40, 36))
        c.circle(cx, cy, 7, colour)
    c.star(128, 92, 6, 2.5, STAR)
    c.star(128, 166, 6, 2.5, STAR)
    return c


def item10_key_star():
    c = Canvas(S, S)
    key_shape(c, 76, 128, 46, 226, GOLD, GOLD_D, GOLD_L, bow="star")
    return c


def item11_usb():
    c = Canvas(S, S)
    body = rotate_pts([(60, 96), (180, 96), (180, 160), (60, 160)], 128, 128, -30)
    plug = rotate_pts([(176, 106), (226, 106), (226, 150), (176, 150)], 128, 128, -30)
    c.outlined(plug, SILVER, INK, 4)
    for hx in (192, 208):
        c.poly(rotate_pts([(hx, 116), (hx + 9, 116), (hx + 9, 124), (hx, 124)], 128, 128, -30), INK)
    c.outlined(body, (44, 120, 200), INK, 4)
    c.poly(rotate_pts([(70, 104), (170, 104), (170, 114), (70, 114)], 128, 128, -30), (110, 170, 236))
    c.poly(rotate_pts([(76, 124), (130, 124), (130, 146), (76, 146)], 128, 128, -30), WHITE)
    # a strap hole
    c.circle(*rotate_pts([(72, 128)], 128, 128, -30)[0], 7, INK)
    return c


def item12_shironeko():
    c = Canvas(S, S)
    grey = (150, 150, 160)

    def cat(col, grow):
        c.ellipse(128, 168, 58 + grow, 62 + grow, col)           # body
        c.circle(128, 92, 44 + grow, col)                         # head
        c.poly([(92 - grow, 72), (98, 28 - grow * 1.5), (124 + grow, 58)], col)   # ears
        c.poly([(164 + grow, 72), (158, 28 - grow * 1.5), (132 - grow, 58)], col)
        c.line(176, 206, 214, 160, 16 + 2 * grow, col)           # tail
        c.line(214, 160, 206, 126, 16 + 2 * grow, col)
        c.ellipse(128, 226, 66 + grow, 12 + grow, col)            # base
    cat(grey, 5)
    cat(WHITE, 0)
    c.poly([(100, 66), (103, 42), (118, 60)], (240, 170, 180))
    c.poly([(156, 66), (153, 42), (138, 60)], (240, 170, 180))
    c.ellipse(112, 92, 5, 8, INK)
    c.ellipse(144, 92, 5, 8, INK)
    c.poly([(122, 106), (134, 106), (128, 113)], (236, 130, 150))
    for side in (-1, 1):
        for dy in (-3, 4):
            c.line(128 + side * 16, 112 + dy * 0.3, 128 + side * 40, 106 + dy * 2, 2, grey, round_caps=False)
    return c


def diamond_pts(cx, cy, w, h):
    top = cy - h * 0.38
    girdle = cy - h * 0.12
    return [(cx - w * 0.32, top), (cx + w * 0.32, top), (cx + w * 0.5, girdle), (cx, cy + h * 0.5),
            (cx - w * 0.5, girdle)]


def item13_dia_okimono():
    c = Canvas(S, S)
    # a diamond ornament on a stand, with a red triangle button set in its face
    c.rrect(64, 200, 128, 28, 8, INK)
    c.rrect(70, 204, 116, 20, 6, GOLD_D)
    c.rect(116, 186, 24, 18, INK)
    d = diamond_pts(128, 114, 180, 168)
    c.outlined(d, (170, 226, 240), INK, 5)
    c.poly([(d[0][0], d[0][1]), (d[1][0], d[1][1]), (128 + 30, 114 - 168 * 0.12), (128 - 30, 114 - 168 * 0.12)],
           (214, 246, 252))
    c.poly([(128 - 30, 114 - 168 * 0.12), (128 + 30, 114 - 168 * 0.12), (128, 114 + 84)], (130, 200, 226))
    c.line(d[4][0], d[4][1], d[2][0], d[2][1], 3, (100, 170, 200))
    tri = regular_pts(128, 122, 26, 3)
    c.outlined(tri, (220, 60, 60), INK, 3)
    return c


def triangle_button(c, cx, cy, r):
    tri = regular_pts(cx, cy, r, 3)
    c.outlined(tri, (214, 56, 56), INK, 5)
    c.poly(regular_pts(cx, cy - r * 0.12, r * 0.55, 3), (246, 120, 110))


def item14_sankaku_button():
    c = Canvas(S, S)
    triangle_button(c, 84, 140, 62)
    triangle_button(c, 172, 122, 62)
    return c


def item18_sankaku_button_1ko():
    c = Canvas(S, S)
    triangle_button(c, 128, 136, 84)
    return c


def jewel(c, pts, base, light, dark):
    c.outlined(pts, base, INK, 5)
    cx = sum(p[0] for p in pts) / len(pts)
    cy = sum(p[1] for p in pts) / len(pts)
    inner = [(cx + (x - cx) * 0.55, cy + (y - cy) * 0.55) for x, y in pts]
    for (x0, y0), (x1, y1), (i0, j0), (i1, j1) in zip(pts, pts[1:] + pts[:1], inner, inner[1:] + inner[:1]):
        shade = light if (y0 + y1) / 2 < cy else dark
        c.poly([(x0, y0), (x1, y1), (i1, j1), (i0, j0)], shade)
    c.poly(inner, base)
    c.star(cx - (cx - inner[0][0]) * 0.2 - 14, cy - 16, 10, 3, WHITE)


def item15_jewel_maru():
    c = Canvas(S, S)
    jewel(c, ellipse_pts(128, 128, 92, 92, n=16), (220, 40, 64), (250, 120, 140), (150, 20, 40))
    return c


def item16_jewel_rokkaku():
    c = Canvas(S, S)
    jewel(c, regular_pts(128, 128, 96, 6, rot=0), (40, 180, 96), (120, 226, 160), (20, 110, 60))
    return c


def item17_jewel_shikaku():
    c = Canvas(S, S)
    jewel(c, [(40, 40), (216, 40), (216, 216), (40, 216)], (48, 92, 216), (120, 160, 246), (24, 50, 140))
    return c


ITEMS = {
    0: item0_last_key,
    1: lambda: seiza_block(1),
    2: lambda: seiza_block(2),
    3: lambda: seiza_block(3),
    4: lambda: seiza_block(4),
    5: lambda: seiza_block(5),
    6: item6_key_seiza_case,
    7: item7_book,
    8: item8_supana,
    9: item9_wakusei_plate,
    10: item10_key_star,
    11: item11_usb,
    12: item12_shironeko,
    13: item13_dia_okimono,
    14: item14_sankaku_button,
    15: item15_jewel_maru,
    16: item16_jewel_rokkaku,
    17: item17_jewel_shikaku,
    18: item18_sankaku_button_1ko,
}


# ---------------------------------------------------------------------------
# Item bar and board pictures

def bar_cell():
    c = Canvas(128, 128)
    c.rrect(4, 4, 120, 120, 16, (210, 214, 226))
    c.rrect(8, 8, 112, 112, 13, (250, 250, 252))
    return c


def bar_frame():
    c = Canvas(128, 128)
    c.rrect_outline(2, 2, 124, 124, 18, 9, THEME)
    return c


def bar_empty():
    c = Canvas(128, 128)
    c.rrect_outline(24, 24, 80, 80, 10, 5, (196, 196, 204))
    return c


def bar_arrow(right):
    c = Canvas(64, 128)
    pts = [(14, 18), (54, 64), (14, 110)] if right else [(50, 18), (10, 64), (50, 110)]
    c.polyline(pts, 22, INK)
    c.polyline(pts, 12, WHITE)
    return c


def board_close():
    c = Canvas(128, 128)
    c.circle(64, 64, 58, INK)
    c.circle(64, 64, 52, (90, 96, 112))
    c.line(42, 42, 86, 86, 12, WHITE)
    c.line(86, 42, 42, 86, 12, WHITE)
    return c


def memo_paper(w, h):
    c = Canvas(w, h)
    k = w / 512.0
    paper = [(28 * k, 40 * k), (w - 20 * k, 26 * k), (w - 34 * k, h - 24 * k), (40 * k, h - 36 * k)]
    c.poly([(x + 8 * k, y + 10 * k) for x, y in paper], (0, 0, 0, 70))
    c.poly(paper, (252, 246, 222))
    c.poly([(w / 2 - 60 * k, 10 * k), (w / 2 + 56 * k, 4 * k), (w / 2 + 60 * k, 52 * k), (w / 2 - 56 * k, 58 * k)],
           (236, 220, 160, 220))
    # a hand sketch of a key, an arrow and a box with a keyhole
    pen = (60, 70, 120)
    c.ring(130 * k, 200 * k, 44 * k, 26 * k, pen)
    c.line(170 * k, 200 * k, 290 * k, 200 * k, 12 * k, pen)
    c.line(262 * k, 206 * k, 262 * k, 240 * k, 10 * k, pen)
    c.line(284 * k, 206 * k, 284 * k, 250 * k, 10 * k, pen)
    c.polyline([(330 * k, 190 * k), (370 * k, 200 * k), (330 * k, 212 * k)], 8 * k, pen)
    c.rrect_outline(390 * k, 160 * k, 90 * k, 90 * k, 8 * k, 7 * k, pen)
    c.circle(435 * k, 205 * k, 9 * k, pen)
    c.star(110 * k, 330 * k, 30 * k, 12 * k, (226, 170, 40))
    # The writing below the star is the memo's text, drawn by the board in the
    # player's language.
    return c


# The star atlas's zodiac band, left to right: the order the case wants its blocks in
# (Gemini, Leo, Scorpio, Capricorn, Pisces).
ATLAS_ROW = (1, 2, 4, 5, 3)


def book_spread():
    c = Canvas(640, 480)
    c.rrect(14, 28, 612, 440, 18, (96, 44, 34))
    c.poly([(40, 44), (316, 60), (316, 440), (40, 426)], (250, 244, 226))
    c.poly([(324, 60), (600, 44), (600, 426), (324, 440)], (250, 244, 226))
    c.rect(314, 56, 12, 388, (200, 190, 170))
    # The zodiac band across both pages: the five blocks' faces in order, each with as
    # many dots under it as its place, joined by a gold ribbon.
    xs = [52, 142, 232, 340, 430]
    c.rect(60, 150, 520, 8, GOLD)
    for place, (x, n) in enumerate(zip(xs, ATLAS_ROW)):
        draw_seiza_block(c, n, x - 6, 96, 92)
        for d in range(place + 1):
            c.circle(x + 40 - place * 7 + d * 14, 206, 5, INK)
    c.poly([(526, 138), (556, 154), (526, 170)], GOLD_D)
    # text lines below, and a planet sketch
    for i in range(5):
        c.rect(80, 250 + i * 30, 200 - (i * 37 % 70), 7, (150, 140, 130))
    for i in range(5):
        c.rect(356, 250 + i * 30, 212 - (i * 29 % 60), 7, (150, 140, 130))
    c.circle(470, 405, 18, (226, 120, 72))
    c.ellipse(470, 405, 34, 7, GOLD, rot=-15)
    return c


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(here, "..", "content"), help="content folder to write into")
    ap.add_argument("--only", type=int, default=None, help="draw only this item number")
    args = ap.parse_args()
    items_dir = os.path.join(args.out, "Items")
    board_dir = os.path.join(args.out, "Board")
    for n, draw in ITEMS.items():
        if args.only is not None and n != args.only:
            continue
        draw().save(os.path.join(items_dir, "item%d.png" % n))
    if args.only is not None:
        return
    bar_cell().save(os.path.join(items_dir, "bar_cell.png"))
    bar_frame().save(os.path.join(items_dir, "bar_frame.png"))
    bar_empty().save(os.path.join(items_dir, "bar_empty.png"))
    bar_arrow(True).save(os.path.join(items_dir, "bar_arrow_right.png"))
    bar_arrow(False).save(os.path.join(items_dir, "bar_arrow_left.png"))
    board_close().save(os.path.join(board_dir, "close_button.png"))
    memo_paper(512, 640).save(os.path.join(board_dir, "memo.png"))
    memo_paper(128, 160).save(os.path.join(board_dir, "memo_small.png"))
    book_spread().save(os.path.join(board_dir, "book.png"))


if __name__ == "__main__":
    main()
