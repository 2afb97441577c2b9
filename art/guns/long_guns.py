"""Shotguns and marksman's rifles."""
import ammunition
import fittings as fit
from palette import (BLACK, BLUED, BRASS, CHERRY, EARTH, GLOW_AMBER, GLOW_GREEN, GLOW_RED, GUNMETAL, NAVY, OAK, OLIVE,
                     ORANGE, RED, STEEL, VOID, WALNUT, WHITE, YELLOW)
from solids import Y


def twin_fang(gun):
    fit.sporting_stock(gun, WALNUT, 40, 72)
    gun.slab(STEEL, 52, "14,40 10,74 40,90 74,96 74,66 130,66 130,48 116,38", 5)
    gun.slab(BRASS, 53.4, "26,52 26,68 44,76 64,72 66,52 46,46", 0)
    fit.screws(gun, 53.4, [(45, 61), (116, 52)], GUNMETAL, 5)
    gun.plate(BLUED, (88, 97), "-5,56 5,56 5,30 14,2 6,0 -5,28", 1.5)
    for x in (-18, 18):
        gun.slab(BLUED, 7, "26,76 34,84 24,100 10,108 6,102 18,94", 1.2, x)
    with gun.part("Barrels", (0, 52, 118)):
        for x in (-14, 14):
            gun.tube(BLUED, 81, "75,15.5 150,15.5 190,14 560,13.5 562,12", x, 12)
            gun.disc(VOID, 81, 74.7, 10.5, x)
            fit.bore(gun, 562, 81, 10, x, "Barrels")
        gun.box(GUNMETAL, 9, (76, 556), (84, 97))
        gun.slab(WALNUT, 58, "132,78 350,78 346,58 320,50 132,42", 8)
        gun.box(BRASS, 60, (300, 312), (50, 80), 4)
        fit.blade_sight(gun, 538, 97, GLOW_AMBER)
    with gun.part("Rounds", (0, 81, 74), "Barrels"):
        for x in (-14, 14):
            fit.place(gun, ammunition.shell(), (x, 81, 72.5))
    gun.mark("Eject", (0, 96, 70))
    gun.support = ("under", (0, 62, 240))


def _pump_action(gun, receiver, pump, length):
    gun.slab(receiver, 42, "-10,48 -12,74 0,90 22,102 50,106 200,106 200,42 30,40", 7)
    gun.slab(BLACK, 12, "-12,78 -1,92 14,101 12,90", 1.5)
    gun.pin(RED, 12, 52, 4.5, 48, sides=8)
    fit.screws(gun, 42, [(30, 54), (84, 52)])
    gun.box(VOID, 24, (96, 180), (39.5, 44))
    gun.rod(BLUED, 90, (198, length), 13.5, sides=12)
    gun.tube(GUNMETAL, 60, [(198, 12), (length - 70, 12), (length - 70, 15), (length - 50, 15), (length - 47, 12)])
    gun.box(BLACK, 22, (length - 100, length - 84), (56, 96))
    with gun.part("Pump"):
        gun.tube(pump, 58, "272,18 276,25 420,25 428,17")
        for z in range(292, 410, 22):
            gun.rod(BLACK, 58, (z, z + 5), 25.6, sides=10)
        gun.box(STEEL, 30, (190, 280), (64, 70))
    fit.ejection_port(gun, 130, 84, 21)
    fit.loose_round(gun, ammunition.shell(), (0, 52, 120))
    gun.support, gun.travel = ("under", (0, 56, 318)), 66


def doorman(gun):
    fit.sporting_stock(gun, OAK, 20, 72)
    _pump_action(gun, BLUED, OAK, 580)
    gun.box(GUNMETAL, 42.8, (56, 176), (72, 90))
    gun.box(BRASS, 43.4, (68, 112), (78, 84))
    gun.box(GUNMETAL, 10, (24, 572), (106, 109))
    gun.ribs(GUNMETAL, 7, (220, 570), (100, 107), 8, 0.3)
    fit.notch_sight(gun, 24, 107)
    fit.blade_sight(gun, 556, 109)
    fit.bore(gun, 580, 90, 10)


def riot(gun):
    fit.pistol_grip(gun, BLACK)
    _pump_action(gun, GUNMETAL, ORANGE, 520)
    gun.box(BLACK, 36, (-44, 10), (48, 92), 5)
    gun.prism(BLACK, (204, 430), "18,84 17,100 8,109", 1.5)
    gun.ribs(STEEL, 35.6, (220, 414), (90, 99), 7, 0.5)
    fit.spare_shells(gun, 66, 72, -30, 4)
    fit.rail(gun, (20, 190), 105)
    fit.peep_sight(gun, 26, 112)
    fit.blade_sight(gun, 480, 102, GLOW_GREEN, 30)
    fit.muzzle_brake(gun, 508, 90, BLACK, 36, 54)
    fit.sliding_stock(gun, ORANGE, -42, 74)


def earthquake(gun):
    fit.pistol_grip(gun, BLACK)
    gun.slab(BLACK, 52, "-70,116 350,116 362,70 340,54 200,54 190,40 84,40 78,46 -70,48", 6)
    gun.slab(YELLOW, 57, "196,110 344,110 352,74 334,62 214,62", 3)
    gun.ribs(BLACK, 57.8, (218, 310), (66, 106), 3, 0.5, 22)
    gun.slab(YELLOW, 55, "-58,104 40,104 56,74 -58,74", 2)
    fit.screws(gun, 55, [(-44, 89), (28, 89)], BLUED, 5)
    fit.selector(gun, -6, 60, 26)
    fit.rail(gun, (-56, 200), 116)
    fit.tube_sight(gun, -6, 124, BLUED)
    gun.slab(BLUED, 18, "290,114 318,160 334,160 344,114", 2.5)
    gun.rod(GUNMETAL, 88, (356, 430), 16, sides=10)
    fit.muzzle_brake(gun, 416, 88, BLUED, 54, 76)
    fit.charging_handle(gun, 160, 98, 26)
    fit.ejection_port(gun, 110, 92, 26)
    fit.drum_magazine(gun, BLUED, RED, 134, 44, 72, 76)
    fit.solid_stock(gun, BLACK, -68, 112, 200)
    gun.support = ("under", (0, 72, 276))


def _turn_bolt(gun, y):
    """A left-hand bolt: it is worked in plain view while the right hand keeps the grip."""
    with gun.part("Bolt", (0, y, 10)):
        gun.tube(STEEL, y, "-34,7 -31,11 -12,12 -12,10 110,10", sides=8)
        gun.disc(GLOW_RED, y, -34.3, 3, sides=6)
        gun.wire(STEEL, [5, 4, 4, 10, 11, 5], [(-out, y - out ** 2 / 190, 14) for out in (6, 28, 44, 50, 60, 67)], 8, Y)
    gun.bolt_hold, gun.travel, gun.turn_bolt = (-56, y - 16, 14), 70, True
    fit.ejection_port(gun, 100, y + 2, 17)


def stag(gun):
    fit.sporting_stock(gun, CHERRY, 120, 72)
    gun.slab(CHERRY, 46, "30,76 430,76 426,56 400,48 160,34 30,36", 9)
    gun.box(BLACK, 42, (424, 446), (54, 77), 6)
    gun.ribs(WALNUT, 46.8, (220, 330), (50, 65), 7, 0.5, 8)
    fit.screws(gun, 46, [(70, 56), (170, 56)], BRASS, 4.5)
    gun.tube(BLUED, 82, "-8,14 -5,18 170,18 200,13 660,9.5 662,8")
    gun.box(VOID, 20, (70, 140), (84, 98), x=-7)
    _turn_bolt(gun, 82)
    fit.scope(gun, -30, 104, 270)
    fit.blade_sight(gun, 636, 90)
    fit.bore(gun, 662, 82, 5)
    fit.loose_round(gun, ammunition.rifle_round(), (-6, 88, 72))
    gun.support = ("under", (0, 58, 270))


def veteran(gun):
    fit.sporting_stock(gun, OAK, 120, 72)
    gun.slab(OAK, 46, "30,76 420,76 418,54 180,36 30,36", 8)
    gun.prism(BLUED, (-10, 190), "19,72 19,94 11,104", 2.5)
    gun.prism(WALNUT, (192, 404), "20,76 18,94 8,103", 3)
    gun.ribs(VOID, 38.6, (220, 380), (84, 90), 5, 0.6)
    gun.box(BLUED, 48, (402, 418), (52, 100), 6)
    fit.wrapping(gun, OLIVE, 330, 74, 25, 31, 3)
    fit.screws(gun, 46, [(60, 56), (190, 56)], GUNMETAL, 4.5)
    gun.rod(BLUED, 84, (400, 600), 10)
    gun.rod(GUNMETAL, 64, (410, 510), 8)
    gun.box(BLUED, 18, (486, 502), (56, 94), 2)
    fit.flash_hider(gun, 590, 84, BLUED, 12, 70)
    fit.blade_sight(gun, 592, 95, height=18)
    fit.scope(gun, -14, 104, 200, BLUED, STEEL, 0.92)
    fit.charging_handle(gun, 150, 85, 19)
    fit.ejection_port(gun, 110, 90, 19)
    fit.box_magazine(gun, BLUED, 128, 40, 96, 70, 0.1)
    gun.support = ("under", (0, 60, 264))


def whisper(gun):
    fit.pistol_grip(gun, BLACK)
    gun.slab(OLIVE, 48, "-50,78 420,78 424,56 400,44 180,34 84,34 78,46 -50,46", 6)
    gun.slab(OLIVE, 40, "-46,76 -290,80 -296,-52 -230,-52 -190,-20 -30,-58 -28,-40 -100,-8 -96,36 -46,48", 6)
    gun.box(BLACK, 43, (-240, -120), (72, 100), 6)
    gun.box(BLACK, 43, (-312, -290), (-56, 84), 4)
    gun.ribs(VOID, 48.8, (240, 390), (56, 66), 4, 0.7)
    fit.screws(gun, 48, [(-26, 62), (50, 60), (130, 56), (206, 56)], BLACK, 4.5)
    gun.prism(BLUED, (-8, 190), "18,74 18,96 10,104", 2.5)
    gun.rod(GUNMETAL, 88, (188, 560), 12, sides=10)
    fit.suppressor(gun, 540, 88, 190, 22, EARTH, BLACK)
    _turn_bolt(gun, 88)
    fit.scope(gun, -36, 106, 300, EARTH, BLACK, 1.08)
    fit.box_magazine(gun, BLACK, 128, 36, 74, 80, floor=GUNMETAL)
    gun.support = ("under", (0, 60, 280))


def thunderclap(gun):
    fit.pistol_grip(gun, BLACK)
    gun.slab(BLUED, 46, "-250,76 200,76 196,26 86,20 80,46 -130,46 -170,10 -250,0", 4)
    gun.box(BLACK, 50, (-270, -246), (-6, 118), 5)
    gun.prism(WHITE, (-248, 470), "16,66 27,78 27,104 15,118", 3)
    gun.ribs(VOID, 54.8, (250, 450), (85, 98), 6, 0.6, 5)
    gun.ribs(NAVY, 54.8, (-40, 20), (80, 102), 2, 0.65, 14)
    fit.screws(gun, 46, [(-30, 58), (60, 56), (180, 44)], STEEL, 4.5)
    gun.prism(BLACK, (-220, -60), "28.5,88 28.5,106 16,124", 3)
    fit.rail(gun, (-30, 300), 118)
    gun.rod(BLUED, 92, (468, 730), 15, sides=8)
    gun.plate(BLACK, (74, 110), "-16,716 -44,730 -30,800 30,800 44,730 16,716", 4)
    gun.ribs(VOID, 82, (738, 772), (82, 102), 2, 0.6)
    fit.bore(gun, 800, 92, 10)
    fit.bipod(gun, 440, 60)
    fit.scope(gun, -40, 126, 310, BLACK, RED, 1.12)
    fit.charging_handle(gun, 190, 92, 27, 80)
    fit.ejection_port(gun, 120, 92, 27)
    fit.box_magazine(gun, BLACK, 140, 30, 96, 96, 0.04, 32, NAVY)
    gun.support = ("under", (0, 80, 290))
