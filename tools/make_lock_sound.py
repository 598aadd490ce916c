#!/usr/bin/env python3
"""Synthesises the padlock's unlock sound (content/UI/Play/unlock.wav) with the
standard library only: a short metallic click, then the shackle springing open with
a bright ring. 16-bit mono, 22050 Hz, the same every run.

    python3 tools/make_lock_sound.py [--out FILE]
"""

import argparse
import math
import os
import random
import struct
import wave

RATE = 22050


def click(start, length, freq, total, rng, noise=0.6):
    """A struck metal part: a burst of noise into a fast-decaying resonance."""
    out = [0.0] * total
    s0 = int(start * RATE)
    for i in range(int(length * RATE)):
        if s0 + i >= total:
            break
        t = i / RATE
        env = math.exp(-t * 60.0)
        ring = math.sin(2 * math.pi * freq * t) + 0.5 * math.sin(2 * math.pi * freq * 2.76 * t)
        out[s0 + i] = (noise * (rng.random() * 2 - 1) * math.exp(-t * 300.0) + ring) * env
    return out


def chime(start, length, freq, total):
    """The open shackle's ring: a soft sine with a slow decay."""
    out = [0.0] * total
    s0 = int(start * RATE)
    for i in range(int(length * RATE)):
        if s0 + i >= total:
            break
        t = i / RATE
        env = min(1.0, t / 0.004) * math.exp(-t * 9.0)
        out[s0 + i] = (math.sin(2 * math.pi * freq * t) + 0.25 * math.sin(2 * math.pi * freq * 3 * t)) * env
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(here, "..", "content", "UI", "Play", "unlock.wav"))
    args = ap.parse_args()
    rng = random.Random(7)
    total = int(0.5 * RATE)
    parts = [
        click(0.0, 0.08, 2100.0, total, rng),
        click(0.06, 0.1, 1500.0, total, rng, noise=0.9),
        [0.45 * v for v in chime(0.07, 0.43, 1760.0, total)],
    ]
    mix = [sum(p[i] for p in parts) for i in range(total)]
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
