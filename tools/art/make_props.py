# Small models that the room places at run time: the seven moon ornaments hung on the
# elevator doors (one per moon shape of the riddle). Writes content/Models/Moon/moonN.glb.

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import artlib as A  # noqa: E402
import textures as T  # noqa: E402


def moon(k):
    A.reset_scene()
    face = A.material("moon_face%d" % k, (255, 255, 255), 0.5, image=T.moon_phase(phase=k))
    brass = A.material("moon_brass", (196, 156, 76), 0.3, 0.9)
    # A round plate facing the hall (+z), hung just in front of the door it rides on.
    A.piece("moon%d" % k, A.mesh("moon_plate", lambda b: (
        b.cylinder((0, 0, 0.02), 0.1, 0.02, brass, 32, axis="z", caps=False),
        b.rect((0, 0, 0.03), 0.2, 0.2, face, "+z"),
        b.rect((0, 0, 0.01), 0.2, 0.2, brass, "-z"),
    )), (0, 0, 0))
    A.export("Models/Moon/moon%d.glb" % k)


def main():
    for k in range(7):
        moon(k)


A.main_guard(main)
