#!/usr/bin/env python3
"""The floors' main views (the screens the arrows walk round: 100-103, 401-404, 501-504
and the platform, 600): checks that each view shows every piece its tap areas lead to,
and lays the areas tools/make_gallery.py does not lay (the elevator doorways, with the
car on the view's floor, and the moon ornament's) over their pieces the same way.

The main views' camera rows in content/Data/RoomCameraPos.json are aimed by hand; when
a piece falls out of its view this script names it: aim the row at it, then run
tools/make_gallery.py and this script again.

Usage: python3 tools/lay_main_views.py           # checks the views, rewrites our areas
       python3 tools/lay_main_views.py --check   # also fails when a committed rect differs
"""

import filecmp
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_gallery as MG  # noqa: E402
import room_geometry as G  # noqa: E402

MAIN_VIEWS = [100, 101, 102, 103, 401, 402, 403, 404, 501, 502, 503, 504, 600]

# The car rides between floors: on 2F and 3F the elevator stands this far from where the
# model has it (1F), the room's car heights 0.9964824, 6.108 and -3.414 apart.
CAR_ON_2F = {"elevator": (0.0, 6.108 - 0.9964824, 0.0)}
CAR_ON_3F = {"elevator": (0.0, -3.414 - 0.9964824, 0.0)}
CAR_DOORS = ["elevator/elevator_door_L", "elevator/elevator_door_R"]

# The areas laid here: screen -> (tap area -> the piece or pieces it stands for, where
# the moving pieces stand on that view).
OWN = {
    404: ({"ScreenButton430": CAR_DOORS}, CAR_ON_2F),
    501: ({"ScreenButton540": ["room3f/moon_table", "room3f/moon_kazari_futa"]}, None),
    504: ({"ScreenButton520": CAR_DOORS}, CAR_ON_3F),
}

# A piece is in view when at least this much of it (canvas units, each way), or half of
# a smaller piece, shows on the standard and the tall picture: enough to see what the
# tap leads to.
MIN_SHOWN = MG.MIN_AREA / 2


class MovedRoom:
    """The room as it stands with some pieces moved (the car on another floor)."""

    def __init__(self, room, offsets):
        self.room, self.offsets = room, offsets

    def has(self, path):
        return self.room.has(path)

    def box(self, path):
        return self.room.box(path, self.offsets)


def views():
    """screen -> [(tap area, pieces, model offsets)] for every area of the main views."""
    out = {}
    for screen in MAIN_VIEWS:
        own, offsets = OWN.get(screen, ({}, None))
        shared = set(own) & set(MG.SCREEN_AREAS.get(screen, {}))
        if shared:
            raise SystemExit("Screen%d: %s laid by tools/make_gallery.py too" % (screen, ", ".join(sorted(shared))))
        out[screen] = [(n, p, None) for n, p in MG.SCREEN_AREAS.get(screen, {}).items()]
        out[screen] += [(n, p, offsets) for n, p in own.items()]
    return out


def shows(r, tall):
    """Whether enough of the canvas rectangle r lies on the standard or the tall picture."""
    if r is None:
        return False
    hw, hh = G.CANVAS_W / 2, (G.TALL_CANVAS_H if tall else G.CANVAS_H) / 2
    return (min(r[2], hw) - max(r[0], -hw) >= min(MIN_SHOWN, (r[2] - r[0]) / 2) and
            min(r[3], hh) - max(r[1], -hh) >= min(MIN_SHOWN, (r[3] - r[1]) / 2))


def out_of_view(table, room):
    """The areas whose piece does not show in its screen's view."""
    bad = []
    for screen, areas in views().items():
        for name, pieces, offsets in areas:
            model = MovedRoom(room, offsets) if offsets else room
            points = MG.piece_points(model, pieces)
            if not all(shows(G.screen_rect(table[screen], points, tall), tall) for tall in (False, True)):
                bad.append("Screen%d/%s (%s)" % (screen, name, pieces))
    return bad


def lay(content, table, room):
    saved = MG.CONTENT
    MG.CONTENT = content
    try:
        for screen, (areas, offsets) in OWN.items():
            MG.lay_screen_areas(screen, areas, table[screen], MovedRoom(room, offsets) if offsets else room)
    finally:
        MG.CONTENT = saved


def main(check):
    room = G.load_room()
    table = G.camera_rows(os.path.join(MG.CONTENT, "Data", "RoomCameraPos.json"))
    bad = out_of_view(table, room)
    if bad:
        print("pieces out of their main view (aim the screen's camera row at them):\n  " + "\n  ".join(bad))
        return 1
    if not check:
        lay(MG.CONTENT, table, room)
        print("the main views show their pieces; %d views' areas laid" % len(OWN))
        return 0
    with tempfile.TemporaryDirectory() as tmp:
        names = ["Screen%d.json" % s for s in OWN]
        os.makedirs(os.path.join(tmp, "Screen"))
        for n in names:
            shutil.copy2(os.path.join(MG.CONTENT, "Screen", n), os.path.join(tmp, "Screen", n))
        lay(tmp, table, room)
        stale = [n for n in names if not filecmp.cmp(os.path.join(MG.CONTENT, "Screen", n),
                                                     os.path.join(tmp, "Screen", n), shallow=False)]
    if stale:
        print("main views out of date with the room (run python3 tools/lay_main_views.py):\n  " + "\n  ".join(stale))
        return 1
    print("the main views show their pieces and their areas lie over them")
    return 0


if __name__ == "__main__":
    sys.exit(main(len(sys.argv) > 1 and sys.argv[1] == "--check"))
