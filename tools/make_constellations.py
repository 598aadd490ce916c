#!/usr/bin/env python3
"""The four constellations of the planetarium show (Aquarius, Aries, Scorpio, Virgo),
drawn once here and used twice: as the show's pieces on the dome (stars joined by
faint lines, below "room2f/seiza_hint/Surface" in content/Room/RoomController.json) and
as the pictures of the 3F double door's wheels (content/Locks/seiza0..3.png), so the
door shows exactly the figures the show draws.

Each figure's twinkling stars (the show's effects stand at fixed places on the dome)
are stars of the figure; the other stars complete its shape. Coordinates are the
surface's own in metres: y up, and x along the room's x axis, which the player, looking
at the dome from the projector, sees running to the left.

Usage: python3 tools/make_constellations.py [repo_dir]
"""

import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_ui_pictures import Canvas, coverage, sd_circle, sd_segment, write_png  # noqa: E402

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, ".."))
CONTENT = os.path.join(ROOT, "content")

# The surface object stands here in the room (the model's node "room2f/seiza_hint").
SURFACE = (0.0, 7.6, -2.7)

# name, colour, stars (x, y; True for a twinkling star), lines (star index pairs)
FIGURES = [
    ("Aquarius", (150, 200, 255),
     [(0.418, 0.515, True), (0.05, 0.3, False), (-0.411, 0.03, True), (-0.62, -0.28, False), (-0.219, -0.661, True),
      (0.72, 0.36, False), (0.2, -0.25, False), (0.42, -0.55, False)],
     [(0, 1), (1, 2), (2, 3), (3, 4), (5, 0), (1, 6), (6, 7)]),
    ("Aries", (255, 210, 150),
     [(-0.572, 0.361, True), (-0.12, 0.16, False), (0.3, -0.1, False), (0.598, -0.419, True), (0.5, -0.72, False)],
     [(0, 1), (1, 2), (2, 3), (3, 4)]),
    ("Scorpio", (255, 150, 130),
     [(0.95, 0.62, False), (0.98, 0.24, False), (0.73, 0.424, True), (0.38, 0.2, False), (0.0, -0.084, True),
      (-0.36, -0.2, False), (-0.703, -0.328, True), (-0.92, -0.56, False), (-0.78, -0.78, False),
      (-0.52, -0.74, False)],
     [(0, 2), (1, 2), (2, 3), (3, 4), (4, 5), (5, 6), (6, 7), (7, 8), (8, 9)]),
    ("Virgo", (200, 255, 190),
     [(0.181, 0.671, True), (0.106, 0.203, True), (-0.133, -0.163, True), (0.265, -0.272, True),
      (-0.151, -0.665, True), (0.56, 0.36, False), (-0.52, 0.08, False), (0.62, -0.6, False)],
     [(0, 1), (1, 2), (2, 4), (1, 5), (2, 6), (2, 3), (3, 7)]),
]

# Where the twinkling stars stand in the room: the show's effects, figure by figure.
TWINKLE_Z = {
    (0.418, 0.515): -2.677, (-0.411, 0.03): -2.343, (-0.219, -0.661): -1.911,
    (-0.572, 0.361): -2.58, (0.598, -0.419): -2.06,
    (0.73, 0.424): -2.528, (0.0, -0.084): -2.277, (-0.703, -0.328): -2.109,
    (0.181, 0.671): -2.745, (0.106, 0.203): -2.495, (-0.133, -0.163): -2.256, (0.265, -0.272): -2.209,
    (-0.151, -0.665): -1.897,
}


def depth_plane():
    """The tilted sheet the twinkling stars lie on (z = a + b x + c y, least squares),
    so every other star and line lies on it too."""
    pts = [(x, y, z - SURFACE[2]) for (x, y), z in TWINKLE_Z.items()]
    n = len(pts)
    sx = sum(p[0] for p in pts); sy = sum(p[1] for p in pts); sz = sum(p[2] for p in pts)
    sxx = sum(p[0] ** 2 for p in pts); syy = sum(p[1] ** 2 for p in pts); sxy = sum(p[0] * p[1] for p in pts)
    sxz = sum(p[0] * p[2] for p in pts); syz = sum(p[1] * p[2] for p in pts)
    m = [[n, sx, sy, sz], [sx, sxx, sxy, sxz], [sy, sxy, syy, syz]]
    for i in range(3):
        piv = m[i][i]
        m[i] = [v / piv for v in m[i]]
        for j in range(3):
            if j != i:
                f = m[j][i]
                m[j] = [a - f * b for a, b in zip(m[j], m[i])]
    return m[0][3], m[1][3], m[2][3]


def local_point(x, y, plane):
    if (x, y) in TWINKLE_Z:
        return (x, y, round(TWINKLE_Z[(x, y)] - SURFACE[2], 3))
    a, b, c = plane
    return (x, y, round(a + b * x + c * y, 3))


def line_piece(name, p, q, colour):
    """A thin bar from p to q: its local y axis turned onto the direction (roll, then pitch)."""
    d = [q[k] - p[k] for k in range(3)]
    length = math.sqrt(sum(v * v for v in d))
    dx, dy, dz = (v / length for v in d)
    rz = math.degrees(math.asin(max(-1.0, min(1.0, -dx))))
    rx = math.degrees(math.atan2(dz, dy))
    dim = [int(c * 0.35) for c in colour]
    return {"name": name, "position": [round((p[k] + q[k]) / 2, 4) for k in range(3)],
            "rotation": [round(rx, 2), 0, round(rz, 2)],
            "components": [{"type": "MeshRenderer", "m_Shape": "Box", "m_Size": [0.012, round(length, 4), 0.012],
                            "m_Color": dim + [255], "m_Emission": True, "m_EmissionColor": dim + [255]}]}


def figure_pieces():
    plane = depth_plane()
    figures = []
    for name, colour, stars, lines in FIGURES:
        pts = [local_point(x, y, plane) for x, y, _ in stars]
        kids = []
        for i, ((x, y, twinkle), p) in enumerate(zip(stars, pts)):
            size = 0.09 if twinkle else 0.065
            kids.append({"name": "Star%d" % (i + 1), "position": list(p),
                         "components": [{"type": "MeshRenderer", "m_Shape": "Sphere", "m_Size": [size] * 3,
                                         "m_Color": list(colour) + [255], "m_Emission": True,
                                         "m_EmissionColor": list(colour) + [255]}]})
        for k, (a, b) in enumerate(lines):
            kids.append(line_piece("Line%d" % (k + 1), pts[a], pts[b], colour))
        figures.append({"name": name, "active": False, "children": kids})
    return figures


def field_stars(plane, count=48, seed=7):
    """Faint stars all over the sheet, behind every figure, so the figures stand on a
    starry sky rather than in the dark."""
    out = []
    r = seed
    for i in range(count):
        r = (r * 1103515245 + 12345) % 2 ** 31
        x = round(-1.7 + 3.4 * (r % 10000) / 10000, 3)
        r = (r * 1103515245 + 12345) % 2 ** 31
        y = round(-1.15 + 2.3 * (r % 10000) / 10000, 3)
        glow = 70 + (r >> 8) % 90
        a, b, c = plane
        out.append({"name": "FieldStar%d" % (i + 1), "position": [x, y, round(a + b * x + c * y + 0.05, 3)],
                    "components": [{"type": "MeshRenderer", "m_Shape": "Sphere", "m_Size": [0.028] * 3,
                                    "m_Color": [glow, glow, glow + 30, 255], "m_Emission": True,
                                    "m_EmissionColor": [glow, glow, glow + 30, 255]}]})
    return out


def write_room_node():
    """Rewrites the show's line of content/Room/RoomController.json: the projection
    surface's own bright sheet is switched off (the dome's stars stay behind the
    figures) and its figures are the pieces above."""
    path = os.path.join(CONTENT, "Room", "RoomController.json")
    with open(path) as f:
        lines = f.read().split("\n")
    names = [f[0] for f in FIGURES]
    node = {"set": {"MeshRenderer": {"m_Enabled": False}},
            "components": [{"type": "SeizaHint", "m_SeizaRenderer": "room2f/seiza_hint/Surface",
                            "m_SeizaTexture": ["room2f/seiza_hint/Surface/" + n for n in names]}],
            "children": [{"name": "Surface", "active": False,
                          "children": [{"name": "Field", "children": field_stars(depth_plane())}] + figure_pieces()}]}
    for i, l in enumerate(lines):
        if l.lstrip().startswith('"room2f/seiza_hint":'):
            indent = l[:len(l) - len(l.lstrip())]
            lines[i] = indent + '"room2f/seiza_hint": ' + json.dumps(node, separators=(", ", ": ")) + ","
            break
    else:
        raise SystemExit("RoomController.json has no \"room2f/seiza_hint\" line")
    for i, l in enumerate(lines):
        if "The projected planets and the constellation show" in l:
            lines[i] = l[:len(l) - len(l.lstrip())] + ("// The projected planets and the constellation show (its figures: "
                                                      "tools/make_constellations.py).")
    with open(path, "w") as f:
        f.write("\n".join(lines))


def wheel_picture(path, k, size=128):
    """The figure on a round night-blue plate, as the door's wheel shows it."""
    _, colour, stars, lines = FIGURES[k]
    xs = [s[0] for s in stars]
    ys = [s[1] for s in stars]
    span = max(max(xs) - min(xs), max(ys) - min(ys))
    cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    scale = size * 0.66 / span

    def at(s):
        # As the player sees the dome: the room's +x on the left.
        return (size / 2 - (s[0] - cx) * scale, size / 2 - (s[1] - cy) * scale)

    pts = [at(s) for s in stars]
    c = Canvas(size, size)
    m = size / 2
    line_colour = tuple(int(v * 0.55 + 60) for v in colour)
    for y in range(size):
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            c.blend(x, y, (150, 130, 80), coverage(sd_circle(px, py, m, m, m - 1)))
            c.blend(x, y, (22, 30, 62), coverage(sd_circle(px, py, m, m, m - 5)))
            d_line = min(sd_segment(px, py, *pts[a], *pts[b], size * 0.012) for a, b in lines)
            c.blend(x, y, line_colour, coverage(d_line))
            for (sx, sy), s in zip(pts, stars):
                r = size * (0.05 if s[2] else 0.036)
                c.blend(x, y, (255, 250, 225), coverage(sd_circle(px, py, sx, sy, r)))
    write_png(path, size, size, c.px)


def main():
    for k in range(len(FIGURES)):
        wheel_picture(os.path.join(CONTENT, "Locks", "seiza%d.png" % k), k)
    write_room_node()
    print("%d constellations" % len(FIGURES))


if __name__ == "__main__":
    main()
