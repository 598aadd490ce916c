#!/usr/bin/env python3
"""Synthesises every named sound effect (content/Sound/SE/*.ogg) and the background
music loop (content/Sound/Music/bgm_room.ogg) from sines, noise and envelopes: no
recorded clips. Python's standard library writes the samples; oggenc (Debian's
vorbis-tools) encodes them with a fixed stream serial, so a re-run gives the same files.

Effects are levelled alike: each is scaled so its loudest 50 ms have the same RMS,
then limited to a -1 dBFS peak, with short fades at both ends so none clicks.

    python3 tools/make_sounds.py [content_dir]
"""

import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100
TAU = 2 * math.pi
TARGET_RMS = 0.16  # of the loudest 50 ms window, full scale = 1
PEAK = 0.89  # -1 dBFS


# --- building blocks ------------------------------------------------------------

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(dst, src, at=0.0, gain=1.0):
    """Adds src into dst starting at `at` seconds, growing dst as needed."""
    s0 = int(at * RATE)
    if len(dst) < s0 + len(src):
        dst.extend([0.0] * (s0 + len(src) - len(dst)))
    for i, v in enumerate(src):
        dst[s0 + i] += v * gain
    return dst


def env_ad(n, attack, decay_rate):
    """Attack in seconds, then exponential decay (per second)."""
    a = max(1, int(attack * RATE))
    return [min(1.0, i / a) * math.exp(-decay_rate * max(0, i - a) / RATE) for i in range(n)]


def tone(freq, seconds, attack=0.003, decay=8.0, partials=((1, 1.0),), glide=0.0, shape="sine"):
    """A pitched note: partials are (multiple, gain); glide is the frequency ratio
    reached at the end (0 = none)."""
    n = int(seconds * RATE)
    env = env_ad(n, attack, decay)
    out = [0.0] * n
    phases = [0.0] * len(partials)
    for i in range(n):
        f = freq * (1 + (glide - 1) * i / n) if glide else freq
        v = 0.0
        for k, (mult, g) in enumerate(partials):
            phases[k] += TAU * f * mult / RATE
            p = phases[k]
            if shape == "square":
                v += g * (1.0 if math.sin(p) >= 0 else -1.0)
            elif shape == "saw":
                v += g * (2 * ((p / TAU) % 1.0) - 1)
            else:
                v += g * math.sin(p)
        out[i] = v * env[i]
    return out


def noise(seconds, seed):
    rnd = random.Random(seed)
    return [rnd.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def lowpass(x, cutoff):
    a = 1 - math.exp(-TAU * cutoff / RATE)
    y, out = 0.0, []
    for v in x:
        y += a * (v - y)
        out.append(y)
    return out


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [v - l for v, l in zip(x, low)]


def bandpass(x, lo, hi):
    return lowpass(highpass(x, lo), hi)


def shaped(x, env_fn):
    n = len(x)
    return [v * env_fn(i / RATE, i / max(1, n - 1)) for i, v in enumerate(x)]


def swell(t_rel, rise=0.3):
    """0 → 1 → 0 over a clip: quick rise, long fall (t_rel in 0..1)."""
    if t_rel < rise:
        return math.sin(0.5 * math.pi * t_rel / rise)
    return math.cos(0.5 * math.pi * (t_rel - rise) / (1 - rise))


def click(seed, seconds=0.012, lo=1500, hi=6000):
    return shaped(bandpass(noise(seconds, seed), lo, hi), lambda t, r: math.exp(-t * 400))


def thump(freq=90, seconds=0.25, decay=18.0):
    return tone(freq, seconds, attack=0.002, decay=decay, glide=0.6)


def metal(freq, seconds, decay=5.0):
    # Inharmonic partials of a struck plate.
    return tone(freq, seconds, attack=0.001, decay=decay,
                partials=((1, 1.0), (2.76, 0.6), (5.40, 0.35), (8.93, 0.2)))


def bell(freq, seconds=0.6, decay=6.0):
    return tone(freq, seconds, attack=0.004, decay=decay, partials=((1, 1.0), (2, 0.3), (3.01, 0.12)))


def slide(seconds, seed, lo, hi, rise=0.25):
    return shaped(bandpass(noise(seconds, seed), lo, hi), lambda t, r: swell(r, rise))


def creak(seconds, base, seed):
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    out, ph = [0.0] * n, 0.0
    wobble = [rnd.uniform(-1, 1) for _ in range(int(seconds * 40) + 2)]
    for i in range(n):
        t = i / RATE
        k = t * 40
        j = int(k)
        w = wobble[j] + (wobble[j + 1] - wobble[j]) * (k - j)
        ph += TAU * base * (1 + 0.25 * w + 0.3 * i / n) / RATE
        out[i] = (2 * ((ph / TAU) % 1.0) - 1) * swell(i / n, 0.2)
    return bandpass(out, 300, 2500)


# --- the effects ----------------------------------------------------------------

def se_tap():
    return mix(tone(1320, 0.09, attack=0.001, decay=45), click(1), gain=0.3)


def se_system_tap():
    return tone(880, 0.07, attack=0.001, decay=55, partials=((1, 1.0), (2, 0.2)))


def se_get_item():
    out = bell(1046.5, 0.5)
    return mix(out, bell(1568.0, 0.7), 0.11)


def se_button_tap():
    return mix(tone(2000, 0.05, attack=0.001, decay=80), click(2, 0.02, 800, 4000), gain=0.6)


def se_unlock():
    out = mix(thump(120, 0.2), click(3, 0.03, 1000, 5000), gain=0.8)
    mix(out, bell(1318.5, 0.4), 0.08, 0.6)
    return mix(out, bell(1760.0, 0.6), 0.18, 0.6)


def se_lock():
    out = tone(196, 0.09, attack=0.002, decay=25, shape="square")
    out = lowpass(mix(out, tone(185, 0.12, attack=0.002, decay=22, shape="square"), 0.12), 1500)
    return mix(out, click(4, 0.02, 500, 3000), 0.0, 0.5)


def se_page():
    return slide(0.35, 5, 1500, 7000, rise=0.6)


def se_memo():
    out = slide(0.22, 6, 2000, 8000, rise=0.3)
    return mix(out, slide(0.15, 7, 1500, 6000, rise=0.2), 0.12, 0.7)


def se_open_shikake():
    out = click(8, 0.03, 800, 4000)
    for k, f in enumerate((880, 1108.7, 1318.5, 1760.0)):
        mix(out, bell(f, 0.4, 9), 0.03 + 0.06 * k, 0.5)
    return out


def se_open_door():
    out = creak(0.8, 140, 9)
    return mix(out, thump(70, 0.3, 12), 0.7, 0.9)


def se_drawer():
    out = lowpass(slide(0.45, 10, 80, 900, rise=0.2), 900)
    mix(out, tone(60, 0.45, attack=0.05, decay=3), 0, 0.3)
    return mix(out, thump(110, 0.15), 0.42, 0.7)


def se_hinged_door():
    return mix(creak(0.45, 220, 11), click(12, 0.02, 800, 3000), 0.4, 0.6)


def se_box():
    out = thump(150, 0.18, 25)
    return mix(out, click(13, 0.02, 1500, 6000), 0.0, 0.6)


def se_slide_panel():
    return slide(0.45, 14, 300, 2500, rise=0.35)


def se_set_parts():
    out = click(15, 0.015, 2000, 8000)
    mix(out, metal(1800, 0.12, 30), 0, 0.5)
    return mix(out, metal(2400, 0.15, 30), 0.07, 0.5)


def se_switch():
    return mix(click(16, 0.01, 2500, 9000), tone(3000, 0.03, attack=0.0005, decay=120), gain=0.4)


def se_set_item():
    out = thump(180, 0.15, 28)
    return mix(out, bell(1174.7, 0.35, 10), 0.05, 0.4)


def se_lamp_on():
    hum = tone(100, 0.5, attack=0.15, decay=2, partials=((1, 0.5), (2, 0.3), (3, 0.2)))
    out = mix(click(17, 0.02, 1500, 6000), hum, 0.02, 0.4)
    return mix(out, bell(2093.0, 0.5, 8), 0.12, 0.5)


def se_safe():
    out = mix(thump(80, 0.35, 10), metal(600, 0.4, 10), 0.0, 0.4)
    return mix(out, click(18, 0.03, 1000, 5000), 0.15, 0.8)


def se_turn_panel():
    out = []
    for k in range(5):
        mix(out, click(19 + k, 0.015, 1200, 5000), 0.06 * k, 0.9)
        mix(out, metal(1500, 0.05, 60), 0.06 * k, 0.2)
    return out


def se_panel_button():
    return lowpass(tone(1000, 0.12, attack=0.002, decay=20, shape="square"), 3000)


def se_bookshelf():
    out = lowpass(slide(1.2, 30, 40, 600, rise=0.15), 500)
    mix(out, tone(55, 1.2, attack=0.1, decay=1.5, partials=((1, 1.0), (2, 0.4))), 0, 0.4)
    return mix(out, thump(70, 0.4, 10), 1.1, 0.9)


def se_screw():
    out = []
    for k in range(6):
        mix(out, tone(2600 + 120 * (k % 2), 0.05, attack=0.002, decay=50), 0.07 * k, 0.5)
        mix(out, click(31 + k, 0.01, 2000, 8000), 0.07 * k, 0.6)
    return out


def se_metal_plate():
    return mix(metal(420, 0.8, 5), click(40, 0.02, 1000, 6000), gain=0.5)


def se_elevator_move():
    n = 2.0
    hum = tone(80, n, attack=0.3, decay=0, partials=((1, 0.6), (2, 0.3), (3, 0.15)))
    whine = tone(640, n, attack=0.4, decay=0, glide=1.2)
    out = shaped(mix(hum, whine, 0, 0.15), lambda t, r: swell(r, 0.25))
    return mix(out, lowpass(noise(n, 41), 400), 0, 0.05)


def se_elevator_up():
    return mix(bell(880.0, 0.6), bell(1318.5, 0.9), 0.25)


def se_elevator_down():
    return mix(bell(1318.5, 0.6), bell(880.0, 0.9), 0.25)


def se_planetarium():
    out = []
    n = 2.0
    sweep = shaped(tone(220, n, attack=0.5, decay=0, glide=2.0, partials=((1, 0.6), (1.5, 0.3), (2, 0.3))),
                   lambda t, r: swell(r, 0.6))
    mix(out, sweep)
    for k, f in enumerate((1318.5, 1568.0, 1760.0, 2093.0, 2349.3, 2637.0)):
        mix(out, bell(f, 0.6, 7), 0.3 + 0.22 * k, 0.25)
    return out


def se_train_depart():
    out = []
    whistle = shaped(tone(880, 0.8, attack=0.05, decay=0.5, partials=((1, 1.0), (1.26, 0.7), (1.5, 0.5))),
                     lambda t, r: swell(r, 0.2))
    mix(out, whistle, 0, 0.5)
    for k in range(8):
        chug = lowpass(shaped(noise(0.12, 50 + k), lambda t, r: math.exp(-t * 30)), 800)
        mix(out, chug, 0.7 + 0.32 * k * (1 - 0.04 * k), 0.9)
    return out


def se_elevator_door():
    out = slide(0.7, 60, 200, 1800, rise=0.3)
    return mix(out, thump(100, 0.2, 20), 0.65, 0.6)


def se_train_door():
    hiss = slide(0.35, 61, 3000, 9000, rise=0.1)
    out = mix(hiss, slide(0.6, 62, 200, 1500, rise=0.4), 0.2, 0.9)
    return mix(out, thump(110, 0.2, 20), 0.75, 0.6)


def se_elevator_switch():
    out = click(63, 0.015, 1500, 6000)
    return mix(out, tone(1500, 0.15, attack=0.003, decay=15), 0.03, 0.6)


def se_constellation_down():
    out = []
    for k, f in enumerate((2637.0, 2349.3, 2093.0, 1760.0, 1568.0, 1318.5, 1046.5)):
        mix(out, bell(f, 0.5, 8), 0.12 * k, 0.5)
    return out


def se_shutter():
    # A camera shutter: the blades snap open, a spring rings faintly, and they snap shut.
    out = click(35, 0.016, 2500, 9000)
    mix(out, tone(2600, 0.05, attack=0.0005, decay=80, partials=((1, 1.0), (1.49, 0.5))), 0.0, 0.2)
    mix(out, thump(240, 0.05, 70), 0.0, 0.3)
    mix(out, click(36, 0.024, 1800, 7000), 0.07, 1.0)
    return mix(out, thump(170, 0.07, 55), 0.07, 0.4)


EFFECTS = {
    "tap": se_tap,
    "system_tap": se_system_tap,
    "get_item": se_get_item,
    "button_tap": se_button_tap,
    "unlock": se_unlock,
    "lock": se_lock,
    "page": se_page,
    "memo": se_memo,
    "open_shikake": se_open_shikake,
    "open_door": se_open_door,
    "drawer": se_drawer,
    "hinged_door": se_hinged_door,
    "box": se_box,
    "slide_panel": se_slide_panel,
    "set_parts": se_set_parts,
    "switch": se_switch,
    "set_item": se_set_item,
    "lamp_on": se_lamp_on,
    "safe": se_safe,
    "turn_panel": se_turn_panel,
    "panel_button": se_panel_button,
    "bookshelf": se_bookshelf,
    "screw": se_screw,
    "metal_plate": se_metal_plate,
    "elevator_move": se_elevator_move,
    "elevator_up": se_elevator_up,
    "elevator_down": se_elevator_down,
    "planetarium": se_planetarium,
    "train_depart": se_train_depart,
    "elevator_door": se_elevator_door,
    "train_door": se_train_door,
    "elevator_switch": se_elevator_switch,
    "constellation_down": se_constellation_down,
    "shutter": se_shutter,
}


# --- the music ------------------------------------------------------------------

def music_room():
    """A quiet night loop: a slow pad and a bell arpeggio over eight bars at 72 bpm
    in A minor (Am F C G twice, the second time with a melody). The tail of the last
    bar is folded onto the start, so the loop joins without a gap or a click."""
    beat = 60 / 72
    bars = 8
    length = bars * 4 * beat
    out = silence(length + 3.0)
    chords = [(220.0, 261.6, 329.6), (174.6, 220.0, 261.6), (130.8, 196.0, 261.6), (196.0, 246.9, 293.7)] * 2
    for b, chord in enumerate(chords):
        t0 = b * 4 * beat
        for f in chord:
            pad = tone(f / 2, 4 * beat + 1.0, attack=0.8, decay=0.6, partials=((1, 1.0), (2, 0.25), (3, 0.08)))
            mix(out, pad, t0, 0.05)
        arp = [chord[0] * 2, chord[1] * 2, chord[2] * 2, chord[1] * 2]
        for k in range(8):
            mix(out, bell(arp[k % 4], 1.2, 3.5), t0 + k * beat / 2, 0.05)
    melody = [(659.3, 0, 2), (587.3, 2, 1), (523.3, 3, 1), (523.3, 4, 3), (440.0, 7, 1), (392.0, 8, 2),
              (440.0, 10, 2), (493.9, 12, 3), (392.0, 15, 1)]
    for f, start, beats in melody:
        note = tone(f, beats * beat + 0.8, attack=0.05, decay=1.2, partials=((1, 1.0), (2, 0.1)))
        mix(out, note, (16 + start) * beat, 0.09)
    n = int(length * RATE)
    looped = out[:n]
    for i, v in enumerate(out[n:]):
        looped[i % n] += v
    return looped


# --- output ---------------------------------------------------------------------

def level(x, fade_in=0.002, fade_out=0.01, match=True):
    if match:
        w = int(0.05 * RATE)
        sq = [v * v for v in x]
        best, acc = 0.0, sum(sq[:w])
        best = acc
        for i in range(w, len(sq)):
            acc += sq[i] - sq[i - w]
            best = max(best, acc)
        rms = math.sqrt(best / min(w, len(x))) if x else 0
        gain = TARGET_RMS / rms if rms > 0 else 1.0
        peak = max(abs(v) for v in x) * gain
        if peak > PEAK:
            gain *= PEAK / peak
        x = [v * gain for v in x]
    fi, fo = int(fade_in * RATE), int(fade_out * RATE)
    n = len(x)
    for i in range(min(fi, n)):
        x[i] *= i / fi
    for i in range(min(fo, n)):
        x[n - 1 - i] *= i / fo
    return x


def write_ogg(path, samples, serial):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "clip.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples))
        subprocess.run(["oggenc", "--quiet", "-q", "4", "--serial", str(serial), "-o", path, wav], check=True)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                               "content")
    for serial, (name, make) in enumerate(EFFECTS.items(), start=1):
        samples = level(make())
        write_ogg(os.path.join(root, "Sound", "SE", name + ".ogg"), samples, serial)
        print(f"Sound/SE/{name}: {len(samples) / RATE:.2f} s")
    music = music_room()
    peak = max(abs(v) for v in music)
    music = [v * 0.35 / peak for v in music]  # well under the effects: it plays beneath them
    write_ogg(os.path.join(root, "Sound", "Music", "bgm_room.ogg"), music, 100)
    print(f"Sound/Music/bgm_room: {len(music) / RATE:.2f} s")


if __name__ == "__main__":
    main()
