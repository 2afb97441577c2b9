"""Pistols and the revolver."""
import numpy as np

import fittings as fit
from palette import (BLACK, BLUED, BONE, BRASS, CHERRY, COPPER, EARTH, GLOW_AMBER, GLOW_CYAN, GLOW_GREEN, GLOW_RED,
                     GOLD, GUNMETAL, RED, STEEL, TAN, VOID, WALNUT, YELLOW)


def _frame(gun, finish, panels, front, magazine_length=0):
    gun.slab(finish, 29, [(front, 57), (-44, 57), (-58, 50), (-56, 45), (-32, 40), (-23, 26), (-30, -10), (-39, -54),
                          (10, -58), (23, 12), (28, 40), (front - 6, 42)], 3)
    gun.slab(panels, 36, "-15,34 19,34 5,-50 -31,-47", 3.5)
    fit.screws(gun, 36, [(1, 24), (-12, -38)], BRASS, 3)
    fit.trigger(gun, finish)
    gun.slab(STEEL, 4, "14,49 44,47 48,52 44,55 14,55", 0, -16)
    gun.slab(GUNMETAL, 6, "-40,50 -20,49 -16,55 -40,56", 0, -16)
    foot = -60 - magazine_length
    lean = (foot + 60) * 0.18
    with gun.part("Magazine", (0, -56, -14)):
        gun.slab(GUNMETAL, 21, [(-14, 40), (18, 40), (4 + lean, foot), (-32 + lean, foot)], 0)
        gun.box(BLACK, 30, (-39 + lean, 11 + lean), (foot - 7, foot + 2), 2)
        gun.rod(BRASS, 43, (-12, 16), 5, sides=6)
    gun.magazine_hold, gun.magazine_way = (0, foot + 6, -14 + lean), (0, -0.985, -0.17)
    gun.support, gun.travel, gun.bolt_hold = ("cup", (0, 0, 0)), 36, (0, 78, -20)
    gun.mark("Eject", (14, 86, 40))


def _slide(gun, finish, front, top=88, half=16, grooves=BLACK):
    gun.prism(finish, (-44, front), [(half, 57), (half, top - 10), (half - 7, top)])
    gun.ribs(grooves, half * 2 + 0.8, (-36, 2), (60, top - 11), 6, 0.4, 3)
    gun.box(VOID, half + 2, (22, 62), (top - 13, top + 0.4), x=half / 2 - 0.7)
    gun.box(GUNMETAL, half - 3, (25, 59), (top - 11, top + 0.9), x=half / 2 - 2)
    gun.box(grooves, 13, (-44.5, -43), (60, top - 8))


def _hammer(gun, finish, z=-46):
    with gun.part("Hammer", (0, 56, z + 2)):
        gun.slab(finish, 9, [(z + 4, 54), (z, 66), (z - 10, 74), (z - 18, 72), (z - 17, 65), (z - 8, 61), (z - 5, 52)],
                 1.2)


def _barrel(gun, front, y=72):
    gun.rod(STEEL, y, (40, front), 8.5, sides=10)
    gun.rod(GUNMETAL, 60, (60, front - 8), 4.5, sides=6)
    fit.bore(gun, front, y, 5.5)


def warden(gun):
    _frame(gun, BLUED, CHERRY, 128)
    _barrel(gun, 174)
    _hammer(gun, GUNMETAL)
    with gun.part("Slide"):
        _slide(gun, STEEL, 168)
        gun.box(STEEL, 26, (126, 168), (44, 60), 3)
        gun.ribs(BLACK, 32.8, (126, 152), (60, 77), 4, 0.4, 3)
        gun.box(GUNMETAL, 32.6, (20, 108), (64, 68))
        gun.box(GUNMETAL, 8, (66, 150), (87, 88.6))
        fit.notch_sight(gun, -38, 88)
        fit.blade_sight(gun, 148, 88)


def jackal(gun):
    _frame(gun, TAN, BLACK, 146)
    _barrel(gun, 160)
    gun.box(BLACK, 32, (152, 192), (52, 87), 3)
    gun.ribs(VOID, 33, (160, 182), (68, 87.5), 2, 0.5, 3)
    fit.bore(gun, 192, 72, 6)
    gun.box(BLACK, 30, (84, 150), (18, 44), 3)
    gun.disc(GLOW_RED, 30, 150.4, 6, towards=1)
    gun.box(GLOW_RED, 31, (96, 112), (29, 33))
    with gun.part("Slide"):
        _slide(gun, EARTH, 150, 86)
        gun.ribs(GOLD, 32.8, (78, 136), (65, 73), 3, 0.7, 5)
        fit.reflex_sight(gun, -40, 86, size=0.72)
        fit.blade_sight(gun, 130, 86, GLOW_GREEN)


def goliath(gun):
    _frame(gun, BLACK, BONE, 176)
    _hammer(gun, GOLD)
    gun.prism(GOLD, (70, 222), "18,56 18,72 8,96", 2.5)
    gun.ribs(VOID, 30, (178, 210), (76, 90), 3, 0.5, 3)
    gun.ribs(BLACK, 14, (80, 180), (95, 99), 6, 0.6)
    gun.box(GOLD, 28, (150, 220), (40, 58), 3)
    fit.blade_sight(gun, 200, 96)
    fit.bore(gun, 222, 76, 8)
    gun.rod(STEEL, 76, (20, 72), 10)
    with gun.part("Slide"):
        _slide(gun, GOLD, 69, 95, 19)
        gun.box(BLACK, 39, (50, 165), (55, 66), 2)
        gun.pin(RED, -24, 80, 5, 43, sides=8)
        fit.notch_sight(gun, -38, 95, GLOW_AMBER)


def hornet(gun):
    _frame(gun, BLACK, YELLOW, 136, magazine_length=62)
    _barrel(gun, 156)
    fit.suppressor(gun, 152, 72, 128, 19, BLUED, YELLOW)
    gun.slab(BLACK, 22, "86,44 128,44 136,4 118,0 108,24", 3)
    with gun.part("Slide"):
        _slide(gun, YELLOW, 146, 90, 17)
        gun.ribs(BLACK, 34.8, (68, 128), (59, 80), 3, 0.55, 12)
        gun.box(BLACK, 12, (66, 128), (89, 92))
        fit.notch_sight(gun, -38, 91, GLOW_CYAN)
        fit.blade_sight(gun, 128, 91, GLOW_CYAN, 12)


def old_judge(gun):
    gun.slab(WALNUT, 35, "-26,38 14,34 18,8 8,-22 8,-60 -42,-58 -40,-20", 6)
    fit.screws(gun, 35, [(-12, -4)], BRASS, 5)
    gun.slab(STEEL, 26, "-32,34 -34,54 -16,70 -6,98 100,98 100,48 84,36 18,32", 3)
    fit.screws(gun, 26, [(-14, 48), (90, 50)], GUNMETAL)
    gun.box(GUNMETAL, 33, (-12, 8), (60, 69), 1.5)
    fit.trigger(gun, STEEL, 36)
    gun.tube(STEEL, 82, "98,13 238,13 241,10")
    gun.slab(STEEL, 19, "98,76 238,76 236,60 224,52 98,52", 3)
    gun.box(BLACK, 20, (110, 176), (59, 66))
    gun.box(GUNMETAL, 11, (98, 238), (92, 100), 1.2)
    gun.ribs(VOID, 11.6, (112, 214), (94, 97), 4, 0.65)
    fit.notch_sight(gun, -4, 98)
    fit.blade_sight(gun, 220, 100, height=12)
    fit.bore(gun, 241, 82, 6.5)
    _hammer(gun, BLUED, -20)
    with gun.part("Crane", (-6, 38, 50)):
        gun.rod(GUNMETAL, 67, (20, 120), 4.5, sides=6)
        gun.box(GUNMETAL, 10, (78, 86), (38, 70), x=-4)
    chambers = [(15.5 * np.sin(angle), 67 + 15.5 * np.cos(angle)) for angle in np.radians(range(0, 360, 60))]
    with gun.part("Cylinder", (0, 67, 48), "Crane"):
        gun.tube(BLUED, 67, "18,23 21,26 40,26 46,22 76,21", sides=12)
        for x, y in chambers:
            gun.tube(BLUED, y, "36,10.6 75,10.6 78,8", x, 8)
            gun.disc(VOID, y, 17.7, 6, x)
    with gun.part("Rounds", (0, 67, 18), "Cylinder"):
        for x, y in chambers:
            gun.rod(BRASS, y, (15.5, 52), 6.6, x)
            gun.disc(COPPER, y, 15.2, 2.4, x, 6)
    gun.mark("Eject", (-30, 60, 10))
    gun.support = ("cup", (0, 0, 0))
