"""Rounds, casings and arrows. Each points along +z with its base at the origin."""
import numpy as np

from palette import BRASS, COPPER, GUNMETAL, OAK, ORANGE, RED, STEEL, VOID, WHITE
from solids import slab, turned

ORIGIN = np.zeros(3)
ARROW_LENGTH = 720
BOLT_LENGTH = 380


def pistol_casing():
    return [turned(BRASS, [(0, 6), (2, 6), (3, 5), (5, 6), (23, 6), (23, 5), (8, 4.5)], ORIGIN, 8)]


def rifle_casing():
    return [turned(BRASS, [(0, 6), (2, 6), (3, 5), (5, 6), (37, 5.6), (42, 4), (49, 4), (49, 3.2), (40, 3)], ORIGIN, 8)]


def rifle_round():
    return rifle_casing() + [turned(COPPER, [(47, 3.8), (58, 3.4), (69, 0.6)], ORIGIN, 8)]


def shell(sides=10):
    return [turned(BRASS, [(0, 10.8), (14, 10.2)], ORIGIN, sides), turned(RED, [(14, 9.8), (60, 9.8)], ORIGIN, sides)]


def live_primer():
    return [turned(COPPER, [(0, 2.2), (0.6, 2.6)], ORIGIN, 8)]


def spent_primer():
    """Sooty, and wider than life so that it shows from the player's eye."""
    return [turned(VOID, [(0, 3.6), (0.6, 4.2)], ORIGIN, 8)]


def bullet():
    """Seen from close by in slow motion, so it is rounder than the rest."""
    nose = [(14 + 20 * share, max(0.3, 5 * (1 - share ** 2.1))) for share in np.linspace(0, 1, 9)]
    return [turned(COPPER, [(0, 3.8), (4, 5), (9, 5), (9.6, 4.6), (10.8, 4.6), (11.4, 5), *nose], ORIGIN, 20),
            turned(BRASS, [(5, 5.1), (7.5, 5.1)], ORIGIN, 20)]


def _fletched(length, shaft, vanes, radius):
    shapes = [turned(shaft, [(0, radius), (length - 40, radius)], ORIGIN, 6),
              turned(WHITE, [(-6, radius + 0.8), (10, radius + 0.8)], ORIGIN, 6),
              turned(STEEL, [(length - 54, radius), (length - 44, 14), (length, 0.4)], ORIGIN, 4)]
    for index, finish in enumerate((WHITE, vanes, vanes)):
        vane = slab(finish, [(18, 2), (14, 18), (48, 16), (92, 2)], -0.6, 0.6, 0)
        shapes.append(vane.rotated(z=index * 120))
    return shapes


def arrow():
    return _fletched(ARROW_LENGTH, OAK, RED, 4.5)


def bolt(vanes=ORANGE):
    return _fletched(BOLT_LENGTH, GUNMETAL, vanes, 5)


# name: (shapes, the distance along it that becomes the model's origin)
MODELS = {
    "casing_pistol": (pistol_casing, 11),
    "casing_rifle": (rifle_casing, 24),
    "casing_shell": (shell, 30),
    "primer_live": (live_primer, 1),
    "primer_spent": (spent_primer, 1),
    "bullet": (bullet, 17),
    "arrow": (arrow, ARROW_LENGTH - 60),
    "bolt": (bolt, BOLT_LENGTH - 60),
}
