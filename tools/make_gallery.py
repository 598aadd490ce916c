#!/usr/bin/env python3
"""Writes the lock gallery: one screen (901 and up) per lock class with pieces of its
own, the index screen 900, the gallery pieces below the room root, their camera rows,
the wheel pictures, docs/gallery.md and one runner script per lock that opens it by
taps alone. Every lock of the gallery is described once, in LOCKS below.

Usage: python3 tools/make_gallery.py [repo_dir]
       python3 tools/make_gallery.py --check   # fails when the committed files are not
                                              # what this script makes from the room now
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_ui_pictures import Canvas, coverage, sd_circle, sd_segment, write_png  # noqa: E402
import room_geometry as G  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
ROOT = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 and sys.argv[1] != "--check" else REPO
CONTENT = os.path.join(ROOT, "content")

EVENT = 99            # every gallery lock but the picture puzzle
PUZZLE_EVENT = 98     # the picture puzzle (it ignores taps once its own flag is set)
TILE_EVENT = 97       # the picture puzzle's tile placed
INDEX = 900
PANEL = "/CanvasUI/Panel/GameObj/PanelWallCanvas"
ARROWS = "/CanvasUI/Panel/GameObj/GameButtonGroupObj/MoveButtonObj"

# --- the locks ------------------------------------------------------------------------
# Each lock: class, answer text for the docs, settings, pieces (path below
# "gallery/<key>/", shape, size, colour, position relative to the station, optional
# rotation and a marker child to show turns), tap areas (operation, label, x, y) and
# the taps that open it (operation names; "wait S" lets time pass).

def rep(op, n):
    return [op] * n


def seq(*parts):
    out = []
    for p in parts:
        out += p
    return out


def row_pieces(names, shape, size, colour, y=0.0, spacing=0.16, rot=None, marker=False, painted=False):
    n = len(names)
    out = []
    for i, name in enumerate(names):
        x = (i - (n - 1) / 2) * spacing
        out.append({"path": name, "shape": shape, "size": size, "colour": colour, "pos": [x, y, 0], "rot": rot,
                    "marker": marker, "painted": painted})
    return out


def taps_row(ops, labels, y=-150, width=600):
    n = len(ops)
    step = width / max(n, 1)
    return [{"op": op, "label": lab, "x": round(-width / 2 + step * (i + 0.5)), "y": y} for i, (op, lab) in
            enumerate(zip(ops, labels))]


def nums(n, start=1):
    return [str(i) for i in range(start, start + n)]


def ops(n, start=1):
    return ["OnButton%d" % i for i in range(start, start + n)]


GREY = [150, 150, 160]
BRASS = [205, 160, 70]
RED = [200, 70, 60]

LOCKS = []


def lock(**kw):
    kw.setdefault("pieces", [])
    kw.setdefault("settings", {})
    kw.setdefault("display", None)
    kw.setdefault("item", None)
    kw.setdefault("ok", True)
    kw.setdefault("wait", 0.0)
    LOCKS.append(kw)


# Wheel kinds: the entry shows on the screen itself.
lock(cls="UnitShikakeSuji3", key="suji3", answer="1 2 3", settings={"m_Ango": "123"}, display="digits:3",
     taps=taps_row(ops(3), ["+", "+", "+"]), solve=seq(rep("OnButton1", 1), rep("OnButton2", 2), rep("OnButton3", 3)))
lock(cls="UnitShikakeSuji4", key="suji4", answer="2 4 6 8; uses up item 13",
     settings={"m_Ango": "2468", "m_OnDeleteItem": True, "m_DeleteItemNo": 13}, display="digits:4", item=13,
     taps=taps_row(ops(4), ["+"] * 4),
     solve=seq(rep("OnButton1", 2), rep("OnButton2", 4), rep("OnButton3", 6), rep("OnButton4", 8)))
lock(cls="UnitShikakeSuji5", key="suji5", answer="1 3 5 7 9", settings={"m_Ango": "13579"}, display="digits:5",
     taps=taps_row(ops(5), ["+"] * 5),
     solve=seq(rep("OnButton1", 1), rep("OnButton2", 3), rep("OnButton3", 5), rep("OnButton4", 7), rep("OnButton5", 9)))
lock(cls="UnitShikakeSuji6", key="suji6", answer="0 1 0 2 0 3", settings={"m_Ango": "010203"}, display="digits:6",
     taps=taps_row(ops(6), ["+"] * 6), solve=seq(rep("OnButton2", 1), rep("OnButton4", 2), rep("OnButton6", 3)))
lock(cls="ShikakeSujiSL", key="sujisl", answer="the game's three-digit riddle (5 3 7 in the script)",
     settings={}, display="digits:3", taps=taps_row(ops(3), ["+"] * 3),
     solve=seq(rep("OnButton1", 5), rep("OnButton2", 3), rep("OnButton3", 7)), store=("RiddleSuji3", "537"))
lock(cls="UnitShikakeMoji4", key="moji4", answer="C A V E", settings={"m_Ango": "CAVE"}, display="letters:4",
     taps=taps_row(["OnUpButton%d" % i for i in range(1, 5)], ["^"] * 4, y=-110) +
     taps_row(["OnDownButton%d" % i for i in range(1, 5)], ["v"] * 4, y=-220),
     solve=seq(rep("OnDownButton1", 2), rep("OnUpButton3", 5), rep("OnDownButton4", 4)))
lock(cls="UnitShikakeMoji5", key="moji5", answer="A Z B Y C", settings={"m_Kaito": "AZBYC"}, display="letters:5",
     taps=taps_row(["OnUpButton%d" % i for i in range(1, 6)], ["^"] * 5, y=-110) +
     taps_row(["OnDownButton%d" % i for i in range(1, 6)], ["v"] * 5, y=-220),
     solve=seq(rep("OnUpButton2", 1), rep("OnDownButton3", 1), rep("OnUpButton4", 2), rep("OnDownButton5", 2)))
lock(cls="UnitShikakeRomanSuji4", key="roman4", answer="III XII I VII (pictures 3, 12, 1, 7)",
     settings={"m_Ango": [3, 12, 1, 7], "m_RomanSujiSprite": ["Gallery/roman%d" % i for i in range(1, 13)]},
     display="roman:4", taps=taps_row(ops(4), ["+"] * 4),
     solve=seq(rep("OnButton1", 2), rep("OnButton2", 11), rep("OnButton4", 6)))
SHAPES = ["Gallery/shape%d" % i for i in range(7)]
lock(cls="UnitShikakeZukei3", key="zukei3", answer="shapes 1 2 0 (square, triangle, circle)",
     settings={"m_Ango": [1, 2, 0], "m_ZukeiSprite": SHAPES[:4]}, display="shapes:3", taps=taps_row(ops(3), ["+"] * 3),
     solve=seq(rep("OnButton1", 1), rep("OnButton2", 2)))
lock(cls="UnitShikakeZukei4", key="zukei4", answer="shapes 3 2 1 0",
     settings={"m_Ango": [3, 2, 1, 0], "m_ZukeiSprite": SHAPES[:4]}, display="shapes:4", taps=taps_row(ops(4), ["+"] * 4),
     solve=seq(rep("OnButton1", 3), rep("OnButton2", 2), rep("OnButton3", 1)))
lock(cls="UnitShikakeZukei2x2", key="zukei2x2", answer="shapes 0 1 / 1 0",
     settings={"m_Ango": [0, 1, 1, 0], "m_ZukeiSprite": SHAPES[:2]}, display="shapes2x2:4",
     taps=taps_row(ops(4), ["+"] * 4), solve=["OnButton2", "OnButton3"])
lock(cls="ShikakeZukeiTsuki", key="tsuki", answer="the game's moon riddle (6 0 3 2 in the script)",
     settings={"m_ZukeiSprite": SHAPES}, display="shapes:4", taps=taps_row(ops(4), ["+"] * 4),
     solve=seq(rep("OnButton1", 6), rep("OnButton3", 3), rep("OnButton4", 2)), store=("RiddleMoon", "6032"))

# Dials and hands: room pieces that turn.
DISC = {"shape": "Cylinder", "size": [0.12, 0.03, 0.12], "colour": BRASS, "rot": [90, 0, 0], "marker": True}


def discs(names, spacing=0.16):
    out = row_pieces(names, "Cylinder", DISC["size"], BRASS, spacing=spacing, marker=True)
    return out


lock(cls="UnitShikakeDial3", key="dial3", answer="positions 1 2 3 (-45, -90, -135 degrees)",
     settings={"m_Ango": [1, 2, 3]}, paths={"m_Dial%dPass": ["d1", "d2", "d3"]}, pieces=discs(["d1", "d2", "d3"]),
     taps=taps_row(ops(3), ["turn"] * 3), solve=seq(rep("OnButton1", 1), rep("OnButton2", 2), rep("OnButton3", 3)),
     wait=0.2)
lock(cls="UnitShikakeDial4", key="dial4", answer="positions 2 6 1 0 (pieces below the tag RoomController)",
     settings={"m_Ango": [2, 6, 1, 0], "m_Tag": "RoomController"}, paths={"m_Dial%dPass": ["d1", "d2", "d3", "d4"]},
     pieces=discs(["d1", "d2", "d3", "d4"], 0.14), taps=taps_row(ops(4), ["turn"] * 4),
     solve=seq(rep("OnButton1", 2), rep("OnButton2", 6), rep("OnButton3", 1)), wait=0.2)
lock(cls="UnitShikakeDial5", key="dial5", answer="positions 1 1 2 2 3", settings={"m_Kaito": [1, 1, 2, 2, 3]},
     paths={"m_Dial%dPass": ["d1", "d2", "d3", "d4", "d5"]}, pieces=discs(["d1", "d2", "d3", "d4", "d5"], 0.13),
     taps=taps_row(ops(5), ["turn"] * 5),
     solve=seq(rep("OnButton1", 1), rep("OnButton2", 1), rep("OnButton3", 2), rep("OnButton4", 2), rep("OnButton5", 3)),
     wait=0.2)
lock(cls="UnitShikakeTokei2", key="tokei2", answer="hands at 3 and 9 (90 and 270 degrees)",
     settings={"m_Ango": [3, 9]}, paths={"m_Hari%dPass": ["hour", "minute"]},
     pieces=[{"path": "face", "shape": "Cylinder", "size": [0.4, 0.01, 0.4], "colour": [235, 230, 210],
              "pos": [0, 0, 0.02], "rot": [90, 0, 0]},
             {"path": "hour", "shape": "Box", "size": [0.02, 0.12, 0.01], "colour": [30, 30, 30], "pos": [0, 0, -0.01],
              "pivot": [0, 0.06, 0]},
             {"path": "minute", "shape": "Box", "size": [0.012, 0.17, 0.01], "colour": RED, "pos": [0, 0, -0.02],
              "pivot": [0, 0.085, 0]}],
     taps=taps_row(ops(2), ["short hand", "long hand"]), solve=seq(rep("OnButton1", 3), rep("OnButton2", 9)), wait=0.2)
lock(cls="UnitShikakeKinkoDial", key="kinko", answer="runs R2, L6, R1 (right 2, left 4, right 3)",
     settings={"m_Kaito": ["R2", "L6", "R1"]}, paths={"m_DialPass": "dial"},
     pieces=[dict(path="dial", shape="Cylinder", size=[0.3, 0.04, 0.3], colour=GREY, pos=[0, 0, 0], rot=None,
                  marker=True)],
     taps=taps_row(["OnLeftButton", "OnRightButton"], ["left", "right"]),
     solve=seq(rep("OnRightButton", 2), rep("OnLeftButton", 4), rep("OnRightButton", 3)), wait=0.2)
lock(cls="UnitShikakeCrankHandle", key="crank", answer="turns left, right, right, left",
     settings={"m_Kaito": [1, 2, 2, 1]}, paths={"m_HandlePass": "handle"},
     pieces=[dict(path="handle", shape="Box", size=[0.3, 0.04, 0.04], colour=BRASS, pos=[0, 0, 0], rot=None,
                  marker=True)],
     taps=taps_row(["OnLeftButton", "OnRightButton"], ["left", "right"]),
     solve=["OnLeftButton", "OnRightButton", "OnRightButton", "OnLeftButton"], wait=0.7)

# Press sequences.
PUSH = {"shape": "Box", "size": [0.09, 0.09, 0.05], "colour": RED}


def buttons(names, spacing=0.13):
    return row_pieces(names, "Box", PUSH["size"], RED, spacing=spacing)


def bnames(n):
    return ["b%d" % i for i in range(1, n + 1)]


lock(cls="UnitShikakeButtonOshi3", key="oshi3", answer="1 2 3 3 2 1", settings={"m_Ango": [1, 2, 3, 3, 2, 1],
     "OsuHoko": "forward"}, paths={"m_Button%dPass": bnames(3)}, pieces=buttons(bnames(3)), guide=6,
     taps=taps_row(ops(3), nums(3)), solve=["OnButton1", "OnButton2", "OnButton3", "OnButton3", "OnButton2", "OnButton1"],
     wait=0.15)
lock(cls="UnitShikakeButtonOshi4", key="oshi4", answer="4 3 2 1; uses up item 14",
     settings={"m_Kaito": [4, 3, 2, 1], "OsuHoko": "forward", "m_OnDeleteItem": True, "m_DeleteItemNo": 14}, item=14,
     paths={"m_Button%dPass": bnames(4)}, pieces=buttons(bnames(4)), guide=4, taps=taps_row(ops(4), nums(4)),
     solve=["OnButton4", "OnButton3", "OnButton2", "OnButton1"], wait=0.15)
lock(cls="UnitShikakeButtonOshi6", key="oshi6", answer="the last six presses 6 5 4 3 2 1",
     settings={"m_Ango": [6, 5, 4, 3, 2, 1], "OsuHoko": "forward"}, paths={"m_Button%dPass": bnames(6)},
     pieces=buttons(bnames(6), 0.11), taps=taps_row(ops(6), nums(6)),
     solve=["OnButton1", "OnButton6", "OnButton5", "OnButton4", "OnButton3", "OnButton2", "OnButton1"], wait=0.15)
lock(cls="UnitShikakeButtonOshi9", key="oshi9", answer="1 5 9 (the diagonal)",
     settings={"m_Kaito": [1, 5, 9], "OsuHoko": "forward", "m_ButtonPass": None}, paths={"m_ButtonPass": bnames(9)},
     pieces=[dict(path="b%d" % (i + 1), shape="Box", size=PUSH["size"], colour=RED,
                  pos=[(i % 3 - 1) * 0.13, (1 - i // 3) * 0.13, 0], rot=None) for i in range(9)],
     guide=3, taps=[{"op": "OnButton%d" % i, "label": str(i + 1), "x": (i % 3 - 1) * 150, "y": -20 - (i // 3) * 90}
                    for i in range(9)],
     solve=["OnButton0", "OnButton4", "OnButton8"], wait=0.15)
lock(cls="UnitShikakeButtonOshiLR", key="oshilr", answer="left right left left right right left",
     settings={"m_Ango": [1, 2, 1, 1, 2, 2, 1], "OsuHoko": "forward"},
     paths={"m_LeftButtonPass": "left", "m_RightButtonPass": "right"}, pieces=buttons(["left", "right"], 0.2), guide=7,
     taps=taps_row(["OnLeftButton", "OnRightButton"], ["left", "right"]),
     solve=["OnLeftButton", "OnRightButton", "OnLeftButton", "OnLeftButton", "OnRightButton", "OnRightButton",
            "OnLeftButton"], wait=0.15)
lock(cls="UnitShikakeButtonOshi2UI", key="oshi2ui", answer="up down down up (1 2 2 1)",
     settings={"m_Kaito": [1, 2, 2, 1]}, guide=4, taps=taps_row(ops(2), ["up", "down"]),
     solve=["OnButton1", "OnButton2", "OnButton2", "OnButton1"])
LAMPS = bnames(10)
lock(cls="UnitShikakeJunbanOshi10", key="junban10", answer="lamps 1 3 5 7 9 2 4 6 8 10",
     settings={"m_Kaito": [1, 3, 5, 7, 9, 2, 4, 6, 8, 10], "m_OffColor": [60, 60, 70, 255],
               "m_OnColor": [255, 220, 90, 255]}, paths={"m_ButtonPass": LAMPS},
     pieces=[dict(path=n, shape="Sphere", size=[0.07, 0.07, 0.07], colour=[60, 60, 70],
                  pos=[(i % 5 - 2) * 0.12, (0.06 if i < 5 else -0.08), 0], rot=None, painted=True)
             for i, n in enumerate(LAMPS)],
     taps=taps_row(ops(5), nums(5), y=-110) + taps_row(ops(5, 6), nums(5, 6), y=-220),
     solve=["OnButton1", "OnButton3", "OnButton5", "OnButton7", "OnButton9", "OnButton2", "OnButton4", "OnButton6",
            "OnButton8", "OnButton10"])
SW = bnames(18)
lock(cls="UnitShikakeSwitchOshi18", key="switch18", answer="on: 1, 3, 5 and 18",
     settings={"m_Kaito": "101010000000000001", "OsuHoko": "forward", "m_ButtonOffColor": [70, 70, 80, 255],
               "m_ButtonOnColor": [90, 200, 120, 255]}, paths={"m_ButtonPass": SW},
     pieces=[dict(path=n, shape="Box", size=[0.06, 0.06, 0.03], colour=[70, 70, 80],
                  pos=[(i % 6 - 2.5) * 0.08, (1 - i // 6) * 0.08, 0], rot=None, painted=True)
             for i, n in enumerate(SW)],
     taps=[{"op": "OnButton%d" % (i + 1), "label": str(i + 1), "x": round((i % 6 - 2.5) * 95), "y": -10 - (i // 6) * 95}
           for i in range(18)],
     solve=["OnButton1", "OnButton3", "OnButton5", "OnButton18"], wait=0.15)

# Switches, toggles and heights.
lock(cls="UnitShikakeSwitch5", key="switch5", answer="states 1 2 3 0 2 (up, upright from up, down, upright, upright from up)",
     settings={"m_Ango": [1, 2, 3, 0, 2], "Type": "x"}, paths={"m_SwitchButton%dPass": ["s1", "s2", "s3", "s4", "s5"]},
     pieces=row_pieces(["s1", "s2", "s3", "s4", "s5"], "Box", [0.03, 0.14, 0.03], GREY, spacing=0.12),
     taps=taps_row(ops(5), ["tilt"] * 5),
     solve=seq(rep("OnButton1", 1), rep("OnButton2", 2), rep("OnButton3", 3), rep("OnButton5", 2)), wait=0.15)
lock(cls="UnitShikakeToggle5", key="toggle5", answer="states 1 3 0 2 1 (left, right, centre, centre from left, left)",
     settings={"m_Ango": [1, 3, 0, 2, 1], "m_CenterPos": 0.0, "m_MoveValue": 0.04},
     paths={"m_ToggleButton%dPass": ["row%d/t" % i for i in range(1, 6)]},
     pieces=[dict(path="row%d/t" % (i + 1), shape="Box", size=[0.05, 0.04, 0.04], colour=BRASS,
                  pos=[0, 0.12 - i * 0.06, 0], rot=None) for i in range(5)],
     taps=taps_row(ops(5), ["slide"] * 5),
     solve=seq(rep("OnButton1", 1), rep("OnButton2", 3), rep("OnButton4", 2), rep("OnButton5", 1)), wait=0.15)
lock(cls="UnitShikakeTakasa4", key="takasa4", answer="heights 1 2 3 4",
     settings={"m_Ango": [1, 2, 3, 4], "m_Tag": "RoomController", "OsuHoko": "forward"},
     paths={"prefix": True, "m_Button%dPass": bnames(4)}, pieces=buttons(bnames(4), 0.14), memori=True,
     taps=taps_row(ops(4), ["raise"] * 4),
     solve=seq(rep("OnButton1", 1), rep("OnButton2", 2), rep("OnButton3", 3), rep("OnButton4", 4)), wait=0.15)
lock(cls="UnitShikakeTakasaObj4", key="takasaobj4", answer="objects 4 3 2 1 (the tallest first)",
     settings={"m_Ango": [4, 3, 2, 1], "m_Tag": "RoomController"}, paths={"prefix": True, "columns": 4},
     pieces=[dict(path="c%d/o%d" % (c + 1, o + 1), shape="Box", size=[0.08, 0.05 * (o + 1), 0.08], colour=BRASS,
                  pos=[(c - 1.5) * 0.14, -0.1 + 0.025 * (o + 1), 0], rot=None, active=False)
             for c in range(4) for o in range(4)],
     taps=taps_row(ops(4), ["next"] * 4),
     solve=seq(rep("OnButton1", 4), rep("OnButton2", 3), rep("OnButton3", 2), rep("OnButton4", 1)))
lock(cls="UnitShikakeSoroban5x3", key="soroban", answer="rods 2 5 1",
     settings={"m_Ango": [2, 5, 1], "m_Tag": "RoomController", "m_KomaMaePos": [-0.12, -0.08, -0.04, 0.0, 0.04],
               "m_KomaAtoPos": [0.04, 0.08, 0.12, 0.16, 0.20]}, paths={"prefix": True, "rods": 3},
     pieces=[dict(path="r%d/bead%d" % (r + 1, b + 1), shape="Sphere", size=[0.06, 0.035, 0.06], colour=[150, 90, 50],
                  pos=[(r - 1) * 0.14, -0.12 + 0.04 * b, 0], rot=None) for r in range(3) for b in range(5)],
     taps=taps_row(ops(3), ["bead"] * 3),
     solve=seq(rep("OnButton1", 2), rep("OnButton2", 5), rep("OnButton3", 1)), wait=0.25)

# Rearrangement and picture puzzle.
lock(cls="UnitShikakeNarabikae4", key="narabikae4", answer="pieces 0 1 2 3 (from 2 3 1 0)",
     settings={"m_Kaito": [0, 1, 2, 3]}, paths={"m_NarabikaeObj%dPass": ["p0", "p1", "p2", "p3"]},
     pieces=[dict(path="p%d" % i, shape="Cone", size=[0.08, 0.06 + 0.03 * i, 0.08], colour=[120, 160, 200],
                  pos=[([2, 3, 1, 0].index(i) - 1.5) * 0.14, 0, 0], rot=None) for i in range(4)],
     taps=taps_row(ops(4), ["place"] * 4),
     solve=["OnButton1", "OnButton3", "OnButton1", "OnButton2", "OnButton1", "OnButton4"], wait=0.7)
lock(cls="UnitShikakeNarabikae5", key="narabikae5", answer="books 0 1 2 3 4 (from 4 2 0 1 3)",
     settings={"m_Kaito": [0, 1, 2, 3, 4]}, paths={"m_NarabikaeObj%dPass": ["book0", "book1", "book2", "book3", "book4"]},
     pieces=[dict(path="book%d" % i, shape="Box", size=[0.05, 0.12 + 0.015 * i, 0.1],
                  colour=[[60, 90, 200], [200, 60, 60], [60, 160, 80], [220, 180, 60], [140, 70, 160]][i],
                  pos=[([4, 2, 0, 1, 3].index(i) - 2) * 0.1, 0, 0], rot=None) for i in range(5)],
     taps=taps_row(ops(5), ["place"] * 5),
     solve=["OnButton1", "OnButton5", "OnButton1", "OnButton4", "OnButton1", "OnButton2", "OnButton1", "OnButton3"],
     wait=0.7)

PUZZLE_START = [7, 5, 9, 11, 2, 8, 1, 0, 3, 10, 4]
CELL_OPS = ["OnButton1a", "OnButton1b", "OnButton1c", "OnButton1d", "OnButton2a", "OnButton2b", "OnButton2c",
            "OnButton2d", "OnButton3a", "OnButton3b", "OnButton3c"]


def puzzle_solution():
    board = list(PUZZLE_START)
    taps = ["item", "select", CELL_OPS[board.index(0)]]
    board[board.index(0)] = 6
    for k in range(11):
        if board[k] != k + 1:
            j = board.index(k + 1)
            taps += [CELL_OPS[k], CELL_OPS[j]]
            board[k], board[j] = board[j], board[k]
    return taps


XS = [-0.53503, -0.18254, 0.16994, 0.52242]
YS = [0.24826, -0.02921, -0.30669]
lock(cls="UnitShikakePicturePuzzle3x4", key="puzzle", answer="tile n in cell n; place tile 6 (item 12) first",
     settings={"m_SetPartsNo": 6, "m_SetItemNo": 12, "m_SetItemEventNo": TILE_EVENT},
     paths={"m_PicturePath": ["board/tile%d" % t for t in range(1, 12)]}, item=12, ok=False,
     pieces=[dict(path="board", shape="Box", size=[0.01, 0.01, 0.01], colour=[40, 40, 40], pos=[0, 0, 0], rot=None,
                  scale=0.3)] +
     [dict(path="board/tile%d" % t, shape="Box", size=[0.34, 0.26, 0.02], colour=[40 + 18 * t, 200 - 12 * t, 120],
           pos=[XS[PUZZLE_START.index(t) % 4], YS[PUZZLE_START.index(t) // 4], 0.01714] if t in PUZZLE_START
           else [0, -0.6, 0.01714], rot=None, number=t) for t in range(1, 12)],
     taps=[{"op": op, "label": "", "x": round(-255 + (i % 4) * 170), "y": round(-10 - (i // 4) * 110)}
           for i, op in enumerate(CELL_OPS)],
     solve=puzzle_solution(), wait=0.5)

# Colour matching.
lock(cls="UnitShikakeIroAwase3", key="iro3", answer="colours 2 3 1 of the three-button list (blue, yellow, red)",
     settings={"m_Kaito": [2, 3, 1]}, paths={"m_Button%dPass": bnames(3)},
     pieces=row_pieces(bnames(3), "Cylinder", [0.09, 0.03, 0.09], [255, 255, 255], rot=[90, 0, 0], painted=True),
     taps=taps_row(ops(3), ["colour"] * 3), solve=seq(rep("OnButton1", 2), rep("OnButton2", 3), rep("OnButton3", 1)))
lock(cls="UnitShikakeIroAwase6", key="iro6", answer="colours 3 1 2 5 4 6 of the six-button list",
     settings={"m_Kaito": [3, 1, 2, 5, 4, 6]}, paths={"m_Button%dPass": bnames(6)},
     pieces=row_pieces(bnames(6), "Cylinder", [0.08, 0.03, 0.08], [255, 255, 255], spacing=0.11, rot=[90, 0, 0],
                       painted=True),
     taps=taps_row(ops(6), ["colour"] * 6),
     solve=seq(rep("OnButton1", 3), rep("OnButton2", 1), rep("OnButton3", 2), rep("OnButton4", 5), rep("OnButton5", 4),
               rep("OnButton6", 6)))


# --- the story's locks ------------------------------------------------------------------
# Each lock of the walkthrough (content/DESIGN.md) as a template "Locks/<name>" that its
# screen includes as a direct child; the pieces are the observatory's own. Screens 950
# and up show each one alone so that the runner can open it before its story screen.

STORY = []


def story(**kw):
    kw.setdefault("display", None)
    kw.setdefault("ok", True)
    kw.setdefault("wait", 0.0)
    kw.setdefault("item", None)
    kw.setdefault("pieces", [])
    kw.setdefault("marks", None)
    kw.setdefault("screen_areas", {})
    kw["taps"] = [{"op": op} for op in kw.pop("ops")]
    STORY.append(kw)


def pieces(fmt, n):
    return [fmt % i for i in range(1, n + 1)]


# Each story lock: the piece its camera looks at ("view": node, yaw, pitch, the share of
# the screen's width it fills), the piece under each tap area ("areas", in the order of
# "ops"; ("cells", node, n) splits a piece into n areas along its longer side, for the
# wheels whose entry shows on the piece itself), and tap areas of the screen itself laid
# over pieces too ("screen_areas": child name -> node).
BOOKS = ["room1f/hondana_ugoku/" + n for n in ("set_item_book", "shikake_book2", "shikake_book3", "shikake_book4",
                                               "shikake_book5")]
DONUT_BUTTONS = pieces("room1f/donuts_box_futa/donuts_box_buttonGRP/donuts_box_button%d", 4)
ROCKET_DIALS = pieces("room1f/rocket_table_hikidashi/rocket_table_dial%d", 4)
SUN_BUTTONS = pieces("room3f/taiyoBoxButton%d", 6)

story(name="ClosetLock", cls="ShikakeSujiSL", screen=121, event=11, next=122, answer="riddleSuji3 (537 in the script)",
      settings={}, display="digits:3", view=("clues/closet_lock", 180, 4, 0.62),
      areas=[("cells", "clues/closet_lock/wheels", 3)], ops=ops(3),
      screen_areas={"ScreenButton122": "room1f/closet_door"},
      solve=seq(rep("OnButton1", 5), rep("OnButton2", 3), rep("OnButton3", 7)), store=("RiddleSuji3", "537"))
story(name="ElevatorPanelLock", cls="ShikakeZukeiTsuki", screen=283, event=8, next=284,
      answer="riddleMoon (6 0 3 2 in the script)", settings={"m_ZukeiSprite": ["Locks/moon%d" % i for i in range(7)]},
      display="shapes:4", view=("elevator/elevator_panel", 0, 4, 0.42),
      areas=[("cells", "elevator/elevator_panel", 4)], ops=ops(4),
      solve=seq(rep("OnButton1", 6), rep("OnButton3", 3), rep("OnButton4", 2)), store=("RiddleMoon", "6032"))
story(name="BookRowLock", cls="UnitShikakeNarabikae5", screen=372, event=31, next=371, answer="books 1 3 0 4 2",
      settings=dict([("m_Kaito", [1, 3, 0, 4, 2])] + [("m_NarabikaeObj%dPass" % (i + 1), b) for i, b in enumerate(BOOKS)]),
      view=(BOOKS, 270, 4, 0.7), areas=BOOKS, ops=ops(5),
      # from 4 2 0 1 3 to 1 3 0 4 2
      solve=["OnButton1", "OnButton4", "OnButton2", "OnButton5"], wait=0.7)
story(name="DonutBoxLock", cls="UnitShikakeButtonOshi4", screen=145, event=47, next=146, answer="buttons 3 1 4 2",
      settings=dict([("m_Kaito", [3, 1, 4, 2]), ("OsuHoko", "down")] +
                    [("m_Button%dPass" % (i + 1), b) for i, b in enumerate(DONUT_BUTTONS)]),
      view=(DONUT_BUTTONS, 0, 55, 0.8), areas=DONUT_BUTTONS, ops=ops(4), guide=4,
      solve=["OnButton3", "OnButton1", "OnButton4", "OnButton2"], wait=0.15)
story(name="RocketTableLock", cls="UnitShikakeDial4", screen=132, event=28, next=133,
      answer="dials at 90, -45, 135 and -90 degrees (positions 6 1 5 2)",
      settings=dict([("m_Ango", [6, 1, 5, 2]), ("m_Tag", "RoomController"), ("Type", "y")] +
                    [("m_Dial%dPass" % (i + 1), d) for i, d in enumerate(ROCKET_DIALS)]),
      view=(ROCKET_DIALS, 0, 62, 0.94), areas=ROCKET_DIALS, ops=ops(4),
      solve=seq(rep("OnButton1", 6), rep("OnButton2", 1), rep("OnButton3", 5), rep("OnButton4", 2)), wait=0.2)
story(name="RocketOrnamentLock", cls="UnitShikakeIroAwase6", screen=490, event=37, next=491,
      answer="colours 3 1 2 5 4 6 (yellow, red, orange, blue, green, purple)",
      settings=dict([("m_Kaito", [3, 1, 2, 5, 4, 6])] +
                    [("m_Button%dPass" % i, "room2f/rocket_okimono_button%d" % i) for i in range(1, 7)]),
      view=(pieces("room2f/rocket_okimono_button%d", 6), 0, 12, 0.8),
      areas=pieces("room2f/rocket_okimono_button%d", 6), ops=ops(6),
      solve=seq(rep("OnButton1", 3), rep("OnButton2", 1), rep("OnButton3", 2), rep("OnButton4", 5), rep("OnButton5", 4),
                rep("OnButton6", 6)))
story(name="ProjectorPanelLock", cls="UnitShikakeButtonOshi2UI", screen=455, event=42, next=461,
      answer="up down down up", settings={"m_Kaito": [1, 2, 2, 1]}, guide=4,
      view=("clues/projector_panel", 0, 20, 0.6), areas=[("cells", "clues/projector_panel", 2)], ops=ops(2),
      marks=["Locks/arrow_up", "Locks/arrow_down"], solve=["OnButton1", "OnButton2", "OnButton2", "OnButton1"])
story(name="DeskDrawerLock", cls="UnitShikakeIroAwase3", screen=511, event=41, next=512,
      answer="colours 2 3 1 (blue, yellow, red)",
      settings=dict([("m_Kaito", [2, 3, 1])] +
                    [("m_Button%dPass" % i, "room3f/desk3F_hikidashi/desk3F_hikidashi_ango_button%d" % i)
                     for i in range(1, 4)]),
      view=("room3f/desk3F_hikidashi", 0, 22, 0.8),
      areas=pieces("room3f/desk3F_hikidashi/desk3F_hikidashi_ango_button%d", 3), ops=ops(3),
      solve=seq(rep("OnButton1", 2), rep("OnButton2", 3), rep("OnButton3", 1)))
story(name="SunBoxLock", cls="UnitShikakeButtonOshi6", screen=530, event=55, next=531,
      answer="triangles 6 2 4 1 as the last presses (the list keeps six)",
      settings=dict([("m_Ango", [0, 0, 6, 2, 4, 1]), ("OsuHoko", "down")] +
                    [("m_Button%dPass" % (i + 1), b) for i, b in enumerate(SUN_BUTTONS)]),
      view=(SUN_BUTTONS, 0, 60, 0.6), areas=SUN_BUTTONS, ops=ops(6),
      screen_areas={"Place2": "room3f/taiyoBoxButton2", "Place6": "room3f/taiyoBoxButton6"},
      solve=["OnButton6", "OnButton2", "OnButton4", "OnButton1"], wait=0.15)
story(name="DoubleDoorLock", cls="UnitShikakeZukei4", screen=550, event=45, next=551,
      answer="Aquarius, Aries, Scorpio, Virgo (shapes 0 1 2 3)",
      settings={"m_Ango": [0, 1, 2, 3], "m_ZukeiSprite": ["Locks/seiza%d" % i for i in range(4)]}, display="shapes:4",
      view=("room3f/door3F_wheel_band", 90, 0, 0.8),
      areas=[("cells", "room3f/door3F_wheel_band", 4)], ops=ops(4),
      solve=seq(rep("OnButton2", 1), rep("OnButton3", 2), rep("OnButton4", 3)))

STORY_INDEX = 950

# Regions of the room that no model node covers on its own: their boxes in the game's
# frame (centre, size). The double door's wheels turn on a band across both leaves.
FALLBACK = {
    "room3f/door3F_wheel_band": ((3.58, -3.1, -1.31), (0.02, 0.34, 1.3)),
    # the constellation case's keyhole, on its end towards the room's middle
    "room1f/seiza_case_lock": ((3.08, 0.44, -1.2), (0.02, 0.14, 0.14)),
}
# The constellation case's five places, where the room stands a block (kSeizaPosX,
# m_SeizaPosY and m_SeizaPosZ of RoomController).
CASE_PLACES = ["room1f/seiza_case_place%d" % p for p in range(5)]
for _p, _z in enumerate((-1.498084, -1.865545, -2.416736, -2.784196, -3.151657)):
    FALLBACK[CASE_PLACES[_p]] = ((3.320567, 0.7201915, _z), (0.23, 0.18, 0.3))

MIN_AREA = 84      # canvas units: a finger's width at every aspect class
GAP = 10           # between neighbouring areas
PIECE_Y = 90       # canvas units: the locked piece stands a little above the middle, clear of the bar


def box_points(lo, hi):
    return [(x, y, z) for x in (lo[0], hi[0]) for y in (lo[1], hi[1]) for z in (lo[2], hi[2])]


def piece_points(model, node):
    if isinstance(node, (list, tuple)) and node and isinstance(node[0], str):
        return [p for n in node for p in piece_points(model, n)]
    if model.has(node):
        return box_points(*model.box(node))
    if node not in FALLBACK:
        raise KeyError("no model node and no fallback box for %s" % node)
    (cx, cy, cz), (sx, sy, sz) = FALLBACK[node]
    return box_points((cx - sx / 2, cy - sy / 2, cz - sz / 2), (cx + sx / 2, cy + sy / 2, cz + sz / 2))


def split_rect(r, n):
    x0, y0, x1, y1 = r
    if x1 - x0 >= y1 - y0:
        w = (x1 - x0) / n
        return [(x0 + w * k, y0, x0 + w * (k + 1), y1) for k in range(n)]
    h = (y1 - y0) / n
    return [(x0, y1 - h * (k + 1), x1, y1 - h * k) for k in range(n)]


def grow(r, size):
    cx, cy = (r[0] + r[2]) / 2, (r[1] + r[3]) / 2
    w, h = max(r[2] - r[0], size), max(r[3] - r[1], size)
    return [cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2]


EDGE = 8    # canvas units kept free at the screen's sides


def clip(r):
    """The part of a rectangle on the screen (a piece at the view's edge)."""
    hw, hh = G.CANVAS_W / 2 - EDGE, G.CANVAS_H / 2 - EDGE
    return [max(r[0], -hw), max(r[1], -hh), min(r[2], hw), min(r[3], hh)]


def inside(r):
    """The rectangle moved back onto the screen where growing pushed it off."""
    hw = G.CANVAS_W / 2 - EDGE
    dx = max(0.0, -hw - r[0]) - max(0.0, r[2] - hw)
    return [r[0] + dx, r[1], r[2] + dx, r[3]]


def separate(rects):
    """Neighbouring areas that overlap give way to each other halfway between their middles."""
    for i in range(len(rects)):
        for j in range(i + 1, len(rects)):
            a, b = rects[i], rects[j]
            if a[0] >= b[2] + GAP or b[0] >= a[2] + GAP or a[1] >= b[3] + GAP or b[1] >= a[3] + GAP:
                continue
            dx = (b[0] + b[2] - a[0] - a[2]) / 2
            dy = (b[1] + b[3] - a[1] - a[3]) / 2
            lo, hi = (a, b) if (dx if abs(dx) >= abs(dy) else dy) >= 0 else (b, a)
            k = 0 if abs(dx) >= abs(dy) else 1
            mid = ((lo[k] + lo[k + 2]) / 2 + (hi[k] + hi[k + 2]) / 2) / 2
            lo[k + 2] = min(lo[k + 2], mid - GAP / 2)
            hi[k] = max(hi[k], mid + GAP / 2)
    return rects


def story_layout(L, model):
    """Camera row and one canvas rectangle per tap."""
    node, yaw, pitch, fill = L["view"]
    row = G.aim(piece_points(model, node), yaw, pitch, fill, PIECE_Y, 0.45)
    rects = []
    for a in L["areas"]:
        if isinstance(a, tuple) and a[0] == "cells":
            whole = G.cover_rect(row, piece_points(model, a[1]))
            rects += [list(r) for r in split_rect(whole, a[2])]
        else:
            rects.append(list(G.cover_rect(row, piece_points(model, a))))
    if len(rects) != len(L["taps"]):
        raise ValueError("%s: %d areas for %d taps" % (L["name"], len(rects), len(L["taps"])))
    rects = separate([grow(r, MIN_AREA) for r in rects])
    return row, rects


def rect_json(r):
    return {"pos": [round((r[0] + r[2]) / 2), round((r[1] + r[3]) / 2)],
            "size": [round(r[2] - r[0]), round(r[3] - r[1])]}


def invisible_area(name, r, message, children=()):
    area = {"name": name, "rect": rect_json(r),
            "components": [{"type": "Image", "m_Color": [255, 255, 255, 0], "m_RaycastTarget": True},
                           {"type": "DebugColorForButton"},
                           {"type": "Button", "m_Target": ".", "m_Message": message}]}
    if children:
        area["children"] = list(children)
    return area


def picture(name, sprite, size):
    return {"name": name, "rect": {"size": [size, size]},
            "components": [{"type": "Image", "m_Sprite": sprite, "m_RaycastTarget": False, "m_PreserveAspect": True}]}


def story_lock_template(L, model):
    row, rects = story_layout(L, model)
    settings = {"type": L["cls"], "m_EventNo": L["event"], "m_OnMoveScreenAfterUnlock": True,
                "m_MoveScreenNo": L["next"]}
    settings.update(L["settings"])
    buttons = []
    for k, (t, r) in enumerate(zip(L["taps"], rects)):
        marks = [picture("Mark", L["marks"][k], round(min(r[2] - r[0], r[3] - r[1]) * 0.8))] if L["marks"] else []
        buttons.append(invisible_area(t["op"], r, t["op"], marks))
    x0 = min(r[0] for r in rects)
    x1 = max(r[2] for r in rects)
    y0 = min(r[1] for r in rects)
    y1 = max(r[3] for r in rects)
    if L["ok"]:
        # The lock's own OK plate, just below its pieces, or beside their lowest part when
        # that would bring it down onto the back arrow and the bar.
        if y0 - 80 >= -200:
            ox, oy = (x0 + x1) / 2, y0 - 80
        else:
            oy = y0 + 60
            ox = x1 + 80 if x1 + 80 <= G.CANVAS_W / 2 - 70 else x0 - 80
        ok = [ox - 60, oy - 60, ox + 60, oy + 60]
        buttons.append({"name": "OnOKButton", "rect": rect_json(ok),
                        "components": [{"type": "Image", "m_Sprite": "Locks/ok", "m_PreserveAspect": True},
                                       {"type": "Button", "m_Target": ".", "m_Message": "OnOKButton"}]})
    children = [{"name": "GrpButtonObj", "rect": {"stretch": True}, "children": buttons}]
    if L["display"]:
        look, n = L["display"].split(":")
        group = "GrpTextObj" if look == "digits" else "GrpZukei"
        kids = []
        for k, r in enumerate(rects[:int(n)]):
            side = round(min(r[2] - r[0], r[3] - r[1]) * 0.86)
            if look == "digits":
                kid = text("Text%d" % (k + 1), "0", (side, side), round(side * 0.8), (255, 240, 200, 255))
            else:
                kid = {"name": "Image%d" % (k + 1), "rect": {"size": [side, side]},
                       "components": [{"type": "Image", "m_RaycastTarget": False, "m_PreserveAspect": True}]}
            kid.pop("position", None)
            kid["rect"]["pos"] = rect_json(r)["pos"]
            kids.append(kid)
        children.append({"name": group, "rect": {"stretch": True}, "children": kids})
    if L.get("guide"):
        g = L["guide"]
        gy = min(y1 + 50, 460)
        marks = [{"name": "checkImage%d" % (k + 1), "rect": {"pos": [round(-(g - 1) * 30 + 60 * k), 0], "size": [40, 40]},
                  "components": [{"type": "Image", "m_RaycastTarget": False}]} for k in range(g)]
        children.append({"name": "GuideObj", "rect": {"pos": [round((x0 + x1) / 2), round(gy)], "size": [600, 50]},
                         "children": marks})
    return {"name": L["name"], "tag": "UnitShikake", "rect": {"stretch": True}, "components": [settings],
            "children": children}


def story_screen(i, L):
    no = STORY_INDEX + i
    return {"name": "Screen%d" % no, "rect": {"stretch": True},
            "components": [{"type": "ScreenController", "m_BackScreenNo": INDEX, "m_OnMoveCamera": False}],
            "children": [{"template": "Locks/%s" % L["name"]}]}


# Camera rows of other story screens, aimed like the locks' at what they show:
# screen -> (nodes, yaw, pitch, share of the width, lift, share of the height).
SCREEN_VIEWS = {
    102: (["room1f/closet_door", "room1f/elevator_frame"], 180, 8, 0.95, 30, 0.6),
    120: ("room1f/closet_door", 180, 5, 0.8, 60, 0.62),
    140: ("room1f/poster_hint357", 0, 0, 0.8, 60, 0.62),
    200: (["room1f/seiza_case_lock", CASE_PLACES[0]], 90, 30, 0.6, 60, 0.5),
    203: (["room1f/anime_item_caseKey", "room1f/seiza_case_lock"], 90, 25, 0.35, 60, 0.5),
    204: (CASE_PLACES, 90, 45, 0.95, 60, 0.5),
    210: (CASE_PLACES[1:3], 90, 45, 0.8, 60, 0.5),
    211: (CASE_PLACES[:1], 90, 45, 0.5, 60, 0.5),
    212: (CASE_PLACES[3:], 90, 45, 0.8, 60, 0.5),
    215: (CASE_PLACES, 90, 45, 0.95, 60, 0.5),
    351: (["room1f/uchuhikoshi_blue_eye", "room1f/uchuhikoshi_red_eye"], 90, 0, 0.55, 60, 0.5),
    403: ("room2f/rocket_ornament", 20, 10, 0.55, 60, 0.6),
    454: ("clues/projector_base_plate", 0, 30, 0.8, 60, 0.5),
    491: (["room2f/rocket_okimono_futa", "room2f/rocket_okimono_button1"], 20, 15, 0.6, 60, 0.6),
    505: ("clues/timetable", 90, 0, 0.7, 60, 0.6),
}

# Tap areas of other story screens laid over their pieces too: screen -> child -> node.
SCREEN_AREAS = {
    100: {"ScreenButton110": ["room1f/star_atlas", "room1f/pickup_supana"], "ScreenButton132": ROCKET_DIALS,
          "ScreenButton130": ["room1f/telescope_tube"], "ScreenButton140": "room1f/poster_hint357",
          "ScreenButton145": ["room1f/donut_box", "room1f/donuts_box_futa"]},
    101: {"ScreenButton110": ["room1f/star_atlas", "room1f/pickup_supana"], "ScreenButton111": "room1f/wall_cabinet", "ScreenButton200": "room1f/seiza_case",
          "ScreenButton351": "room1f/figure"},
    103: {"ScreenButton370": "room1f/hondana_ugoku/bookshelf"},
    200: {"CaseLock": "room1f/seiza_case_lock"},
    204: {"ScreenButton211": CASE_PLACES[0], "ScreenButton210": CASE_PLACES[1:3], "ScreenButton212": CASE_PLACES[3:]},
    210: {"SeizaButton5": CASE_PLACES[1], "SeizaButton8": CASE_PLACES[2]},
    211: {"SeizaButton": CASE_PLACES[0]},
    212: {"SeizaButton10": CASE_PLACES[3], "SeizaButton12": CASE_PLACES[4]},
    102: {"ScreenButton120": "room1f/closet_door", "ScreenButton250": "room1f/elevator_frame"},
    120: {"ScreenButton121": "clues/closet_lock"},
    351: {"BlueEye": "room1f/uchuhikoshi_blue_eye", "YellowEye": "room1f/uchuhikoshi_yellow_eye",
          "RedEye": "room1f/uchuhikoshi_red_eye"},
    401: {"ScreenButton420": "room2f/console2f"},
    402: {"ScreenButton454": "clues/projector_base_plate", "ScreenButton455": "clues/projector_panel",
          "ScreenButton456": "room2f/anime_item_usb"},
    403: {"ScreenButton490": "room2f/rocket_ornament"},
    501: {"ScreenButton510": "room3f/desk3f"},
    502: {"ScreenButton530": "room3f/sun_box"},
    600: {"ScreenButton560": "room3f/jewel_stand",
          "ScreenButton630": ["room3f/train_kyakusha_tobiraL", "room3f/train_kyakusha_tobiraR"]},
    503: {"ScreenButton505": "clues/timetable", "ScreenButton550": ["room3f/door3FL", "room3f/door3FR"]},
}


def lay_screen_areas(screen, areas, row, model):
    """Lays a story screen's own tap areas (item places, the way on to a nearer view)
    over their pieces as the screen's camera row sees them, leaving the rest of the
    hand-written screen as it is."""
    names = list(areas)
    rects = separate([inside(grow(clip(G.cover_rect(row, piece_points(model, areas[n]))), MIN_AREA))
                      for n in names])
    own = dict(zip(names, rects))
    path = os.path.join(CONTENT, "Screen", "Screen%d.json" % screen)
    with open(path) as f:
        lines = f.read().split("\n")
    head = []
    while lines and lines[0].lstrip().startswith("//"):
        head.append(lines.pop(0))
    doc = json.loads("\n".join(l for l in lines if not l.lstrip().startswith("//")))
    found = set()
    for child in doc.get("children", []):
        if child.get("name") in own:
            child.pop("position", None)
            child["rect"] = rect_json(own[child["name"]])
            found.add(child["name"])
    if found != set(names):
        raise SystemExit("Screen%d has no %s" % (screen, ", ".join(sorted(set(names) - found))))
    with open(path, "w") as f:
        f.write("\n".join(head + [json.dumps(doc, indent=2)]) + "\n")


# --- generation ---------------------------------------------------------------------


def station(i):
    return [100.0 + 3.0 * (i % 6), 1.0, 100.0 + 3.0 * (i // 6)]


def emissive(rgb):
    return [int(c * 0.45) for c in rgb] + [255]


def piece_json(p):
    mesh = {"type": "MeshRenderer", "m_Shape": p["shape"], "m_Size": p["size"], "m_Color": list(p["colour"]) + [255],
            "m_Emission": True, "m_EmissionColor": emissive(p["colour"])}
    if p.get("painted"):
        # The lock paints these; a faint glow keeps the painted colour readable.
        mesh["m_EmissionColor"] = [28, 28, 28, 255]
    obj = {"name": p["path"].split("/")[-1], "position": [round(v, 5) for v in p["pos"]], "components": [mesh]}
    if p.get("active") is False:
        obj["active"] = False
    if p.get("scale"):
        obj["scale"] = [p["scale"]] * 3
    children = []
    if p.get("marker"):
        # A turning piece is turned by the lock with its other angles at 0: the mesh
        # (a disc faces the camera) is a child, and a white notch shows the turn.
        obj["components"] = []
        m = {"name": "Mesh", "components": [mesh]}
        if p["shape"] == "Cylinder":
            m["rotation"] = [90, 0, 0]
        children.append(m)
        children.append({"name": "Notch", "position": [0, p["size"][0] * 0.38, -0.03],
                         "components": [{"type": "MeshRenderer", "m_Shape": "Box", "m_Size": [0.015, 0.04, 0.01],
                                         "m_Color": [255, 255, 255, 255], "m_Emission": True,
                                         "m_EmissionColor": [200, 200, 200, 255]}]})
    if p.get("pivot"):
        # A clock hand turns about its end: the visible bar sits above the pivot.
        obj["components"] = []
        children.append({"name": "Bar", "position": p["pivot"], "components": [mesh]})
    if children:
        obj["children"] = children
    return obj


def nest(pieces):
    """Pieces with paths "a/b" become children of "a"."""
    roots = []
    by_path = {}
    for p in pieces:
        parts = p["path"].split("/")
        node = piece_json(p)
        if p.get("rot") and not p.get("marker"):
            node["rotation"] = p["rot"]
        by_path[p["path"]] = node
        if len(parts) == 1:
            roots.append(node)
            continue
        parent_path = "/".join(parts[:-1])
        parent = by_path.get(parent_path)
        if parent is None:
            parent = {"name": parts[-2], "children": []}
            by_path[parent_path] = parent
            roots.append(parent)
        parent.setdefault("children", []).append(node)
    return roots


def gallery_room():
    stations = []
    for i, L in enumerate(LOCKS):
        s = station(i)
        backdrop = {"name": "Backdrop", "position": [0, 0, 0.25],
                    "components": [{"type": "MeshRenderer", "m_Shape": "Box", "m_Size": [1.2, 0.9, 0.02],
                                    "m_Color": [30, 36, 60, 255], "m_Emission": True,
                                    "m_EmissionColor": [22, 26, 44, 255]}]}
        stations.append({"name": L["key"], "position": s, "children": [backdrop] + nest(L["pieces"])})
    return {"name": "gallery", "children": stations}


def lock_settings(L):
    base = "gallery/%s/" % L["key"]
    s = {"type": L["cls"]}
    s["m_EventNo"] = PUZZLE_EVENT if L["cls"] == "UnitShikakePicturePuzzle3x4" else EVENT
    s["m_OnMoveScreenAfterUnlock"] = True
    s["m_MoveScreenNo"] = INDEX
    for k, v in L["settings"].items():
        if v is not None:
            s[k] = v
    paths = L.get("paths", {})
    if paths.get("prefix"):
        s["m_ObjKyotsuPass"] = base
        base = ""
    for key, val in paths.items():
        if key in ("prefix",):
            continue
        if key == "columns":
            for c in range(1, val + 1):
                s["m_Obj%dPass" % c] = ["c%d/o%d" % (c, o) for o in range(1, 5)]
            continue
        if key == "rods":
            for r in range(1, val + 1):
                s["m_Obj%dPass" % r] = ["r%d/bead%d" % (r, b) for b in range(1, 6)]
            continue
        if "%d" in key:
            for i, v in enumerate(val):
                s[key % (i + 1)] = base + v
        elif isinstance(val, list):
            s[key] = [base + v for v in val]
        else:
            s[key] = base + val
    if L.get("memori"):
        for n in range(1, 5):
            s["m_Memori%dObj" % n] = ["Lock/GrpMemori/Col%d/Mark%d" % (n, m) for m in range(1, 5)]
    return s


def text(name, label, size, font=34, colour=(255, 255, 255, 255), pos=(0, 0)):
    return {"name": name, "position": [pos[0], pos[1], 0], "rect": {"size": list(size)},
            "components": [{"type": "Text", "m_Text": label, "m_FontSize": font, "m_Color": list(colour)}]}


def display_group(kind):
    if not kind:
        return []
    look, n = kind.split(":")
    n = int(n)
    xs = [round(-(n - 1) * 55 + 110 * i) for i in range(n)]
    if look in ("digits", "letters"):
        kids = [text("Text%d" % (i + 1), "0" if look == "digits" else "A", (90, 110), 80, (255, 240, 200, 255),
                     (xs[i], 0)) for i in range(n)]
        return [{"name": "GrpTextObj", "position": [0, -60, 0], "rect": {"size": [700, 140]}, "children": kids}]
    group = "GrpRomanSuji" if look == "roman" else "GrpZukei"
    if look == "shapes2x2":
        places = [(-60, 60), (60, 60), (-60, -60), (60, -60)]
    else:
        places = [(x, 0) for x in xs]
    kids = [{"name": "Image%d" % (i + 1), "position": [places[i][0], places[i][1], 0], "rect": {"size": [100, 100]},
             "components": [{"type": "Image", "m_RaycastTarget": False, "m_PreserveAspect": True}]} for i in range(n)]
    return [{"name": group, "position": [0, -40, 0], "rect": {"size": [700, 260]}, "children": kids}]


def tap_area(t, size):
    return {"name": t["op"], "position": [t["x"], t["y"], 0], "rect": {"size": list(size)},
            "components": [{"type": "Image", "m_Color": [255, 255, 255, 70]},
                           {"type": "Button", "m_Target": "Lock", "m_Message": t["op"]}],
            "children": [text("Label", t["label"], list(size), 28)]}


def lock_screen(i, L):
    no = INDEX + 1 + i
    n = len(L["taps"])
    w = 90 if n > 6 else 110
    buttons = [tap_area(t, (w, 80)) for t in L["taps"]]
    if L["ok"]:
        # Right of the back arrow, above the item bar.
        buttons.append(tap_area({"op": "OnOKButton", "label": "OK", "x": 210, "y": -330}, (180, 90)))
    children = [{"name": "GrpButtonObj", "rect": {"stretch": True}, "children": buttons}]
    children += display_group(L["display"])
    if L.get("guide"):
        g = L["guide"]
        marks = [{"name": "checkImage%d" % (k + 1), "position": [round(-(g - 1) * 30 + 60 * k), 0, 0],
                  "rect": {"size": [40, 40]}, "components": [{"type": "Image", "m_RaycastTarget": False}]}
                 for k in range(g)]
        children.append({"name": "GuideObj", "position": [0, 60, 0], "rect": {"size": [600, 50]}, "children": marks})
    if L.get("memori"):
        cols = []
        for c in range(4):
            x = round((c - 1.5) * 140)
            marks = [{"name": "Mark%d" % (m + 1), "position": [0, 30 * m, 0], "rect": {"size": [60, 20]},
                      "components": [{"type": "Image", "m_Color": [250, 200, 80, 255], "m_RaycastTarget": False}]}
                     for m in range(4)]
            cols.append({"name": "Col%d" % (c + 1), "position": [x, -160, 0], "rect": {"size": [60, 120]},
                         "children": marks})
        children.append({"name": "GrpMemori", "rect": {"stretch": True}, "children": cols})
    screen_children = [{"name": "Lock", "tag": "UnitShikake", "rect": {"stretch": True},
                        "components": [lock_settings(L)], "children": children},
                       text("Title", L["cls"], (700, 60), 30, (255, 255, 255, 255), (0, 470))]
    if L["item"] is not None:
        screen_children.append({
            "name": "GetItem%d" % L["item"], "position": [260, 300, 0], "rect": {"size": [150, 150]},
            "components": [{"type": "Image", "m_Sprite": "Items/item%d" % L["item"], "m_PreserveAspect": True},
                           {"type": "AutoDispItemImage", "m_ItemNo": L["item"]},
                           {"type": "GetItemButton", "m_ItemNo": L["item"]}]})
    return {"name": "Screen%d" % no, "rect": {"stretch": True},
            "components": [{"type": "ScreenController", "m_BackScreenNo": INDEX, "m_OnMoveCamera": True,
                            "m_MoveCameraTime": 0.3}],
            "children": screen_children}


def index_screen():
    kids = []
    for i, L in enumerate(LOCKS):
        no = INDEX + 1 + i
        x = -270 + (i % 4) * 180
        y = 480 - (i // 4) * 85
        # The tap area itself is see-through (screen buttons tint themselves); the plate is a child.
        plate = {"name": "Plate", "rect": {"stretch": True},
                 "components": [{"type": "Image", "m_Color": [40, 60, 110, 230], "m_RaycastTarget": False}]}
        kids.append({"name": "ScreenButton%d" % no, "position": [x, y, 0], "rect": {"size": [172, 72]},
                     "components": [{"type": "Image", "m_Color": [255, 255, 255, 0]},
                                    {"type": "ScreenButton", "m_ScreenNo": no}],
                     "children": [plate, text("Label", "%d %s" % (no, L["cls"].replace("UnitShikake", "")), (172, 72), 19)]})
    return {"name": "Screen%d" % INDEX, "rect": {"stretch": True},
            "components": [{"type": "ScreenController", "m_BackScreenNo": 100, "m_OnMoveCamera": False}],
            "children": kids}


def camera_rows(model):
    # The index looks away from the stations, into the dark.
    rows = [{"screen": INDEX, "posx": 107.5, "posy": 3.0, "posz": 90.0, "rotatex": 0, "rotatey": 180, "rotatez": 0,
             "fov": 60, "fov919": 68, "fov12": 66}]
    for i, L in enumerate(LOCKS):
        s = station(i)
        rows.append({"screen": INDEX + 1 + i, "posx": s[0], "posy": round(s[1] - 0.25, 3), "posz": round(s[2] - 1.2, 3),
                     "rotatex": 0, "rotatey": 0, "rotatez": 0, "fov": 60, "fov919": 68, "fov12": 66})
    story_rows = {}
    for i, L in enumerate(STORY):
        # A preview stands where its story screen does.
        row = story_layout(L, model)[0]
        rows.append(dict([("screen", STORY_INDEX + i)] + list(row.items())))
        story_rows[L["screen"]] = dict([("screen", L["screen"])] + list(row.items()))
    for screen, (nodes, yaw, pitch, fill, lift, height) in SCREEN_VIEWS.items():
        row = G.aim(piece_points(model, nodes), yaw, pitch, fill, lift, height)
        story_rows[screen] = dict([("screen", screen)] + list(row.items()))
    return rows, story_rows


def write_camera_rows(model):
    """Replaces the gallery's rows (screens 900 to 999) and the story lock screens' rows
    of the shared camera table, one row per line, leaving every other line as it is."""
    path = os.path.join(CONTENT, "Data", "RoomCameraPos.json")
    with open(path) as f:
        lines = f.read().split("\n")
    rows, story_rows = camera_rows(model)
    keep = [l for l in lines if not any('"screen": %d,' % n in l for n in range(900, 1000))]
    for i, l in enumerate(keep):
        for n, r in story_rows.items():
            if '"screen": %d,' % n in l:
                indent = l[:len(l) - len(l.lstrip())]
                keep[i] = indent + json.dumps(r) + ("," if l.rstrip().endswith(",") else "")
    # The last row line ends the list: make sure it has a comma, then add ours.
    last = max(i for i, l in enumerate(keep) if '"screen":' in l)
    if not keep[last].rstrip().endswith(","):
        keep[last] = keep[last].rstrip() + ","
    indent = keep[last][:len(keep[last]) - len(keep[last].lstrip())]
    new = [indent + json.dumps(r) + "," for r in rows]
    new[-1] = new[-1][:-1]
    keep[last + 1:last + 1] = new
    with open(path, "w") as f:
        f.write("\n".join(keep))


def script(i, L):
    no = INDEX + 1 + i
    ev = PUZZLE_EVENT if L["cls"] == "UnitShikakePicturePuzzle3x4" else EVENT
    reach = ["tap /CanvasUI/Panel/GameObj/MenuButtonGroupObj/MenuObj/MenuButton", "wait 0.5",
             "tap /CanvasUI/Panel/BoardCanvas/MenuBoard/GrpDebugButton/DebugGalleryButton", "wait 0.5",
             "expect screen %d" % INDEX, "tap %s/Screen%d/ScreenButton%d" % (PANEL, INDEX, no)]
    return script_for(no, L, "%s/Screen%d/Lock" % (PANEL, no), ev, reach, INDEX, "the %s of the gallery" % L["cls"])


def script_for(no, L, lock_path, ev, reach, after, what):
    lines = ["# Generated by tools/make_gallery.py: opens %s by taps alone." % what]
    if L.get("store"):
        key, val = L["store"]
        lines.append("store set %s string %s" % (key, val))
    lines += ["debug on", "start", "tap /CanvasUI/Panel/TitleUIObj/TitleButtonObj/StartButton", "wait 2"]
    lines += reach + ["wait 0.6", "expect screen %d" % no, "expect active /CanvasUI/Panel/GameObj/LockImageObj"]
    if L["ok"]:
        # OK before any input: the lock sound and nothing opens.
        lines += ["tap %s/GrpButtonObj/OnOKButton" % lock_path, "expect sound lock", "expect event %d clear" % ev,
                  "expect active %s/GrpButtonObj" % lock_path]
    solve = list(L["solve"])
    if L["item"] is not None and "item" not in solve:
        solve.insert(0, "item")
    for n, op in enumerate(solve):
        if op == "item":
            lines += ["tap %s/Screen%d/GetItem%d" % (PANEL, no, L["item"]), "wait 1",
                      "tap /CanvasUI/Panel/ItemCanvas/ZoomItemBoard/CloseButton", "wait 0.5"]
            continue
        if op == "select":
            lines += ["tap /CanvasUI/Panel/GameObj/ItemObj/ItemBar/ScrollView/Content/ItemCell%d" % L["item"],
                      "expect item %d SELECT_ITEM" % L["item"]]
            continue
        lines.append("tap %s/GrpButtonObj/%s" % (lock_path, op))
        if L["wait"] and n + 1 < len(solve):
            lines.append("wait %g" % L["wait"])
    if L["item"] is not None and L["cls"] != "UnitShikakePicturePuzzle3x4":
        lines += ["wait %g" % max(L["wait"], 0.1), "expect item %d GET_ITEM" % L["item"], "expect event %d clear" % ev,
                  "tap %s/GrpButtonObj/OnOKButton" % lock_path]
    elif L["ok"]:
        lines += ["wait %g" % max(L["wait"], 0.1), "expect event %d clear" % ev,
                  "tap %s/GrpButtonObj/OnOKButton" % lock_path]
    # The padlock turns to its open look with its sound.
    lines += ["expect sound unlock", "expect active /CanvasUI/Panel/GameObj/LockImageObj"]
    lines += ["expect event %d set" % ev, "expect inactive %s/GrpButtonObj" % lock_path,
              "expect inactive %s/LeftButton" % ARROWS, "expect inactive %s/BackButton" % ARROWS]
    if L["item"] is not None:
        lines.append("expect item %d DELETE_ITEM" % L["item"])
    if L["cls"] == "UnitShikakePicturePuzzle3x4":
        lines.append("expect event %d set" % TILE_EVENT)
    lines += ["wait 0.5", "expect screen %d" % no, "wait 1"]
    if os.path.exists(os.path.join(CONTENT, "Screen", "Screen%d.json" % after)):
        lines.append("expect screen %d" % after)
    lines.append("")
    return "\n".join(lines)


def story_script_text(i, L):
    no = STORY_INDEX + i
    return script_for(no, L, "%s/Screen%d/%s" % (PANEL, no, L["name"]), L["event"],
                      ["send PanelWall OnScreenButton int %d" % no], L["next"],
                      "the story's %s (%s, screen %d)" % (L["name"], L["cls"], L["screen"]))


# --- pictures -----------------------------------------------------------------------

def draw_strokes(path, strokes, size=96, width=7, colour=(250, 235, 200)):
    c = Canvas(size, size)
    for y in range(size):
        for x in range(size):
            d = min(sd_segment(x + 0.5, y + 0.5, *s, width / 2) for s in strokes) if strokes else 1e9
            c.blend(x, y, colour, coverage(d))
    write_png(path, size, size, c.px)


def roman_strokes(n):
    glyphs = {1: "I", 2: "II", 3: "III", 4: "IV", 5: "V", 6: "VI", 7: "VII", 8: "VIII", 9: "IX", 10: "X", 11: "XI",
              12: "XII"}[n]
    w = 16
    total = len(glyphs) * w + (len(glyphs) - 1) * 4
    x0 = (96 - total) / 2
    out = []
    for ch in glyphs:
        top, bot = 26, 70
        if ch == "I":
            out.append((x0 + w / 2, top, x0 + w / 2, bot))
        elif ch == "V":
            out += [(x0, top, x0 + w / 2, bot), (x0 + w / 2, bot, x0 + w, top)]
        else:
            out += [(x0, top, x0 + w, bot), (x0 + w, top, x0, bot)]
        x0 += w + 4
    return out


def shape_picture(path, k, size=96):
    c = Canvas(size, size)
    cx = cy = size / 2
    r = 32
    colour = [(240, 240, 240), (90, 160, 240), (240, 120, 90), (120, 210, 120), (240, 210, 90), (190, 120, 230),
              (250, 250, 180)][k]

    def poly(n, rot=0.0):
        pts = [(cx + r * math.cos(rot + 2 * math.pi * i / n), cy + r * math.sin(rot + 2 * math.pi * i / n))
               for i in range(n)]
        return pts

    def inside_poly(px, py, pts):
        inside = False
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        return inside

    for y in range(size):
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            if k == 0:
                a = coverage(sd_circle(px, py, cx, cy, r))
            elif k == 6:
                a = coverage(sd_circle(px, py, cx, cy, r)) * (1 - coverage(sd_circle(px, py, cx + 14, cy - 8, r - 4)))
            else:
                pts = {1: poly(4, math.pi / 4), 2: poly(3, -math.pi / 2), 3: poly(4, 0), 4: poly(6, 0), 5: poly(5, -math.pi / 2)}[k]
                a = 1.0 if inside_poly(px, py, pts) else 0.0
            c.blend(x, y, colour, a)
    write_png(path, size, size, c.px)


def moon_picture(path, k, size=96):
    """Phase k of 7: from a thin crescent (0) through full (3) to the other crescent (6)."""
    c = Canvas(size, size)
    cx = cy = size / 2
    r = 34
    shift = [-44, -30, -14, 999, 14, 30, 44][k]
    for y in range(size):
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            lit = coverage(sd_circle(px, py, cx, cy, r))
            if shift != 999:
                lit *= 1 - coverage(sd_circle(px, py, cx + shift, cy, r))
            c.blend(x, y, (250, 236, 170), lit)
    write_png(path, size, size, c.px)


def button_picture(path, kind, size=128):
    """The story locks' own plates: "ok" (a brass push plate lettered OK), "up" and "down"
    (a pale triangle on a dark round plate)."""
    c = Canvas(size, size)
    m = size / 2
    for y in range(size):
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            rim = coverage(sd_circle(px, py, m, m, m - 3))
            if kind == "ok":
                c.blend(x, y, (120, 84, 30), rim)
                c.blend(x, y, (214, 172, 84), coverage(sd_circle(px, py, m, m, m - 10)))
                ring = abs(math.hypot(px - 0.36 * size, py - m) - 0.15 * size) - 0.045 * size
                k = min(sd_segment(px, py, 0.60 * size, 0.33 * size, 0.60 * size, 0.67 * size, 0.045 * size),
                        sd_segment(px, py, 0.61 * size, 0.52 * size, 0.80 * size, 0.33 * size, 0.045 * size),
                        sd_segment(px, py, 0.66 * size, 0.47 * size, 0.80 * size, 0.67 * size, 0.045 * size))
                c.blend(x, y, (60, 36, 14), coverage(min(ring, k)))
            else:
                c.blend(x, y, (40, 44, 60), rim)
                tip, base = (0.27, 0.70) if kind == "up" else (0.73, 0.30)
                pts = [(m, tip * size), (0.26 * size, base * size), (0.74 * size, base * size)]
                inside = all((pts[(i + 1) % 3][0] - pts[i][0]) * (py - pts[i][1]) -
                             (pts[(i + 1) % 3][1] - pts[i][1]) * (px - pts[i][0]) >= 0 for i in range(3)) or \
                    all((pts[(i + 1) % 3][0] - pts[i][0]) * (py - pts[i][1]) -
                        (pts[(i + 1) % 3][1] - pts[i][1]) * (px - pts[i][0]) <= 0 for i in range(3))
                c.blend(x, y, (236, 230, 200), 1.0 if inside else 0.0)
    write_png(path, size, size, c.px)


def main():
    for kind in ("ok", "up", "down"):
        button_picture(os.path.join(CONTENT, "Locks", "ok.png" if kind == "ok" else "arrow_%s.png" % kind), kind)
    for k in range(7):
        moon_picture(os.path.join(CONTENT, "Locks", "moon%d.png" % k), k)
    for n in range(1, 13):
        draw_strokes(os.path.join(CONTENT, "Gallery", "roman%d.png" % n), roman_strokes(n))
    for k in range(7):
        shape_picture(os.path.join(CONTENT, "Gallery", "shape%d.png" % k), k)

    def dump(rel, obj, header):
        path = os.path.join(CONTENT, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write("// " + header + " Generated by tools/make_gallery.py.\n")
            json.dump(obj, f, indent=1)
            f.write("\n")

    dump("Room/Gallery.json", gallery_room(), "The gallery's own lock pieces, far from the observatory.")
    dump("Screen/Screen%d.json" % INDEX, index_screen(), "The lock gallery: one button per lock class.")
    for i, L in enumerate(LOCKS):
        dump("Screen/Screen%d.json" % (INDEX + 1 + i), lock_screen(i, L), "Gallery: %s." % L["cls"])
    model = G.load_room()
    for i, L in enumerate(STORY):
        dump("Locks/%s.json" % L["name"], story_lock_template(L, model),
             "The story's lock on screen %d: %s (event %d, then screen %d)." % (L["screen"], L["cls"], L["event"],
                                                                             L["next"]))
        dump("Screen/Screen%d.json" % (STORY_INDEX + i), story_screen(i, L),
             "Preview of the story's %s alone." % L["name"])
        if L["screen_areas"]:
            lay_screen_areas(L["screen"], L["screen_areas"], story_layout(L, model)[0], model)
    write_camera_rows(model)
    table = G.camera_rows(os.path.join(CONTENT, "Data", "RoomCameraPos.json"))
    for screen, areas in SCREEN_AREAS.items():
        lay_screen_areas(screen, areas, table[screen], model)

    scripts = os.path.join(ROOT, "tests", "scripts", "gallery")
    os.makedirs(scripts, exist_ok=True)
    for i, L in enumerate(LOCKS):
        with open(os.path.join(scripts, "%d_%s.obs" % (INDEX + 1 + i, L["key"])), "w") as f:
            f.write(script(i, L))

    doc = ["# Lock gallery", "",
           "Debug tool: with the debug switch on, the menu board's \"Gallery\" button leads to screen 900, "
           "one button per lock class. Each lock stands on its own screen with pieces of its own "
           "(below \"/RoomController/gallery\") and opens with the answer below; it then records event %d "
           "(the picture puzzle: %d, its tile %d) and returns to the index after one second. The back "
           "arrow of a lock returns to the index, the index's to screen 100. The gallery plays on the "
           "running game's save. Everything here is generated by `tools/make_gallery.py`, which also "
           "writes one runner script per lock under `tests/scripts/gallery/`." % (EVENT, PUZZLE_EVENT, TILE_EVENT),
           "", "| Screen | Class | Answer |", "|---|---|---|"]
    for i, L in enumerate(LOCKS):
        doc.append("| %d | `%s` | %s |" % (INDEX + 1 + i, L["cls"], L["answer"]))
    story_dir = os.path.join(ROOT, "tests", "scripts", "locks")
    os.makedirs(story_dir, exist_ok=True)
    for i, L in enumerate(STORY):
        with open(os.path.join(story_dir, "%s.obs" % L["name"]), "w") as f:
            f.write(story_script_text(i, L))
    doc += ["", "## The story's locks", "",
            "Each lock of the walkthrough (content/DESIGN.md) is a template `Locks/<name>` that its story screen "
            "includes as a direct child; screens %d and up show each alone (reached with "
            "`send PanelWall OnScreenButton int N`), and `tests/scripts/locks/` opens each by taps." % STORY_INDEX,
            "", "| Preview | Template | Story screen | Class | Event, then | Answer |", "|---|---|---|---|---|---|"]
    for i, L in enumerate(STORY):
        doc.append("| %d | `Locks/%s` | %d | `%s` | %d, %d | %s |" % (STORY_INDEX + i, L["name"], L["screen"], L["cls"],
                                                                   L["event"], L["next"], L["answer"]))
    with open(os.path.join(ROOT, "docs", "gallery.md"), "w") as f:
        f.write("\n".join(doc) + "\n")
    print("%d gallery locks" % len(LOCKS))


# What the script writes, below the repository: compared file by file in check mode.
OUTPUTS = ["content/Room/Gallery.json", "content/Locks", "content/Gallery", "content/Data/RoomCameraPos.json",
           "content/Screen", "tests/scripts/gallery", "tests/scripts/locks", "docs/gallery.md"]


def check():
    """Makes everything into a scratch copy of the repository's outputs and names each
    file that differs from the committed one: a piece the room model moved, a lock
    whose settings changed, a hand edit of a generated file."""
    import filecmp
    import shutil
    import tempfile
    global ROOT, CONTENT
    with tempfile.TemporaryDirectory() as tmp:
        for rel in OUTPUTS:
            src, dst = os.path.join(REPO, rel), os.path.join(tmp, rel)
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            (shutil.copytree if os.path.isdir(src) else shutil.copy2)(src, dst)
        ROOT, CONTENT = tmp, os.path.join(tmp, "content")
        main()
        stale = []
        for rel in OUTPUTS:
            a, b = os.path.join(REPO, rel), os.path.join(tmp, rel)
            if os.path.isfile(b):
                pairs = [(rel, a, b)]
            else:
                pairs = [(os.path.join(rel, os.path.relpath(os.path.join(d, f), b)), os.path.join(a, os.path.relpath(
                    os.path.join(d, f), b)), os.path.join(d, f)) for d, _, fs in os.walk(b) for f in fs]
            stale += [r for r, x, y in pairs if not os.path.exists(x) or not filecmp.cmp(x, y, shallow=False)]
    if stale:
        print("out of date with the room (run python3 tools/make_gallery.py):\n  " + "\n  ".join(sorted(stale)))
        return 1
    print("the lock screens and the gallery are up to date")
    return 0


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--check":
        sys.exit(check())
    main()
