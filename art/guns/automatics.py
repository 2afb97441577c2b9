"""Submachine guns and automatic rifles."""
import fittings as fit
from palette import (BLACK, BLUED, BONE, BRASS, CHERRY, COPPER, EARTH, GLOW_AMBER, GLOW_CYAN, GLOW_GREEN, GOLD,
                     GUNMETAL, NAVY, OAK, OLIVE, RED, RUST, STEEL, TAN, TEAL, VOID, WALNUT, WHITE, YELLOW)


def _lower_receiver(gun, finish, grip, well=(88, 164)):
    back, front = well
    gun.slab(finish, 40, [(-48, 76), (front + 4, 76), (front + 2, 22), (back - 4, 14), (back - 8, 46), (-30, 46),
                          (-48, 58)], 3)
    fit.pistol_grip(gun, grip)
    fit.selector(gun, -6, 60, 20)
    fit.screws(gun, 40, [(-34, 67), (48, 58), (front - 10, 66)])


def _upper_receiver(gun, finish, z, handle, top=114, half=22):
    gun.prism(finish, z, [(half, 72), (half, top - 12), (half - 9, top)], 2.5)
    fit.charging_handle(gun, handle, top - 22, half)
    fit.ejection_port(gun, 110, top - 24, half)


def rattler(gun):
    _lower_receiver(gun, BLACK, BLACK, (92, 136))
    gun.prism(BLUED, (-56, 190), "20,72 21,100 16,113 7,119", 2.5)
    gun.box(GUNMETAL, 44, (-40, 150), (84, 91), 1.5)
    gun.rod(BLUED, 107, (180, 330), 12, sides=10)
    gun.slab(OLIVE, 50, "172,98 312,98 316,66 290,58 176,46", 9)
    gun.ribs(BLACK, 50.8, (200, 286), (68, 86), 5, 0.3, 3)
    gun.rod(GUNMETAL, 80, (300, 360), 9)
    fit.flash_hider(gun, 352, 80, length=36)
    fit.charging_handle(gun, 270, 108, 12)
    fit.ejection_port(gun, 110, 98, 21)
    fit.peep_sight(gun, -30, 118)
    fit.rail(gun, (16, 160), 117)
    gun.prism(BLACK, (-60, -42), "22,70 23,101 17.5,115 8,121")
    fit.hooded_post(gun, 320, 80, 136)
    fit.box_magazine(gun, GUNMETAL, 114, 30, 150, 36, 0.26, 23)
    fit.wire_stock(gun, GUNMETAL, -56, 98, 180)
    gun.support = ("under", (0, 68, 236))


def viper(gun):
    _lower_receiver(gun, BLACK, BLACK, (88, 130))
    _upper_receiver(gun, TEAL, (-62, 244), 70)
    gun.slab(TEAL, 42, "134,76 244,76 240,54 150,44", 4)
    gun.ribs(VOID, 44.8, (150, 226), (80, 98), 4, 0.45, 8)
    fit.rail(gun, (-50, 230), 114)
    fit.reflex_sight(gun, 0, 122, dot=GLOW_GREEN)
    fit.suppressor(gun, 242, 90, 150, 21, BLACK, TEAL)
    fit.front_grip(gun, BLACK, 206, 52)
    fit.box_magazine(gun, BLUED, 109, 26, 150, 34, 0, 23, TEAL)
    fit.wire_stock(gun, STEEL, -62, 96, 150)


def bootlegger(gun):
    fit.pistol_grip(gun, CHERRY, BLUED)
    gun.slab(BLUED, 38, "-60,74 90,74 86,44 -40,44 -60,54", 3)
    _upper_receiver(gun, BLUED, (-66, 190), 90, 110, 21)
    fit.selector(gun, -8, 58, 19)
    gun.box(BRASS, 10, (-20, 180), (109, 111))
    gun.rod(BRASS, 94, (-70, -60), 8)
    fit.screws(gun, 42, [(-48, 84), (168, 84)], BRASS)
    gun.box(BRASS, 43, (118, 156), (80, 94))
    gun.rod(GUNMETAL, 90, (188, 440), 10)
    for z in range(196, 330, 15):
        gun.rod(STEEL, 90, (z, z + 6), 19)
    gun.box(BLUED, 20, (186, 330), (60, 72), 2)
    fit.front_grip(gun, CHERRY, 270, 62)
    fit.flash_hider(gun, 430, 90, BRASS)
    fit.notch_sight(gun, -50, 111, GLOW_AMBER)
    fit.blade_sight(gun, 456, 103, GLOW_AMBER, 16)
    fit.drum_magazine(gun, BLACK, BRASS, 126, 72, 76)
    fit.solid_stock(gun, CHERRY, -62, 82)


def ion_storm(gun):
    fit.pistol_grip(gun, BLACK)
    gun.slab(WHITE, 50, "-78,66 -66,108 -20,122 150,122 206,106 206,66 90,66 80,44 -44,44", 7)
    gun.slab(NAVY, 52, "-52,72 -44,96 28,96 48,72", 2)
    gun.ribs(GLOW_CYAN, 53, (-34, 18), (78, 90), 4, 0.6, 3)
    gun.box(NAVY, 22, (-20, 150), (120, 125), 1.5)
    gun.box(GLOW_CYAN, 6, (60, 146), (124, 126))
    gun.rod(GLOW_CYAN, 90, (204, 400), 11)
    for z in range(216, 380, 34):
        gun.tube(COPPER, 90, [(z, 19), (z + 3, 23), (z + 13, 23), (z + 16, 19)])
    gun.slab(WHITE, 26, "196,112 400,114 446,104 440,118 390,128 190,124", 3)
    gun.slab(WHITE, 30, "196,68 400,66 446,76 440,62 390,52 190,52", 3)
    gun.tube(NAVY, 90, "390,16 394,20 420,14")
    fit.bore(gun, 420, 90, 9)
    fit.charging_handle(gun, 140, 102, 25, finish=NAVY)
    fit.ejection_port(gun, 110, 96, 25)
    fit.reflex_sight(gun, -16, 124, NAVY, GLOW_CYAN)
    fit.front_grip(gun, BLACK, 268, 54)
    fit.drum_magazine(gun, NAVY, GLOW_CYAN, 132, 68, 70)
    fit.sliding_stock(gun, WHITE, -72, 86, 190)


def partisan(gun):
    fit.pistol_grip(gun, WALNUT, BLUED)
    gun.slab(BLUED, 42, "-56,92 206,92 206,52 90,44 -56,50", 2.5)
    gun.prism(GUNMETAL, (-52, 150), "20,90 19,104 13,114 5,118")
    for z in (-24, 16, 56):
        gun.prism(GUNMETAL, (z, z + 7), "21.5,90 20.5,105 14,115.5 5,119.5", 0)
    gun.box(STEEL, 12, (-58, -50), (96, 108), 1.5)
    gun.box(BLACK, 42.8, (104, 156), (60, 70))
    fit.screws(gun, 42, [(-38, 62), (-24, 76), (36, 60), (60, 60), (184, 62), (192, 78)])
    gun.slab(BLUED, 32, "148,90 148,118 172,122 214,116 214,90", 2.5)
    fit.notch_sight(gun, 152, 121)
    gun.slab(CHERRY, 48, "206,92 352,92 352,62 232,56 206,46", 8)
    gun.tube(CHERRY, 106, "214,15 218,18 330,17 334,14")
    gun.ribs(VOID, 40, (240, 316), (91, 96), 3, 0.6)
    gun.box(BLUED, 42, (348, 362), (60, 118), 5)
    gun.rod(GUNMETAL, 106, (360, 430), 9)
    gun.slab(BLUED, 22, "420,72 420,116 436,116 458,90 458,72", 2.5)
    gun.rod(BLUED, 80, (350, 540), 10)
    fit.hooded_post(gun, 516, 78, 128)
    fit.flash_hider(gun, 534, 80, BLUED, 12, 34)
    fit.charging_handle(gun, 128, 96, 20)
    fit.ejection_port(gun, 100, 100, 20)
    fit.box_magazine(gun, RUST, 126, 50, 175, 62, 0.36, floor=WALNUT)
    fit.solid_stock(gun, CHERRY, -56, 90)
    gun.support = ("under", (0, 70, 276))


def legion(gun):
    fit.pistol_grip(gun, BLACK)
    gun.slab(NAVY, 48, "-250,108 250,108 262,70 240,46 -130,46 -170,20 -250,-6", 7)
    gun.box(BLACK, 50, (-264, -246), (-10, 111), 4)
    gun.box(BLACK, 40, (-200, -80), (104, 118), 4)
    gun.slab(BLACK, 24, "-56,104 -44,156 220,156 244,104 220,104 206,138 -22,138 -30,104", 3)
    gun.ribs(VOID, 48.8, (130, 226), (78, 94), 5, 0.45, 5)
    gun.ribs(WHITE, 48.8, (-60, -24), (72, 98), 2, 0.5, 10)
    fit.screws(gun, 48, [(-110, 70), (-30, 62), (100, 62)])
    gun.wire(BLACK, (8, 4), "0,48,104 0,-20,92 0,-56,70 0,-56,0")
    gun.rod(GUNMETAL, 84, (256, 370), 10)
    for z in (280, 298, 316):
        gun.rod(BLUED, 84, (z, z + 8), 14)
    fit.flash_hider(gun, 360, 84)
    fit.notch_sight(gun, -36, 156)
    fit.blade_sight(gun, 196, 156, height=13)
    fit.charging_handle(gun, 96, 94, 24)
    fit.ejection_port(gun, -60, 88, 24)
    fit.box_magazine(gun, GUNMETAL, -92, 48, 125, 58, 0.05)
    gun.support = ("under", (0, 66, 190))


def ranger(gun):
    _lower_receiver(gun, BLUED, BLACK)
    _upper_receiver(gun, BLUED, (-50, 176), 100)
    gun.prism(BLACK, (176, 390), "12,62 25,74 25,102 12,114", 2.5)
    gun.ribs(GUNMETAL, 56, (190, 376), (80, 96), 8, 0.55)
    fit.rail(gun, (-44, 170), 114)
    fit.rail(gun, (184, 384), 114)
    fit.tube_sight(gun, 10, 122)
    gun.rod(GUNMETAL, 88, (388, 490), 9)
    gun.slab(BLUED, 16, "398,80 408,140 420,140 446,80 432,80 416,120 410,80", 1.5)
    fit.flash_hider(gun, 482, 88)
    fit.box_magazine(gun, TAN, 126, 30, 140, 62, 0.16, floor=EARTH)
    fit.sliding_stock(gun, BLACK, -50, 90)
    gun.support = ("under", (0, 78, 270))


def sandstorm(gun):
    _lower_receiver(gun, EARTH, EARTH)
    _upper_receiver(gun, TAN, (-56, 380), 200, 120, 24)
    gun.box(BLACK, 42, (176, 372), (58, 74), 3)
    gun.ribs(VOID, 48.8, (240, 360), (96, 104), 4, 0.7)
    gun.box(BLACK, 54, (256, 366), (76, 90), 2)
    fit.screws(gun, 48, [(-34, 88), (20, 88), (84, 82), (222, 82)], BLACK, 4)
    fit.rail(gun, (-48, 372), 120)
    fit.reflex_sight(gun, 0, 128, size=1.15)
    fit.blade_sight(gun, 352, 128, height=22)
    gun.rod(BLUED, 90, (378, 480), 10)
    fit.muzzle_brake(gun, 466, 90, BLACK, 32, 58)
    fit.front_grip(gun, EARTH, 280, 60)
    fit.box_magazine(gun, BLACK, 126, 30, 112, 68, 0.05, floor=EARTH)
    gun.slab(TAN, 40, "-54,112 -120,112 -134,122 -250,122 -256,0 -222,0 -190,56 -54,68", 6)
    gun.box(BLACK, 43, (-270, -250), (-3, 124), 4)


def junkyard(gun):
    fit.pistol_grip(gun, OAK, RUST)
    gun.box(RUST, 42, (-50, 180), (46, 84), 3)
    gun.tube(GUNMETAL, 94, "-72,14 -69,18 -56,18 -56,25 -40,25 -40,22 200,22")
    gun.slab(RED, 48, "6,56 0,88 92,90 98,54", 1.5)
    fit.screws(gun, 48, [(12, 80), (14, 62), (86, 82), (88, 62)], STEEL, 4)
    gun.tube(RUST, 94, "196,22 199,26 380,26 383,22")
    gun.ribs(VOID, 51, (296, 368), (88, 100), 4, 0.5)
    gun.box(OAK, 44, (196, 340), (50, 78), 6)
    fit.wrapping(gun, BONE, 222, 85, 28, 37, 3)
    gun.rod(STEEL, 94, (380, 430), 11)
    fit.suppressor(gun, 424, 94, 112, 31, NAVY, YELLOW)
    gun.slab(STEEL, 4, "330,52 560,50 620,30 560,22 540,30 520,22 500,30 480,22 460,30 330,30", 1.2)
    gun.wire(COPPER, 4, "-20,104,-20 -32,118,0 -32,120,130 -24,112,190")
    fit.peep_sight(gun, -34, 116)
    fit.blade_sight(gun, 356, 118, GLOW_AMBER, 26)
    fit.charging_handle(gun, 170, 96, 22)
    fit.ejection_port(gun, 110, 96, 22)
    fit.box_magazine(gun, OLIVE, 134, 48, 160, 58, 0.25, floor=BONE)
    fit.wire_stock(gun, RUST, -60, 88)
    gun.support = ("under", (0, 66, 290))


def harvester(gun):
    fit.pistol_grip(gun, BLACK)
    gun.box(BLUED, 54, (-64, 220), (46, 106), 4)
    gun.slab(OLIVE, 58, "-20,102 -10,126 150,130 196,120 200,102", 5)
    gun.ribs(BLACK, 36, (50, 150), (126, 132), 4, 0.35)
    fit.screws(gun, 54, [(-44, 60), (-44, 92), (10, 60), (204, 60), (204, 92)], STEEL, 4)
    gun.slab(OLIVE, 56, "220,92 380,92 376,56 220,44", 8)
    gun.tube(BLACK, 98, "220,21 420,21 424,17")
    gun.ribs(STEEL, 14, (240, 404), (116, 119.4), 6, 0.5)
    gun.rod(GUNMETAL, 98, (420, 560), 12)
    gun.wire(BLACK, [5, 5, 11, 11], "10,110,236 30,156,246 30,162,262 30,162,350")
    fit.bipod(gun, 396, 66)
    fit.flash_hider(gun, 550, 98, radius=18, length=64)
    fit.peep_sight(gun, 0, 126)
    fit.hooded_post(gun, 500, 98, 146)
    fit.charging_handle(gun, 60, 80, 27)
    fit.ejection_port(gun, 110, 76, 27)
    with gun.part("Magazine", (0, 46, 130)):
        gun.box(OLIVE, 112, (88, 176), (-66, 40), 7, -10)
        gun.box(EARTH, 116, (85, 179), (18, 30), 0, -10)
        gun.box(YELLOW, 50, (87, 177), (-14, -6), 0, -26)
        for x, y in ((-56, 44), (-59, 57), (-57, 70), (-51, 82), (-42, 91), (-31, 96)):
            gun.tube(BRASS, y, "98,6.4 146,6.4 170,1", x, 6)
            gun.rod(BLACK, y, (114, 128), 7.4, x, 6)
    gun.magazine_hold = (-42, -30, 130)
    fit.solid_stock(gun, OLIVE, -62, 102, 210)
    gun.support = ("under", (0, 64, 280))


def nemesis(gun):
    fit.pistol_grip(gun, BLACK)
    gun.slab(BLACK, 44, "-60,110 420,110 440,70 400,58 176,56 168,22 84,14 78,46 -60,48", 4)
    gun.slab(RED, 54, "-68,84 -52,122 120,126 156,108 136,78 30,66 -40,66", 5)
    gun.slab(RED, 52, "186,106 214,122 400,116 462,92 452,78 216,74", 5)
    gun.ribs(GLOW_AMBER, 53, (240, 384), (88, 102), 5, 0.35, 12)
    gun.box(GLOW_AMBER, 45, (146, 204), (88, 94))
    gun.slab(WHITE, 54.8, "-34,76 -22,76 -4,112 -16,112", 0)
    fit.screws(gun, 54, [(-48, 92), (126, 86)], GOLD)
    fit.rail(gun, (-40, 116), 124)
    fit.reflex_sight(gun, -10, 132, BLACK, GLOW_AMBER, 1.1)
    gun.rod(GOLD, 90, (440, 500), 11)
    fit.muzzle_brake(gun, 488, 90, BLACK, 38, 62)
    fit.charging_handle(gun, 96, 102, 27, finish=GOLD)
    fit.ejection_port(gun, 90, 98, 27)
    fit.box_magazine(gun, BLUED, 126, 28, 135, 62, 0.2, floor=RED)
    gun.slab(RED, 38, "-58,106 -250,112 -262,-4 -236,-4 -150,44 -58,56 -58,72 -150,62 -226,28 -222,84 -58,88", 4)
    gun.support = ("under", (0, 74, 280))
