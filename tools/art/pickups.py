# The items the player picks up, lying where the story hides them, and the furniture
# that holds them: the study's wall cabinet and closet, the hidden room's stand, the
# planetarium's console, the drawer trays, the insides of the ornaments and the sun box,
# and the platform's jewel stand. Called by make_room.py while it builds each floor.
#
# A pickup is a node "<floor>/pickup_<item>" (or a child of the drawer it lies in, so it
# rides out with it); content/Room/RoomController.json lists them by item number in
# m_GetItemObj, which hides each one once its item is taken. Items that need no pickup:
# the Scorpio and Capricorn blocks start in the constellation case (the case's own
# blocks show them), the triangle buttons come out of the diamond ornament in the bar.

import math

import artlib as A
import textures as T

# Floor heights, as in make_room.py.
F1, F2, F3 = 0.0, 5.11, -4.41

# Pickup node of every item that lies in the room, by item number (the order of
# RoomController's m_GetItemObj list).
PICKUPS = {}

M = {}


def _mat(name, color, rough=0.5, metal=0.0, **kw):
    return A.material(name, color, rough, metal, **kw)


def setup(materials):
    M.update(materials)
    M["jewel_red"] = _mat("jewel_red", (220, 40, 60), 0.15, emission=(90, 10, 20), strength=0.6)
    M["jewel_green"] = _mat("jewel_green", (40, 190, 110), 0.15, emission=(10, 70, 40), strength=0.6)
    M["jewel_blue"] = _mat("jewel_blue", (50, 90, 230), 0.15, emission=(10, 30, 100), strength=0.6)
    M["diamond"] = _mat("diamond", (180, 230, 255), 0.1, emission=(60, 110, 140), strength=0.8)
    M["cat"] = _mat("cat_white", (246, 244, 238), 0.6)
    M["cat_dark"] = _mat("cat_dark", (40, 36, 44), 0.6)
    M["gold"] = _mat("key_gold", (226, 182, 70), 0.3, 0.9)
    M["atlas"] = _mat("atlas_cover", (34, 46, 96), 0.7)
    M["velvet"] = _mat("velvet", (110, 24, 44), 0.95)
    materials.update(M)


def pickup(item, path, mesh, pos):
    PICKUPS[item] = path
    return A.piece(path, mesh, pos)


# --- item shapes (each made once) -------------------------------------------------------


def spanner_mesh():
    def build(b):
        b.box((0, 0.006, 0), (0.16, 0.012, 0.026), M["steel"])
        for sx in (-1, 1):
            # an open jaw at each end: two prongs
            b.box((sx * 0.1, 0.006, 0.02), (0.05, 0.012, 0.014), M["steel"])
            b.box((sx * 0.1, 0.006, -0.02), (0.05, 0.012, 0.014), M["steel"])
            b.box((sx * 0.09, 0.006, 0), (0.03, 0.012, 0.03), M["steel"])
    return A.mesh("pickup_spanner", build)


def flat_key_mesh(name, mat, head):
    """A key lying flat: shaft along x, bit at +x, the bow (a star for the star key)."""
    def build(b):
        b.box((0.02, 0.005, 0), (0.11, 0.01, 0.014), mat)
        b.box((0.065, 0.005, 0.016), (0.016, 0.01, 0.02), mat)
        b.box((0.045, 0.005, 0.014), (0.01, 0.01, 0.016), mat)
        if head == "star":
            pts = []
            for k in range(10):
                a = math.radians(90 + 36 * k)
                r = 0.045 if k % 2 == 0 else 0.02
                pts.append((-0.07 + r * math.cos(a), 0.011, r * math.sin(a)))
            for k in range(10):
                # a fan of triangles from the centre keeps every face flat and convex
                p0, p1 = pts[k], pts[(k + 1) % 10]
                b.oriented([(-0.07, 0.011, 0), p0, p1], M["yellow"], None, (0, 1, 0))
                b.oriented([(-0.07, 0.0, 0), p1, p0], M["yellow"], None, (0, -1, 0))
        else:
            b.cylinder((-0.06, 0.005, 0), 0.03, 0.01, mat, 16, axis="y")
            b.cylinder((-0.06, 0.0105, 0), 0.012, 0.002, M["black"], 12, axis="y")
    return A.mesh(name, build)


def planet_plate_mesh():
    """The small round plate of planets, standing upright facing -x (the cabinet opens west)."""
    def build(b):
        b.cylinder((0, 0, 0), 0.1, 0.012, M["brass"], 32, axis="x")
        b.cylinder((-0.007, 0, 0), 0.022, 0.004, _mat("plate_sun", (255, 190, 60), 0.5, emission=(120, 70, 0)), 16,
                   axis="x")
        for r, a, col in ((0.04, 30, (230, 200, 120)), (0.055, 160, (40, 110, 200)), (0.07, 250, (200, 150, 100)),
                          (0.085, 330, (70, 100, 220))):
            y, z = r * math.sin(math.radians(a)), r * math.cos(math.radians(a))
            b.cylinder((-0.007, y, z), 0.011, 0.004, _mat("plate_planet%d" % int(r * 1000), col, 0.5), 12, axis="x")
    return A.mesh("pickup_planet_plate", build)


def book_mesh():
    """The thin book missing from the shelf, standing with its spine to the room."""
    def build(b):
        b.box((0, 0.16, 0), (0.3, 0.32, 0.06), A.material("book1_cover", (150, 40, 40), 0.6))
        b.box((0.005, 0.16, 0), (0.28, 0.3, 0.062), M["paper"], skip=("-x",))
    return A.mesh("book1", build)


def block_mesh(nm, col, scale):
    mat = A.material("seiza_" + nm, col, 0.5)
    s = scale

    def build(b):
        b.box((0, 0, 0), (0.22 * s, 0.18 * s, 0.3 * s), mat)
        b.box((-0.112 * s, 0, 0), (0.01 * s, 0.1 * s, 0.18 * s), M["cream"])
    return A.mesh("seiza_block_%s_%d" % (nm, int(s * 100)), build)


def usb_mesh():
    def build(b):
        b.box((0, 0.008, 0), (0.035, 0.016, 0.09), M["blue"])
        b.box((0, 0.008, 0.058), (0.024, 0.009, 0.03), M["steel"])
    return A.mesh("pickup_usb", build)


def cat_mesh():
    """A little white cat figure sitting, facing -z."""
    def build(b):
        c = M["cat"]
        b.sphere((0, 0.03, 0), 0.03, c, 16, 8, scale=(0.9, 1.0, 1.1))
        b.sphere((0, 0.072, -0.012), 0.02, c, 16, 8)
        for sx in (-1, 1):
            b.cylinder((sx * 0.011, 0.094, -0.012), 0.007, 0.016, c, 6, radius_top=0.0)
            b.sphere((sx * 0.007, 0.075, -0.03), 0.003, M["cat_dark"], 8, 4)
        b.cylinder((0.02, 0.01, 0.03), 0.006, 0.05, c, 8, axis="x")
    return A.mesh("pickup_cat", build)


def diamond_mesh():
    """The diamond ornament on a little foot: an eight-sided cut stone."""
    def build(b):
        m = M["diamond"]
        top, girdle, bottom, n = 0.1, 0.07, 0.0, 8
        ring = [(0.05 * math.cos(2 * math.pi * k / n), girdle, 0.05 * math.sin(2 * math.pi * k / n)) for k in range(n)]
        crown = [(0.028 * math.cos(2 * math.pi * (k + 0.5) / n), top, 0.028 * math.sin(2 * math.pi * (k + 0.5) / n))
                 for k in range(n)]
        for k in range(n):
            a, c = ring[k], ring[(k + 1) % n]
            mid = ((a[0] + c[0]) / 2, 0, (a[2] + c[2]) / 2)
            b.oriented([a, c, (0, bottom + 0.012, 0)], m, None, (mid[0], -0.4, mid[2]))
            b.oriented([a, c, crown[k]], m, None, (mid[0], 0.5, mid[2]))
            b.oriented([crown[k], c, crown[(k + 1) % n]], m, None, (c[0], 0.6, c[2]))
        b.oriented(crown, m, None, (0, 1, 0))
        b.cylinder((0, 0.006, 0), 0.03, 0.012, M["gold"], 16)
    return A.mesh("pickup_diamond", build)


def jewel_mesh(kind):
    def build(b):
        if kind == "maru":
            b.sphere((0, 0.022, 0), 0.03, M["jewel_red"], 20, 10, scale=(1, 0.7, 1))
        elif kind == "rokkaku":
            b.cylinder((0, 0.018, 0), 0.032, 0.036, M["jewel_green"], 6, smooth=False)
        else:
            b.box((0, 0.02, 0), (0.05, 0.04, 0.05), M["jewel_blue"], rot=(0, 45, 0))
    return A.mesh("pickup_jewel_" + kind, build)


# --- 1F --------------------------------------------------------------------------------------


def study(key_mesh):
    # The star atlas (read, not taken) and the spanner on the table top.
    A.deco("room1f", A.mesh("star_atlas", lambda b: (
        b.box((0, 0.015, 0), (0.26, 0.03, 0.34), M["atlas"], rot=(0, 12, 0)),
        b.box((0, 0.031, 0), (0.06, 0.002, 0.06), M["gold"], rot=(0, 57, 0)),
    )), (-0.3, 0.77, 0.85), name="star_atlas")
    pickup(8, "room1f/pickup_supana", spanner_mesh(), (0.12, 0.77, 0.72))

    # The wall cabinet on the east wall: the planet plate bolted over its compartment.
    cx, cy, cz = 3.42, 1.6, -0.3
    A.deco("room1f", A.mesh("wall_cabinet", lambda b: (
        b.box((cx + 0.13, cy, cz), (0.04, 0.8, 1.0), M["wood_dark"]),
        b.box((cx, cy + 0.38, cz), (0.3, 0.04, 1.0), M["wood"]),
        b.box((cx, cy - 0.38, cz), (0.3, 0.04, 1.0), M["wood"]),
        b.box((cx, cy, cz - 0.48), (0.3, 0.8, 0.04), M["wood"]),
        b.box((cx, cy, cz + 0.48), (0.3, 0.8, 0.04), M["wood"]),
        b.box((cx - 0.02, cy + 0.45, cz), (0.36, 0.06, 1.08), M["trim"]),
        b.box((cx, cy - 0.1, cz), (0.26, 0.02, 0.92), M["wood"]),
    )), name="wall_cabinet")
    # The bolt holds the plate: the plate rides on it and goes when the spanner takes it off.
    A.piece("room1f/wakusei_plate_bolt",
            A.mesh("bolt", lambda b: b.cylinder((0, 0, 0), 0.03, 0.03, M["steel"], 6, axis="x")),
            (cx - 0.19, cy - 0.26, cz + 0.36))
    A.deco("room1f/wakusei_plate_bolt", A.mesh("planet_plate_cover", lambda b: (
        b.box((0.02, 0.26, -0.36), (0.02, 0.72, 0.92), M["brass"]),
        *[b.cylinder((0.005, 0.26, -0.66 + 0.2 * i), 0.05 + 0.01 * i, 0.02, c, 16, axis="x")
          for i, c in enumerate((M["red"], M["blue"], M["yellow"], M["green"]))],
        *[b.cylinder((0, y, z), 0.02, 0.02, M["steel"], 6, axis="x") for y, z in ((0.52, 0), (0.52, -0.72), (0, -0.72))],
    )), name="planet_plate_cover")
    key = pickup(10, "room1f/pickup_key_star", flat_key_mesh("pickup_key_star", M["brass"], "star"),
                 (cx - 0.06, cy - 0.09, cz - 0.14))
    key.scale = (1.5, 1.5, 1.5)
    pickup(9, "room1f/pickup_wakusei_plate", planet_plate_mesh(), (cx + 0.07, cy + 0.02, cz + 0.16))

    # The closet beside the elevator; its door swings into the room on the lock's event.
    x0, x1, zb, zf = 1.75, 2.85, -3.58, -3.08
    xm = (x0 + x1) / 2
    A.deco("room1f", A.mesh("closet", lambda b: (
        b.box(((x0 + x1) / 2, 1.05, zb + 0.02), (x1 - x0, 2.1, 0.04), M["wood_dark"]),
        b.box((x0 + 0.02, 1.05, (zb + zf) / 2), (0.04, 2.1, zf - zb), M["wood"]),
        b.box((x1 - 0.02, 1.05, (zb + zf) / 2), (0.04, 2.1, zf - zb), M["wood"]),
        b.box(((x0 + x1) / 2, 2.12, (zb + zf) / 2), (x1 - x0 + 0.04, 0.04, zf - zb + 0.02), M["trim"]),
        b.box(((x0 + x1) / 2, 0.04, (zb + zf) / 2), (x1 - x0, 0.08, zf - zb), M["wood"]),
        *[b.box(((x0 + x1) / 2, y, (zb + zf) / 2), (x1 - x0 - 0.08, 0.03, zf - zb - 0.04), M["wood"])
          for y in (0.6, 1.1, 1.6)],
        b.box((xm - 0.3, 0.74, -3.35), (0.3, 0.25, 0.3), M["cream"]),
        b.box((xm + 0.25, 1.3, -3.38), (0.3, 0.38, 0.26), M["cream"]),
        b.cylinder((xm + 0.2, 0.7, -3.35), 0.1, 0.18, M["brass"], 16),
    )), name="closet")
    A.piece("room1f/closet_door", A.mesh("closet_door", lambda b: (
        b.box((-(x1 - x0) / 2, 1.05, 0.015), (x1 - x0 - 0.02, 2.06, 0.03), M["wood"]),
        b.box((-(x1 - x0) / 2, 1.05, 0.033), (x1 - x0 - 0.2, 1.8, 0.008), M["wood_dark"]),
        b.cylinder((-(x1 - x0) + 0.1, 1.05, 0.05), 0.025, 0.04, M["brass"], 12, axis="z"),
    )), (x1, 0, zf))
    A.turn(pickup(7, "room1f/pickup_book", book_mesh(), (xm - 0.05, 1.115, -3.38)), (0, 90, 0))

    # The telescope on its tripod, aimed up at the sky; the view through it hangs just
    # before the eyepiece, facing the telescope screen's camera (its row: TELESCOPE_EYE).
    tx, ty, tz = TELESCOPE
    A.deco("room1f", A.mesh("tripod", lambda b: (
        *[b.box((tx + 0.3 * math.cos(a), (ty - 0.2) / 2, tz + 0.3 * math.sin(a)), (0.03, ty - 0.16, 0.03),
                M["wood_dark"], rot=(-14 * math.sin(a), 0, 14 * math.cos(a))) for a in (1.571, 3.665, 5.760)],
        b.cylinder((tx, ty - 0.17, tz), 0.05, 0.1, M["brass"], 12),
        b.box((tx, ty - 0.09, tz), (0.04, 0.1, 0.04), M["brass"]),
    )), name="tripod")
    tube = A.deco("room1f", A.mesh("telescope_tube", lambda b: (
        b.cylinder((0, 0, 0), 0.075, 0.95, M["white"], 24, axis="z"),
        b.cylinder((0, 0, 0.5), 0.085, 0.08, M["brass"], 24, axis="z"),
        b.cylinder((0, 0, 0.54), 0.07, 0.004, A.material("lens_glass", (40, 60, 90), 0.05, 0.3), 24, axis="z"),
        b.cylinder((0, 0, -0.5), 0.03, 0.06, M["black"], 12, axis="z"),
        b.cylinder((0, 0.095, 0.1), 0.02, 0.3, M["brass"], 12, axis="z"),
        b.cylinder((0, 0, 0), 0.082, 0.1, M["brass"], 24, axis="z"),
    )), (tx, ty, tz), name="telescope_tube")
    A.turn(tube, (-TELESCOPE_PITCH, 0, 0))
    view = A.material("telescope_view", (255, 255, 255), 1.0, image=T.telescope_view(field=0.44), glow=True,
                      strength=0.6)
    o = A.piece("room1f/boenkyo_view", A.mesh("telescope_view", lambda b: b.rect((0, 0, 0), 0.5, 0.5, view, "-z")),
                telescope_point(-0.56))
    A.turn(o, (-TELESCOPE_PITCH, 0, 0))


# The telescope's tube centre and tilt; TELESCOPE_EYE is where the camera of the view
# through it stands (0.36 behind the eyepiece: the camera sees nothing nearer than 0.3).
TELESCOPE = (-1.3, 1.75, 1.9)
TELESCOPE_PITCH = 40.0


def telescope_point(along):
    a = math.radians(TELESCOPE_PITCH)
    return (TELESCOPE[0], TELESCOPE[1] + along * math.sin(a), TELESCOPE[2] + along * math.cos(a))


TELESCOPE_EYE = telescope_point(-0.92)


def hidden_stand():
    """The little stand in the hidden room: the case key and the Gemini block on it."""
    sx, sz = -5.5, 0.3
    A.deco("room1f", A.mesh("hidden_stand", lambda b: (
        b.box((sx, 0.42, sz), (0.42, 0.84, 0.42), M["wood_dark"]),
        b.box((sx, 0.86, sz), (0.5, 0.04, 0.5), M["wood"]),
        b.box((sx, 0.885, sz), (0.4, 0.01, 0.4), M["velvet"]),
    )), name="hidden_stand")
    pickup(6, "room1f/pickup_key_seiza_case", flat_key_mesh("pickup_key_case", M["brass"], "ring"),
           (sx + 0.05, 0.89, sz - 0.1))
    pickup(1, "room1f/pickup_seiza_futago", block_mesh("futago", (230, 190, 90), 0.6), (sx, 0.945, sz + 0.1))


def drawer_tray(parent, w, depth, h, mat):
    """The box of a drawer behind its front, reaching into the furniture (+z)."""
    A.deco(parent, A.mesh("tray_%s" % parent.replace("/", "_"), lambda b: (
        b.box((0, -h / 2 + 0.01, depth / 2 + 0.015), (w, 0.012, depth), mat),
        b.box((-w / 2, 0, depth / 2 + 0.015), (0.012, h, depth), mat),
        b.box((w / 2, 0, depth / 2 + 0.015), (0.012, h, depth), mat),
        b.box((0, 0, depth + 0.015), (w, h, 0.012), mat),
    )), name="drawer_tray")


def rocket_table_drawer():
    drawer_tray("room1f/rocket_table_hikidashi", 0.84, 0.6, 0.12, M["wood_dark"])
    A.piece("room1f/rocket_table_hikidashi/pickup_seiza_shishi", block_mesh("shishi", (214, 120, 60), 0.5),
            (0.12, -0.005, 0.14))
    PICKUPS[2] = "room1f/rocket_table_hikidashi/pickup_seiza_shishi"


def donut_box_inside():
    """Six donuts in a row in the code's colours, and the Pisces block before them."""
    icings = [(246, 214, 60), (226, 64, 58), (242, 140, 40), (52, 110, 226), (76, 175, 80), (142, 68, 173)]
    for i, col in enumerate(icings):
        ic = A.material("icing%d" % i, col, 0.5)
        A.deco("room1f/donut_box", A.mesh("donut%d" % i, lambda b, ic=ic: (
            b.cylinder((0, 0.02, 0), 0.036, 0.03, M["donut"], 16),
            b.cylinder((0, 0.037, 0), 0.032, 0.006, ic, 16),
            b.cylinder((0, 0.041, 0), 0.011, 0.002, M["donut"], 12),
        )), (-0.225 + 0.09 * i, 0.012, 0.07), name="donut")
    pickup(3, "room1f/donut_box/pickup_seiza_uo", block_mesh("uo", (90, 160, 210), 0.45), (0.0, 0.058, -0.07))


# --- 2F --------------------------------------------------------------------------------------


def console2f():
    """A half-round console against the planetarium's wall, the diamond ornament on it."""
    cx, cz = -2.45, 2.45

    def build(b):
        b.cylinder((cx, F2 + 0.8, cz), 0.4, 0.04, M["wood"], 24)
        b.cylinder((cx, F2 + 0.4, cz), 0.07, 0.76, M["wood_dark"], 12)
        b.cylinder((cx, F2 + 0.02, cz), 0.25, 0.04, M["wood_dark"], 20)
        b.cylinder((cx, F2 + 0.83, cz), 0.1, 0.02, M["velvet"], 20)
    A.deco("room2f", A.mesh("console2f", build), name="console2f")
    pickup(13, "room2f/pickup_dia_okimono", diamond_mesh(), (cx, F2 + 0.84, cz))


def rocket_inside(rx, rz):
    pickup(11, "room2f/pickup_usb", usb_mesh(), (rx, F2 + 0.9, rz))


# --- 3F --------------------------------------------------------------------------------------


def desk_drawer():
    drawer_tray("room3f/desk3F_hikidashi", 0.64, 0.55, 0.1, M["wood"])
    A.piece("room3f/desk3F_hikidashi/pickup_shironeko", cat_mesh(), (0.12, -0.04, 0.16))
    A.piece("room3f/desk3F_hikidashi/pickup_jewel_maru", jewel_mesh("maru"), (-0.14, -0.04, 0.16))
    PICKUPS[12] = "room3f/desk3F_hikidashi/pickup_shironeko"
    PICKUPS[15] = "room3f/desk3F_hikidashi/pickup_jewel_maru"


def moon_inside(mx, mz):
    A.deco("room3f", A.box_mesh("moon_cushion", (0.2, 0.13, 0.2), M["velvet"]), (mx, F3 + 0.795, mz), name="moon_cushion")
    pickup(17, "room3f/pickup_jewel_shikaku", jewel_mesh("shikaku"), (mx, F3 + 0.86, mz))


def sun_box(px, pz):
    """The sun box on its shelf: a sun on the lid with six triangle rays (buttons 1 to 6,
    clockwise from the back, each numbered by dots), a front flap over the compartment
    that holds the hexagonal jewel."""
    w, h, d = 0.5, 0.36, 0.42
    y0 = F3 + 0.78
    top = y0 + h
    zf = pz - d / 2

    def body(b):
        yel = M["yellow"]
        b.box((px, top - 0.015, pz), (w, 0.03, d), yel)
        b.box((px - w / 2 + 0.015, y0 + h / 2, pz), (0.03, h, d), yel)
        b.box((px + w / 2 - 0.015, y0 + h / 2, pz), (0.03, h, d), yel)
        b.box((px, y0 + h / 2, pz + d / 2 - 0.015), (w, h, 0.03), yel)
        b.box((px, y0 + 0.015, pz), (w, 0.03, d), yel)
        # the front around the flap's opening (0.3 x 0.2 from the bottom)
        b.box((px, y0 + 0.27, zf + 0.015), (w, 0.18, 0.03), yel)
        b.box((px - 0.2, y0 + 0.1, zf + 0.015), (0.1, 0.2, 0.03), yel)
        b.box((px + 0.2, y0 + 0.1, zf + 0.015), (0.1, 0.2, 0.03), yel)
        b.cylinder((px, top + 0.004, pz), 0.075, 0.008, A.material("sun_face", (255, 170, 40), 0.5,
                                                                    emission=(150, 70, 0), strength=0.8), 32)
        b.box((px, y0 + 0.03, pz), (0.28, 0.012, d - 0.08), M["velvet"])
        for k in range(6):
            # k + 1 dots outside ray k + 1
            a = math.radians(60 * k)
            ux, uz = math.sin(a), math.cos(a)
            tx, tz = uz, -ux
            for j in range(k + 1):
                o = (j - k / 2) * 0.014
                b.cylinder((px + ux * 0.185 + tx * o, top + 0.001, pz + uz * 0.185 + tz * o), 0.005, 0.002,
                           M["black"], 8)
    A.deco("room3f", A.mesh("sun_box", body), name="sun_box")

    def tri(k):
        a = math.radians(60 * k)
        ux, uz = math.sin(a), math.cos(a)
        tx, tz = uz, -ux

        def build(b):
            r0, r1, half = 0.09, 0.15, 0.032
            pts = [(ux * r0 + tx * half, 0, uz * r0 + tz * half), (ux * r1, 0, uz * r1),
                   (ux * r0 - tx * half, 0, uz * r0 - tz * half)]
            up = [(p[0], 0.014, p[2]) for p in pts]
            b.oriented(up, M["red"], None, (0, 1, 0))
            b.oriented(pts, M["red"], None, (0, -1, 0))
            for i in range(3):
                p, q = pts[i], pts[(i + 1) % 3]
                mid = ((p[0] + q[0]) / 2, 0, (p[2] + q[2]) / 2)
                b.oriented([p, q, up[(i + 1) % 3], up[i]], M["red"], None, mid)
        return A.mesh("sun_ray%d" % (k + 1), build)

    for k in range(6):
        A.piece("room3f/taiyoBoxButton%d" % (k + 1), tri(k), (px, top, pz))
    # The flap, hinged along its bottom edge; it falls forward to (-100, 0, 0).
    A.piece("room3f/taiyoBox_futa", A.mesh("sun_flap", lambda b: (
        b.box((0, 0.1, -0.012), (0.3, 0.2, 0.024), M["yellow"]),
        b.box((0, 0.17, -0.03), (0.08, 0.02, 0.015), M["brass"]),
    )), (px, y0 + 0.0, zf + 0.03))
    pickup(16, "room3f/pickup_jewel_rokkaku", jewel_mesh("rokkaku"), (px, y0 + 0.036, pz - 0.04))


def jewel_stand():
    """The platform's stand: three hollows on top for the jewels (each shown once set)
    and a drawer in front, facing the platform's entrance (-x), holding the last key."""
    sx, sz = 6.7, -3.3
    top = F3 + 1.0
    A.deco("room3f", A.mesh("jewel_stand", lambda b: (
        b.box((sx + 0.05, F3 + 0.5, sz), (0.5, 1.0, 0.6), M["wood_dark"]),
        b.box((sx - 0.21, F3 + 0.82, sz), (0.02, 0.12, 0.5), M["black"]),
        b.box((sx, top + 0.015, sz), (0.62, 0.03, 0.72), M["brass"]),
        *[b.cylinder((sx, top + 0.031, sz + dz), 0.045, 0.004, M["black"], n) for dz, n in ((-0.2, 24), (0, 6), (0.2, 4))],
        b.box((sx + 0.05, F3 + 0.02, sz), (0.6, 0.04, 0.7), M["brass"]),
    )), name="jewel_stand")
    A.node("room3f/jewel_stand_hikidashi", (sx - 0.2, F3 + 0.82, sz))
    A.deco("room3f/jewel_stand_hikidashi", A.mesh("stand_drawer", lambda b: (
        b.box((0, 0, 0), (0.03, 0.11, 0.46), M["wood"]),
        b.box((-0.02, 0, 0), (0.015, 0.02, 0.12), M["brass"]),
        b.box((0.2, -0.045, 0), (0.38, 0.012, 0.42), M["velvet"]),
        b.box((0.2, 0, -0.21), (0.38, 0.1, 0.012), M["wood"]),
        b.box((0.2, 0, 0.21), (0.38, 0.1, 0.012), M["wood"]),
        b.box((0.39, 0, 0), (0.012, 0.1, 0.42), M["wood"]),
    )), name="stand_drawer")
    A.piece("room3f/jewel_stand_hikidashi/pickup_last_key", flat_key_mesh("pickup_last_key", M["gold"], "ring"),
            (0.12, -0.038, 0))
    PICKUPS[0] = "room3f/jewel_stand_hikidashi/pickup_last_key"
    set_items = []
    for dz, kind, ev in ((-0.2, "maru", 62), (0, "rokkaku", 63), (0.2, "shikaku", 64)):
        path = "room3f/set_item_jewel_" + kind
        A.piece(path, jewel_mesh(kind), (sx, top + 0.02, sz + dz))
        set_items.append((ev, path))
    return set_items
