# Helpers shared by the model scripts, run inside Blender (bpy) with numpy.
#
# Every position, size and rotation in these scripts is written in the GAME's frame:
# y up, left-handed, metres, the numbers the room code uses. Blender is z up and
# right-handed; its glTF exporter turns Blender (x, y, z) into glTF (x, z, -y), and the
# game's loader negates glTF z, so a game point (x, y, z) is Blender (x, z, y). That swap
# is the whole conversion and it lives only in `B()` and `_to_blender()` below.

import math
import os
import sys

import bpy
import bmesh
import numpy as np
from mathutils import Matrix, Vector

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
CONTENT = os.path.join(ROOT, "content")


def B(v):
    """Game (x, y, z) -> Blender (x, y, z)."""
    return Vector((v[0], v[2], v[1]))


_SWAP = Matrix(((1, 0, 0, 0), (0, 0, 1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))


def _game_rotation(euler_deg):
    """Rotation matrix in the game's frame from game Euler degrees (applied z, x, then y)."""
    rx, ry, rz = (math.radians(a) for a in euler_deg)
    # The game's rotations are the usual matrices applied to its own coordinates
    # (+90 about y takes +z to +x).
    mx = Matrix.Rotation(rx, 4, "X")
    my = Matrix.Rotation(ry, 4, "Y")
    mz = Matrix.Rotation(rz, 4, "Z")
    return my @ mx @ mz


def _to_blender(m_game):
    return _SWAP @ m_game @ _SWAP


def reset_scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    _objects.clear()
    _kinds.clear()
    _meshes.clear()
    _materials.clear()
    for c in (bpy.data.meshes, bpy.data.materials, bpy.data.images, bpy.data.objects):
        for x in list(c):
            c.remove(x)


# --- materials ------------------------------------------------------------------------

_materials = {}


def material(name, color, rough=0.7, metal=0.0, emission=None, strength=1.0, image=None, alpha=None, uv_scale=None,
             glow=False):
    """A Principled surface. `color` is 8-bit RGB(A) or floats; `image` a numpy HxWx3/4 array
    in 0..1 (exported as a PNG inside the model); emission an RGB colour."""
    if name in _materials:
        return _materials[name]
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    nt = m.node_tree
    bsdf = nt.nodes["Principled BSDF"]
    c = [x / 255.0 for x in color] if max(color) > 1.0 else list(color)
    if len(c) == 3:
        c.append(1.0)
    bsdf.inputs["Base Color"].default_value = c
    bsdf.inputs["Roughness"].default_value = rough
    bsdf.inputs["Metallic"].default_value = metal
    if image is not None:
        img = make_image(name + "_tex", image)
        tex = nt.nodes.new("ShaderNodeTexImage")
        tex.image = img
        nt.links.new(tex.outputs["Color"], bsdf.inputs["Base Color"])
        if glow:
            # The picture is its own light (a star chart, the night outside).
            nt.links.new(tex.outputs["Color"], bsdf.inputs["Emission"])
            bsdf.inputs["Emission Strength"].default_value = strength
    if emission is not None:
        e = [x / 255.0 for x in emission] if max(emission) > 1.0 else list(emission)
        bsdf.inputs["Emission"].default_value = (e[0], e[1], e[2], 1.0)
        bsdf.inputs["Emission Strength"].default_value = strength
    if alpha is not None:
        bsdf.inputs["Alpha"].default_value = alpha
        m.blend_method = "BLEND"
    _materials[name] = m
    return m


def make_image(name, arr):
    h, w = arr.shape[0], arr.shape[1]
    ch = arr.shape[2] if arr.ndim == 3 else 1
    img = bpy.data.images.new(name, width=w, height=h, alpha=(ch == 4))
    rgba = np.ones((h, w, 4), dtype=np.float32)
    if ch == 1:
        rgba[:, :, 0] = rgba[:, :, 1] = rgba[:, :, 2] = arr
    else:
        rgba[:, :, :ch] = arr[:, :, :ch]
    # Blender rows run bottom to top; our arrays top to bottom.
    img.pixels.foreach_set(np.flipud(rgba).ravel())
    img.file_format = "PNG"
    img.pack()
    return img


# --- objects --------------------------------------------------------------------------

_objects = {}
# How each path was made: "node", "piece" (both are the game's, and may move) or "deco".
_kinds = {}


def node(path, pos=(0, 0, 0)):
    """An empty at a game path ("room1f/hondana_ugoku"), local position in the game's frame.
    Parents must exist already (made with node() or piece())."""
    return _make(path, None, pos, "node")


def _make(path, mesh, pos, kind):
    parent_path, _, name = path.rpartition("/")
    if path in _objects:
        raise RuntimeError("made twice: " + path)
    o = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(o)
    if parent_path:
        o.parent = _objects[parent_path]
        o.matrix_parent_inverse = Matrix.Identity(4)
    o.location = B(pos)
    _objects[path] = o
    _kinds[path] = kind
    return o


def split_static(fixed_nodes):
    """The objects that never move (decorations whose parents are all `fixed_nodes`)
    and the rest (the game's pieces and everything below a piece or a moving node)."""
    static, moving = [], []
    for path, o in _objects.items():
        parent = path.rpartition("/")[0]
        still = _kinds[path] == "deco" and (parent == "" or parent in fixed_nodes)
        (static if still else moving).append(o)
    return static, moving


def get(path):
    return _objects[path]


def piece(path, mesh, pos=(0, 0, 0)):
    """A named mesh object at a game path."""
    return _make(path, mesh, pos, "piece")


def deco(parent_path, mesh, pos=(0, 0, 0), name=None):
    """An unnamed-for-the-game decoration below `parent_path`."""
    base = name or mesh.name
    i = 0
    while True:
        nm = base if i == 0 else "%s.%d" % (base, i)
        p = (parent_path + "/" if parent_path else "") + nm
        if p not in _objects:
            return _make(p, mesh, pos, "deco")
        i += 1


# --- meshes (built in the game's frame, stored in Blender's) ---------------------------

_meshes = {}


class Builder:
    """Collects faces in game coordinates, one material slot per face group."""

    def __init__(self, name):
        self.name = name
        self.bm = bmesh.new()
        self.uv = self.bm.loops.layers.uv.new("UVMap")
        self.mats = []

    def _slot(self, mat):
        if mat not in self.mats:
            self.mats.append(mat)
        return self.mats.index(mat)

    def quad(self, corners, mat, uvs=None):
        return self.poly(corners, mat, uvs)

    def poly(self, corners, mat, uvs=None):
        """A face; corners in game coordinates, ordered so that cross(b - a, c - a) points
        out of the surface in the game's frame (the engine's own convention). The swap to
        Blender's frame mirrors, so Blender gets them reversed."""
        corners = list(corners)[::-1]
        verts = [self.bm.verts.new(B(c)) for c in corners]
        f = self.bm.faces.new(verts)
        f.material_index = self._slot(mat)
        f.smooth = False
        if uvs is not None:
            for loop, uv in zip(f.loops, list(uvs)[::-1]):
                loop[self.uv].uv = uv
        return f

    def oriented(self, corners, mat, uvs, outward):
        """A face turned so that its front looks along `outward` (a game vector)."""
        a, b, c = (Vector(corners[0]), Vector(corners[1]), Vector(corners[2]))
        if (b - a).cross(c - a).dot(Vector(outward)) < 0:
            corners = list(corners)[::-1]
            uvs = list(uvs)[::-1] if uvs is not None else None
        return self.poly(corners, mat, uvs)

    def rect(self, centre, w, h, mat, facing, uv=((0, 0), (1, 1))):
        """A w x h rectangle centred at `centre` whose front looks along `facing`
        ('+x', '-x', '+y', '-y', '+z', '-z'); the picture's top is up (or +z for floors)."""
        cx, cy, cz = centre
        hw, hh = w / 2, h / 2
        (u0, v0), (u1, v1) = uv
        ax = facing[1]
        sign = 1 if facing[0] == "+" else -1
        if ax == "z":
            # seen from the front, picture-right is -x*sign... keep it readable from the front
            r = (-sign, 0, 0)
            up = (0, 1, 0)
        elif ax == "x":
            r = (0, 0, sign)
            up = (0, 1, 0)
        else:
            r = (1, 0, 0)
            up = (0, 0, sign)
        def P(a, b):
            return (cx + r[0] * a + up[0] * b, cy + r[1] * a + up[1] * b, cz + r[2] * a + up[2] * b)
        pts = [P(-hw, -hh), P(-hw, hh), P(hw, hh), P(hw, -hh)]
        uvs = [(u0, v0), (u0, v1), (u1, v1), (u1, v0)]
        n = {"x": (sign, 0, 0), "y": (0, sign, 0), "z": (0, 0, sign)}[ax]
        return self.oriented(pts, mat, uvs, n)

    def box(self, centre, size, mat, rot=(0, 0, 0), uv_scale=1.0, skip=()):
        """An axis box (optionally rotated by game Euler degrees about its centre); skip names
        faces to leave out: '+x', '-x', '+y', '-y', '+z', '-z'."""
        cx, cy, cz = centre
        hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
        R = _game_rotation(rot)

        def P(x, y, z):
            v = R @ Vector((x, y, z, 1))
            return (cx + v.x, cy + v.y, cz + v.z)

        faces = {
            # Each list runs clockwise seen from outside in the game's frame.
            "+x": [(hx, -hy, -hz), (hx, hy, -hz), (hx, hy, hz), (hx, -hy, hz)],
            "-x": [(-hx, -hy, hz), (-hx, hy, hz), (-hx, hy, -hz), (-hx, -hy, -hz)],
            "+y": [(-hx, hy, -hz), (-hx, hy, hz), (hx, hy, hz), (hx, hy, -hz)],
            "-y": [(-hx, -hy, hz), (-hx, -hy, -hz), (hx, -hy, -hz), (hx, -hy, hz)],
            "+z": [(hx, -hy, hz), (hx, hy, hz), (-hx, hy, hz), (-hx, -hy, hz)],
            "-z": [(-hx, -hy, -hz), (-hx, hy, -hz), (hx, hy, -hz), (hx, -hy, -hz)],
        }
        for k, cs in faces.items():
            if k in skip:
                continue
            pts = [P(*c) for c in cs]
            # World-planar texture coordinates so a grain runs across joined boards.
            axis = k[1]
            if axis == "x":
                uvs = [(p[2] * uv_scale, p[1] * uv_scale) for p in pts]
            elif axis == "y":
                uvs = [(p[0] * uv_scale, p[2] * uv_scale) for p in pts]
            else:
                uvs = [(p[0] * uv_scale, p[1] * uv_scale) for p in pts]
            self.poly(pts, mat, uvs)

    def cylinder(self, centre, radius, height, mat, segments=24, axis="y", caps=True, cap_mat=None,
                 radius_top=None, smooth=True, inward=False, uv_scale=1.0):
        """A cylinder (or cone/frustum with radius_top) along a game axis."""
        rt = radius if radius_top is None else radius_top
        cx, cy, cz = centre

        def P(a, r, h):
            c, s = math.cos(a) * r, math.sin(a) * r
            if axis == "y":
                return (cx + c, cy + h, cz + s)
            if axis == "x":
                return (cx + h, cy + c, cz + s)
            return (cx + c, cy + s, cz + h)

        hh = height / 2
        C = Vector(centre)
        ax = {"x": Vector((1, 0, 0)), "y": Vector((0, 1, 0)), "z": Vector((0, 0, 1))}[axis]
        for i in range(segments):
            a0 = 2 * math.pi * i / segments
            a1 = 2 * math.pi * (i + 1) / segments
            quad = [P(a0, radius, -hh), P(a0, rt, hh), P(a1, rt, hh), P(a1, radius, -hh)]
            u0, u1 = i / segments * uv_scale * 4, (i + 1) / segments * uv_scale * 4
            uvs = [(u0, 0), (u0, height * uv_scale), (u1, height * uv_scale), (u1, 0)]
            mid = (Vector(quad[0]) + Vector(quad[2])) / 2
            out = mid - C
            out = out - ax * out.dot(ax)
            f = self.oriented(quad, mat, uvs, -out if inward else out)
            f.smooth = smooth
        if caps:
            cm = cap_mat or mat
            top = [P(2 * math.pi * i / segments, rt, hh) for i in range(segments)]
            bot = [P(2 * math.pi * i / segments, radius, -hh) for i in range(segments)]

            def cuv(p):
                q = Vector(p) - C
                q = q - ax * q.dot(ax)
                return (q.x * uv_scale + q.z * uv_scale * (axis == "x"), (q.z if axis == "y" else q.y) * uv_scale)

            if rt > 1e-6:
                self.oriented(top, cm, [cuv(p) for p in top], ax)
            if radius > 1e-6:
                self.oriented(bot, cm, [cuv(p) for p in bot], -ax)

    def sphere(self, centre, radius, mat, segments=24, rings=12, inward=False, upper_only=False, smooth=True,
               scale=(1, 1, 1)):
        cx, cy, cz = centre
        r0 = rings // 2 if upper_only else 0

        def P(i, j):
            th = math.pi * j / rings  # 0 at top
            ph = 2 * math.pi * i / segments
            return (cx + radius * scale[0] * math.sin(th) * math.cos(ph), cy + radius * scale[1] * math.cos(th),
                    cz + radius * scale[2] * math.sin(th) * math.sin(ph))

        C = Vector(centre)
        for j in range(0, rings - r0):
            for i in range(segments):
                q = [P(i, j), P(i + 1, j), P(i + 1, j + 1), P(i, j + 1)]
                uv = [(i / segments, 1 - j / rings), ((i + 1) / segments, 1 - j / rings),
                      ((i + 1) / segments, 1 - (j + 1) / rings), (i / segments, 1 - (j + 1) / rings)]
                if j == 0:
                    q, uv = [q[0], q[2], q[3]], [uv[0], uv[2], uv[3]]
                elif j == rings - 1:
                    q, uv = [q[0], q[1], q[2]], [uv[0], uv[1], uv[2]]
                out = sum((Vector(p) for p in q), Vector()) / len(q) - C
                f = self.oriented(q, mat, uv, -out if inward else out)
                f.smooth = smooth

    def done(self):
        me = bpy.data.meshes.new(self.name)
        bmesh.ops.remove_doubles(self.bm, verts=self.bm.verts, dist=1e-5)
        self.bm.to_mesh(me)
        self.bm.free()
        for m in self.mats:
            me.materials.append(m)
        _meshes[self.name] = me
        return me


def mesh(name, fn=None):
    """A mesh made once by fn(Builder) and shared by every object that uses it."""
    if name in _meshes:
        return _meshes[name]
    if fn is None:
        raise RuntimeError("no mesh yet: " + name)
    b = Builder(name)
    fn(b)
    return b.done()


def box_mesh(name, size, mat, **kw):
    return mesh(name, lambda b: b.box((0, 0, 0), size, mat, **kw))


def export(relpath):
    out = os.path.join(CONTENT, relpath)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    bpy.ops.export_scene.gltf(
        filepath=out,
        export_format="GLB",
        export_yup=True,
        export_apply=False,
        export_texcoords=True,
        export_normals=True,
        export_colors=True,
        export_cameras=False,
        export_lights=False,
        export_extras=False,
        export_animations=False,
        export_image_format="AUTO",
    )
    _restore_piece_names(out)
    print("wrote", out, os.path.getsize(out), "bytes")


def _restore_piece_names(path):
    """Blender keeps object names unique across the whole file, so a second piece of the
    same name under another parent ("donuts_box_button1" in both button sets) comes out
    as "donuts_box_button1.001"; the game finds pieces by path, so each node of a game
    piece gets back the last part of its path in the written file."""
    import json
    import struct

    wanted = {o.name: p.rpartition("/")[2] for p, o in _objects.items() if _kinds[p] != "deco"}
    with open(path, "rb") as f:
        data = f.read()
    json_len = struct.unpack_from("<I", data, 12)[0]
    doc = json.loads(data[20:20 + json_len].decode("utf-8"))
    changed = False
    for n in doc.get("nodes", []):
        name = wanted.get(n.get("name"))
        if name is not None and name != n["name"]:
            n["name"] = name
            changed = True
    if not changed:
        return
    text = json.dumps(doc, separators=(",", ":")).encode("utf-8")
    text += b" " * (-len(text) % 4)
    rest = data[20 + json_len:]
    total = 12 + 8 + len(text) + len(rest)
    with open(path, "wb") as f:
        f.write(struct.pack("<III", 0x46546C67, 2, total))
        f.write(struct.pack("<II", len(text), 0x4E4F534A))
        f.write(text)
        f.write(rest)


def main_guard(fn):
    try:
        fn()
    except Exception:
        import traceback

        traceback.print_exc()
        sys.exit(1)


def turn(obj, euler_deg):
    """Gives an object a local rotation in game Euler degrees (the engine's z, x, then y)."""
    obj.rotation_mode = "QUATERNION"
    obj.rotation_quaternion = _to_blender(_game_rotation(euler_deg)).to_quaternion()
    return obj
