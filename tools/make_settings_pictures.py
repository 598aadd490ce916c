#!/usr/bin/env python3
"""Draws the pictures of the settings boards (check marks, slider knob, sound
switch, page arrows) and of the how-to-play demonstrations (hand, tap prompt, room
corner with its door, item bar, selection frame, zoom frame) into content/Board/.
Same flat style and drawing helpers as tools/make_ui_pictures.py.

Usage: python3 tools/make_settings_pictures.py [content_dir]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_ui_pictures import ACCENT, GOLD, NIGHT, WHITE, Canvas, circle, line, ring, round_rect  # noqa: E402

GREY = (190, 196, 212)
WOOD = (150, 104, 64)
WOOD_DARK = (104, 70, 40)
WALL = (58, 70, 112)
SKIN = (255, 224, 189)


def check(on):
    c = Canvas(64, 64)
    ring(c, 32, 32, 26, 6, ACCENT)
    if on:
        line(c, 19, 33, 28, 43, 7, ACCENT)
        line(c, 28, 43, 46, 22, 7, ACCENT)
    return c


def slider_knob():
    c = Canvas(56, 56)
    circle(c, 28, 28, 26, ACCENT)
    circle(c, 28, 28, 18, WHITE)
    return c


def speaker(on):
    c = Canvas(112, 112)
    circle(c, 56, 56, 54, ACCENT)
    circle(c, 56, 56, 48, WHITE)
    round_rect(c, 36, 56, 8, 11, 2, ACCENT)
    c.shape(lambda x, y: max(abs(y - 56) - (8 + (x - 40) * 0.9), 40 - x, x - 60), ACCENT, 1.0, (38, 30, 62, 82))
    if on:
        ring(c, 62, 56, 14, 5, ACCENT)
        ring(c, 62, 56, 26, 5, ACCENT)
        # Only the right halves of the waves: cover the left with the button's white.
        c.shape(lambda x, y: x - 66, WHITE, 1.0, (44, 20, 66, 92))
        c.shape(lambda x, y: max(abs(y - 56) - (8 + (x - 40) * 0.9), 40 - x, x - 62), ACCENT, 1.0, (38, 30, 64, 82))
    else:
        line(c, 68, 44, 88, 68, 6, ACCENT)
        line(c, 88, 44, 68, 68, 6, ACCENT)
    return c


def arrow(left):
    c = Canvas(96, 96)
    circle(c, 48, 48, 46, ACCENT)
    s = -1 if left else 1
    line(c, 48 - 10 * s, 28, 48 + 10 * s, 48, 9, WHITE)
    line(c, 48 + 10 * s, 48, 48 - 10 * s, 68, 9, WHITE)
    return c


def hand():
    """A pointing hand; the fingertip is at (30, 6) of the 80x110 picture."""
    c = Canvas(80, 110)
    outline = (70, 60, 60)
    for col, grow in ((outline, 3), (SKIN, 0)):
        round_rect(c, 30, 34, 9 + grow, 30 + grow, 9 + grow, col)  # index finger
        round_rect(c, 46, 54, 8 + grow, 14 + grow, 8 + grow, col)
        round_rect(c, 60, 58, 8 + grow, 13 + grow, 8 + grow, col)
        round_rect(c, 44, 82, 26 + grow, 24 + grow, 14 + grow, col)  # palm
    return c


def tap_prompt(on):
    c = Canvas(120, 120)
    if on:
        ring(c, 60, 60, 46, 6, GOLD)
        ring(c, 60, 60, 30, 6, GOLD, 0.7)
    circle(c, 60, 60, 14, GOLD)
    return c


def room():
    """A corner of the room: wall, floor and a shelf; the door is a separate picture."""
    c = Canvas(480, 300)
    round_rect(c, 240, 150, 238, 148, 18, WALL)
    round_rect(c, 240, 270, 238, 28, 10, WOOD_DARK)
    for x in (80, 400):
        round_rect(c, x, 120, 46, 6, 2, WOOD)
        round_rect(c, x, 96, 10, 18, 3, GOLD)
    return c


def door(open_):
    c = Canvas(140, 210)
    round_rect(c, 70, 105, 68, 103, 6, WOOD_DARK)
    if open_:
        round_rect(c, 70, 109, 60, 95, 4, NIGHT)
        c.shape(lambda x, y: max(x - 130, 100 - x, abs(y - 108) - (96 - (x - 100) * 0.4)), WOOD, 1.0, (98, 0, 132, 210))
    else:
        round_rect(c, 70, 109, 60, 95, 4, WOOD)
        circle(c, 112, 112, 7, GOLD)
    return c


def item_bar():
    c = Canvas(400, 96)
    round_rect(c, 200, 48, 198, 46, 14, NIGHT, 0.85)
    for k in range(5):
        round_rect(c, 40 + 80 * k, 48, 36, 36, 8, WHITE, 0.9)
    return c


def select_frame():
    c = Canvas(88, 88)
    c.shape(lambda x, y: abs(max(abs(x - 44), abs(y - 44)) - 38) - 3.5, GOLD, 1.0)
    return c


def zoom_frame():
    c = Canvas(300, 300)
    round_rect(c, 150, 150, 148, 148, 20, ACCENT)
    round_rect(c, 150, 150, 140, 140, 14, WHITE)
    return c


PICTURES = {
    "Board/Settings/CheckOn": lambda: check(True),
    "Board/Settings/CheckOff": lambda: check(False),
    "Board/Settings/SliderKnob": slider_knob,
    "Board/Settings/SoundOn": lambda: speaker(True),
    "Board/Settings/SoundOff": lambda: speaker(False),
    "Board/Settings/ArrowLeft": lambda: arrow(True),
    "Board/Settings/ArrowRight": lambda: arrow(False),
    "Board/HowToPlay/Hand": hand,
    "Board/HowToPlay/TapOn": lambda: tap_prompt(True),
    "Board/HowToPlay/TapOff": lambda: tap_prompt(False),
    "Board/HowToPlay/Room": room,
    "Board/HowToPlay/DoorClosed": lambda: door(False),
    "Board/HowToPlay/DoorOpen": lambda: door(True),
    "Board/HowToPlay/ItemBar": item_bar,
    "Board/HowToPlay/Select": select_frame,
    "Board/HowToPlay/Zoom": zoom_frame,
}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                               "content")
    for path, make in PICTURES.items():
        make().save(os.path.join(root, path + ".png"))
        print("wrote", path)


if __name__ == "__main__":
    main()
