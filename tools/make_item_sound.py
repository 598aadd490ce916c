#!/usr/bin/env python3
"""Synthesises the item pickup chime (content/Items/get_item.wav) with the standard
library only: two rising bell-like notes, 16-bit mono, 22050 Hz.

    python3 tools/make_item_sound.py [--out FILE]
"""

import argparse
import math
import os
import struct
import wave

RATE = 22050


def bell(freq, start, length, total):
    """One note: a sine with a soft attack, an exponential decay and a quiet octave."""
    out = [0.0] * total
    s0 = int(start * RATE)
    for i in range(int(length * RATE)):
        if s0 + i >= total:
            break
        t = i / RATE
        env = min(1.0, t / 0.006) * math.exp(-t * 7.0)
        v = math.sin(2 * math.pi * freq * t) + 0.35 * math.sin(2 * math.pi * freq * 2 * t)
        out[s0 + i] = v * env
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(here, "..", "content", "Items", "get_item.wav"))
    args = ap.parse_args()
    total = int(0.7 * RATE)
    a = bell(880.0, 0.0, 0.7, total)     # A5
    b = bell(1318.5, 0.09, 0.6, total)   # E6
    mix = [x + y for x, y in zip(a, b)]
    peak = max(abs(v) for v in mix) or 1.0
    frames = b"".join(struct.pack("<h", int(v / peak * 0.6 * 32767)) for v in mix)
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    with wave.open(args.out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


if __name__ == "__main__":
    main()
