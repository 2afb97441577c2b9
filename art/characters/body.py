"""Trunks, limbs, hands and feet, dressed in layers and capped where they can be severed."""
from dataclasses import dataclass

import numpy as np

from lib.color import linear
from shells import Profile, around, blob, loft, tube
from skeleton import ARM_HEIGHT, ELBOW, KNEE, LEG_X, SIDES, WRIST, arm_weights, leg_weights, rigid, trunk_weights

BLOOD, FLESH, GORE, BONE = linear("#8c1216"), linear("#d8403c"), linear("#3c080c"), linear("#f0e6c8")

# Height, half width, half depth, forward shift.
TRUNKS = {
    "man": [(0.55, .235, .17, 0), (0.80, .195, .125, 0), (0.92, .18, .122, 0), (1.04, .155, .112, .008),
            (1.17, .175, .125, .008), (1.30, .205, .138, 0), (1.41, .205, .115, -.012), (1.475, .11, .082, -.008),
            (1.50, .058, .058, 0), (1.57, .052, .052, .015)],
    "woman": [(0.55, .26, .21, 0), (0.80, .208, .14, -.005), (0.92, .178, .122, -.008), (1.06, .118, .09, .005),
              (1.19, .14, .105, .012), (1.28, .165, .138, .028), (1.41, .185, .09, -.005), (1.465, .09, .066, -.005),
              (1.49, .046, .046, 0), (1.57, .042, .042, .015)],
    "fat": [(0.70, .26, .2, .03), (0.78, .31, .26, .06), (0.87, .365, .33, .10), (0.98, .385, .36, .115),
            (1.09, .36, .335, .10), (1.19, .31, .265, .055), (1.29, .29, .235, .035), (1.41, .255, .18, -.005),
            (1.49, .17, .14, -.01), (1.54, .125, .115, .025), (1.60, .075, .07, .1)],
    "brute": [(0.55, .26, .2, 0), (0.80, .215, .15, 0), (0.92, .2, .15, 0), (1.03, .185, .145, .01),
              (1.15, .24, .18, .01), (1.27, .3, .225, .005), (1.39, .31, .225, -.025), (1.50, .25, .17, -.06),
              (1.57, .14, .12, -.02), (1.61, .055, .05, .09)],
    "gaunt": [(0.55, .2, .15, 0), (0.80, .16, .1, 0), (0.93, .145, .088, 0), (1.05, .075, .06, -.01),
              (1.14, .095, .075, -.005), (1.20, .145, .115, .01), (1.31, .165, .12, 0), (1.42, .195, .085, -.015),
              (1.46, .07, .055, -.01), (1.49, .036, .036, 0), (1.57, .032, .032, .015)],
}
# Station, radius, whether the radius swells with muscle.
ARM = [(0.13, .052, 0), (0.205, .074, 1), (0.28, .07, 1), (0.38, .06, 1), (ELBOW, .047, 0), (0.58, .059, 1),
       (WRIST + .015, .036, 0)]
LEG = [(0.07, .044, 0), (0.17, .044, 0), (0.37, .071, 1), (KNEE, .063, 0), (0.58, .076, 0), (0.78, .092, 1),
       (0.90, .068, 0)]


@dataclass
class Layer:
    """Skin or cloth over a stretch of a profile; `rags` is how deeply its two hems are torn."""
    start: float
    end: float
    tint: np.ndarray
    pad: float = 0.0
    rags: tuple = (0.0, 0.0)
    tucked: bool = False  # Starts narrow, as trousers do between the legs.


def _hem(figure, profile, station, depth):
    columns = len(profile.angles)
    return station + depth * np.where(np.arange(columns) % 2, -1, 1) * figure.random.uniform(0.3, 1, columns)


def dress(figure, profile, layer):
    """Lofts one layer. Cloth is closed at both ends, so that nobody sees through a sleeve."""
    stations = profile.stations_between(layer.start + layer.rags[0], layer.end - layer.rags[1])
    first, last = _hem(figure, profile, layer.start, layer.rags[0]), _hem(figure, profile, layer.end, layer.rags[1])
    rings = [profile.ring(station, layer.pad) for station in [first, *stations, last]]
    if layer.tucked:
        rings[0] = profile.ring(first, scale=0.62)
        rings.insert(1, profile.ring(first + 0.05, scale=0.97))
    lining = layer.tint * 0.55 if layer.pad else None
    shell = loft(rings, layer.tint, (lining, lining))
    shell.normals = np.zeros_like(shell.points)
    walls = loft(rings, layer.tint)
    shell.normals[walls.triangles] = walls.corner_normals()
    shell.normals[len(walls.points):] = (0, 0, 1)
    return shell


def stump(figure, ring, direction, part, skinning):
    """A dome of meat with the bone sticking out."""
    center, direction = ring.mean(axis=0), np.array(direction, float)
    inner = center + (ring - center) * 0.68 + direction * figure.random.uniform(0.012, 0.03, (len(ring), 1))
    figure.add(loft([ring, inner], BLOOD, (None, FLESH)), part, skinning, buried=True)
    path = [center + direction * 0.01, center + direction * 0.05]
    bone = tube(path, [0.014, 0.018], BONE, up=(0, 0, 1), caps=(None, BONE))
    figure.add(bone, part, lambda points: skinning(np.tile(center, (len(points), 1))), buried=True)


def trunk_profile(build, sides=12):
    rows = [(y, width, depth, 0, shift) for y, width, depth, shift in TRUNKS[build]]
    return Profile("y", rows, around(sides), roundness=0.85)


def trunk(figure, build, layers, sides=12):
    profile = trunk_profile(build, sides)
    for layer in layers:
        figure.add(dress(figure, profile, layer), "Chest", trunk_weights)
    stump(figure, profile.ring(profile.rows[-1, 0]), (0, 1, 0), "Chest", trunk_weights)


def belt(figure, build, height, tint):
    profile = trunk_profile(build)
    figure.add(loft([profile.ring(height, 0.021), profile.ring(height + 0.055, 0.021)], tint), "Chest", trunk_weights)


def _limb(figure, profile, layers, skinning, joint, names):
    """Lofts a limb, splits it at its joint into the parts `names` (before, after) and caps every cut."""
    axis = "xy".index(profile.axis)
    along = np.eye(3)[axis] * (profile.sign if axis == 0 else 1)
    for layer in layers:
        figure.add(dress(figure, profile, layer), lambda centers: np.where(centers @ along < joint, *names), skinning)
    cut = profile.ring(joint, max(layer.pad for layer in layers if layer.start < joint < layer.end) - 0.001)
    stump(figure, cut, along, names[0], skinning)
    stump(figure, cut, -along, names[1], skinning)
    outward, upper = (along, names[0]) if axis == 0 else (-along, names[1])
    root = profile.ring(profile.rows[0 if axis == 0 else -1, 0])
    figure.add(loft([root, root * 0.5 + root.mean(axis=0) * 0.5 - outward * 0.008], BLOOD, (None, FLESH)),
               upper, skinning, buried=True)


def arm(figure, side, layers, girth=1.0, muscle=1.0, sides=7):
    """Thick arms grow upwards, which is outwards once they hang, and so stay clear of the trunk."""
    rows = []
    for x, radius, swells in ARM:
        thick = radius * girth * (muscle if swells else 1)
        thick = min(thick, np.interp(x, [0.13, 0.28], [0.06, 0.2]))
        rows.append((x, thick, thick, ARM_HEIGHT + max(thick - 0.07, 0) * np.interp(x, [.2, .3, .6], [0, .7, 0]), 0))
    profile = Profile("x", rows, around(sides), SIDES[side])
    layers = [Layer(max(layer.start, rows[0][0]), layer.end, layer.tint, layer.pad, layer.rags) for layer in layers]
    _limb(figure, profile, layers, arm_weights(side), ELBOW, ("Arm" + side, "ForeArm" + side))
    flank = max(shell.points[abs(shell.points[:, 1] - 1.41) < 0.015, 0].max(initial=0)
                for shell in figure.shells if shell.parts[0] == "Chest")
    socket = Profile("x", [(0, .06 * girth, .06 * girth, ARM_HEIGHT - 0.01, 0)], around(sides), SIDES[side])
    stump(figure, socket.ring(flank - 0.014), (SIDES[side], 0, 0), "Chest", rigid("Chest"))


def leg(figure, side, layers, girth=1.0, muscle=1.0, sides=7, skirted=False):
    """A `skirted` thigh thins where it is covered, so that it never pokes through."""
    rows = []
    for y, radius, swells in LEG:
        thick = radius * girth * (muscle if swells else 1)
        thick *= 0.66 if skirted and y > 0.7 else 1
        rows.append((y, thick, thick * 1.08, LEG_X + max(thick - 0.095, 0) * 0.8, -0.012 if y == 0.37 else 0))
    profile = Profile("y", rows, around(sides), SIDES[side])
    _limb(figure, profile, layers, leg_weights(side), KNEE, ("Knee" + side, "Leg" + side))
    stump(figure, profile.ring(0.81, scale=0.9), (0, -1, 0), "Chest", leg_weights(side))


def hand(figure, side, tint, size=1.0, fingers=1.0, tips=BLOOD, claws=True):
    """A palm-down hand with three hooked fingers and a thumb."""
    shells = [tube([(-.01, 0, 0), (.045, 0, .004), (.105, 0, 0)], [.036, .06, .062], tint, 6, squash=0.5)]
    last = 0 if claws else .012
    for z, length in ((-.04, .88), (0, 1.05), (.04, 1.0)):
        reach = length * fingers
        path = [(.09, 0, z), (.09 + .07 * reach, -.004, z * 1.4), (.09 + .115 * reach, -.035 * reach, z * 1.55),
                (.09 + .125 * reach, -.08 * reach, z * 1.5)]
        finger = tube(path, [.022, .021, .017, last], tint, 4, up=(0, 0, 1), caps=(None, tint))
        shells.append(finger.stain(path[-1], .07 * reach, tips, 0.9))
    thumb = [(.025, -.005, .03), (.065, -.025, .09), (.07 + .045 * fingers, -.06 * fingers, .1)]
    shells.append(tube(thumb, [.026, .021, last], tint, 4, caps=(None, tint)).stain(thumb[-1], .05, tips, 0.9))
    for shell in shells:
        _place(shell, (WRIST, ARM_HEIGHT, 0), size, SIDES[side])
        figure.add(shell, "ForeArm" + side, rigid("Hand" + side))


def foot(figure, side, tint, sole=None, size=1.0):
    """A shoe, or a bare foot with toes when it has no sole."""
    outline = np.array([(0, .195), (.05, .165), (.062, .08), (.046, -.055), (0, -.078), (-.046, -.055), (-.055, .08),
                        (-.048, .165)])
    levels = [(0, 1, 1, 0), (.026, 1.03, 1.02, 0), (.072, .9, .88, -.008), (.135, .85, .4, -.022)]
    if sole is None:
        levels = [(0, .95, .8, -.005), (.04, .92, .78, -.005), (.11, .75, .35, -.02)]
    rings = [[(x * wide, y, z * long + shift) for x, z in outline] for y, wide, long, shift in levels]
    shells = [loft(rings, tint if sole is None else [sole, tint, tint], (tint * 0.3, tint * 0.5))]
    if sole is None:
        shells += [blob((x, .02, .155 - abs(x + .02) * .3), (.018, .02, .035), tint, 4, 3) for x in (-.03, .003, .034)]
    for shell in shells:
        _place(shell, (LEG_X, 0, 0), (size, size, size ** 0.5), SIDES[side])
        figure.add(shell, "Knee" + side, rigid("Foot" + side))


def _place(shell, origin, size, sign):
    shell.points = (shell.points * size + origin) * (sign, 1, 1)
    shell.normals = None if shell.normals is None else shell.normals * (sign, 1, 1)
    shell.triangles, shell.colors = shell.triangles[:, ::sign], shell.colors[:, ::sign]
