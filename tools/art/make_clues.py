# The clue boards a player must read, and the lock plates that carry an entry on a piece
# the room has no part for: the closet's three-digit plate, the projector's button panel
# and base plate, and the station's timetable. Writes content/Models/Clues.glb, placed
# below the room root as "clues" (content/Room/RoomController.json), so its pieces are
# "clues/closet_lock" and so on; each stands at its place in the game's frame.

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artlib as A  # noqa: E402
import textures as T  # noqa: E402

F2, F3 = 5.11, -4.41


def main():
    A.reset_scene()
    brass = A.material("clue_brass", (206, 164, 80), 0.35, 0.8)
    dark = A.material("clue_dark", (30, 30, 36), 0.5)
    frame = A.material("clue_frame", (98, 62, 38), 0.5)

    # The closet door's lock: a brass plate with a dark window where its three digits turn.
    A.piece("closet_lock", A.mesh("closet_lock", lambda b: b.box((0, 0, 0), (0.3, 0.16, 0.015), brass)),
            (2.3, 1.3, -3.0))
    A.piece("closet_lock/wheels", A.mesh("closet_wheels", lambda b: b.rect((0, 0, 0), 0.24, 0.09, dark, "+z")),
            (0, 0, 0.009))

    # The projector: a dark panel with two button sockets on its south side, and below it
    # the base plate that gives the order of the panel's buttons.
    A.piece("projector_panel", A.mesh("projector_panel", lambda b: (
        b.box((0, 0, 0), (0.26, 0.14, 0.03), dark),
        *[b.cylinder((x, 0, -0.016), 0.04, 0.006, brass, 20, axis="z") for x in (-0.06, 0.06)],
    )), (0, F2 + 0.45, -0.27))
    plate = A.material("projector_base_plate", (255, 255, 255), 0.4, 0.6, image=T.up_down_plate())
    A.piece("projector_base_plate", A.mesh("base_plate", lambda b: (
        b.box((0, 0, 0.006), (0.36, 0.14, 0.01), frame),
        b.rect((0, 0, 0), 0.34, 0.12, plate, "-z"),
    )), (0, F2 + 0.17, -0.49))

    # The station's timetable, on the 3F east wall beside the double door.
    board = A.material("timetable", (255, 255, 255), 0.7, image=T.sun_box_order(), glow=True, strength=0.35)
    A.piece("timetable", A.mesh("timetable", lambda b: (
        b.box((0.012, 0, 0), (0.02, 0.74, 0.54), frame),
        b.rect((0, 0, 0), 0.5, 0.7, board, "-x"),
    )), (3.575, F3 + 1.5, -2.5))
    A.export("Models/Clues.glb")


A.main_guard(main)
