"""Hospital: green-lit corridors, a ward and an atrium."""
import numpy as np

import clutter
import plan
from clutter import DARK_GLASS, IRON, PAPER, RUBBER, STEEL
from lib import shapes
from lib.model import GLOW
from part import GROUND, Part, pick, tone
from plan import Atmosphere, Leaf, Location

CELL = 2.5
HEIGHTS = {".": 3.6, "a": 3.6, "W": 4.2, "O": 4.2, "H": 9.0}
GALLERY = 4.2
PLASTER = "#b4bca8"
TILE = "#4c8478"
FLOOR_TILES = ("#84888c", "#566064")
LINEN = "#c4c8bc"
DOOR = "#587c94"
TUBE = "#d4ffcc"
ALARM = "#ff3020"
MOONLIGHT = "#90e8d8"

WARD = ("  ^^  ", "  ..  ", " WWWW ", "aWWWW ", " WWWW ", " WWWWa", " WWWW ", " WWWW ", "  ..  ", "  vv  ")
THEATRE = ("  ^^  ", "  ..  ", " OOOO ", " OOOOa", "aOOOO ", " OOOO ", " OOOO ", " OOOO ", "  ..  ", "  vv  ")
ATRIUM = ("    ^^    ", "    ..    ", "  HHHHHH  ", " aHHHHHHa ", "  HHHHHH  ", "  HHHHHH  ", "  HHHHHH  ",
          " aHHHHHHa ", "  HHHHHH  ", "  HHHHHH  ", "  HHHHHH  ", "  HHHHHH  ", "    ..    ", "    vv    ")


def cross(part, x, y, size, color, out, *material):
    part.panel(x, y - size / 2, size / 3, size, color, out, *material)
    part.panel(x, y - size / 6, size, size / 3, color, out, *material)


def dado(part, width):
    part.slab(0, GROUND, width, 0.2, 0.05, "#2c4440")
    part.slab(0, 0.95, width, 0.13, 0.1, "#a89868")


def ward_door(part, rng):
    part.frame(0, 0, 1.2, 2.25, 0.12, 0.14, STEEL)
    part.panel(0, 0, 1.2, 2.25, DOOR)
    part.panel(0, 0.08, 1.1, 0.3, STEEL, 0.035)
    if rng.random() < 0.5:
        part.panel(-0.1, 1.3, 0.5, 0.65, "#58a078", 0.035, GLOW, top="#c0f0b8")
    else:
        part.panel(-0.1, 1.3, 0.5, 0.65, DARK_GLASS, 0.035)
        clutter.smear(part, 0.1, 1.2, rng, 0.05)
    part.slab(0.45, 1.0, 0.06, 0.25, 0.08, STEEL)
    part.text(f"{rng.integers(1, 5)}{pick(rng, 'ABC')}", 0, 2.5, 0.26, "#2c4440", 0.02)


def blinds(part, rng, y=1.3):
    part.frame(0, y, 1.7, 1.3, 0.08, 0.1, LINEN)
    part.slab(0, y - 0.08, 1.9, 0.08, 0.16, LINEN)
    part.panel(0, y, 1.7, 1.3, "#204840", 0.02, GLOW, top="#70c0a0")
    for index in range(rng.integers(3, 8)):
        part.panel(0, y + 1.17 - index * 0.15, 1.7, 0.1, PLASTER, 0.04)


def notice_board(part, rng):
    part.slab(0, 1.45, 1.5, 0.95, 0.05, "#7c6444")
    for x in (-0.48, -0.12, 0.2, 0.52):
        part.panel(x, rng.uniform(1.52, 1.95), 0.26, 0.36, pick(rng, (PAPER, LINEN, "#c0a860")), 0.065)


def light_box(part, _):
    """X-rays of a chest."""
    part.slab(0, 1.5, 1.6, 1.0, 0.08, STEEL)
    for x in (-0.38, 0.38):
        part.panel(x, 1.57, 0.68, 0.86, "#183c58", 0.09, GLOW, top="#3878a0")
        part.panel(x, 1.62, 0.06, 0.76, "#c0e8f8", 0.1, GLOW)
        for y, width in ((1.85, 0.42), (1.97, 0.52), (2.09, 0.5), (2.21, 0.38)):
            part.panel(x, y, width, 0.05, "#a0d0e8", 0.1, GLOW)


def first_aid(part, rng):
    part.slab(0.4, 1.5, 0.55, 0.6, 0.2, LINEN)
    cross(part, 0.4, 1.8, 0.36, "#308858", 0.215)
    part.lathe([(0.1, 0), (0.1, 0.42), (0.03, 0.52), (0.05, 0.6)], (-0.5, 1.15, -0.14), "#a03028", 6, 70)


def damage(part, rng):
    for x, y in rng.uniform((-0.7, 1.9), (0.7, 2.9), (2, 2)):
        part.shape(shapes.circle(rng.uniform(0.2, 0.45, 2), 5) + (x, y), [tone(PLASTER, 0.55)], 0.01 + y / 200)
    clutter.smear(part, rng.uniform(-0.6, 0.6), 1.7, rng)


def bay(feature, height, rng):
    part = Part()
    part.panel(0, 1.3, CELL, height - 1.3, PLASTER, 0)
    for column in range(5):
        for row in range(2):
            part.panel(column * 0.5 - 1, GROUND + row * 0.67, 0.5, 0.67, tone(TILE, rng.uniform(0.8, 1.15)), 0)
    if feature is not ward_door:
        dado(part, CELL)
    feature(part, rng)
    part.slab(CELL / 2 - 0.15, GROUND, 0.3, height - GROUND, 0.18, tone(PLASTER, 0.85))
    part.slab(0, height - 0.35, CELL, 0.35, 0.12, tone(TILE, 0.7))
    return part


def gallery(part, x):
    part.slab(x, GALLERY - 0.45, CELL, 0.45, 1.1, LINEN)
    part.panel(x, GALLERY - 0.32, CELL, 0.18, TILE, 1.115)
    part.place(clutter.railing(CELL, STEEL, 1.0, 0.6), x, -1.0, y=GALLERY)
    for dx in (-0.55, 0.55):
        part.panel(x + dx, GALLERY + 1.2, 1.0, 2.7, "#1c4440", 0.02, GLOW, top="#68b8a4")
    part.panel(x, GALLERY + 3.0, 2.1, 0.08, IRON, 0.04)


def wall(kind, count, rng):
    part = Part()
    features = {"a": (ward_door, damage), "W": (blinds,), "O": (light_box, light_box, first_aid, damage)}.get(
        kind, (ward_door, ward_door, blinds, notice_board, first_aid, damage))
    for x in (np.arange(count) - (count - 1) / 2) * CELL:
        part.place(bay(pick(rng, features), HEIGHTS[kind], rng), x)
        if kind == "H":
            gallery(part, x)
    return part


def header(bottom, top):
    part = Part()
    part.panel(0, bottom, CELL, top - bottom, PLASTER, 0)
    if top > GALLERY:
        gallery(part, 0)
    return part


def floor(kind, rng):
    part, height, step = Part(), HEIGHTS[kind], CELL / 4
    for column, row in np.ndindex(4, 4):
        color = tone(FLOOR_TILES[(column + row) % 2], rng.uniform(0.85, 1.1))
        part.patch((column - 1.5) * step, (row - 1.5) * step, step, step, color, 0)
    ceiling = Part()
    ceiling.patch(0, 0, CELL, CELL, "#48504c", 0, y=0)
    for x, z in np.ndindex(2, 2) if kind != "H" else ():
        color = tone(PLASTER, rng.uniform(0.55, 0.8)) if rng.random() > 0.13 else "#101614"
        ceiling.patch((x - 0.5) * CELL / 2, (z - 0.5) * CELL / 2, CELL / 2 - 0.07, CELL / 2 - 0.07, color, 2, y=0)
    return part.place(ceiling, y=height, roll=180)


def bed(rng, narrow=False):
    """Its head is at +z."""
    part, width = Part(), 0.72 if narrow else 1.0
    part.box((width, 0.08, 2.05), (0, 0.55, 0), STEEL)
    part.box((width - 0.06, 0.17, 1.35), (0, 0.63, -0.32), "#78a0a8", 0.05)
    part.box((width - 0.08, 0.15, 0.75), (0, 0.76, 0.68), LINEN, 0.05, (-22, 0, 0))
    for z, top in ((-1.03, 0.95), (1.03, 1.2)):
        hoop = [(-width / 2, 0.05, z), (-width / 2, top, z), (width / 2, top, z), (width / 2, 0.05, z)]
        for start, end in zip(hoop, hoop[1:]):
            part.rod(start, end, 0.032, STEEL)
        if not narrow:
            part.box((width - 0.1, 0.28, 0.04), (0, top - 0.34, z), PLASTER)
        for x in (-width / 2, width / 2):
            part.add(shapes.lathe([(0.07, -0.03), (0.07, 0.03)], 5, RUBBER, "x").moved(x, 0.03, z))
    if narrow:
        part.add(shapes.tube([(0, 0.85, z) for z in (-0.95, -0.85, -0.6, -0.1, 0.35, 0.5, 0.65, 0.82)],
                             (0.05, 0.2, 0.14, 0.24, 0.27, 0.13, 0.2, 0.06), 6, LINEN, 90))
    part.patch(rng.uniform(-0.1, 0.1), -0.3, 0.35, 0.5, clutter.BLOOD, 1, 25, y=0.8)
    part.solid((width, 0.8, 2.05), (0, 0, 0), "metal")
    return part


def gurney(rng):
    return bed(rng, narrow=True)


def drip_stand():
    part = Part()
    part.lathe([(0.26, 0), (0.025, 0.12), (0.02, 1.95)], (0, GROUND, 0), STEEL, 4)
    part.rod((-0.2, 1.88, 0), (0.2, 1.88, 0), 0.015, STEEL)
    part.add(shapes.sphere((0.09, 0.16, 0.05), (0.18, 1.68, 0), "#902028", 5, 3))
    return part


def monitor(_=None):
    part = Part()
    part.box((0.55, 0.9, 0.45), (0, GROUND, 0.25), PLASTER, 0.03, surface="metal")
    part.box((0.5, 0.42, 0.3), (0, 0.9, 0.15), IRON)
    part.panel(0, 0.95, 0.42, 0.32, "#0c3020", 0.01, GLOW)
    part.panel(0, 1.09, 0.38, 0.025, "#60ff90", 0.02, GLOW)
    part.shape([(-0.04, 1.09), (0, 1.24), (0.04, 1.09)], ["#60ff90"], 0.02, GLOW)
    return part


def curtain(length, rng, top=2.6):
    """Hangs along x."""
    part, cloth = Part(), pick(rng, ("#6ca898", "#7898b0"))
    folds = round(length / 0.16)
    drape = shapes.grid((-length / 2, 0.35, 0), (0, top - 0.35, 0), (length, 0, 0), 1, folds, cloth)
    waves = rng.uniform(0.04, 0.1, folds + 1) * (-1) ** np.arange(folds + 1)

    def folded(points):
        points[:, 2] = waves[np.round((points[:, 0] / length + 0.5) * folds).astype(int)] * (1.4 - points[:, 1] / top)
        return points

    part.add(drape.deformed(folded).two_sided())
    part.rod((-length / 2 - 0.1, top, 0), (length / 2 + 0.1, top, 0), 0.03, STEEL)
    return part


def folding_screen(rng):
    part = curtain(1.7, rng, 1.9)
    for x in (-0.92, 0.92):
        part.rod((x, GROUND, 0), (x, 1.92, 0), 0.03, STEEL)
        part.rod((x, 0, -0.28), (x, 0, 0.28), 0.03, STEEL)
    return part


def wheelchair(_=None):
    part = Part()
    part.box((0.46, 0.05, 0.45), (0, 0.48, 0), "#304060")
    part.box((0.46, 0.42, 0.04), (0, 0.55, 0.24), "#304060", turn=(8, 0, 0))
    rim = np.insert(shapes.circle(0.31, 10), 0, 0, axis=1)
    for x in (-0.3, 0.3):
        part.add(shapes.tube(np.vstack([rim, rim[:1]]) + (x, 0.28, 0.1), 0.03, 3, RUBBER, 150, False))
        for spoke in rim[:3] * 0.98:
            part.rod(spoke + (x, 0.28, 0.1), (x, 0.28, 0.1) - spoke, 0.012, STEEL, 3)
        path = np.array([(0, 0, -0.36), (0, 0.68, -0.24), (0, 0.7, 0.24), (0, 1.0, 0.3), (0, 1.0, 0.45)])
        part.add(shapes.tube(path + (x * 0.83, 0, 0), 0.025, 4, STEEL, 100, False))
    part.solid((0.62, 0.9, 0.7), (0, 0, 0), "metal")
    return part


def cabinet(rng):
    part = Part()
    part.box((1.1, 1.9, 0.5), (0, GROUND, 0), "#8c9c94", 0.03, surface="metal")
    for x in (-0.26, 0.26):
        part.panel(x, 0.95, 0.44, 0.8, DARK_GLASS, 0.26, top="#40605c")
        part.panel(x, 0.1, 0.44, 0.75, PLASTER, 0.26)
    for x in np.linspace(-0.38, 0.38, 4):
        for y in (0.98, 1.38):
            part.panel(x, y, 0.1, rng.uniform(0.12, 0.25), pick(rng, (LINEN, "#a07038")), 0.27)
    return part


def planter(rng):
    part = Part()
    part.lathe([(0.28, 0), (0.4, 0.6), (0.33, 0.6)], (0, GROUND, 0), "#8c7c68")
    for yaw in np.arange(9) * 40:
        reach, height = rng.uniform(0.5, 0.9), rng.uniform(1.2, 1.9)
        leaf = shapes.tube([(0, 0.5, 0), (0, height, reach * 0.45), (0, height - 0.2, reach * 1.2)],
                           [(0.02, 0.02), (0.2, 0.02), (0.01, 0.01)], 3, "#587038", caps=False)
        part.add(leaf.rotated(y=yaw))
    part.solid((0.6, 0.6, 0.6), (0, 0, 0))
    return part


def reception(rng):
    part = Part()
    part.box((3.6, 1.05, 0.8), (0, GROUND, 0), TILE, 0.06, surface="wood")
    part.box((3.8, 0.09, 1.05), (0, 1.0, 0), "#a89868", 0.03)
    part.text("RECEPTION", 0, 0.5, 0.26, LINEN, 0.42)
    part.box((0.5, 0.4, 0.1), (-0.9, 1.12, 0.1), IRON, turn=(0, rng.uniform(-25, 25), 0))
    part.lathe([(0.18, 1.45), (0.07, 1.65)], (1.2, 0, 0), "#307050", 6)
    part.rod((1.2, 1.05, 0), (1.2, 1.5, 0), 0.02, STEEL)
    part.halo((1.2, 1.4, 0), 0.6, "#ffe0a0")
    part.lamp((1.2, 1.6, -0.7), "#ffe0a0", 4, 2)
    return part


def operating_table(rng):
    """With its lamp, which hangs from the ceiling of the theatre."""
    part, head = gurney(rng).place(monitor(), 0.9, 1.0, 20).place(drip_stand(), -0.7, 1.1), Part()
    head.lathe([(0.7, 0), (0.62, 0.16), (0.1, 0.34)], (0, 0, 0), LINEN, 10)
    for x, z in [(0, 0), *shapes.circle(0.42, 6)]:
        head.add(shapes.lathe([(0.13, -0.03), (0.16, 0)], 6, "#f0fcff").moved(x, 0, z), GLOW)
    part.add(shapes.tube([(0, 2.95, 0), (0.7, 3.5, 0.3), (0.3, HEIGHTS["O"], 0.5)], 0.06, 5, STEEL, caps=False))
    part.shaft((0, 2.6, 0), 2.2, 1.3, "#d8f4ff", 0.25, 0.55)
    part.lamp((0, 2.3, -0.3), "#d8f4ff", 6, 4.5, focus=0.6)
    part.stain(0, -0.6, 0.8, clutter.BLOOD, rng, 1)
    return part.place(head, y=2.65, pitch=22)


def exit_sign(drop=0.5, words="EXIT"):
    part = clutter.hanging_sign(words, 0.24, "#ff7060", "#401010", drop)
    part.halo((0, 0, -0.1), np.array((1.4, 0.8)), ALARM, 0.4, yaws=(0,))
    part.lamp((0, -0.4, -0.6), ALARM, 5, 2.8)
    return part


def lights(part, spots, height=HEIGHTS["."], power=4.2):
    for x, z in spots:
        part.place(clutter.strip_light(TUBE, height + 2.8, power), x, z, y=height)
        part.shaft((x, height - 0.2, z), height - 0.5, 1.5, TUBE, 0.09, 0.7)


def guide_lines(part, length):
    for x, color in ((0.72, "#a04038"), (0.92, "#b09838")):
        part.patch(x, length / 2, 0.1, length, color)


def beam(part, z, height=HEIGHTS["."], width=2 * CELL):
    part.box((width, 0.4, 0.3), (0, height - 0.4, z), tone(TILE, 0.8))


def dress_ward_corridor(part, rng):
    lights(part, ((0, 3.75),))
    part.place(clutter.strip_light(TUBE, 0, 0, lit=False), 0, 6.5, y=3.6).place(exit_sign(), 1.5, 7.0, y=3.0)
    part.place(gurney(rng), -1.8, 3.4, 6).place(drip_stand(), -2.1, 1.9).place(clutter.seats("#a87838"), 2.05, 7.2, 90)
    part.wire((-1.6, 3.6, 6), (-0.6, 3.6, 7.2), 0.9)
    beam(part, 8.9)
    guide_lines(part, 10)
    clutter.scatter(part, (-2, 1, 2, 9), rng, 12)


def dress_service_corridor(part, rng):
    lights(part, ((0, 6.25),))
    part.place(clutter.vending_machine("#38587c", rng), -2.0, 4, -70).place(wheelchair(), 1.7, 8.4, 35)
    part.place(clutter.hanging_sign("< SURGERY", 0.2, LINEN, "#204868", 0.5), 0, 4.4, y=3.0)
    part.place(folding_screen(rng), -1.75, 8, -50)
    for x, radius in ((1.7, 0.12), (2.0, 0.07)):
        part.rod((x, 3.3, 0), (x, 3.3, 10), radius, STEEL, 6)
    beam(part, 2.5)
    clutter.scatter(part, (-2, 1, 2, 9), rng, 12)


def dress_corner(part, rng):
    lights(part, ((0, 4.5),))
    part.place(exit_sign(words="EXIT >"), 0.6, 7, y=2.95).place(cabinet(rng), -2.1, 5.2, -90)
    part.place(planter(rng), -1.7, 6.8).place(clutter.seats("#a87838"), 2.6, 7.05)
    clutter.scatter(part, (-2, 1, 3, 7), rng)


def dress_junction(part, rng):
    lights(part, ((0, 4.5),))
    part.place(clutter.hanging_sign("< WARDS  LAB >", 0.2, LINEN, "#204868", 0.5), 0, 6.9, y=3.0)
    part.place(gurney(rng), -1.2, 6.85, 86).place(monitor(), 1.3, 6.8, 15)
    clutter.scatter(part, (-3, 2, 3, 7), rng)


def dress_dead_end(part, rng):
    part.place(exit_sign(words="MORGUE"), 0, 6.8, y=3.0).place(gurney(rng), -1.4, 6.4, 60)
    part.place(cabinet(rng), 1.3, 7.1).place(clutter.bin_bags(rng), 0.3, 6.8)
    lights(part, ((0, 3.2),), power=2.6)
    clutter.scatter(part, (-2, 1, 2, 6), rng, stains=4)


def dress_ward(part, rng):
    for x, rows in ((-1, (4, 7, 10, 16.2)), (1, (4, 6.3, 11.6, 15))):
        for z in rows:
            part.place(bed(rng), x * rng.uniform(3.1, 3.7), z, x * 90 + rng.uniform(-14, 14))
            part.place(drip_stand() if rng.random() < 0.5 else monitor(), x * 4.4, z - 0.95)
    for x, z, length in ((-3.7, 5.5, 2.4), (-3.4, 11.6, 3), (3.5, 13.3, 2.8), (3.9, 7.4, 2)):
        part.place(curtain(length, rng), x, z)
        part.rod((x - np.sign(x) * length / 2, 2.6, z), (x - np.sign(x) * length / 2, 4.2, z), 0.02, STEEL)
    lights(part, ((-1.6, 5.5), (1.6, 10), (-1.6, 14.2)), HEIGHTS["W"], 4.2)
    for z in (7.5, 12.5):
        beam(part, z, HEIGHTS["W"], 4 * CELL)
    part.place(exit_sign(), 0, 17.2, y=3.5).place(wheelchair(), 2, 16.3, -30)
    clutter.scatter(part, (-3, 3, 3, 17), rng, 20, 4)


def dress_theatre(part, rng):
    for x, z, yaw in ((-2.6, 7, -15), (2.6, 10.5, 20), (-2.7, 14.6, -30)):
        part.place(operating_table(rng), x, z, yaw)
    part.place(cabinet(rng), 3.6, 17.1).place(cabinet(rng), -4.6, 4.5, -90).place(folding_screen(rng), 3.3, 6, 15)
    part.place(exit_sign(words="IN USE"), 0, 17.2, y=3.5).place(clutter.bin_bags(rng), 2.8, 15.6)
    for z in (5, 12.5):
        beam(part, z, HEIGHTS["O"], 4 * CELL)
    clutter.scatter(part, (-3, 3, 3, 17), rng, 10, 5)


def dress_atrium(part, rng):
    for z in (7.5, 15, 22.5):
        for x in (-4.2, 4.2):
            part.box((0.7, 9, 0.7), (x, GROUND, z), PLASTER, 0.1, surface="concrete")
            part.box((0.8, 1.3, 0.8), (x, GROUND, z), TILE, 0.1)
        part.box((15, 0.7, 0.5), (0, 8.3, z), tone(PLASTER, 0.7))
    for z in (11.25, 18.75, 25):
        for x in (-1.7, 0, 1.7):
            part.box((1.5, 0.05, 4), (x, 8.9, z), "#80d0c0", material=GLOW)
        part.shaft((0, 8.8, z), 8.5, 4.0, MOONLIGHT, 0.12, 2.4)
        part.lamp((0, 5.5, z - 1), MOONLIGHT, 10, 5, focus=0.85)
    for x, z in ((-6, 13), (6, 17), (-5, 25.5), (0, 5.5)):
        part.lamp((x, 3, z), TUBE, 6, 2.2, focus=0.5)
    emblem = Part()
    emblem.disc(0, 0, 1.35, "#183830", sides=16)
    cross(emblem, 0, 0, 1.9, "#70ffa0", 0.06, GLOW)
    emblem.halo((0, 0, -0.2), 2.8, "#50ff90", 0.35, yaws=(0,))
    part.place(emblem, 0, 27.2, y=6.8).place(exit_sign(0.4), 0, 26.3, y=3.3).place(reception(rng), -4.4, 19.5, -30)
    for x, z, yaw in ((3.6, 11, 10), (3.8, 13, -5), (-4, 11.5, 0), (4.6, 19, 30)):
        part.place(clutter.seats("#a87838"), x, z, yaw)
    part.place(planter(rng), -3.2, 26).place(planter(rng), 3.2, 26).place(gurney(rng), 2.8, 22, 30)
    part.place(clutter.vending_machine("#8c3830", rng), 5.4, 26.9).place(clutter.rubble(rng, PLASTER), -2.6, 15.5)
    clutter.scatter(part, (-5, 4, 5, 26), rng, 36, 5)


def gate(rng):
    frame, side, leaves = Part(), Part(), []
    for x in (-2.0, 2.0):
        side.panel(x, GROUND, 1.0, 1.34, TILE, 0.12)
        side.panel(x, 1.3, 1.0, 1.3, PLASTER, 0.12)
        frame.solid((1, 3.6, 0.24), (x, 0, 0))
    side.panel(0, 2.6, 5, 1.0, PLASTER, 0.12)
    side.frame(0, GROUND, 2.96, 2.62, 0.14, 0.18, STEEL)
    frame.solid((3, 1, 0.24), (0, 2.6, 0))
    frame.place(side).place(side, yaw=180).place(exit_sign(0.1), 0, -0.2, y=3.05)
    frame.lamp((0, 2, -2.2), TUBE, 5, 1.6)
    for name, side in (("LeftDoor", 1), ("RightDoor", -1)):
        leaf, x = Part(), side * 0.74
        leaf.box((1.48, 2.6, 0.08), (x, 0, 0), DOOR, 0.02, surface="metal")
        leaf.disc(x, 1.75, 0.36, STEEL, 0.05)
        leaf.disc(x, 1.75, 0.29, "#70b890", 0.06, GLOW)
        leaf.panel(x, 0.08, 1.3, 0.36, STEEL, 0.05)
        leaf.slab(x, 1.0, 1.2, 0.09, 0.12, STEEL)
        if side < 0:
            clutter.smear(leaf, x - 0.3, 1.3, rng, 0.07)
        leaves.append(Leaf(name, leaf, (-side * 1.48, 0, 0), swing=-side * 95))
    return frame, leaves


HOSPITAL = Location(
    "hospital", CELL, HEIGHTS,
    Atmosphere(low=(0.1, 0.15, 0.16), high=(0.06, 0.11, 0.11), top=4, fog="#16302c", fog_range=(5, 46),
               sky_light="#dcf0dc", equator_light="#ccdcd0", ground_light="#a0b4a8"),
    wall, floor,
    modules={"straight_a": (plan.STRAIGHT_A, dress_ward_corridor),
             "straight_b": (plan.STRAIGHT_B, dress_service_corridor), "corner_right": (plan.CORNER, dress_corner),
             "junction": (plan.JUNCTION, dress_junction), "dead_end": (plan.DEAD_END, dress_dead_end),
             "atrium": (ATRIUM, dress_atrium), "ward": (WARD, dress_ward), "theatre": (THEATRE, dress_theatre)},
    pieces={"perch": lambda _: clutter.scaffold(STEEL, FLOOR_TILES[0]), "bed": bed, "gurney": gurney,
            "wheelchair": wheelchair, "screen": folding_screen, "cabinet": cabinet, "monitor": monitor,
            "seats": lambda _: clutter.seats("#a87838"), "reception": reception, "planter": planter,
            "vending_machine": lambda rng: clutter.vending_machine("#8c3830", rng)},
    gate=gate, header=header)
