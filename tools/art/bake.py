# Ambient occlusion baked into vertex colours, our own deterministic bake: a fixed set of
# rays over each corner's hemisphere, cast against Blender's BVH of the geometry it may
# be shaded by. The game's shader takes a vertex colour as the light reaching the surface
# (it scales the light, not the paint), so corners, the floor under a table and the
# inside of a drawer read darker while the lamps and the story's recolouring still work.
#
# Not light maps from Cycles: those would freeze the start pose, and the story moves,
# hides and recolours many pieces. So a piece the room code looks up (and everything
# below it) is baked against itself alone, and its shade stays right wherever it moves;
# only the furniture and walls that never move are baked against one another. A mesh
# that several objects share is baked against itself too (one shade has to suit all).

import math

import bmesh
import bpy
from mathutils import Vector
from mathutils.bvhtree import BVHTree

RAYS = 40
REACH = 0.6  # metres: occluders further than this cast no shade
STRENGTH = 0.75  # how dark a fully enclosed corner gets (0: no shade)
LIFT = 0.02  # metres above the surface that the rays start from
MAX_EDGE = 0.45  # static faces are cut down to this so the shade can vary across them
MAX_EDGE_SMALL = 0.2  # the same for furniture (under SMALL across), where shade changes faster
SMALL = 2.5


def _directions(n):
    """A fixed cosine-weighted spread over the hemisphere about +z (a Fibonacci spiral)."""
    out = []
    golden = math.pi * (3 - math.sqrt(5))
    for i in range(n):
        u = (i + 0.5) / n
        r = math.sqrt(u)
        a = i * golden
        out.append(Vector((r * math.cos(a), r * math.sin(a), math.sqrt(max(0.0, 1 - u)))))
    return out


_DIRS = _directions(RAYS)


def _frame(nrm):
    """Two tangents completing `nrm` to an orthonormal frame."""
    helper = Vector((1, 0, 0)) if abs(nrm.x) < 0.9 else Vector((0, 1, 0))
    t = nrm.cross(helper).normalized()
    return t, nrm.cross(t)


def _refine(me, max_edge):
    """Cuts every large quad into an even grid, so big walls and floors carry enough
    corners for the shade to vary across them (a fan of long triangles would smear a
    corner's shade over the whole wall)."""
    bm = bmesh.new()
    bm.from_mesh(me)
    uv = bm.loops.layers.uv.active
    big = [f for f in bm.faces if len(f.verts) == 4 and max(e.calc_length() for e in f.edges) > max_edge]
    for f in big:
        loops = list(f.loops)
        p = [lp.vert.co.copy() for lp in loops]
        t = [lp[uv].uv.copy() for lp in loops] if uv else None
        nu = max(1, math.ceil((p[1] - p[0]).length / max_edge))
        nv = max(1, math.ceil((p[3] - p[0]).length / max_edge))

        def at(pts, a, b):
            return (pts[0] * (1 - a) + pts[1] * a) * (1 - b) + (pts[3] * (1 - a) + pts[2] * a) * b

        grid = [[bm.verts.new(at(p, i / nu, j / nv)) for i in range(nu + 1)] for j in range(nv + 1)]
        for j in range(nv):
            for i in range(nu):
                g = bm.faces.new((grid[j][i], grid[j][i + 1], grid[j + 1][i + 1], grid[j + 1][i]))
                g.material_index = f.material_index
                g.smooth = f.smooth
                if uv:
                    for lp, (a, b) in zip(g.loops, ((i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1))):
                        lp[uv].uv = at(t, a / nu, b / nv)
        bm.faces.remove(f)
    bmesh.ops.remove_doubles(bm, verts=bm.verts, dist=1e-5)
    loose = [v for v in bm.verts if not v.link_faces]
    bmesh.ops.delete(bm, geom=loose, context="VERTS")
    bm.to_mesh(me)
    bm.free()


def _tree(objects):
    verts, polys = [], []
    for o in objects:
        m = o.matrix_world
        base = len(verts)
        verts.extend(m @ v.co for v in o.data.vertices)
        polys.extend([base + i for i in p.vertices] for p in o.data.polygons)
    return BVHTree.FromPolygons(verts, polys, epsilon=0.0) if polys else None


def _shade(obj, tree, world):
    """Writes the occlusion at each vertex into the mesh's colour attribute. Kept per
    vertex, not per face corner: the glTF exporter of Blender 3.4 reads corner colours
    by vertex number. A corner shared by flat faces is shaded along their mean normal."""
    me = obj.data
    m = obj.matrix_world if world else None
    nm = m.to_3x3().inverted().transposed() if world else None
    attr = me.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
    for v in me.vertices:
        n, p = v.normal.copy(), v.co.copy()
        if world:
            n, p = (nm @ n).normalized(), m @ p
        t, b = _frame(n)
        # A little above the surface: a seam where two pieces of one object meet flush (a
        # cone on a cylinder) should not count as a corner.
        o = p + n * LIFT
        hit = 0.0
        for d in _DIRS:
            loc, _, _, dist = tree.ray_cast(o, t * d.x + b * d.y + n * d.z, REACH)
            if loc is not None:
                hit += 1.0 - dist / REACH
        ao = 1.0 - STRENGTH * hit / RAYS
        attr.data[v.index].color = (ao, ao, ao, 1.0)
    me.color_attributes.active_color = attr
    me.color_attributes.render_color_index = me.color_attributes.find("Col")


def bake(static_objects, moving_objects):
    """Bakes every mesh object: `static_objects` against one another (in world space),
    the rest each against itself; meshes shared by several objects against themselves."""
    bpy.context.view_layer.update()  # world matrices of objects made since the last update
    users = {}
    for o in list(static_objects) + list(moving_objects):
        if o.type == "MESH":
            users.setdefault(o.data.name, []).append(o)
    statics = [o for o in static_objects if o.type == "MESH" and len(users[o.data.name]) == 1]
    for o in statics:
        size = max(o.dimensions)
        _refine(o.data, MAX_EDGE_SMALL if size < SMALL else MAX_EDGE)
    world = _tree(statics)
    done = set()
    for o in statics:
        _shade(o, world, True)
        done.add(o.data.name)
    for o in list(static_objects) + list(moving_objects):
        if o.type != "MESH" or o.data.name in done:
            continue
        done.add(o.data.name)
        own = BVHTree.FromPolygons([v.co for v in o.data.vertices], [list(p.vertices) for p in o.data.polygons])
        _shade(o, own, False)
    print("baked", len(statics), "static and", len(done) - len(statics), "own-shaded meshes")
