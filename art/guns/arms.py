"""Gloved hands and forearms. The right hand is modelled closed round an upright grip at the origin, in millimetres."""
from dataclasses import replace
from typing import NamedTuple

import numpy as np

from lib import bake, color
from lib.mesh import merge
from lib.model import Material, Node
from palette import BLACK, BRASS, GLOW_GREEN, STEEL, Finish
from solids import X, Y, Z, sweep

CLOTH = Material("Arms")
SIDES = {"Right": np.array([1, 1, 1]), "Left": np.array([-1, 1, 1])}
WRIST = np.array([15.0, -8, -76])
THUMB = np.array([(10.0, 10, -58), (-19, 30, -27), (-28, 35, 5), (-28, 34, 31)])
FINGER_BENDS = np.radians((42, 108, 160))
# height at the knuckle, length and radius, from the index to the little finger
FINGERS = ((27, 1.0, 10.6), (5, 1.04, 11), (-16.5, 0.99, 10.6), (-36, 0.88, 9.4))


class Outfit(NamedTuple):
    sleeve_start: float  # behind the wrist; what lies between it and the glove is `forearm`
    glove: Finish
    fingertips: Finish
    suede: Finish  # between thumb and index
    pads: Finish
    sleeve: Finish
    blotches: Finish
    forearm: Finish


def _outfit(sleeve_start, *colors):
    return Outfit(sleeve_start, *map(Finish, colors))


SKIN = "#c4906e"
OUTFITS = {
    "vh_fp": _outfit(42, "#7d6d54", "#3d3a37", "#4a4339", "#2d3036", "#5f6c47", "#36402d", SKIN),
    "vh_bow": _outfit(170, "#54504a", SKIN, "#38342f", "#8a6238", "#3f6b58", "#2f5344", "#4a3222"),
    "hw_fp": _outfit(105, "#555962", SKIN, "#32343a", "#a8432c", "#3f5678", "#2f4160", SKIN),
}


def _finger_joints(height, length):
    steps = np.column_stack([-np.sin(FINGER_BENDS), (0, 0, 0), np.cos(FINGER_BENDS)]) * np.c_[[41, 27, 23]] * length
    return np.vstack([(0, 0, 0), steps]).cumsum(0) + (31, height, 12)


def _chain(name, joints):
    return {f"{name}{index + 1}": (f"{name}{index}" if index else "Hand", joint) for index, joint in enumerate(joints)}


# name: (parent, position); the three lower fingers bend together
BONES = {"Hand": (None, np.zeros(3)), "Forearm": ("Hand", WRIST), **_chain("Thumb", THUMB[[0, 2]]),
         **_chain("Index", _finger_joints(27, 1)[:2]), **_chain("Fingers", _finger_joints(-10, 1)[:2])}


def _bound(mesh, bone, parent=None, share=1.0):
    """`share` of each vertex follows the bone, the rest its parent."""
    count, names = len(mesh.positions), list(BONES)
    share = np.broadcast_to(np.clip(share, 0, 1), count)
    return replace(mesh, joints=np.tile([names.index(bone), names.index(parent or bone), 0, 0], (count, 1)),
                   weights=np.column_stack([share, 1 - share, np.zeros((count, 2))]))


def _past(mesh, joint, direction, blend):
    return 0.5 + (mesh.positions - joint) @ (direction / np.linalg.norm(direction)) / blend


def _digit(outfit, name, joints, radius):
    """A finger in two pieces: the glove's stall, and the tip that comes out of it."""
    root, middle, last, tip = joints

    def between(first, second, share):
        return first + (second - first) * share

    stall = sweep(outfit.glove, [between(root, middle, -0.2), root, between(root, middle, 0.55), middle,
                                 between(middle, last, 0.45)], list(radius * np.array([0.7, 1.1, 1, 1.1, 1.02])), 8, Y)
    end = sweep(outfit.fingertips, [between(middle, last, 0.3), last, between(last, tip, 0.7), tip],
                list(radius * np.array([0.92, 0.97, 0.86, 0.5])), 8, Y)
    outward = np.cross(Y, middle - root) / np.linalg.norm(middle - root) * radius * 0.62
    pad = sweep(outfit.pads, [between(root, middle, share) + outward for share in (0.3, 0.38, 0.74, 0.82)],
                [(4, 3), (7, 6), (7, 6), (4, 3)], 6, Y)
    return [_bound(stall, f"{name}2", f"{name}1", _past(stall, middle, last - root, 16)), _bound(end, f"{name}2"),
            _bound(pad, f"{name}1")]


def _thumb(outfit):
    base, knuckle, joint, tip = THUMB
    ball = sweep(outfit.glove, [base + (6, -12, -16), base, (base + knuckle) / 2, knuckle, (knuckle + joint) / 2, joint,
                                joint * 0.75 + tip * 0.25], [12, 21, 17, 14, 11.4, 12.6, 11.6], 12, Y)
    end = sweep(outfit.fingertips, [joint, (joint + tip) / 2, joint * 0.15 + tip * 0.85, tip + (0, 0, 2)],
                [11.5, 11.4, 9.5, 5], 8, Y)
    web = sweep(outfit.suede, [(29, 30, 8), (23, 30, -20), (5, 30, -38), (-14, 31, -31)], [10, 13.5, 15, 10], 10, Y)
    patch = sweep(outfit.pads, [knuckle + (joint - knuckle) * share + (-2, 8.5, 0)
                                for share in (-0.2, -0.05, 0.65, 0.8)],
                  [(3, 4), (6.5, 8), (5.5, 7.5), (3, 4)], 8, Y)
    return [_bound(patch, "Thumb1"), _bound(ball, "Thumb1", "Hand", _past(ball, base, knuckle - base, 30)),
            _bound(end, "Thumb2"),
            _bound(web, "Thumb1", "Hand", (22 - web.positions[:, 0]) / 34)]


def _palm(outfit):
    palm = sweep(outfit.glove, [WRIST - Z * 14, WRIST, (20, -7, -58), (28, -5, -26), (31, -4, 4), (30, -4, 18)],
                 [(20, 26), (20, 27), (21, 35), (17, 42), (14, 43), (8, 38)], 12, X, 1.35)
    back = sweep(outfit.pads, [(36, -6, -56), (38, -6, -50), (42, -5, -20), (42, -5, -15)],
                 [(3, 14), (6, 20), (6, 28), (3, 24)], 8, X, 1.8)
    guard = sweep(outfit.pads, [(40, -44, 0), (41, -38, 2), (43, -5, 5), (41, 30, 4), (40, 36, 3)],
                  [(3, 7), (7, 12), (8, 13), (7, 12), (3, 7)], 8, X, 1.5)
    studs = [sweep(outfit.glove, [(46, height * 0.9, 4), (53, height * 0.9, 5)], [7, 4.5], 6, Y)
             for height, _, _ in FINGERS]
    piping = sweep(outfit.suede, [(22, 18, -74), (28, 26, -58), (35, 35, -26), (37, 37, 2)], 2.2, 4)
    return [_bound(palm, "Forearm", "Hand", _past(palm, WRIST, -Z, 30)),
            *(_bound(piece, "Hand") for piece in (back, guard, piping, *studs))]


def _forearm(outfit, watch):
    def band(finish, *stations):
        return sweep(finish, [WRIST - Z * behind for behind, _ in stations],
                     [(radius, radius * 1.18) for _, radius in stations], 12)

    start = outfit.sleeve_start
    girth = 25 + start * 0.07
    folds = [(0, 1), (2, 6), (22, 7), (25, 3), (36, 8), (54, 12), (68, 8), (88, 14), (108, 11), (140, 17), (200, 18),
             (420, 22)]
    cuff = [(-2, 1), (-1, 6), (3, 8.5), (20, 9), (24, 6)]
    sleeve = band(outfit.sleeve, *((start + behind, girth + extra) for behind, extra in folds))
    blotch = color.noise(sleeve.positions, 34, 3)
    sleeve = sleeve.painted(color.mix(outfit.sleeve.color, outfit.blotches.color, (blotch - 0.45) * 7))
    pieces = [band(outfit.pads, (4, 21), (6, 25), (20, 25.5), (22, 22)),
              band(outfit.glove, (18, 23), (30, 25), (32, 21)),
              band(outfit.forearm, (26, 21), (60, 24), (start + 10, girth + 1)), sleeve,
              band(outfit.blotches, *((start + behind, girth + extra) for behind, extra in cuff))]
    if watch:
        centre = WRIST + (4, 24, -14)
        pieces += [sweep(finish, [centre, centre + (1, rise, 0)], radius, 10)
                   for finish, radius, rise in ((STEEL, 14, 11), (BLACK, 11, 11.6), (GLOW_GREEN, (7, 3), 12))]
    else:
        pieces.append(sweep(BRASS, [WRIST + (0, 26, -13), WRIST + (0, 32, -13)], 5, 6))
    return [_bound(piece, "Forearm") for piece in pieces]


def _arm(outfit, side):
    fingers = [piece for index, (height, length, radius) in enumerate(FINGERS)
               for piece in _digit(outfit, "Fingers" if index else "Index", _finger_joints(height, length), radius)]
    mesh = merge(fingers + _thumb(outfit) + _palm(outfit) + _forearm(outfit, side == "Left"))
    mesh = bake.occluded(mesh, reach=40, strength=0.5).scaled(*SIDES[side] / 1000)
    return replace(mesh, joints=mesh.joints + list(SIDES).index(side) * len(BONES))


def skeleton():
    """Both hands hang under `Hands`, which every clip moves exactly as it moves `Gun`."""
    hands, nodes = Node("Hands"), {}
    for side, mirror in SIDES.items():
        for name, (parent, position) in BONES.items():
            offset = (position - BONES[parent][1]) * mirror / 1000 if parent else position
            nodes[side + name] = (nodes[side + parent] if parent else hands).add(Node(side + name, position=offset))
    return hands


def model(outfit):
    joints = [side + name for side in SIDES for name in BONES]
    hands = skeleton()
    hands.add(Node("MountPoint"))
    return [hands, Node("ArmsMesh", merge(_arm(outfit, side) for side in SIDES), CLOTH, skin=joints)]
