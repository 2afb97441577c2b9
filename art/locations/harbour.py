"""Harbour: lanes between container stacks, a fuel yard and a quay with a ship, under floodlights."""
import numpy as np

import clutter
import plan
from clutter import DARK_GLASS, HAZARD, IRON, RUBBER, STEEL, WOOD
from lib import shapes
from lib.color import mix
from lib.model import GLOW
from part import GROUND, Part, pick, tone
from plan import Atmosphere, Leaf, Location

CELL = 4.0
BOX_HEIGHT = 2.6
BOX_WIDTH = 2.4
WATER = -1.2
EAVES = 7.0
PAINTS = ("#8c483c", "#3c5c78", "#44685c", "#987040", "#747c80", "#604854")
LINES = ("NORDA", "KAIMO", "SKUA", "BALTO", "VELA")
ASPHALT = "#585c60"
WHITE = "#c0c4c4"
CRANE = "#c08828"
FLOOD = "#d8ecff"
AMBER = "#ffa848"

YARD = ("   ^^   ", "   ..   ", " ...... ", "a...... ", " ......a", " ...... ", "a...... ", "  ....  ", "   ..   ",
        "   vv   ")
WAREHOUSE = ("  ^^  ", "  ..  ", " SSSS ", "aSSSS ", " SSSSa", " SSSS ", " SSSS ", " SSSS ", "  ..  ", "  vv  ")
QUAY = ("wwwwwwww", "........", "........", " .........>", "a.........>", "   ..", "   vv")


def container(color, length=8.0, words=None, sides=(0, 180)):
    """Lies along x. Only the long sides at the yaws in `sides` get ribs."""
    part, side, end = Part(), Part(), Part()
    part.box((length, BOX_HEIGHT, BOX_WIDTH - 0.1), (0, GROUND, 0), tone(color, 0.75))
    for x in np.linspace(0.45 - length / 2, length / 2 - 0.45, round(length * 2)):
        rib = [(x - 0.14, 0.1, 0), (x, 0.1, -0.08), (x + 0.14, 0.1, 0)]
        for (start, finish), shade in zip(zip(rib, rib[1:]), (1.15, 0.6)):
            side.add(shapes.grid(start, (0, BOX_HEIGHT - 0.3, 0), np.subtract(finish, start), color=tone(color, shade)))
    side.frame(0, GROUND, length - 0.36, BOX_HEIGHT - 0.18, 0.18, 0.1, color)
    side.slab(0, GROUND, length - 0.36, 0.18, 0.1, tone(color, 0.5))
    if words:
        side.text(words, 0, 1.0, min(0.75, length / 9), WHITE, 0.1)
    for x in (-0.57, 0.57):
        end.panel(x, 0.15, 1.08, BOX_HEIGHT - 0.4, color)
        for dx in (-0.25, 0.25):
            end.panel(x + dx, 0.05, 0.05, BOX_HEIGHT - 0.2, STEEL, 0.04)
    for yaw in sides:
        part.place(Part().place(side, z=0.05 - BOX_WIDTH / 2), yaw=yaw)
    return part.place(end, -length / 2, 0, 90).place(end, length / 2, 0, -90)


def loose_container(rng, length=6.0):
    part = container(pick(rng, PAINTS), length, pick(rng, LINES))
    part.solid((length, BOX_HEIGHT, BOX_WIDTH), (0, 0, 0), "metal")
    return part


def stack(length, rng):
    part = Part()
    for level in range(pick(rng, (2, 2, 3))):
        box = container(pick(rng, PAINTS), length - 0.25, pick(rng, (*LINES, *[None] * 9)), sides=(0,))
        part.place(box, rng.uniform(-0.05, 0.05), BOX_WIDTH / 2 - rng.uniform(0.08, 0.25), y=level * BOX_HEIGHT)
    part.box((length, 2 * BOX_HEIGHT - 0.2, 1), (0, GROUND, 1.2), RUBBER)
    return part


def shed(rng):
    """Eight metres of warehouse front."""
    part, cladding = Part(), pick(rng, ("#6c7c88", "#7c7068"))
    part.add(shapes.extrude([(-4, GROUND), (-4, 6.4), (0, 8.2), (4, 6.4), (4, GROUND)], 3.5, cladding).moved(z=1.6))
    for x in np.linspace(-3.75, 3.75, 14):
        part.panel(x, 1.2, 0.14, 6.9 - abs(x) * 0.45, tone(cladding, 0.6), 0.17)
    for side in (-1, 1):
        part.box((4.7, 0.2, 4), (side * 2.1, 7.25, 1.5), IRON, turn=(0, 0, -side * 24.2))
    part.slab(0, GROUND, 8, 1.2, 0.22, "#787470")
    part.frame(0, 0, 3.6, 3.5, 0.2, 0.36, HAZARD)
    for y in np.arange(0, 3.5, 0.35):
        part.panel(0, y, 3.6, 0.35, tone(STEEL, 0.4), 0.25, top=STEEL)
    part.text(f"DOCK {rng.integers(1, 5)}", 0, 4.7, 0.5, WHITE, 0.2)
    for x in (-0.7, 0, 0.7):
        part.panel(x, 5.7, 0.6, 0.8, "#a06830", 0.2, GLOW, top="#ffc870")
    return part.place(bulkhead_lamp(), 0, -0.5, y=4.1)


def bulkhead_lamp(color=AMBER):
    part = Part()
    part.box((0.5, 0.12, 0.6), (0, 0.08, 0.15), IRON)
    part.box((0.36, 0.12, 0.26), (0, -0.04, 0), mix(color, "#ffffff", 0.3), material=GLOW)
    part.halo((0, 0, -0.15), 1.0, color)
    part.lamp((0, -0.4, -0.7), color, 7, 3.6)
    return part


def sheeting(width, bottom=GROUND):
    """The inside of a warehouse wall."""
    part = Part()
    part.box((width, EAVES - bottom, 0.1), (0, bottom, -0.3), "#5c6c74")
    for x in np.arange(0.4 - width / 2, width / 2, 0.8):
        part.panel(x, bottom, 0.14, EAVES - bottom, "#44505c", 0.365)
    for x in np.arange(2 - width / 2, width / 2, CELL):
        for dx in (-0.9, 0, 0.9):
            part.panel(x + dx, 5.4, 0.8, 1.0, "#284878", 0.38, GLOW, top="#6090c8")
    part.slab(0, 4.8, width, 0.25, 0.55, IRON)
    if bottom < 1:
        part.slab(0, bottom, width, 1.3, 0.42, "#787470")
    return part


def wall(kind, count, rng):
    part, left = Part(), -count * CELL / 2
    if kind == "S":
        return sheeting(count * CELL)
    if kind == "w":
        part.panel(0, WATER, count * CELL, GROUND - WATER, "#484c50", 0)
        return part.place(stack(CELL, rng)) if count == 1 else part
    for cells in [2] * (count // 2) + [1] * (count % 2):
        is_shed = cells == 2 and rng.random() < 0.25
        part.place(shed(rng) if is_shed else stack(cells * CELL, rng), left + cells * CELL / 2)
        left += cells * CELL
    return part


def floor(kind, rng):
    part = Part()
    if kind == "w":
        part.patch(0, 0, CELL, CELL, "#184058", 0, y=WATER)
        part.box((CELL - 0.05, 0.2, 0.4), (0, GROUND, -2), pick(rng, ("#8c8c88", "#7c7c78")), 0.04)
        return part.place(bollard(), 0, -2.6)
    part.patch(0, 0, CELL, CELL, tone(ASPHALT, 0.4), -1)
    for x, z in np.ndindex(2, 2):
        part.patch(x * 2 - 1, z * 2 - 1, 1.95, 1.95, tone(ASPHALT, rng.uniform(0.8, 1.15)), 0)
    for x, z in rng.uniform(-1.7, 1.7, (5, 2)):
        part.patch(x, z, *rng.uniform(0.05, (0.3, 0.5)), tone(ASPHALT, pick(rng, (0.6, 1.3))), 1, rng.uniform(0, 180))
    if kind == "S":
        part.box((CELL, 0.1, CELL), (0, EAVES, 0), "#44505c")
    elif rng.random() < 0.3:
        part.stain(*rng.uniform(-0.7, 0.7, 2), rng.uniform(0.5, 0.9), "#3c5470", rng, 1.5)
    return part


def bollard(_=None):
    part = Part()
    part.lathe([(0.3, 0), (0.19, 0.12), (0.17, 0.45), (0.3, 0.55), (0.2, 0.68)], (0, GROUND, 0), "#a88830")
    return part


def floodlight(_=None, height=6.5):
    """Shines towards -z."""
    part, head = Part(), Part()
    part.box((0.6, 0.6, 0.6), (0, GROUND, 0), "#787470", 0.05, surface="concrete")
    part.rod((0, 0, 0), (0, height, 0), 0.1, STEEL, 6)
    part.rod((-0.8, height, 0), (0.8, height, 0), 0.06, STEEL)
    head.box((0.7, 0.5, 0.3), (0, -0.25, 0.16), IRON)
    head.panel(0, -0.2, 0.6, 0.4, "#ffffff", 0, GLOW)
    for x in (-0.45, 0.45):
        part.place(head, x, -0.3, y=height, pitch=-30)
    beam = Part()
    beam.shaft((0, 0, 0), height, 2.8, FLOOD, 0.17, 0.7)
    part.halo((0, height, -0.55), 2.0, FLOOD, 0.55, yaws=(0,))
    part.lamp((0, height - 2, -2.2), FLOOD, 10, 5.5, focus=0.7)
    return part.place(beam, 0, -0.4, y=height, pitch=22)


def truss(part, start, end, size, color=CRANE):
    """A square lattice girder, upright or along x."""
    start, end = np.asarray(start, float), np.asarray(end, float)
    across = np.array((1.0, 0, 0) if abs(end[1] - start[1]) > 1 else (0, 1.0, 0))
    corners = [(across * a + (0, 0, b)) * size / 2 for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    joints = np.linspace(start, end, round(np.linalg.norm(end - start) / size) + 1)
    for corner, following in zip(corners, corners[1:] + corners[:1]):
        part.rod(start + corner, end + corner, size * 0.09, color)
        for index, (first, second) in enumerate(zip(joints, joints[1:])):
            offsets = (corner, following)[::1 if index % 2 else -1]
            part.rod(first + offsets[0], second + offsets[1], size * 0.05, color, 3)


def gantry(span, height, load_x, rng):
    part = Part()
    for x in (-span / 2, span / 2):
        truss(part, (x, 1.2, 0), (x, height, 0), 1.1)
        part.box((1.4, 1.25, 2.6), (x, GROUND, 0), CRANE, 0.08, surface="metal")
        clutter.stripes(part, x, 0.3, 1.2, 0.4, 1.32)
    truss(part, (-span / 2 - 2, height + 0.7, 0), (span / 2 + 2, height + 0.7, 0), 1.4)
    part.box((2.2, 1.3, 2), (load_x, height - 1.2, 0), WHITE, 0.1)
    part.panel(load_x, height - 0.8, 1.8, 0.6, "#ffc870", 1.02, GLOW)
    for dx in (-2.2, 2.2):
        part.rod((load_x + dx * 0.3, height - 1.2, 0), (load_x + dx, height - 3.6, -dx * 0.25), 0.035, RUBBER)
    part.halo((span / 2, height + 1.7, 0), 0.9, "#ff3020", 0.9)
    part.lamp((0, height - 3, -4), FLOOD, 12, 2.4)
    return part.place(container(pick(rng, PAINTS), 6, pick(rng, LINES)), load_x, 0, 14, y=height - 6.1, roll=3)


def ship(rng):
    """Lies along x with its near side at z = 0 and its bow at -x."""
    part = Part()

    def waterline(y, bow, flare):
        return [(bow, y, 4), (bow + 3.5, y, 1.3 - flare), (bow + 8, y, -flare), (19, y, -flare), (19, y, 8),
                (bow + 8, y, 8)]

    levels = [waterline(WATER, -19, -0.4), waterline(0.9, -20, 0), waterline(1.2, -20.1, 0.04),
              waterline(5.6, -22.5, 0.6), waterline(6.2, -22.9, 0.66)]
    for rings, color in zip(zip(levels, levels[1:]), ("#943428", WHITE, "#304058", WHITE)):
        part.add(shapes.loft(rings, color))
    part.text("MERIDIAN", -1, 3.7, 0.95, WHITE, 0.56)
    for x in np.arange(-11, 18, 2.2):
        part.disc(x, 2.5, 0.27, STEEL, 0.27, sides=8)
        part.disc(x, 2.5, 0.19, pick(rng, ("#ffc870", "#ffc870", DARK_GLASS)), 0.3, GLOW, 8)
    part.place(clutter.railing(30, WHITE, 1.0, 1.5), 3, -0.5, y=6.2)
    for level, width in enumerate((9, 7.5, 9.5)):
        part.box((width, 2.2, 5), (5, 6.2 + level * 2.2, 4), WHITE, 0.1)
        part.box((width + 0.6, 0.15, 5.8), (5, 8.3 + level * 2.2, 4), tone(WHITE, 0.6))
        for x in np.linspace(5.9 - width / 2, 4.1 + width / 2, 6):
            part.panel(x, 7.2 + level * 2.2, 0.8, 0.7, pick(rng, ("#ffc870", "#ffd898", DARK_GLASS)), -1.47, GLOW)
    part.lathe([(1.3, 12.8), (1.1, 15.5)], (6.5, 0, 4.5), "#943428")
    part.rod((3, 12.8, 3), (3, 17, 3), 0.08, WHITE)
    part.halo((3, 17, 3), 0.9, "#ff3020", 0.9)
    for x, level in ((-4, 0), (-4, 1), (-10.5, 0), (13.5, 0)):
        part.place(container(pick(rng, PAINTS), 6, None, (0,)), x, 2.2, y=6.25 + level * BOX_HEIGHT)
    for x in (-6, 6):
        part.wire((x * 1.7, 5.8, -0.6), (x, 0.4, -4.6), 0.7, "#988868", 0.05)
    for x, y in ((-6, 4.5), (3, 4.5), (4, 10)):
        part.lamp((x, y, -3.5), FLOOD, 11, 2.4)
    return part


def fuel_tank(_=None):
    part = Part()
    profile = [(0.3, -2.4), (0.9, -2.2), (1.15, -1.8), (1.15, 1.8), (0.9, 2.2), (0.3, 2.4)]
    part.add(shapes.lathe(profile, 12, WHITE, "x").moved(y=1.5))
    for x in (-1.4, 1.4):
        part.box((0.35, 0.8, 1.8), (x, GROUND, 0), "#787470")
        part.add(shapes.lathe([(1.18, -0.12), (1.18, 0.12)], 12, "#943428", "x", caps=False).moved(x, 1.5))
    part.lathe([(0.35, 2.55), (0.35, 2.85)], (0, 0, 0), STEEL)
    part.text("FUEL", 0, 1.28, 0.44, "#943428", 1.14)
    part.solid((4.6, 2.6, 2.2), (0, 0, 0), "metal")
    return part


def forklift(_=None):
    """Faces -z."""
    part = Part()
    part.add(shapes.extrude([(-0.8, 0.25), (-0.8, 0.95), (0.2, 0.8), (0.35, 1.25), (1.1, 1.2), (1.2, 0.25)], 1.1, CRANE,
                            "x", 0.06))
    part.box((1.1, 0.08, 1.3), (0, 2.1, 0), IRON)
    part.box((0.5, 0.6, 0.14), (0, 1.0, 0.28), RUBBER)
    for x in (-0.5, 0.5):
        part.rod((x, 0.9, -0.75), (x, 2.1, -0.55), 0.045, IRON)
        part.rod((x, 1.2, 0.65), (x, 2.1, 0.6), 0.045, IRON)
        part.box((0.12, 2.5, 0.14), (x * 0.7, 0.1, -0.98), IRON)
        part.box((0.14, 0.06, 1.2), (x * 0.6, 0.2, -1.6), STEEL)
        for z in (-0.45, 0.75):
            part.add(clutter.wheel().moved(x * 1.1, 0.3, z))
    part.add(shapes.sphere(0.1, (0, 2.25, 0.4), "#ffb030", 6, 3), GLOW)
    part.halo((0, 2.25, 0.4), 0.7, AMBER)
    part.solid((1.25, 1.3, 2.2), (0, 0, 0.1), "metal")
    return part


def pallets(rng):
    part = Part()
    for level in range(4):
        pallet = Part()
        for offset in (-0.45, 0, 0.45):
            pallet.box((0.12, 0.13, 1.1), (offset * 1.15, 0, 0), tone(WOOD, 0.5))
            pallet.box((1.2, 0.04, 0.26), (0, 0.13, offset), tone(WOOD, rng.uniform(0.8, 1.1)))
        part.place(pallet, yaw=rng.uniform(-12, 12), y=GROUND + level * 0.17)
    part.solid((1.2, 0.66, 1.1), (0, 0, 0), "wood")
    return part


def drums(rng):
    part = Part()
    for x, z in ((-0.35, 0), (0.33, 0.1), (0, -0.55)):
        part.place(clutter.drum(pick(rng, ("#385878", "#48605c", "#585c64")), 8), x, z)
    return part


def cable_reel(_=None):
    part = Part()
    for x in (-0.45, 0.45):
        part.add(shapes.lathe([(0.8, -0.05), (0.8, 0.05)], 12, WOOD, "x").moved(x, 0.74))
    part.add(shapes.lathe([(0.52, -0.4), (0.52, 0.4)], 10, RUBBER, "x", caps=False).moved(y=0.74))
    part.add(shapes.lathe([(0.14, -0.53), (0.14, 0.53)], 6, IRON, "x").moved(y=0.74))
    part.solid((1, 1.5, 1.4), (0, 0, 0), "wood")
    return part


def rack(rng):
    """Pallet shelving, lying along x."""
    part = Part()
    for x, z in ((-1.5, -0.55), (-1.5, 0.55), (1.5, -0.55), (1.5, 0.55)):
        part.box((0.12, 4.4, 0.12), (x, GROUND, z), "#385880")
    for y in (0.15, 1.6, 3.05):
        part.box((3.0, 0.13, 1.2), (0, y, 0), "#a06030")
        for x in (-0.95, 0, 0.95):
            if rng.random() < 0.8:
                part.box(rng.uniform(0.6, (0.88, 1.15, 1)), (x, y + 0.13, 0), tone(WOOD, rng.uniform(0.6, 1.2)))
    part.solid((3.1, 4.2, 1.2), (0, 0, 0), "metal")
    return part


def lane_marks(part, near, far):
    for z in np.arange(near + 1, far, 2.0):
        for x in (-1.9, 1.9):
            part.patch(x, z, 0.16, 1.2, tone(HAZARD, 0.55), 2)


def dress_lane(part, rng):
    part.place(floodlight(), -3.3, 12.8, -25).place(bulkhead_lamp(), -3.6, 4.5, -90, y=3.2)
    part.place(clutter.crate_stack(rng), 3, 11, 80).place(drums(rng), -3.1, 6.6).place(pallets(rng), 3, 14.2)
    part.wire((-4, 5.1, 8), (4, 5.1, 10), 0.6)
    lane_marks(part, 0, 16)
    clutter.scatter(part, (-3, 1, 3, 15), rng)


def dress_underpass(part, rng):
    part.place(container(PAINTS[0], 10, "BALTO"), 0, 13.4, 6, y=2 * BOX_HEIGHT + 0.03)
    part.place(bulkhead_lamp(), 0, 12, y=5.0).place(floodlight(), 3.3, 7, 30).place(forklift(), -2.8, 10.5, -14)
    part.place(cable_reel(), -3, 4, 20).place(drums(rng), 3.1, 13.8)
    lane_marks(part, 0, 16)
    clutter.scatter(part, (-3, 1, 3, 15), rng)


def dress_corner(part, rng):
    part.place(floodlight(), -2.6, 11, -35).place(clutter.crate_stack(rng), 1.4, 10.9).place(drums(rng), -3, 7.5)
    part.place(clutter.road_block(rng), 4.6, 11)
    clutter.scatter(part, (-3, 1, 4, 10), rng)


def dress_junction(part, rng):
    part.place(floodlight(), 2.4, 11.2, 20).place(cable_reel(), -2, 10.7, 60).place(pallets(rng), -0.2, 11)
    part.place(clutter.fire_drum(rng), -4, 10.8)
    clutter.scatter(part, (-4, 3, 4, 10), rng)


def dress_dead_end(part, rng):
    part.place(fuel_tank(), 0.8, 10.4, 4).place(floodlight(), -2.8, 10.8, -20).place(drums(rng), 3, 3)
    clutter.scatter(part, (-3, 1, 3, 9), rng)


def dress_yard(part, rng):
    part.place(gantry(13, 12, -1.5, rng), 0, 24).place(fuel_tank(), 6.8, 19.5, 35)
    part.place(loose_container(rng), -6.6, 16, -62).place(forklift(), 4, 13, 40)
    for x, z, yaw in ((-3.6, 11, -30), (4.4, 26.8, 15), (-8.5, 26.5, -30), (9, 14, 70)):
        part.place(floodlight(), x, z, yaw)
    part.place(clutter.crate_stack(rng), -3.8, 21).place(drums(rng), 3.4, 22).place(clutter.fire_drum(rng), -3, 26.5)
    lane_marks(part, 0, 32)
    clutter.scatter(part, (-8, 5, 8, 27), rng, 16, 4)


def dress_warehouse(part, rng):
    for z, yaw in ((4, 180), (28, 0)):
        doorway = sheeting(2 * CELL, 4.2)
        clutter.stripes(doorway, 0, 4.2, 2 * CELL, 0.4, 0.4)
        part.place(doorway.place(clutter.sign("DOCK 4", 0.5, WHITE, "#204868"), y=5.3), 0, z, yaw)
    for z in (9, 15.5, 22):
        truss(part, (-8, EAVES - 0.45, z), (8, EAVES - 0.45, z), 0.9, "#8c483c")
    for x, z in ((-2.4, 9), (2.4, 15.5), (-2.4, 22), (2.4, 25)):
        part.place(clutter.pendant(AMBER, 1.8, 9.5, 5), x, z, y=EAVES)
    for x, z in ((-5.4, 11), (-5.4, 17.5), (5.4, 13.5), (5.4, 24.5), (-5.4, 25.5)):
        part.place(rack(rng), x, z)
    part.place(forklift(), 4.6, 9.5, 50).place(clutter.crate_stack(rng), -3.2, 14).place(pallets(rng), 3, 21)
    part.solid((16, 0.5, 24), (0, EAVES, 16), "metal")
    lane_marks(part, 0, 32)
    clutter.scatter(part, (-5, 5, 5, 27), rng, 16, 4)


def dress_quay(part, rng):
    part.place(ship(rng), 0, 24)
    for x, z, yaw in ((-4.2, 15, -25), (8, 17.5, 30), (15, 11.2, 10)):
        part.place(floodlight(), x, z, yaw)
    part.place(clutter.crate_stack(rng), 3.6, 17.5, -10).place(drums(rng), -2.6, 18).place(forklift(), -8, 14, -60)
    part.place(pallets(rng), 5.6, 17).place(cable_reel(), 11, 17, 40).place(clutter.fire_drum(rng), -3.2, 7)
    part.patch(0, 18.6, 32, 0.2, HAZARD, 2)
    clutter.scatter(part, (-8, 5, 12, 18), rng, 16, 4)


def gate(rng):
    frame, leaves = Part(), []
    for x in (-3.4, 3.4):
        frame.box((1.3, 3.4, 0.7), (x, GROUND, 0), "#787470", 0.06, surface="concrete")
        clutter.stripes(frame, x, 0.5, 1.15, 0.4, 0.37)
        frame.rod((x, 3.3, 0), (x, 4.9, 0), 0.12, CRANE)
        frame.place(bulkhead_lamp(), x * 0.92, -0.6, y=3.0)
    truss(frame, (-4, 4.9, 0), (4, 4.9, 0), 0.7)
    frame.place(clutter.sign("PIER 7", 0.45, WHITE, "#204868"), 0, -0.45, y=4.9)
    for name, side in (("LeftDoor", 1), ("RightDoor", -1)):
        leaf, x = Part(), side * 1.37
        leaf.box((2.72, 3.0, 0.1), (x, 0.05, 0), tone(PAINTS[1], 0.7), surface="metal")
        for offset in np.linspace(-1.25, 1.25, 7):
            leaf.slab(x + offset, 0.05, 0.14, 3.0, 0.11, tone(PAINTS[1], rng.uniform(0.9, 1.3)))
        clutter.stripes(leaf, x, 0.1, 2.72, 0.4, 0.125)
        leaf.panel(x, 1.45, 1.7, 0.62, WHITE, 0.125)
        leaf.text("NO" if side > 0 else "ENTRY", x, 1.62, 0.28, "#943428", 0.14)
        leaves.append(Leaf(name, leaf, (-side * 2.74, 0, 0), slide=(-side * 2.5, 0, 0)))
    return frame, leaves


HARBOUR = Location(
    "harbour", CELL, {".": 5.2, "a": 5.2, "w": 6.2, "S": EAVES},
    Atmosphere(low=(0.11, 0.17, 0.32), high=(0.2, 0.3, 0.52), top=10, fog="#1c3454", fog_range=(10, 70),
               sky_light="#d4e4fc", equator_light="#c8d4e8", ground_light="#8894b0"),
    wall, floor,
    modules={"straight_a": (plan.STRAIGHT_A, dress_lane), "straight_b": (plan.STRAIGHT_B, dress_underpass),
             "corner_right": (plan.CORNER, dress_corner), "junction": (plan.JUNCTION, dress_junction),
             "dead_end": (plan.DEAD_END, dress_dead_end), "yard": (YARD, dress_yard), "quay": (QUAY, dress_quay),
             "warehouse": (WAREHOUSE, dress_warehouse)},
    pieces={"perch": lambda _: clutter.scaffold(CRANE, STEEL), "container": loose_container, "forklift": forklift,
            "fuel_tank": fuel_tank, "pallets": pallets, "drums": drums, "rack": rack, "cable_reel": cable_reel,
            "crate_stack": clutter.crate_stack, "road_block": clutter.road_block, "fire_drum": clutter.fire_drum},
    gate=gate, wall_surface="metal")
