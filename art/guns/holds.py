"""Where a hand can be on a gun, and how its fingers lie there."""
from typing import NamedTuple

import numpy as np

from lib.space import matrix
from solids import facing

# Degrees away from the modelled fist: thumb pitch, yaw and tip; the index's two joints; the other fingers' two.
FIST = (0, 0, -12, 0, 0, 0, 0)
TRIGGER = (-2, 0, 0, 28, 0, 0, 0)
CUP = (-3, 22, 0, 14, 10, 14, 10)
CRADLE = (-20, -8, 0, 18, 30, 16, 30)
CLASP = (-20, 26, -8, 20, 14, 16, 12)
PINCH = (4, 20, -10, 4, 6, -12, -8)
OPEN = (-14, 10, 10, 34, 40, 28, 34)


class Hold(NamedTuple):
    """A hand's place in the gun's rest space, carried along by `part`; without a part, in camera space."""
    part: str
    place: np.ndarray
    fingers: tuple


AWAY = Hold(None, matrix((-90, -470, 330), (-10, 20, 30)), OPEN)


def grip(gun):
    return Hold("Gun", matrix((1, 12, -12), (24, 0, 0)) if gun.raked_grip else matrix((0, -3, -3), (7, 0, 0)), TRIGGER)


def support(gun):
    kind, position = gun.support
    part = next((name for name in ("Pump", "Barrels") if name in gun.parts), "Gun")
    if kind == "cup":
        return Hold(part, matrix((-12, -16, 12), (6, 8, 0)), CUP)
    if kind == "upright":
        return Hold(part, matrix(position, (0, 24, 0)), FIST)
    return Hold(part, facing(np.add(position, (0, -17, 0)), (0.82, 0.2, 0.52), (-0.5, -0.08, 0.86)), CRADLE)


def magazine(gun):
    return Hold("Magazine", matrix(np.add(gun.magazine_hold, (-2, -8, 6)), (-16, 18, 0)), CLASP)


def pinching(part, position, roll=0):
    """The thumb and index close on `position`, with the hand below it and to the left; `roll` undoes the part's."""
    return Hold(part, matrix(position, (0, 0, roll)) @ matrix(rotation=(-28, 26, 18)) @ matrix((-8, -30, -30)), PINCH)


def bolt(gun):
    return pinching("Bolt", gun.bolt_hold, roll=45 if gun.turn_bolt else 0)


def from_above(part, position):
    return Hold(part, facing(np.add(position, (-22, 20, -16)), (0.7, 0.05, 0.7), (0.5, 0.5, -0.6)), PINCH)
