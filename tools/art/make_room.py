# The observatory: three floors, the elevator between them and the station below.
# Writes content/Models/Room.glb. Run through tools/art/make_models.sh.
#
# Positions are in the game's frame (see artlib.py). The room root is the game's
# "/RoomController"; every named piece the room code looks up sits at its path below it,
# at the local position the game's numbers expect.

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artlib as A  # noqa: E402
import bake  # noqa: E402
import pickups as P  # noqa: E402
import textures as T  # noqa: E402

# Floor heights (game y of each floor's surface). The car's origin stands about one metre
# above the floor it serves: 0.9964824, 6.108 and -3.414.
F1, F2, F3 = 0.0, 5.11, -4.41
H = 3.0  # ceiling height of 1F and 3F
CAR_X, CAR_Z = 0.0, -4.4  # the shaft behind the south wall of every floor
WALL = 3.6  # half size of each floor's main room

# --- surfaces ---------------------------------------------------------------------------

M = {}


def materials():
    M["floor"] = A.material("floorboards", (255, 255, 255), 0.55, image=T.floorboards())
    M["wall"] = A.material("wallpaper", (255, 255, 255), 0.9, image=T.wallpaper())
    M["wall3"] = A.material("wallpaper_blue", (255, 255, 255), 0.9,
                            image=T.wallpaper(base=(92, 108, 146), stripe=(72, 86, 124), seed=6))
    M["plaster"] = A.material("plaster", (255, 255, 255), 0.95, image=T.plaster())
    M["wood"] = A.material("wood", (255, 255, 255), 0.45, image=T.wood())
    M["wood_dark"] = A.material("wood_dark", (255, 255, 255), 0.4,
                                image=T.wood(dark=(52, 30, 18), light=(98, 60, 36), seed=2))
    M["trim"] = A.material("trim", (98, 62, 38), 0.5)
    M["metal"] = A.material("metal", (255, 255, 255), 0.35, 0.8, image=T.metal())
    M["brass"] = A.material("brass", (212, 170, 86), 0.3, 0.9)
    M["steel"] = A.material("steel", (150, 156, 166), 0.3, 0.9)
    M["car"] = A.material("car_panel", (255, 255, 255), 0.35, 0.6, image=T.metal(base=(196, 186, 162), seed=12))
    M["door"] = A.material("elevator_door", (255, 255, 255), 0.3, 0.7, image=T.metal(base=(206, 196, 170), seed=13))
    M["button"] = A.material("elevator_button", (212, 205, 164), 0.4)
    M["carpet"] = A.material("carpet", (255, 255, 255), 0.95, image=T.carpet())
    M["paper"] = A.material("paper", (240, 232, 210), 0.9)
    M["glass"] = A.material("glass", (190, 220, 240, 90), 0.1, alpha=0.35)
    M["lamp"] = A.material("lamp_glow", (255, 236, 190), 0.5, emission=(255, 214, 150), strength=1.0)
    # A dark sky that glows faintly, so the room's lamps do not wash it out.
    M["dome"] = A.material("dome", (255, 255, 255), 0.9, image=T.star_chart() * 0.8, glow=True, strength=0.45)
    M["sky"] = A.material("window_sky", (255, 255, 255), 1.0, image=T.sky_window(), glow=True)
    M["white"] = A.material("white_paint", (236, 232, 222), 0.6)
    M["black"] = A.material("black", (34, 32, 36), 0.5)
    M["red"] = A.material("red_paint", (196, 52, 46), 0.4)
    M["blue"] = A.material("blue_paint", (52, 92, 176), 0.4)
    M["yellow"] = A.material("yellow_paint", (232, 186, 52), 0.4)
    M["green"] = A.material("green_paint", (70, 140, 90), 0.5)
    M["cream"] = A.material("cream_paint", (238, 222, 180), 0.5)
    M["donut"] = A.material("donut", (196, 130, 70), 0.7)
    M["icing"] = A.material("icing", (240, 150, 170), 0.5)
    M["concrete"] = A.material("concrete", (255, 255, 255), 0.95, image=T.plaster(base=(150, 150, 156), seed=31))
    M["train"] = A.material("train_body", (226, 218, 196), 0.35, 0.2)
    M["train_blue"] = A.material("train_stripe", (40, 70, 140), 0.35, 0.2)
    M["tube"] = A.material("tube_light", (255, 250, 235), 0.5, emission=(255, 240, 210), strength=0.8)
    M["tiles"] = A.material("platform_tiles", (255, 255, 255), 0.7, image=T.tiles())
    M["tunnel"] = A.material("tunnel_tiles", (190, 196, 200), 0.8, image=T.tiles(seed=73))
    M["train_trim"] = A.material("train_trim", (220, 190, 90), 0.3, 0.8)
    M["eye_blue"] = A.material("eye_blue", (80, 150, 255), 0.3, emission=(60, 140, 255), strength=2.0)
    M["eye_yellow"] = A.material("eye_yellow", (255, 220, 80), 0.3, emission=(255, 200, 40), strength=2.0)
    M["eye_red"] = A.material("eye_red", (255, 80, 70), 0.3, emission=(255, 50, 40), strength=2.0)
    for d in ("357", "375", "537", "573", "735"):
        M["poster" + d] = A.material("poster" + d, (255, 255, 255), 0.9, image=T.poster(digits=d, seed=int(d)))
    P.setup(M)


# --- shared shapes --------------------------------------------------------------------


def room_shell(name, y0, height, wall_mat, floor_mat, ceil_mat, hole_south=True, hole_east=None, hole_west=None):
    """Floor, ceiling and four walls facing inwards; holes are (z0, z1, top) spans in the
    east/west walls and the elevator opening in the south wall."""

    def build(b):
        w = WALL
        b.quad([(-w, y0, -w), (-w, y0, w), (w, y0, w), (w, y0, -w)], floor_mat,
               [(-w / 1.2, -w / 1.2), (-w / 1.2, w / 1.2), (w / 1.2, w / 1.2), (w / 1.2, -w / 1.2)])
        yt = y0 + height
        b.quad([(-w, yt, -w), (w, yt, -w), (w, yt, w), (-w, yt, w)], ceil_mat,
               [(0, 0), (2, 0), (2, 2), (0, 2)])

        def wall(p0, p1, holes=()):
            # A wall from p0 to p1 (x, z) seen from inside, split around door holes given
            # as (t0, t1, top) along the wall.
            (x0, z0), (x1, z1) = p0, p1
            L = math.hypot(x1 - x0, z1 - z0)

            def at(t, y):
                return (x0 + (x1 - x0) * t / L, y, z0 + (z1 - z0) * t / L)

            cuts = sorted(holes)
            t = 0.0
            for (a, c, top) in cuts + [(L, L, 0)]:
                if a > t:
                    b.quad([at(t, y0), at(t, yt), at(a, yt), at(a, y0)], wall_mat,
                           [(t / 1.2, 0), (t / 1.2, height / 1.2), (a / 1.2, height / 1.2), (a / 1.2, 0)])
                if c > a:
                    b.quad([at(a, y0 + top), at(a, yt), at(c, yt), at(c, y0 + top)], wall_mat,
                           [(a / 1.2, top / 1.2), (a / 1.2, height / 1.2), (c / 1.2, height / 1.2), (c / 1.2, top / 1.2)])
                t = max(t, c)

        # Walls wound so their faces look into the room.
        wall((w, -w), (-w, -w), [(w - 0.8, w + 0.8, 2.2)] if hole_south else [])  # south, z = -w
        wall((-w, w), (w, w))  # north
        wall((-w, -w), (-w, w), [(w + a, w + c, top) for (a, c, top) in (hole_west or [])])  # west
        wall((w, w), (w, -w), [(w - c, w - a, top) for (a, c, top) in (hole_east or [])])  # east
        # skirting
        for (p0, p1) in [((w, -w), (-w, -w)), ((-w, w), (w, w)), ((-w, -w), (-w, w)), ((w, w), (w, -w))]:
            pass

    return A.mesh(name, build)


def skirting(parent, y0, mat):
    w = WALL - 0.01
    for name, c, s in [("skirt_n", (0, y0 + 0.06, w), (2 * w, 0.12, 0.02)),
                       ("skirt_w", (-w, y0 + 0.06, 0), (0.02, 0.12, 2 * w)),
                       ("skirt_e", (w, y0 + 0.06, 0), (0.02, 0.12, 2 * w))]:
        A.deco(parent, A.box_mesh(name, s, mat), c, name=name)


# --- the elevator ---------------------------------------------------------------------


def elevator():
    car = A.node("elevator", (CAR_X, 0.9964824, CAR_Z))
    # The car: floor at local y -1, 2.3 high, open to +z where its doors are.
    A.deco("elevator", A.mesh("car_shell", lambda b: (
        b.box((0, -1.02, 0), (1.7, 0.04, 1.6), M["carpet"], skip=("-y",)),
        b.box((0, 1.3, 0), (1.7, 0.04, 1.6), M["car"]),
        b.box((-0.85, 0.14, 0), (0.04, 2.3, 1.6), M["car"]),
        b.box((0.85, 0.14, 0), (0.04, 2.3, 1.6), M["car"]),
        b.box((0, 0.14, -0.8), (1.7, 2.3, 0.04), M["car"]),
        b.box((0, 1.22, 0.0), (0.5, 0.04, 0.5), M["lamp"]),
        b.box((0, -0.3, -0.77), (1.5, 0.04, 0.03), M["brass"]),
    )), (0, 0, 0), name="car_shell")
    # Fixed panels at either side and the two moving doors; their origins are where the
    # moon ornaments are hung (chest height), so the geometry hangs below.
    panel = A.mesh("door_panel", lambda b: b.box((0, -0.2, 0), (0.5, 2.2, 0.04), M["door"]))
    A.piece("elevator/elevator_door_ugokanaiL", panel, (0.756, 0.3, 0.86))
    A.piece("elevator/elevator_door_ugokanaiR", panel, (-0.756, 0.3, 0.86))
    door = A.mesh("door_leaf", lambda b: (b.box((0, -0.2, 0), (0.5, 2.2, 0.035), M["door"]),
                                         b.box((0, -0.2, 0.02), (0.46, 0.02, 0.005), M["brass"])))
    A.piece("elevator/elevator_door_L", door, (0.252, 0.3, 0.82))
    A.piece("elevator/elevator_door_R", door, (-0.252, 0.3, 0.82))
    for d in ("elevator_door_ugokanaiL", "elevator_door_ugokanaiR"):
        # The panel mesh is centred; lower it to match the doors' hanging geometry.
        pass
    # The turning button panel: a three-sided column beside the doors, inside the car.
    # Face normals at 30, 150 and 270 degrees in x-z; buttons sit 0.012 proud of where
    # they are pressed to.
    def prism(b):
        r = 0.09 / math.cos(math.radians(60))
        pts = []
        for k in range(3):
            a = math.radians(90 + 120 * k)
            pts.append((r * math.cos(a), r * math.sin(a)))
        for k in range(3):
            (x0, z0), (x1, z1) = pts[k], pts[(k + 1) % 3]
            b.oriented([(x0, -0.35, z0), (x0, 0.25, z0), (x1, 0.25, z1), (x1, -0.35, z1)], M["metal"],
                       [(0, 0), (0, 1), (1, 1), (1, 0)], ((x0 + x1) / 2, 0, (z0 + z1) / 2))
        b.oriented([(p[0], 0.25, p[1]) for p in pts], M["brass"], None, (0, 1, 0))
        b.oriented([(p[0], -0.35, p[1]) for p in pts], M["brass"], None, (0, -1, 0))

    A.piece("elevator/elevator_panel", A.mesh("button_panel", prism), (-0.55, 0.05, 0.55))
    btn = A.mesh("elevator_button_mesh", lambda b: b.cylinder((0, 0, 0), 0.022, 0.016, M["button"], 16, axis="y"))

    def button(name, pressed):
        x, y, z = pressed
        n = math.hypot(x, z)
        rest = (x + x / n * 0.012, y, z + z / n * 0.012)
        o = A.piece("elevator/elevator_panel/" + name, btn, rest)
        # Turn the button's face out along its face normal (about y).
        o.rotation_mode = "XYZ"
        ang = math.atan2(z, x)
        # cylinder axis y -> face normal: lay it on its side, then turn about game y
        import mathutils
        m = A._to_blender(A._game_rotation((0, 90 - math.degrees(ang), 0)) @ A._game_rotation((90, 0, 0)))
        return o, m

    # Buttons stay unrotated nodes (the room code moves them by position only); their
    # mesh is made per face instead.
    def face_button(face_deg):
        def build(b):
            a = math.radians(face_deg)
            nx, nz = math.cos(a), math.sin(a)
            segs = 16
            ring0, ring1 = [], []
            # a short cylinder along the face normal
            tx, tz = -nz, nx
            for i in range(segs):
                t = 2 * math.pi * i / segs
                cx, cy = math.cos(t) * 0.022, math.sin(t) * 0.022
                ring0.append((tx * cx, cy, tz * cx))
                ring1.append((tx * cx + nx * 0.016, cy, tz * cx + nz * 0.016))
            for i in range(segs):
                j = (i + 1) % segs
                q = [ring0[i], ring1[i], ring1[j], ring0[j]]
                mid = ((q[0][0] + q[2][0]) / 2, (q[0][1] + q[2][1]) / 2, (q[0][2] + q[2][2]) / 2)
                out = (mid[0] - nx * 0.008, mid[1], mid[2] - nz * 0.008)
                b.oriented(q, M["button"], None, out).smooth = True
            b.oriented(ring1, M["button"], None, (nx, 0, nz))
        return A.mesh("elevator_button_face%d" % face_deg, build)

    for name, pressed, face in [
        ("elevator_button1f", (0.0781, -0.202579, 0.0451), 30),
        ("elevator_button2f", (0.0774, -0.074687, 0.0447), 30),
        ("elevator_button1f_last", (-0.0774, -0.202579, 0.0447), 150),
        ("elevator_button2f_last", (-0.0785, -0.074913, 0.0453), 150),
        ("elevator_button_uchu_last", (-0.0781, 0.053204, 0.0451), 150),
    ]:
        x, y, z = pressed
        n = math.hypot(x, z)
        A.piece("elevator/elevator_panel/" + name, face_button(face), (x + x / n * 0.012, y, z + z / n * 0.012))
    # The star key rides in from the car's middle towards the panel's keyhole (z 0.845).
    A.piece("elevator/anime_item_starKey", star_key_mesh(), (-0.55, -0.25, 0.6))


def star_key_mesh():
    def build(b):
        b.box((0, 0, 0), (0.012, 0.012, 0.12), M["brass"])
        b.cylinder((0, 0, -0.08), 0.035, 0.01, M["yellow"], 5, axis="z")
    return A.mesh("star_key", build)


def key_mesh(name, mat):
    def build(b):
        b.box((0, 0, 0), (0.1, 0.012, 0.012), mat)
        b.cylinder((-0.07, 0, 0), 0.025, 0.008, mat, 12, axis="y")
        b.box((0.04, -0.012, 0), (0.012, 0.018, 0.008), mat)
    return A.mesh(name, build)


# --- 1F: the study --------------------------------------------------------------------


def floor1():
    A.node("room1f")
    A.deco("room1f", room_shell("shell1f", F1, H, M["wall"], M["floor"], M["plaster"],
                                hole_west=[(-1.0, 1.0, 2.2)]), name="shell1f")
    skirting("room1f", F1, M["trim"])
    # ceiling beams and a rug
    for i, z in enumerate((-1.8, 0.0, 1.8)):
        A.deco("room1f", A.box_mesh("beam", (7.2, 0.16, 0.18), M["wood_dark"]), (0, H - 0.08, z), name="beam")
    A.deco("room1f", A.box_mesh("rug1f", (3.0, 0.01, 2.2), M["carpet"], uv_scale=1 / 3.0), (0, 0.005, 0.9))
    # wall lamps, warm
    for x, z, nm in [(-3.58, -1.6, "lamp_w1"), (3.58, 1.6, "lamp_e1")]:
        pass
    A.deco("room1f", A.mesh("sconce", lambda b: (b.box((0, 0, 0), (0.14, 0.24, 0.04), M["brass"]),
                                                  b.cylinder((0, 0.12, -0.1), 0.11, 0.15, M["lamp"], 16,
                                                             radius_top=0.06))), (-1.9, 2.0, 3.58), name="sconce")
    A.deco("room1f", A.mesh("sconce"), (1.9, 2.0, 3.58), name="sconce")

    # Elevator frame in the south wall.
    A.deco("room1f", A.mesh("elevator_frame", lambda b: (
        b.box((-0.88, 1.1, -3.58), (0.16, 2.3, 0.06), M["brass"]),
        b.box((0.88, 1.1, -3.58), (0.16, 2.3, 0.06), M["brass"]),
        b.box((0, 2.3, -3.58), (1.92, 0.2, 0.06), M["brass"]),
        b.box((0, 2.55, -3.58), (0.5, 0.2, 0.03), M["black"]),
    )), name="elevator_frame")
    shaft(F1, "room1f")

    # The astronaut figure with three lamp eyes (east wall, north end).
    fx, fz = 3.05, 1.2
    A.deco("room1f", A.mesh("figure", lambda b: (
        b.box((0, 0.35, 0), (0.6, 0.7, 0.6), M["wood_dark"]),
        b.cylinder((0, 1.0, 0), 0.22, 0.6, M["white"], 20),
        b.sphere((0, 1.5, 0), 0.24, M["white"], 20, 10),
        # the visor stands just proud of the helmet, so all three eyes on it show
        b.box((-0.2, 1.5, 0), (0.1, 0.2, 0.36), M["black"]),
    )), (fx, 0, fz), name="figure")
    eye = lambda nm, mat: A.mesh(nm, lambda b: b.sphere((0, 0, 0), 0.035, mat, 12, 6))
    A.piece("room1f/uchuhikoshi_blue_eye", eye("eye_blue", M["eye_blue"]), (fx - 0.262, 1.55, fz + 0.1))
    A.piece("room1f/uchuhikoshi_yellow_eye", eye("eye_yellow", M["eye_yellow"]), (fx - 0.262, 1.55, fz))
    A.piece("room1f/uchuhikoshi_red_eye", eye("eye_red", M["eye_red"]), (fx - 0.262, 1.55, fz - 0.1))

    # The constellation case along the east wall, and its key.
    A.deco("room1f", A.mesh("seiza_case", lambda b: (
        b.box((3.32, 0.3, -2.32), (0.42, 0.6, 2.1), M["wood"]),
        b.box((3.32, 0.615, -2.32), (0.46, 0.03, 2.16), M["trim"]),
        b.box((3.1, 0.45, -1.2), (0.04, 0.1, 0.1), M["brass"]),
    )), name="seiza_case")
    A.deco("room1f", A.mesh("seiza_case_glass", lambda b: b.box((3.32, 0.8, -2.32), (0.4, 0.36, 2.1), M["glass"],
                                                                 skip=("-y",))), name="seiza_case_glass")
    A.piece("room1f/anime_item_caseKey", key_mesh("case_key", M["brass"]), (2.7, 0.45, -1.2))
    block_cols = [("futago", (230, 190, 90)), ("shishi", (214, 120, 60)), ("uo", (90, 160, 210)),
                  ("sasori", (190, 70, 80)), ("yagi", (130, 170, 100))]
    zs = [-1.498084, -1.865545, -2.416736, -2.784196, -3.151657]
    for k, (nm, col) in enumerate(block_cols):
        mat = A.material("seiza_" + nm, col, 0.5)
        m = A.mesh("seiza_block_" + nm, lambda b, mat=mat: (b.box((0, 0, 0), (0.22, 0.18, 0.3), mat),
                                                             b.box((-0.112, 0, 0), (0.01, 0.1, 0.18), M["cream"])))
        A.piece("room1f/set_item_seizaBlock_" + nm, m, (3.320567, 0.7201915, zs[k]))

    # The turning bookshelf in the west wall; the hidden room lies behind it.
    A.node("room1f/hondana_ugoku", (-3.35, 0, 0.0))
    A.deco("room1f/hondana_ugoku", A.mesh("bookshelf", lambda b: (
        b.box((-0.2, 1.1, 0), (0.04, 2.2, 1.6), M["wood_dark"]),
        b.box((0, 1.1, -0.8), (0.44, 2.2, 0.04), M["wood"]),
        b.box((0, 1.1, 0.8), (0.44, 2.2, 0.04), M["wood"]),
        *[b.box((0, y, 0), (0.44, 0.04, 1.6), M["wood"]) for y in (0.05, 0.6, 1.15, 1.7, 2.18)],
    )), name="bookshelf")
    book = lambda nm, col: A.mesh(nm, lambda b: (b.box((0, 0.16, 0), (0.3, 0.32, 0.06), A.material(nm + "_cover", col, 0.6)),
                                                 b.box((0.005, 0.16, 0), (0.28, 0.3, 0.062), M["paper"], skip=("-x",))))
    cols = [(150, 40, 40), (40, 90, 150), (60, 120, 70), (170, 130, 40), (110, 60, 130)]
    for i, nm in enumerate(["set_item_book", "shikake_book2", "shikake_book3", "shikake_book4", "shikake_book5"]):
        A.piece("room1f/hondana_ugoku/" + nm, book("book%d" % (i + 1), cols[i]), (0.02, 1.17, -0.36 + i * 0.12))
    # filler books on the other shelves
    for y, n0 in ((0.07, 0), (0.62, 5), (1.72, 11)):
        for i in range(9):
            z = -0.7 + i * 0.15
            col = [(120, 50, 40), (50, 70, 110), (90, 100, 60), (130, 100, 60), (80, 50, 80)][(i + n0) % 5]
            m = A.mesh("filler%d" % ((i + n0) % 5), lambda b, col=col, k=(i + n0) % 5: b.box(
                (0, 0.14, 0), (0.28, 0.28 - 0.02 * (k % 3), 0.07), A.material("filler_cover%d" % k, col, 0.7)))
            A.deco("room1f/hondana_ugoku", m, (0.02, y, z), name="filler_book")
    hidden_room()
    P.study(key_mesh)
    P.hidden_stand()
    # A star chart in a frame on the east wall, a floor lamp and a globe by the figure.
    A.deco("room1f", A.mesh("star_picture", lambda b: (
        b.box((0, 0, 0), (0.03, 0.7, 1.0), M["wood_dark"]),
        b.rect((-0.016, 0, 0), 0.9, 0.6, A.material("star_picture", (255, 255, 255), 0.8, image=T.star_chart(256, 8)), "-x"),
    )), (3.58, 1.85, -2.3), name="star_picture")
    A.deco("room1f", A.mesh("floor_lamp", lambda b: (
        b.cylinder((0, 0.02, 0), 0.16, 0.04, M["brass"], 20),
        b.cylinder((0, 0.8, 0), 0.015, 1.56, M["brass"], 8),
        b.cylinder((0, 1.62, 0), 0.22, 0.26, M["lamp"], 20, radius_top=0.13),
    )), (-2.9, 0, 3.0), name="floor_lamp")
    A.deco("room1f", A.mesh("globe", lambda b: (
        b.cylinder((0, 0.35, 0), 0.03, 0.7, M["wood_dark"], 8),
        b.cylinder((0, 0.02, 0), 0.2, 0.04, M["wood_dark"], 16),
        b.sphere((0, 0.9, 0), 0.2, A.material("globe", (255, 255, 255), 0.4, image=T.planet(
            base=(60, 110, 170), band=(90, 140, 190), seed=44, bands=2, land=(190, 170, 110))), 24, 12),
    )), (2.7, 0, 2.9), name="globe")

    # The north wall: the riddle posters; the rocket table in the middle.
    poster = lambda d: A.mesh("poster_" + d, lambda b: (b.box((0, 0, 0), (0.62, 0.82, 0.02), M["trim"]),
                                                      b.rect((0, 0, -0.011), 0.58, 0.78, M["poster" + d], "-z")))
    for d in ("357", "375", "537", "573", "735"):
        A.piece("room1f/poster_hint" + d, poster(d), (1.3, 1.7, 3.58))

    # The rocket table in the middle with its drawer and four dials; the donut box on it.
    A.deco("room1f", A.mesh("rocket_table", lambda b: (
        b.box((0, 0.74, 0), (1.3, 0.06, 0.8), M["wood"]),
        *[b.box((x, 0.36, z), (0.07, 0.72, 0.07), M["wood_dark"]) for x in (-0.58, 0.58) for z in (-0.33, 0.33)],
        b.box((0, 0.64, 0.38), (1.16, 0.14, 0.02), M["wood_dark"]),
        b.cylinder((0.45, 0.95, 0.1), 0.08, 0.36, M["white"], 16),
        b.cylinder((0.45, 1.21, 0.1), 0.08, 0.16, M["red"], 16, radius_top=0.0),
    )), (0, 0, 0.9), name="rocket_table")
    A.node("room1f/rocket_table_hikidashi", (0, 0.63, 0.52))
    # The drawer's front carries a ledge with the four planet dials, face up so that
    # they turn about y; each shows its planet in the middle and eight marks round it.
    A.deco("room1f/rocket_table_hikidashi", A.mesh("drawer_front", lambda b: (
        b.box((0, 0, 0), (0.9, 0.12, 0.03), M["wood"]),
        b.box((0, 0.045, -0.085), (1.04, 0.03, 0.17), M["wood"]),
        b.box((0, 0.062, -0.085), (1.0, 0.004, 0.15), M["wood_dark"]),
    )), name="drawer_front")
    P.rocket_table_drawer()
    planets = [("jupiter", (200, 150, 100)), ("neptune", (70, 100, 220)), ("earth", (40, 120, 200)),
               ("venus", (230, 200, 120))]
    for i, (nm, col) in enumerate(planets):
        cap = A.material("dial_" + nm, col, 0.5)

        def dial(b, cap=cap):
            b.cylinder((0, 0.008, 0), 0.068, 0.016, M["brass"], 32)
            b.cylinder((0, 0.0165, 0), 0.06, 0.002, M["cream"], 32)
            for k in range(8):
                a = math.radians(45 * k)
                b.box((0.052 * math.sin(a), 0.018, 0.052 * math.cos(a)), (0.006, 0.002, 0.014), M["black"],
                      rot=(0, 45 * k, 0))
            b.box((0, 0.0195, 0.022), (0.012, 0.004, 0.05), M["red"])
            b.oriented([(-0.014, 0.0196, 0.045), (0, 0.0196, 0.062), (0.014, 0.0196, 0.045)], M["red"], None,
                       (0, 1, 0))
            b.cylinder((0, 0.021, 0), 0.016, 0.008, cap, 16)
        A.piece("room1f/rocket_table_hikidashi/rocket_table_dial%d" % (i + 1), A.mesh("rocket_dial_" + nm, dial),
                (-0.36 + 0.24 * i, 0.064, -0.085))
    # Donut box on the side table by the north wall; the lid is hinged at its back edge.
    A.deco("room1f", A.mesh("side_table", lambda b: (
        b.box((0, 0.7, 0), (0.8, 0.05, 0.5), M["wood"]),
        *[b.box((x, 0.34, z), (0.05, 0.68, 0.05), M["wood_dark"]) for x in (-0.35, 0.35) for z in (-0.2, 0.2)],
    )), (2.2, 0, 3.2), name="side_table")
    # The box holds six donuts and a block; its lid is hinged at the back edge (z 3.37)
    # and carries four buttons, a second set of which ("donuts_box_button") stands in
    # for them while the lock is on screen.
    A.piece("room1f/donut_box", A.mesh("donut_box", lambda b: (
        b.box((0, 0.07, 0), (0.56, 0.14, 0.34), M["cream"], skip=("+y",)),
        b.box((0, 0.02, 0), (0.54, 0.01, 0.32), M["paper"]),
    )), (2.2, 0.725, 3.2))
    P.donut_box_inside()
    A.piece("room1f/donuts_box_futa", A.mesh("donut_lid", lambda b: (
        b.box((0, 0.01, -0.17), (0.57, 0.02, 0.35), M["icing"]),
        b.box((0, 0.0205, -0.17), (0.5, 0.001, 0.06), M["cream"]),
    )), (2.2, 0.865, 3.37))
    A.node("room1f/donuts_box_futa/donuts_box_buttonGRP", (0, 0, 0))
    A.node("room1f/donuts_box_button", (2.2, 0.865, 3.37))
    star_btn = A.mesh("donut_button", lambda b: (
        b.cylinder((0, 0.028, 0), 0.032, 0.016, M["white"], 20),
        b.cylinder((0, 0.037, 0), 0.012, 0.002, M["yellow"], 5),
    ))
    for i in range(4):
        for parent in ("room1f/donuts_box_futa/donuts_box_buttonGRP", "room1f/donuts_box_button"):
            A.piece(parent + "/donuts_box_button%d" % (i + 1), star_btn, (-0.18 + 0.12 * i, 0, -0.17))

    # The outside of the hidden room's window and the earth seen at the end.
    A.piece("room1f/kakushibeya_madonosoto", A.mesh("window_outside", lambda b: b.rect(
        (0, 0, 0), 2.6, 2.0, M["sky"], "+x")), (-7.2, 1.6, 0.7))
    earth_mat = A.material("earth", (255, 255, 255), 0.6, image=T.planet(base=(30, 80, 180), band=(60, 120, 210), seed=41,
                                                                       bands=2, land=(70, 140, 70)))
    A.piece("room1f/escape_earth", A.mesh("earth", lambda b: b.sphere((0, 0, 0), 0.8, earth_mat, 32, 16)),
            (-9.062001, 1.584065, 0.717))


def hidden_room():
    """Behind the bookshelf: a small room to the west with a window on its far wall."""
    x0, x1, z0, z1 = -6.6, -3.6, -1.2, 2.6

    def build(b):
        b.rect(((x0 + x1) / 2, 0, (z0 + z1) / 2), z1 - z0, x1 - x0, M["floor"], "+y", ((0, 0), (1.5, 1.9)))
        b.rect(((x0 + x1) / 2, H, (z0 + z1) / 2), x1 - x0, z1 - z0, M["plaster"], "-y")
        b.rect(((x0 + x1) / 2, H / 2, z1), x1 - x0, H, M["wall3"], "-z", ((0, 0), (2.5, 2.5)))
        b.rect(((x0 + x1) / 2, H / 2, z0), x1 - x0, H, M["wall3"], "+z", ((0, 0), (2.5, 2.5)))
        # far wall around the window hole (z -0.3..1.7, y 0.8..2.4)
        b.rect((x0, H / 2, (z0 - 0.3) / 2), -0.3 - z0, H, M["wall3"], "+x", ((0, 0), (0.75, 2.5)))
        b.rect((x0, H / 2, (1.7 + z1) / 2), z1 - 1.7, H, M["wall3"], "+x", ((0, 0), (0.75, 2.5)))
        b.rect((x0, 0.4, 0.7), 2.0, 0.8, M["wall3"], "+x", ((0, 0), (1.6, 0.6)))
        b.rect((x0, 2.7, 0.7), 2.0, 0.6, M["wall3"], "+x", ((0, 0), (1.6, 0.5)))
        b.box((x0 + 0.05, 0.78, 0.7), (0.16, 0.04, 2.1), M["wood"])
        b.box((x0 + 0.02, 1.6, 0.7), (0.04, 0.04, 2.0), M["wood"])
        b.box((x0 + 0.02, 1.6, 0.7), (0.04, 1.6, 0.04), M["wood"])
        # the wall between the hidden room and the study, seen from the hidden room
        b.rect((x1, H / 2, (z0 - 1.0) / 2), -1.0 - z0 if z0 < -1.0 else 0.001, H, M["wall3"], "-x")
        b.rect((x1, H / 2, (1.0 + z1) / 2), z1 - 1.0, H, M["wall3"], "-x", ((0, 0), (1.3, 2.5)))
        b.rect((x1, 2.6, 0), 2.0, 0.8, M["wall3"], "-x", ((0, 0), (1.6, 0.6)))

    A.deco("room1f", A.mesh("hidden_room", build), name="hidden_room")


def shaft(floor_y, parent):
    """The dark shaft behind a floor's elevator opening, seen when the car is elsewhere."""
    A.deco(parent, A.mesh("shaft_%d" % int(floor_y * 10), lambda b: (
        b.box((CAR_X, floor_y + 1.2, CAR_Z - 0.85), (1.8, 2.6, 0.05), M["concrete"]),
        b.box((CAR_X - 0.9, floor_y + 1.2, CAR_Z), (0.05, 2.6, 1.7), M["concrete"]),
        b.box((CAR_X + 0.9, floor_y + 1.2, CAR_Z), (0.05, 2.6, 1.7), M["concrete"]),
        b.box((CAR_X, floor_y - 0.05, CAR_Z), (1.8, 0.05, 1.7), M["concrete"]),
    )), name="shaft")


# --- 2F: the planetarium -------------------------------------------------------------------


def drum(b):
    """The planetarium's round wall under the dome, open where the elevator stands (-z)."""
    r, segs, y0, y1 = 3.9, 48, F2, F2 + 1.2
    for i in range(segs):
        a0, a1 = 2 * math.pi * i / segs, 2 * math.pi * (i + 1) / segs
        mid = math.degrees((a0 + a1) / 2)
        if abs(mid - 270) < 14:
            continue
        p = lambda a, y: (r * math.cos(a), y, r * math.sin(a))
        q = [p(a0, y0), p(a0, y1), p(a1, y1), p(a1, y0)]
        out = (-math.cos((a0 + a1) / 2), 0, -math.sin((a0 + a1) / 2))
        b.oriented(q, M["wood_dark"], [(i / 4, 0), (i / 4, 0.6), ((i + 1) / 4, 0.6), ((i + 1) / 4, 0)], out)
    # the wall around the elevator opening under the dome
    b.rect((-1.2, F2 + 1.3, -3.62), 0.8, 2.6, M["wood_dark"], "+z")
    b.rect((1.2, F2 + 1.3, -3.62), 0.8, 2.6, M["wood_dark"], "+z")
    b.rect((0, F2 + 2.45, -3.62), 1.6, 0.5, M["wood_dark"], "+z")


def floor2():
    A.node("room2f")
    A.deco("room2f", A.mesh("shell2f", lambda b: (
        b.quad([(-WALL, F2, -WALL), (-WALL, F2, WALL), (WALL, F2, WALL), (WALL, F2, -WALL)], M["carpet"],
               [(0, 0), (0, 3), (3, 3), (3, 0)]),
        drum(b),
    )), name="shell2f")
    A.deco("room2f", A.mesh("elevator_frame"), (0, F2, 0), name="elevator_frame")
    shaft(F2, "room2f")
    # The dome: a half sphere seen from inside, the star chart on it.
    A.piece("room2f/dome2F", A.mesh("dome", lambda b: b.sphere((0, 0, 0), 3.9, M["dome"], 40, 20, inward=True,
                                                             upper_only=True)), (0, F2 + 1.2, 0))
    # The dome's hint: a round patch of brighter sky lying on the dome, facing its centre.
    hint = A.material("dome_hint", (150, 160, 200), 1.0, emission=(40, 50, 90), strength=0.5,
                      image=T.star_chart(256, 5))
    A.turn(A.piece("room2f/dome2F_hint", A.mesh("dome_hint", lambda b: b.cylinder(
        (0, 0, 0), 0.5, 0.004, hint, 32, axis="z", uv_scale=1.0)), (0, 8.49, 3.17)), (-34.5, 0, 0))
    A.piece("room2f/seiza_hint", A.mesh("seiza_surface", lambda b: b.rect((0, 0, 0), 2.4, 1.8, A.material(
        "seiza_surface", (255, 255, 255), 1.0, emission=(255, 255, 255), strength=1.0,
        image=T.star_chart(256, 6)), "+z")), (0, 7.6, -2.7))
    # The projector in the middle of the room and its lens; the USB goes into its side.
    A.deco("room2f", A.mesh("projector", lambda b: (
        b.cylinder((0, F2 + 0.35, 0), 0.3, 0.7, M["metal"], 24, radius_top=0.22),
        b.sphere((0, F2 + 0.85, 0), 0.26, M["brass"], 24, 12),
        b.cylinder((0, F2 + 0.05, 0), 0.5, 0.1, M["wood_dark"], 24),
        b.box((0.25, F2 + 0.55, 0.05), (0.06, 0.06, 0.12), M["steel"]),
    )), name="projector")
    A.piece("room2f/projector_lens", A.mesh("lens", lambda b: b.sphere((0, 0, 0), 0.1, A.material(
        "lens_glow", (200, 220, 255), 0.1, emission=(160, 200, 255), strength=2.0), 16, 8)), (0, F2 + 1.1, 0))
    A.piece("room2f/anime_item_usb", A.mesh("usb", lambda b: (b.box((0, 0, 0), (0.02, 0.012, 0.06), M["blue"]),
                                                              b.box((0, 0, -0.04), (0.014, 0.006, 0.02), M["steel"]))),
            (0.28, F2 + 0.55, 0.12))
    # The planets the projector shows; the sun in the middle.
    A.node("room2f/planet", (0, -2.5, 0))
    A.piece("room2f/planet/sun", A.mesh("sun", lambda b: b.sphere((0, 0, 0), 0.35, A.material(
        "sun", (255, 200, 90), 0.5, emission=(255, 170, 60), strength=1.5), 24, 12)), (0, 10, 0))
    for nm, pos, r, tex in [
        ("venus", (0.1357786, 10, 0.7040291), 0.09, T.planet(base=(220, 180, 110), band=(240, 220, 170), seed=51)),
        ("earth", (1.205465, 10, 0.494628), 0.1, T.planet(base=(30, 80, 180), band=(60, 120, 210), seed=52, bands=2,
                                                          land=(70, 140, 70))),
        ("jupiter", (-1.326062, 10, -2.061304), 0.22, T.planet(base=(190, 140, 100), band=(236, 214, 180), seed=53)),
        ("neptune", (-1.155308, 10, 3.704007), 0.14, T.planet(base=(60, 90, 210), band=(110, 150, 230), seed=54)),
    ]:
        mat = A.material("planet_" + nm, (255, 255, 255), 0.7, emission=(40, 40, 50), image=tex)
        A.piece("room2f/planet/" + nm, A.mesh("planet_" + nm, lambda b, r=r, mat=mat: b.sphere((0, 0, 0), r, mat, 24, 12)),
                pos)
    # The rocket ornament on its pedestal; its lid lifts to y 6.151, six colour buttons.
    rx, rz = 1.9, 1.9
    A.deco("room2f", A.mesh("rocket_ornament", lambda b: (
        b.box((rx, F2 + 0.4, rz), (0.5, 0.8, 0.5), M["wood"]),
        b.cylinder((rx, F2 + 0.85, rz), 0.12, 0.1, M["white"], 24, caps=False),
        b.cylinder((rx, F2 + 0.895, rz), 0.115, 0.01, M["velvet"], 24),
        *[b.box((rx + 0.1 * math.cos(a), F2 + 0.84, rz + 0.1 * math.sin(a)), (0.05, 0.08, 0.02), M["red"])
          for a in (0.0, 2.1, 4.2)],
    )), name="rocket_ornament")
    P.rocket_inside(rx, rz)
    A.piece("room2f/rocket_okimono_futa", A.mesh("rocket_lid", lambda b: (
        b.cylinder((0, 0.1, 0), 0.12, 0.2, M["white"], 24),
        b.cylinder((0, 0.3, 0), 0.12, 0.2, M["red"], 24, radius_top=0.0),
    )), (rx, 6.0, rz))
    btn = A.mesh("rocket_button", lambda b: b.cylinder((0, 0, 0), 0.03, 0.02, A.material("rocket_button", (255, 255, 255), 0.4),
                                                        16, axis="z"))
    for i in range(6):
        A.piece("room2f/rocket_okimono_button%d" % (i + 1), btn, (rx - 0.15 + 0.06 * i, F2 + 0.6, rz - 0.26))
    P.console2f()
    # low benches around the projector
    for a in (40, 140, 220, 320):
        c, s = math.cos(math.radians(a)) * 2.2, math.sin(math.radians(a)) * 2.2
        A.deco("room2f", A.box_mesh("bench", (0.9, 0.42, 0.4), M["wood"], rot=(0, -a + 90, 0)), (c, F2 + 0.21, s),
               name="bench")


# --- 3F and the station -------------------------------------------------------------------


def floor3():
    A.node("room3f")
    A.deco("room3f", room_shell("shell3f", F3, H, M["wall3"], M["floor"], M["plaster"],
                                hole_east=[(-2.1, -0.5, 2.2)]), name="shell3f")
    skirting("room3f", F3, M["trim"])
    A.deco("room3f", A.mesh("elevator_frame"), (0, F3, 0), name="elevator_frame")
    shaft(F3, "room3f")
    A.deco("room3f", A.box_mesh("rug3f", (2.6, 0.01, 1.8), M["carpet"]), (0, F3 + 0.005, 0.6), name="rug3f")
    # A map of the sky over a chest of drawers on the north wall, and a tall clock.
    A.deco("room3f", A.mesh("sky_map", lambda b: (
        b.box((0, 0, 0), (1.5, 1.0, 0.03), M["brass"]),
        b.rect((0, 0, -0.016), 1.4, 0.9, A.material("sky_map", (255, 255, 255), 0.8, image=T.star_chart(512, 12)), "-z"),
    )), (0, F3 + 1.85, 3.58), name="sky_map")
    A.deco("room3f", A.mesh("chest", lambda b: (
        b.box((0, 0.45, 0), (1.3, 0.9, 0.45), M["wood"]),
        *[b.box((0, 0.18 + 0.28 * i, -0.23), (1.2, 0.22, 0.02), M["wood_dark"]) for i in range(3)],
        *[b.box((x, 0.18 + 0.28 * i, -0.25), (0.12, 0.03, 0.02), M["brass"]) for i in range(3) for x in (-0.3, 0.3)],
    )), (0, F3, 3.35), name="chest")
    A.deco("room3f", A.mesh("tall_clock", lambda b: (
        b.box((0, 1.0, 0), (0.45, 2.0, 0.35), M["wood_dark"]),
        b.cylinder((0, 1.6, -0.18), 0.17, 0.02, M["cream"], 24, axis="z"),
        b.box((0, 1.62, -0.195), (0.015, 0.12, 0.005), M["black"]),
        b.box((0.04, 1.6, -0.195), (0.09, 0.012, 0.005), M["black"]),
        b.cylinder((0, 0.9, -0.16), 0.07, 0.02, M["brass"], 16, axis="z"),
    )), (-3.25, F3, 2.6), name="tall_clock")
    A.deco("room3f", A.mesh("sconce"), (-1.9, F3 + 2.0, 3.58), name="sconce")
    A.deco("room3f", A.mesh("sconce"), (1.9, F3 + 2.0, 3.58), name="sconce")
    # The desk and its drawer with three colour buttons.
    A.deco("room3f", A.mesh("desk3f", lambda b: (
        b.box((0, 0.75, 0), (1.4, 0.05, 0.7), M["wood_dark"]),
        b.box((-0.55, 0.37, 0), (0.3, 0.74, 0.66), M["wood"]),
        b.box((0.65, 0.37, 0), (0.05, 0.74, 0.66), M["wood"]),
    )), (-1.8, F3, 2.8), name="desk3f")
    A.node("room3f/desk3F_hikidashi", (-1.6, F3 + 0.65, 2.44))
    A.deco("room3f/desk3F_hikidashi", A.box_mesh("desk_drawer", (0.7, 0.12, 0.03), M["wood"]), name="desk_drawer")
    P.desk_drawer()
    b3 = A.mesh("desk_button", lambda b: b.cylinder((0, 0, 0), 0.025, 0.015, A.material("desk_button", (255, 255, 255), 0.4),
                                                     16, axis="z"))
    for i in range(3):
        A.piece("room3f/desk3F_hikidashi/desk3F_hikidashi_ango_button%d" % (i + 1), b3, (-0.1 + 0.1 * i, 0, -0.02))
    # The sun box on a shelf.
    A.deco("room3f", A.box_mesh("sun_shelf", (1.2, 0.78, 0.5), M["wood"]), (1.6, F3 + 0.39, 3.3), name="sun_shelf")
    P.sun_box(1.6, 3.33)
    # The moon ornament on the west wall table; its lid is hinged at the back.
    A.deco("room3f", A.mesh("moon_table", lambda b: (
        b.box((0, 0.7, 0), (0.5, 0.05, 0.8), M["wood"]),
        *[b.box((x, 0.34, z), (0.05, 0.68, 0.05), M["wood_dark"]) for x in (-0.2, 0.2) for z in (-0.35, 0.35)],
        b.box((0, 0.85, 0), (0.3, 0.26, 0.3), M["blue"], skip=("+y",)),
        b.box((0, 0.73, 0), (0.28, 0.01, 0.28), M["velvet"]),
    )), (-3.1, F3, -0.5), name="moon_table")
    P.moon_inside(-3.1, -0.5)
    A.piece("room3f/moon_kazari_futa", A.mesh("moon_lid", lambda b: (
        b.box((0, 0.015, 0.15), (0.32, 0.03, 0.32), M["blue"]),
        b.cylinder((-0.07, 0.04, 0.15), 0.07, 0.02, M["cream"], 20),
        b.cylinder((-0.045, 0.042, 0.15), 0.062, 0.022, M["blue"], 20),
        # the cat-shaped hollow the white cat fits
        b.sphere((0.07, 0.031, 0.17), 0.035, M["black"], 12, 6, scale=(0.9, 0.05, 1.1)),
        b.sphere((0.07, 0.031, 0.12), 0.022, M["black"], 12, 6, scale=(1, 0.05, 1)),
    )), (-3.1, F3 + 0.98, -0.65))
    # The double door in the east wall: the leaves slide along z, open at -0.222 and -2.397.
    leaf = A.mesh("door3f_leaf", lambda b: (b.box((0, 1.1, 0), (0.05, 2.2, 0.8), M["wood_dark"]),
                                            b.box((-0.03, 1.0, 0), (0.01, 0.08, 0.3), M["brass"])))
    A.piece("room3f/door3FL", leaf, (3.62, F3, -0.91))
    A.piece("room3f/door3FR", leaf, (3.62, F3, -1.71))
    set_items = P.jewel_stand()
    # The station platform beyond the door, and the train.
    A.node("BakeObj")
    A.node("BakeObj/Room3FObj")
    A.piece("BakeObj/Room3FObj/train_home", A.mesh("train_home", lambda b: (
        b.box((6.4, F3 - 0.1, 0), (5.6, 0.2, 16), M["tiles"], uv_scale=0.5),
        b.box((9.1, F3 - 0.01, 0), (0.2, 0.02, 16), M["yellow"]),
        b.box((6.4, F3 + 1.8, 8.0), (5.6, 4.0, 0.1), M["concrete"]),
        b.box((3.7, F3 + 1.8, 0), (0.1, 4.0, 16), M["concrete"]),
        b.box((6.4, F3 + 3.8, 0), (7.4, 0.1, 16), M["plaster"]),
        b.box((10.3, F3 - 1.0, 0), (2.4, 0.2, 40), M["black"]),
        # The tunnel's far wall beyond the track, lamps along it, and the roof over the
        # track: no void above the train.
        b.box((11.95, F3 + 1.4, 0), (0.1, 5.0, 40), M["tunnel"], uv_scale=0.5),
        b.box((10.95, F3 + 3.8, 0), (2.1, 0.1, 40), M["concrete"]),
        b.box((11.88, F3 - 0.2, 0), (0.04, 0.3, 40), M["steel"]),
        *[b.box((11.86, F3 + 2.7, z), (0.06, 0.16, 0.6), M["tube"]) for z in (-15, -10.5, -6, -1.5, 3, 7.5, 12)],
        *[b.box((11.88, F3 + 2.7, z), (0.05, 0.26, 0.74), M["steel"]) for z in (-15, -10.5, -6, -1.5, 3, 7.5, 12)],
        b.box((11.88, F3 + 1.7, -3.0), (0.04, 0.5, 2.2), A.material("station_board", (40, 70, 150), 0.5,
                                                                   emission=(30, 50, 110), strength=0.6)),
        b.box((11.86, F3 + 1.7, -3.0), (0.01, 0.1, 1.6), M["white"]),
        *[b.box((x, F3 - 0.85, 0), (0.08, 0.1, 40), M["steel"]) for x in (9.8, 10.8)],
        *[b.box((5.0 + 2.6 * i, F3 + 3.7, 0), (0.08, 0.06, 15), M["tube"]) for i in range(2)],
        *[b.box((7.6, F3 + 1.85, z), (0.3, 3.9, 0.3), M["tiles"]) for z in (-5.0, 0.0, 5.0)],
        *[b.box((5.0, F3 + 0.23, z), (0.45, 0.06, 1.6), M["wood"]) for z in (-2.5, 2.5)],
        *[b.box((5.0, F3 + 0.1, z + dz), (0.4, 0.2, 0.06), M["steel"]) for z in (-2.5, 2.5) for dz in (-0.7, 0.7)],
        b.box((7.6, F3 + 2.6, -4.84), (1.4, 0.4, 0.04), A.material("station_sign", (40, 70, 150), 0.5,
                                                                   emission=(30, 50, 110), strength=0.6)),
        b.box((7.6, F3 + 2.6, -4.815), (1.0, 0.08, 0.01), M["white"]),
    )), (0, 0, 0))
    win = A.material("train_window", (200, 230, 255), 0.1, emission=(150, 170, 170), strength=0.7)
    A.piece("room3f/train_3f", A.mesh("train", lambda b: (
        b.box((0, 1.25, 0), (2.2, 2.5, 14), M["train"]),
        b.box((-1.105, 1.08, 0), (0.02, 0.22, 14), M["train_blue"]),
        b.box((-1.106, 1.22, 0), (0.02, 0.04, 14), M["train_trim"]),
        *[b.box((-1.108, 1.65, z), (0.02, 0.6, 1.1), win) for z in (-5.6, -3.0, -1.6, -0.2, 1.2, 2.6, 4.0, 5.6)],
        b.box((0, 2.55, 0), (1.8, 0.12, 13.8), M["steel"]),
        *[b.box((0, 0.05, z), (1.9, 0.3, 1.2), M["black"]) for z in (-5, 5)],
    )), (10.3, F3 - 0.8, 0))
    cdoor = A.mesh("carriage_door", lambda b: (b.box((0, 1.0, 0), (0.05, 2.0, 0.5), M["train"]),
                                              b.box((-0.027, 1.0, 0.24), (0.01, 2.0, 0.02), M["black"]),
                                              b.box((-0.03, 1.35, 0), (0.01, 0.6, 0.32), win),
                                              b.box((-0.03, 0.55, 0), (0.01, 0.2, 0.5), M["train_blue"])))
    A.piece("room3f/train_kyakusha_tobiraL", cdoor, (9.17, F3, -4.2))
    A.piece("room3f/train_kyakusha_tobiraR", cdoor, (9.17, F3, -4.7))
    A.piece("room3f/train_kyakusha_tobiraR/train_kyakusha_tobiraR_slide", A.box_mesh(
        "slide_plate", (0.02, 0.2, 0.3), M["brass"]), (-0.04, 1.0, 0))
    A.piece("room3f/anime_item_lastkey", key_mesh("last_key", M["steel"]), (8.9, F3 + 1.0, -4.45))
    return set_items


def item_camera():
    """The group the 3D item views hang under, well away from every floor."""
    A.node("ItemCameraGrp", (0, -50, 0))


def main():
    A.reset_scene()
    materials()
    item_camera()
    elevator()
    floor1()
    floor2()
    set_items = floor3()
    bake.bake(*A.split_static({"room1f", "room2f", "room3f", "BakeObj", "BakeObj/Room3FObj"}))
    A.export("Models/Room.glb")
    # What content/Room/RoomController.json lists: pickups by item, the set jewels.
    print("pickups", [P.PICKUPS.get(i, "") for i in range(19)])
    print("set items", set_items)
    print("telescope eye", ["%.4f" % v for v in P.TELESCOPE_EYE], "pitch", -P.TELESCOPE_PITCH)


A.main_guard(main)
