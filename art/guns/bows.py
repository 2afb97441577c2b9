"""Crossbows and the bow."""
import numpy as np

import ammunition
import fittings as fit
import solids
from palette import (BLACK, BLUED, BONE, BRASS, CHERRY, GLOW_AMBER, GLOW_GREEN, GOLD, LIME, OAK, OLIVE, PLUM, RED,
                     STEEL, TEAL, VOID, WALNUT, WHITE)
from solids import X, Y

DECK = 88  # height of a crossbow's string
LATCH = 70  # where its drawn string lies


def _string(gun, tips, nock, finish=BONE):
    """Two straight halves, each a node at its limb's tip that the clips stretch to the nock."""
    for name, tip in zip(("StringA", "StringB"), tips):
        with gun.part(name, tip):
            gun.add(solids.sweep(finish, [tip, nock], 1.9, 5, solids.unit((1, 1, 0.3))))
    gun.nock = np.array(nock, float)


def _crossbow(gun, limb, limb_finish, vanes, string=BONE):
    """`limb` is the right limb seen from above, (x, z) from root to tip."""
    radii = list(np.linspace((19, 8), (9, 4), len(limb)))
    for side in (-1, 1):
        gun.wire(limb_finish, radii, [(x * side, DECK - 4, z) for x, z in limb], 8, Y, 2.2)
    reach, tip = limb[-1]
    _string(gun, [(-reach, DECK, tip), (reach, DECK, tip)], (0, DECK, LATCH), string)
    with gun.part("Arrow", (0, DECK + 2, LATCH)):
        fit.place(gun, ammunition.bolt(vanes), (0, DECK + 2, LATCH + 4))
    gun.mark("Muzzle", (0, DECK + 2, LATCH + ammunition.BOLT_LENGTH))
    gun.mark("Eject", (20, DECK, LATCH))
    gun.support, gun.travel = ("under", (0, 56, 220)), tip - LATCH


def _stirrup(gun, finish, z):
    loop = ((-20, 0), (-46, 40), (-38, 84), (38, 84), (46, 40), (20, 0))
    gun.wire(finish, 5, [(x, 68, z + ahead) for x, ahead in loop], across=Y)


def poacher(gun):
    fit.sporting_stock(gun, WALNUT, 120, 76)
    gun.slab(WALNUT, 42, "20,80 420,80 420,52 200,38 20,38", 6)
    gun.box(BRASS, 16, (60, 420), (79, 83))
    gun.slab(BLUED, 30, "6,74 16,104 62,104 80,98 60,94 56,74", 2.5)
    for z in (130, 300):
        gun.box(BLUED, 45, (z, z + 16), (40, 81), 3)
    fit.screws(gun, 42, [(50, 58), (96, 58)], BRASS, 5)
    fit.wrapping(gun, BONE, 372, 66, 24, 19, 3)
    fit.notch_sight(gun, 20, 104, GLOW_AMBER)
    _stirrup(gun, BLUED, 416)
    _crossbow(gun, [(0, 396), (60, 390), (120, 368), (170, 334), (205, 308), (226, 304)], OAK, RED)


def stalker(gun):
    fit.pistol_grip(gun, BLACK)
    gun.slab(OLIVE, 42, "-50,80 420,80 424,54 300,50 280,38 160,38 140,46 -50,46", 5)
    gun.ribs(VOID, 42.8, (100, 380), (60, 70), 6, 0.65, 5)
    gun.box(STEEL, 16, (60, 420), (79, 83))
    gun.slab(BLACK, 34, "-46,76 -36,112 110,112 120,102 58,98 54,76", 3)
    fit.screws(gun, 34, [(-18, 94), (30, 94)])
    fit.tube_sight(gun, 0, 112)
    gun.plate(BLACK, (58, 82), "-62,372 -62,398 -20,424 20,424 62,398 62,372", 3)
    for x in (-172, 172):
        gun.knob(LIME, 276, (DECK - 7, DECK + 9), 27, x, 12)
        gun.knob(BLACK, 276, (DECK - 16, DECK + 14), 8, x)
    gun.wire(BLACK, 1.8, "-172,76,286 172,70,270", 4, Y)
    gun.wire(BLACK, 1.8, "-172,70,270 172,76,286", 4, Y)
    _stirrup(gun, BLACK, 420)
    fit.sliding_stock(gun, OLIVE, -48, 66)
    _crossbow(gun, [(46, 392), (90, 376), (130, 344), (158, 308), (172, 272)], BLUED, LIME, LIME)


def nightwing(gun):
    fit.pistol_grip(gun, BLACK)
    gun.slab(BLACK, 42, "-56,80 430,80 470,62 420,48 150,38 130,46 -56,46", 5)
    gun.slab(PLUM, 48, "90,74 330,74 300,46 150,42", 3)
    gun.ribs(GLOW_GREEN, 49, (150, 280), (54, 66), 5, 0.35, 8)
    gun.box(GLOW_GREEN, 8, (60, 430), (79, 82))
    gun.slab(PLUM, 38, "-62,70 -40,112 100,112 126,102 58,98 54,70", 4)
    fit.screws(gun, 38, [(-26, 90), (28, 90)], GOLD, 4)
    fit.reflex_sight(gun, -10, 112, BLACK, GLOW_GREEN)
    wing = [(16, 420), (90, 432), (160, 396), (224, 316), (176, 346), (150, 330), (122, 366), (88, 346), (62, 378),
            (16, 366)]
    for side in (-1, 1):
        gun.plate(PLUM, (72, 80), [(x * side, z) for x, z in wing], 2.5)
        gun.wire(BONE, [9, 7, 1], [(90 * side, 84, 424), (100 * side, 92, 456), (92 * side, 100, 494)])
        gun.knob(GLOW_GREEN, 312, (DECK - 16, DECK + 10), 8, 224 * side)
    fit.wire_stock(gun, PLUM, -54, 74)
    _crossbow(gun, [(10, 410), (90, 426), (160, 394), (200, 350), (224, 312)], BLACK, GLOW_GREEN, WHITE)


def willow(gun):
    """Held in the left hand at the origin, and modelled at full draw."""
    gun.slab(WALNUT, 30, "-18,-50 -24,-10 -14,34 -20,60 -12,150 6,190 24,150 30,70 20,40 22,-40 30,-80 22,-150 "
                         "4,-190 -12,-150", 6)
    gun.wire(BLACK, (18, 25), "0,-50,0 0,-20,-2 0,30,2", 8)
    gun.box(BRASS, 20, (-14, 20), (44, 50), 1.5, -18)
    limb = [(160, 8), (250, -8), (340, -48), (420, -104), (480, -146), (524, -156), (552, -136)]
    radii = [(half, 10 - index * 0.8) for index, half in enumerate((17, 22, 22, 19, 15, 11, 6))]
    for side in (-1, 1):
        gun.wire(CHERRY, radii, [(0, y * side, z) for y, z in limb], 8, X, 2.2)
        gun.wire(TEAL, (20, 20), [(0, 138 * side, 6), (0, 150 * side, 6), (0, 166 * side, 6)], 8, X, 1.6)
        gun.wire(BONE, (18.5, 23), [(0, 108 * side, 6), (0, 116 * side, 6)], 8, X, 1.6)
        gun.pin(BRASS, 5, 84 * side, 6, 33)
    gun.box(BLACK, 30, (6, 12), (92, 97), x=-26)
    gun.disc(GLOW_GREEN, 94.5, 5.5, 3.5, -40, 6)
    nock = (-20, 56, -440)
    _string(gun, [(0, 524, -160), (0, -524, -160)], nock)
    with gun.part("Arrow", nock):
        fit.place(gun, ammunition.arrow(), nock)
    gun.mark("Muzzle", (-20, 56, 120))
    gun.mark("Eject", (0, 56, 0))
    gun.sight, gun.travel = 60, 280
