# Procedural pictures for the models, made with numpy: no picture comes from elsewhere.
# Each returns an H x W x 3 float array in 0..1, rows top to bottom, and tiles seamlessly.

import numpy as np

_rng = np.random.default_rng(7)


def _noise(size, cells, seed):
    """Smooth tiling value noise: random lattice of `cells` per side, cosine-interpolated."""
    rng = np.random.default_rng(seed)
    g = rng.random((cells, cells))
    t = np.linspace(0, cells, size, endpoint=False)
    i0 = np.floor(t).astype(int)
    f = t - i0
    f = (1 - np.cos(f * np.pi)) / 2
    i1 = (i0 + 1) % cells
    a = g[np.ix_(i0, i0)]
    b = g[np.ix_(i0, i1)]
    c = g[np.ix_(i1, i0)]
    d = g[np.ix_(i1, i1)]
    fy = f[:, None]
    fx = f[None, :]
    return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy


def fbm(size, seed, octaves=4, base=4):
    out = np.zeros((size, size))
    amp, tot = 1.0, 0.0
    for o in range(octaves):
        out += _noise(size, base * 2**o, seed + o) * amp
        tot += amp
        amp *= 0.5
    return out / tot


def _mix(c0, c1, t):
    c0 = np.array(c0, dtype=float) / 255.0
    c1 = np.array(c1, dtype=float) / 255.0
    return c0[None, None, :] * (1 - t[:, :, None]) + c1[None, None, :] * t[:, :, None]


def wood(size=256, dark=(92, 56, 32), light=(156, 104, 62), seed=1, rings=9.0):
    """Grain running along v (rows), with rings warped by noise."""
    n = fbm(size, seed, 4, 2)
    x = np.linspace(0, 1, size, endpoint=False)[None, :]
    grain = np.sin((x * rings + n * 2.2) * 2 * np.pi) * 0.5 + 0.5
    fine = fbm(size, seed + 10, 3, 16)
    t = np.clip(grain**1.6 * 0.75 + fine * 0.35, 0, 1)
    return np.clip(_mix(dark, light, t), 0, 1)


def floorboards(size=512, seed=3):
    """Planks 1/4 of the picture wide, staggered, with dark seams."""
    img = np.zeros((size, size, 3))
    planks = 4
    w = size // planks
    for p in range(planks):
        tone = 0.85 + 0.3 * _rng.random()
        wd = wood(size, (84, 50, 28), (150, 98, 58), seed + p * 3, rings=5.0) * tone
        off = int(_rng.random() * size)
        wd = np.roll(wd, off, axis=0)
        img[:, p * w:(p + 1) * w] = wd[:, :w]
        # the plank's end joint
        j = (off + size // 2) % size
        img[max(0, j - 1):j + 1, p * w:(p + 1) * w] *= 0.45
    img[:, ::w] *= 0.35
    img[:, 1::w] *= 0.7
    return np.clip(img, 0, 1)


def wallpaper(size=256, base=(214, 196, 160), stripe=(190, 166, 126), seed=5):
    """Vertical damask-like stripes with small star motifs, slightly mottled."""
    x = np.linspace(0, 1, size, endpoint=False)
    y = np.linspace(0, 1, size, endpoint=False)
    X, Y = np.meshgrid(x, y)
    s = (np.sin(X * 2 * np.pi * 4) > 0.55).astype(float) * 0.8
    # star dots between the stripes
    cx = (X * 4 + 0.125) % 1 - 0.5
    cy = (Y * 4) % 1 - 0.5
    r = np.sqrt(cx**2 + cy**2)
    ang = np.arctan2(cy, cx)
    star = (r < 0.09 + 0.05 * np.cos(5 * ang)).astype(float)
    mott = fbm(size, seed, 4, 4)
    t = np.clip(s * 0.7 + star * 0.9, 0, 1)
    img = _mix(base, stripe, t)
    return np.clip(img * (0.9 + 0.15 * mott[:, :, None]), 0, 1)


def plaster(size=256, base=(226, 214, 190), seed=9):
    n = fbm(size, seed, 5, 4)
    img = np.array(base, float)[None, None, :] / 255.0 * (0.88 + 0.16 * n[:, :, None])
    return np.clip(img, 0, 1)


def metal(size=128, base=(178, 172, 160), seed=11):
    """Brushed metal: streaks along u."""
    rng = np.random.default_rng(seed)
    streak = rng.random(size)
    streak = np.convolve(np.tile(streak, 3), np.ones(5) / 5, mode="same")[size:2 * size]
    img = np.array(base, float)[None, None, :] / 255.0 * (0.85 + 0.2 * streak[:, None, None])
    img = np.repeat(img, size, axis=1)
    return np.clip(img, 0, 1)


def carpet(size=256, base=(120, 34, 40), border=(196, 150, 70), seed=13):
    n = fbm(size, seed, 3, 32)
    x = np.linspace(0, 1, size, endpoint=False)
    X, Y = np.meshgrid(x, x)
    edge = np.minimum(np.minimum(X, 1 - X), np.minimum(Y, 1 - Y))
    band = ((edge > 0.05) & (edge < 0.09)).astype(float)
    img = _mix(base, border, band)
    return np.clip(img * (0.85 + 0.25 * n[:, :, None]), 0, 1)


def star_chart(size=512, seed=17, lines=True):
    """Deep blue sky with stars of several sizes and a few faint constellation lines."""
    rng = np.random.default_rng(seed)
    n = fbm(size, seed, 4, 3)
    img = np.zeros((size, size, 3))
    img[:] = np.array([8, 14, 40]) / 255.0
    img += (n[:, :, None] * np.array([30, 26, 70]) / 255.0)
    yy, xx = np.mgrid[0:size, 0:size]
    pts = []
    for _ in range(260):
        x, y = rng.integers(0, size, 2)
        r = rng.choice([0.6, 0.9, 1.3, 2.0], p=[0.55, 0.25, 0.14, 0.06])
        b = 0.55 + 0.45 * rng.random()
        x0, x1 = max(0, x - 4), min(size, x + 5)
        y0, y1 = max(0, y - 4), min(size, y + 5)
        d2 = (xx[y0:y1, x0:x1] - x) ** 2 + (yy[y0:y1, x0:x1] - y) ** 2
        img[y0:y1, x0:x1] += (np.exp(-d2 / (r * r)) * b)[:, :, None] * np.array([1.0, 0.97, 0.85])
        if r >= 1.3:
            pts.append((x, y))
    if lines and len(pts) > 6:
        for k in range(0, min(len(pts) - 1, 14), 2):
            (xa, ya), (xb, yb) = pts[k], pts[k + 1]
            if abs(xa - xb) + abs(ya - yb) > size * 0.35:
                continue
            for t in np.linspace(0, 1, 120):
                x = int(xa + (xb - xa) * t)
                y = int(ya + (yb - ya) * t)
                img[y, x] += np.array([0.25, 0.35, 0.6])
    return np.clip(img, 0, 1)


def poster(size=256, digits="357", seed=19):
    """A parchment poster with three big planet circles whose ring counts spell the digits."""
    rng = np.random.default_rng(seed)
    n = fbm(size, seed, 4, 4)
    img = _mix((236, 222, 186), (206, 184, 140), n)
    yy, xx = np.mgrid[0:size, 0:size] / size
    # frame
    edge = np.minimum(np.minimum(xx, 1 - xx), np.minimum(yy, 1 - yy))
    img[(edge > 0.03) & (edge < 0.045)] = np.array([120, 70, 40]) / 255.0
    cols = [(200, 80, 60), (70, 110, 170), (220, 170, 60)]
    for i, d in enumerate(digits):
        cx, cy = 0.22 + i * 0.28, 0.5
        r = np.sqrt((xx - cx) ** 2 + (yy - cy) ** 2)
        img[r < 0.09] = np.array(cols[i]) / 255.0
        for k in range(int(d)):
            rr = 0.105 + 0.012 * k
            img[np.abs(r - rr) < 0.003] = np.array([60, 40, 30]) / 255.0
    # title band
    img[(yy > 0.12) & (yy < 0.2) & (xx > 0.15) & (xx < 0.85)] = np.array([120, 70, 40]) / 255.0
    img[(yy > 0.8) & (yy < 0.84) & (xx > 0.25) & (xx < 0.75)] = np.array([150, 100, 60]) / 255.0
    return np.clip(img, 0, 1)


def planet(size=256, base=(60, 110, 200), band=(240, 240, 250), seed=23, bands=6.0, land=None):
    n = fbm(size, seed, 5, 3)
    y = np.linspace(0, 1, size)[:, None]
    t = np.sin((y * bands + n * 0.8) * np.pi) * 0.5 + 0.5
    img = _mix(base, band, np.clip(t * 0.8, 0, 1) * np.ones((1, size)))
    if land is not None:
        mask = (fbm(size, seed + 5, 5, 4) > 0.55).astype(float)
        img = img * (1 - mask[:, :, None]) + np.array(land)[None, None, :] / 255.0 * mask[:, :, None]
    return np.clip(img, 0, 1)


def sky_window(size=256, seed=29):
    """The night outside a window: stars over a faint horizon glow."""
    img = star_chart(size, seed, lines=False)
    y = np.linspace(0, 1, size)[:, None, None]
    img += np.clip(y - 0.6, 0, 1) * np.array([0.25, 0.18, 0.3])
    return np.clip(img, 0, 1)


def moon_phase(size=128, phase=0, phases=7, seed=61):
    """A moon face on a dark disc: phase 0 is the new moon, phases-1 the full moon,
    waxing from the right in between. Outside the disc is the brass of the plate."""
    yy, xx = (np.mgrid[0:size, 0:size] + 0.5) / size * 2 - 1
    r = np.sqrt(xx**2 + yy**2)
    n = fbm(size, seed, 4, 4)
    lit = np.zeros((size, size), bool)
    f = phase / (phases - 1)  # 0 new .. 1 full
    inside = r < 0.8
    xr = xx / 0.8
    yr = yy / 0.8
    half = np.sqrt(np.clip(1 - yr**2, 0, 1))
    # terminator: x = (1 - 2f) * half; lit to its right
    lit = inside & (xr > (1 - 2 * f) * half)
    img = np.zeros((size, size, 3))
    img[:] = np.array([196, 156, 76]) / 255.0 * (0.85 + 0.2 * n[:, :, None])
    dark = np.array([26, 30, 58]) / 255.0
    face = np.array([246, 236, 200]) / 255.0 * (0.85 + 0.2 * n[:, :, None])
    img[inside] = dark
    img[lit] = face[lit]
    rim = (r > 0.8) & (r < 0.86)
    img[rim] = np.array([120, 86, 40]) / 255.0
    return np.clip(img, 0, 1)


def tiles(size=256, seed=71):
    """Pale square tiles with grey grout, a little speckled."""
    n = fbm(size, seed, 4, 16)
    img = np.ones((size, size, 3)) * (np.array([196, 194, 186]) / 255.0) * (0.9 + 0.15 * n[:, :, None])
    t = size // 4
    img[::t, :] *= 0.55
    img[:, ::t] *= 0.55
    img[1::t, :] *= 0.8
    img[:, 1::t] *= 0.8
    return np.clip(img, 0, 1)


def telescope_view(size=512, dots=(2, 4, 1, 3), seed=83, field=0.96):
    """The sky through the eyepiece: a round field of faint stars, black outside it, and
    four bright stars in a row, each with its number of dots beneath (the order in which
    the donut box's buttons, in the same row, are pressed)."""
    rng = np.random.default_rng(seed)
    yy, xx = np.mgrid[0:size, 0:size].astype(float)
    c = (size - 1) / 2
    r = np.hypot(xx - c, yy - c) / (size / 2)
    sky = _mix((6, 10, 30), (20, 30, 70), np.clip(1 - r / field, 0, 1))
    for _ in range(220):
        x, y = rng.random(2) * size
        b = 0.25 + 0.5 * rng.random()
        d2 = (xx - x) ** 2 + (yy - y) ** 2
        sky += (b * np.exp(-d2 / 2.0))[:, :, None]

    def blob(x, y, rad, col):
        d2 = (xx - x) ** 2 + (yy - y) ** 2
        return np.exp(-d2 / (2 * rad * rad))[:, :, None] * np.array(col)[None, None, :]

    def star(x, y, rad, col):
        # a five-pointed star: radius swinging with the angle
        a = np.arctan2(yy - y, xx - x) + np.pi / 2
        rr = np.hypot(xx - x, yy - y)
        edge = rad * (0.55 + 0.45 * np.cos(5 * a) ** 8)
        m = np.clip((edge - rr) / 2.0 + 0.5, 0, 1)
        return m[:, :, None] * np.array(col)[None, None, :]

    for k, n in enumerate(dots):
        x = size * (0.5 + (k - 1.5) * 0.22 * field)
        y = size * (0.5 - 0.08 * field)
        sky += star(x, y, size * 0.06 * field, (1.0, 0.95, 0.7)) + blob(x, y, size * 0.05 * field, (0.5, 0.45, 0.2))
        for j in range(n):
            dx = (j - (n - 1) / 2) * size * 0.04 * field
            sky += blob(x + dx, y + size * 0.14 * field, size * 0.011 * field, (1.0, 0.9, 0.6)) * 1.5
    sky = np.clip(sky, 0, 1)
    # the eyepiece's black surround
    sky *= np.clip((field - r) * 40, 0, 1)[:, :, None]
    return sky


# --- clue boards: pictures a player must read, drawn large and plain ---------------------

def _star_mask(X, Y, cx, cy, r_out, r_in, points=5):
    """Inside a star with its top point up, in the picture's own units."""
    dx, dy = X - cx, cy - Y
    ang = np.arctan2(dx, dy) % (2 * np.pi / points)
    ang = np.minimum(ang, 2 * np.pi / points - ang)
    # the edge runs from the tip (r_out, 0) to the notch (r_in, pi / points)
    t = ang / (np.pi / points)
    edge = r_out * r_in / (r_in + (r_out - r_in) * t * 1.0)
    return np.hypot(dx, dy) <= edge


def poster(size=512, digits="357", seed=19, w=0.58, h=0.78):
    """The riddle poster: three framed panels, each with as many big gold stars as its
    digit (laid out 1-2, 2-1-2, 2-3-2 so they count at a glance), on parchment. Drawn in
    the poster's own proportions (w x h metres) on a square picture."""
    n = fbm(size, seed, 4, 4)
    img = _mix((236, 222, 186), (212, 192, 150), n)
    v, u = np.mgrid[0:size, 0:size] / size
    X, Y = u * w, v * h
    frame = np.minimum(np.minimum(X, w - X), np.minimum(Y, h - Y))
    img[(frame > 0.012) & (frame < 0.022)] = np.array([110, 64, 36]) / 255.0
    ink = np.array([52, 40, 70]) / 255.0
    gold = np.array([226, 170, 40]) / 255.0
    rows_for = {1: [1], 2: [2], 3: [1, 2], 4: [2, 2], 5: [2, 1, 2], 6: [3, 3], 7: [2, 3, 2], 8: [3, 2, 3], 9: [3, 3, 3]}
    pw = (w - 0.1) / 3
    for i, d in enumerate(digits):
        x0 = 0.05 + i * pw
        box = (X > x0 + 0.008) & (X < x0 + pw - 0.008) & (Y > 0.08) & (Y < h - 0.08)
        img[box] = np.array([34, 40, 78]) / 255.0
        rows = rows_for.get(int(d), [])
        for r, count in enumerate(rows):
            cy = 0.08 + (h - 0.16) * (r + 0.5) / len(rows)
            for k in range(count):
                cx = x0 + pw * (k + 0.5) / count
                r_out = min(0.036, pw / max(rows) * 0.36)
                img[_star_mask(X, Y, cx, cy, r_out, r_out * 0.42)] = gold
        img[(np.abs(X - (x0 + pw)) < 0.003) & (Y > 0.06) & (Y < h - 0.06) & (i < 2)] = ink
    return np.clip(img, 0, 1)


def _triangle_mask(X, Y, tip, base_l, base_r):
    def side(a, b):
        return (b[0] - a[0]) * (Y - a[1]) - (b[1] - a[1]) * (X - a[0])
    s1, s2, s3 = side(tip, base_l), side(base_l, base_r), side(base_r, tip)
    return ((s1 >= 0) & (s2 >= 0) & (s3 >= 0)) | ((s1 <= 0) & (s2 <= 0) & (s3 <= 0))


def sun_box_order(size=512, order=(6, 2, 4, 1), w=0.5, h=0.7):
    """The station timetable: four departures, first at the top, each a little train and
    the sun box's six triangles with the one to press lit (1 at the top, then clockwise,
    as the player sees the box from its front)."""
    img = np.zeros((size, size, 3))
    img[:] = np.array([26, 44, 40]) / 255.0
    v, u = np.mgrid[0:size, 0:size] / size
    X, Y = u * w, v * h
    frame = np.minimum(np.minimum(X, w - X), np.minimum(Y, h - Y))
    img[frame < 0.018] = np.array([150, 120, 60]) / 255.0
    cream = np.array([236, 226, 190]) / 255.0
    lit = np.array([255, 200, 40]) / 255.0
    dim = np.array([70, 90, 82]) / 255.0
    # heading: a train
    img[(Y > 0.045) & (Y < 0.085) & (X > 0.12) & (X < 0.38)] = cream
    for k in range(4):
        img[(Y > 0.052) & (Y < 0.068) & (X > 0.14 + k * 0.055) & (X < 0.175 + k * 0.055)] = np.array([26, 44, 40]) / 255.0
    img[(np.abs(Y - 0.105) < 0.004) & (X > 0.04) & (X < w - 0.04)] = cream
    row_h = (h - 0.14) / len(order)
    for r, press in enumerate(order):
        cy = 0.13 + row_h * (r + 0.5)
        # the departure's place in the list: 1 to 4 pips
        for p in range(r + 1):
            img[np.hypot(X - (0.06 + 0.028 * p), Y - cy) < 0.01] = cream
        cx = 0.33
        img[np.hypot(X - cx, Y - cy) < 0.02] = np.array([240, 150, 50]) / 255.0
        for k in range(1, 7):
            a = np.radians(90 - 60 * (k - 1))
            ux, uy = np.cos(a), -np.sin(a)      # picture y runs down
            px, py = -uy, ux
            tip = (cx + ux * 0.058, cy + uy * 0.058)
            bl = (cx + ux * 0.03 + px * 0.016, cy + uy * 0.03 + py * 0.016)
            br = (cx + ux * 0.03 - px * 0.016, cy + uy * 0.03 - py * 0.016)
            img[_triangle_mask(X, Y, tip, bl, br)] = lit if k == press else dim
        if r + 1 < len(order):
            img[(np.abs(Y - (cy + row_h / 2)) < 0.002) & (X > 0.04) & (X < w - 0.04)] = dim
    return np.clip(img, 0, 1)


def up_down_plate(size=256, marks="UDDU", w=0.34, h=0.12):
    """The projector's base plate: a row of triangles pointing up or down, engraved dark
    on brass."""
    n = fbm(size, 81, 3, 4)
    img = _mix((214, 170, 84), (184, 140, 64), n)
    v, u = np.mgrid[0:size, 0:size] / size
    X, Y = u * w, v * h
    frame = np.minimum(np.minimum(X, w - X), np.minimum(Y, h - Y))
    img[frame < 0.006] = np.array([120, 84, 30]) / 255.0
    ink = np.array([50, 30, 14]) / 255.0
    step = (w - 0.04) / len(marks)
    for i, m in enumerate(marks):
        cx, cy = 0.02 + step * (i + 0.5), h / 2
        half = min(step * 0.34, h * 0.32)
        if m == "U":
            tri = _triangle_mask(X, Y, (cx, cy - half), (cx - half, cy + half), (cx + half, cy + half))
        else:
            tri = _triangle_mask(X, Y, (cx, cy + half), (cx - half, cy - half), (cx + half, cy - half))
        img[tri] = ink
    return np.clip(img, 0, 1)
