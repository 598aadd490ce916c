#!/usr/bin/env python3
"""Reads the room model (content/Models/Room.glb) without Blender and answers where its
pieces stand on screen: each node's world box in the game's frame (y up, left-handed;
the one conversion from glTF is z negated) and that box projected through a screen's
camera row into canvas units, the frame tap areas are placed in.

Used by tools/make_gallery.py to lay the story locks' invisible tap areas over their
pieces, and by tools/make_story_sheet.py. Pure Python, so it runs wherever the game's
tools run.

    python3 tools/room_geometry.py [NODE_PATH_PREFIX]   # lists nodes and their boxes
"""

import json
import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, ".."))
CONTENT = os.path.join(ROOT, "content")

# The canvas at the standard 9:16 class is the reference size; the 3D view fills it.
CANVAS_W = 750.0
CANVAS_H = 1334.0
# The tall 9:19.5 class keeps the width and gets its own field of view: areas are laid
# so that they cover the piece on both.
TALL_CANVAS_H = 750.0 * 19.5 / 9.0

_COMPONENTS = {5120: ("b", 1), 5121: ("B", 1), 5122: ("h", 2), 5123: ("H", 2), 5125: ("I", 4), 5126: ("f", 4)}
_WIDTH = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4}


# --- small linear algebra (4x4 row-major lists) ------------------------------------------

def mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(4)) for j in range(4)] for i in range(4)]


def mat_point(m, p):
    return tuple(m[i][0] * p[0] + m[i][1] * p[1] + m[i][2] * p[2] + m[i][3] for i in range(3))


def trs_matrix(t, r, s):
    x, y, z, w = r
    rot = [[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
           [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
           [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)]]
    return [[rot[i][0] * s[0], rot[i][1] * s[1], rot[i][2] * s[2], t[i]] for i in range(3)] + [[0, 0, 0, 1]]


def euler_rotate(deg, v):
    """Rotates v by the game's Euler angles: roll (z) first, then pitch (x), then yaw (y)."""
    rx, ry, rz = (math.radians(a) for a in deg)
    x, y, z = v
    x, y = x * math.cos(rz) - y * math.sin(rz), x * math.sin(rz) + y * math.cos(rz)
    y, z = y * math.cos(rx) - z * math.sin(rx), y * math.sin(rx) + z * math.cos(rx)
    x, z = x * math.cos(ry) + z * math.sin(ry), -x * math.sin(ry) + z * math.cos(ry)
    return (x, y, z)


# --- the model ---------------------------------------------------------------------------

class Model:
    """A glTF binary's node tree with each node's mesh points in the game's world frame."""

    def __init__(self, path, prefix=""):
        with open(path, "rb") as f:
            data = f.read()
        magic, _version, length = struct.unpack_from("<III", data, 0)
        if magic != 0x46546C67 or length > len(data):
            raise ValueError("%s: not a glTF binary" % path)
        off = 12
        doc, binary = None, b""
        while off + 8 <= length:
            size, kind = struct.unpack_from("<II", data, off)
            chunk = data[off + 8:off + 8 + size]
            if kind == 0x4E4F534A:
                doc = json.loads(chunk.decode("utf-8"))
            elif kind == 0x004E4942:
                binary = chunk
            off += 8 + size
        if doc is None:
            raise ValueError("%s: no JSON chunk" % path)
        self.doc, self.bin = doc, binary
        self._mesh_points = {}
        self.paths = {}      # node path -> node index
        self.world = {}      # node index -> world matrix (glTF frame)
        self.children = {}
        nodes = doc.get("nodes", [])
        roots = doc["scenes"][doc.get("scene", 0)]["nodes"]
        ident = trs_matrix((0, 0, 0), (0, 0, 0, 1), (1, 1, 1))
        stack = [(i, prefix, ident) for i in roots]
        while stack:
            i, prefix, parent = stack.pop()
            n = nodes[i]
            local = n.get("matrix")
            if local:
                local = [[local[c * 4 + r] for c in range(4)] for r in range(4)]
            else:
                local = trs_matrix(n.get("translation", (0, 0, 0)), n.get("rotation", (0, 0, 0, 1)),
                                   n.get("scale", (1, 1, 1)))
            world = mat_mul(parent, local)
            path = prefix + n.get("name", "node%d" % i)
            self.paths[path] = i
            self.world[i] = world
            self.children[i] = n.get("children", [])
            for c in self.children[i]:
                stack.append((c, path + "/", world))

    def _accessor(self, index):
        acc = self.doc["accessors"][index]
        view = self.doc["bufferViews"][acc["bufferView"]]
        fmt, size = _COMPONENTS[acc["componentType"]]
        width = _WIDTH[acc["type"]]
        stride = view.get("byteStride", size * width)
        base = view.get("byteOffset", 0) + acc.get("byteOffset", 0)
        out = []
        for k in range(acc["count"]):
            out.append(struct.unpack_from("<" + fmt * width, self.bin, base + k * stride))
        return out

    def mesh_points(self, mesh_index):
        if mesh_index not in self._mesh_points:
            pts = []
            for prim in self.doc["meshes"][mesh_index]["primitives"]:
                if "POSITION" in prim["attributes"]:
                    pts += self._accessor(prim["attributes"]["POSITION"])
            self._mesh_points[mesh_index] = pts
        return self._mesh_points[mesh_index]

    def has(self, path):
        return path in self.paths

    def points(self, path, offsets=None):
        """World points of the node at path and everything below it, in the game's frame.
        offsets maps a node path to a game-frame shift of it and its subtree (a piece the
        room moves at run time, such as the elevator car on another floor)."""
        if path not in self.paths:
            raise KeyError("the model has no node %s" % path)
        offsets = offsets or {}
        shift = (0.0, 0.0, 0.0)
        for p, d in offsets.items():
            if path == p or path.startswith(p + "/"):
                shift = tuple(a + b for a, b in zip(shift, d))
        out = []
        stack = [(self.paths[path], path)]
        while stack:
            i, p = stack.pop()
            here = shift
            for q, d in offsets.items():
                if p.startswith(q + "/") and not path.startswith(q):
                    here = tuple(a + b for a, b in zip(here, d))
            n = self.doc["nodes"][i]
            if "mesh" in n:
                for v in self.mesh_points(n["mesh"]):
                    x, y, z = mat_point(self.world[i], v)
                    out.append((x + here[0], y + here[1], -z + here[2]))
            for c in self.children[i]:
                stack.append((c, p + "/" + self.doc["nodes"][c].get("name", "")))
        return out

    def box(self, path, offsets=None):
        pts = self.points(path, offsets)
        if not pts:
            raise ValueError("the node %s has no mesh" % path)
        lo = tuple(min(p[k] for p in pts) for k in range(3))
        hi = tuple(max(p[k] for p in pts) for k in range(3))
        return lo, hi


def box_corners(lo, hi):
    return [(x, y, z) for x in (lo[0], hi[0]) for y in (lo[1], hi[1]) for z in (lo[2], hi[2])]


class Room:
    """The room's models as the room root holds them: Room.glb at the root and each
    further model below the object that places it."""

    def __init__(self, models):
        self.models = models

    def _find(self, path):
        for m in self.models:
            if m.has(path):
                return m
        return None

    def has(self, path):
        return self._find(path) is not None

    @property
    def paths(self):
        return {p: i for m in self.models for p, i in m.paths.items()}

    def points(self, path, offsets=None):
        m = self._find(path)
        if m is None:
            raise KeyError("the room has no node %s" % path)
        return m.points(path, offsets)

    def box(self, path, offsets=None):
        m = self._find(path)
        if m is None:
            raise KeyError("the room has no node %s" % path)
        return m.box(path, offsets)


def load_room():
    models = os.path.join(CONTENT, "Models")
    return Room([Model(os.path.join(models, "Room.glb")), Model(os.path.join(models, "Clues.glb"), prefix="clues/")])


# --- cameras -----------------------------------------------------------------------------

def camera_rows(path=None):
    path = path or os.path.join(CONTENT, "Data", "RoomCameraPos.json")
    with open(path) as f:
        text = f.read()
    # The table is JSON with line comments.
    text = "\n".join(l for l in text.split("\n") if not l.strip().startswith("//"))
    doc = json.loads(text)
    sheets = doc if isinstance(doc, list) else doc.get("sheets", doc.get("list", []))
    rows = sheets[0]["list"] if isinstance(sheets, list) and sheets and "list" in sheets[0] else sheets
    return {r["screen"]: r for r in rows}


def project(row, p, tall=False):
    """Canvas position (x right, y up, from the centre) of world point p through the
    camera row, and its distance along the view; None behind the camera."""
    eye = (row["posx"], row["posy"], row["posz"])
    rot = (row["rotatex"], row["rotatey"], row["rotatez"])
    fwd = euler_rotate(rot, (0, 0, 1))
    up = euler_rotate(rot, (0, 1, 0))
    right = euler_rotate(rot, (1, 0, 0))
    d = tuple(a - b for a, b in zip(p, eye))
    z = sum(a * b for a, b in zip(d, fwd))
    if z <= 1e-4:
        return None
    x = sum(a * b for a, b in zip(d, right))
    y = sum(a * b for a, b in zip(d, up))
    fov = row["fov919"] if tall else row["fov"]
    h = TALL_CANVAS_H if tall else CANVAS_H
    t = math.tan(math.radians(fov) / 2)
    return (x / (z * t) * h / 2, y / (z * t) * h / 2, z)


def screen_rect(row, points, tall=False):
    """Canvas rectangle (x0, y0, x1, y1) that the points cover, or None if any lies behind."""
    proj = [project(row, p, tall) for p in points]
    if not proj or any(q is None for q in proj):
        return None
    xs = [q[0] for q in proj]
    ys = [q[1] for q in proj]
    return (min(xs), min(ys), max(xs), max(ys))


def cover_rect(row, points):
    """The rectangle covering the points on the standard and the tall class both."""
    a = screen_rect(row, points)
    b = screen_rect(row, points, tall=True)
    if a is None or b is None:
        return None
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def aim(points, yaw, pitch, fill, lift=0.0, height=0.5):
    """The camera row that looks at the points from (yaw, pitch), as near as the points
    fit into `fill` of the width and `height` of the height, with their middle lifted
    by `lift` canvas units."""
    lo = [min(p[k] for p in points) for k in range(3)]
    hi = [max(p[k] for p in points) for k in range(3)]
    c = [(a + b) / 2 for a, b in zip(lo, hi)]
    fwd = euler_rotate((pitch, yaw, 0), (0, 0, 1))
    up = euler_rotate((pitch, yaw, 0), (0, 1, 0))
    t = math.tan(math.radians(30))

    def row_at(d):
        rise = lift / (CANVAS_H / 2) * d * t
        eye = [c[k] - fwd[k] * d - up[k] * rise for k in range(3)]
        return {"posx": round(eye[0], 3), "posy": round(eye[1], 3), "posz": round(eye[2], 3), "rotatex": pitch,
                "rotatey": yaw, "rotatez": 0, "fov": 60, "fov919": 68, "fov12": 66}

    def fits(d):
        r = cover_rect(row_at(d), points)
        return r is not None and r[2] - r[0] <= fill * CANVAS_W and r[3] - r[1] <= height * CANVAS_H

    near, far = 0.05, 30.0
    for _ in range(50):
        mid = (near + far) / 2
        if fits(mid):
            far = mid
        else:
            near = mid
    return row_at(far)


def main():
    m = load_room()
    if len(sys.argv) > 2 and sys.argv[1] == "aim":
        # aim NODE[,NODE..] YAW PITCH FILL [LIFT [HEIGHT]]: a camera row looking at those nodes
        nodes = sys.argv[2].split(",")
        pts = [p for n in nodes for p in box_corners(*m.box(n))]
        print(json.dumps(aim(pts, *[float(v) for v in sys.argv[3:]])))
        return
    prefix = sys.argv[1] if len(sys.argv) > 1 else ""
    for path in sorted(m.paths):
        if not path.startswith(prefix):
            continue
        try:
            lo, hi = m.box(path)
            print("%-70s %s %s" % (path, " ".join("%.3f" % v for v in lo), " ".join("%.3f" % v for v in hi)))
        except ValueError:
            print(path)


if __name__ == "__main__":
    main()
