"""Old Town: narrow streets of gabled shops at dusk."""
import numpy as np

import clutter
import plan
from clutter import DARK_GLASS, IRON, RUBBER, STEEL, WOOD
from lib import shapes
from lib.color import mix
from lib.model import GLOW
from part import GROUND, Part, pick, tone
from plan import Atmosphere, Leaf, Location

CELL = 4.0
STOREY = 2.7
SHOP_HEIGHT = 3.5
PLASTERS = ("#b08a68", "#a8645a", "#7c9490", "#b8a484", "#8c7890", "#b07c50", "#78849c")
BRICK = "#8a5648"
PAINTS = ("#2f5a54", "#6c2c34", "#34466a", "#4a3a34", "#5a6034")
ROOFS = ("#6c3c38", "#44405a", "#7c4a38")
TRIM = "#c4b8a4"
STONE = "#8c8488"
COBBLE = "#64646c"
LAMPLIGHT = "#ffb868"
SHOPS = ("BAKERY", "BOOKS", "CAFE", "DELI", "TAILOR", "PAWN", "MEAT", "RADIO", "WINE", "TOYS", "PIZZA")
GABLES = (((-2, 0), (0, 2.3), (2, 0)),
          ((-2, 0), (-2, 0.6), (-1.3, 0.6), (-1.3, 1.4), (-0.6, 1.4), (-0.6, 2.3), (0.6, 2.3), (0.6, 1.4), (1.3, 1.4),
           (1.3, 0.6), (2, 0.6), (2, 0)),
          ((-2, 0), (-1.1, 0.7), (-0.8, 1.8), (0, 2.4), (0.8, 1.8), (1.1, 0.7), (2, 0)))

PLAZA = ("   ^^   ", "   ..   ", " ...... ", " ...... ", "a...... ", " ......a", " ...... ", "  ....  ", "   ..   ",
         "   vv   ")
MARKET = ("  ^^  ", "  ..  ", " .... ", " ....a", "a.... ", " .... ", " ....a", " .... ", "  ..  ", "  vv  ")


def window(part, x, y, paint, rng):
    roll = rng.random()
    part.panel(x, y, 1.0, 1.6, TRIM, 0.03)
    if roll < 0.27:
        part.panel(x, y + 0.08, 0.82, 1.42, "#ffc060", 0.05, GLOW, top="#d06830")
    else:
        part.panel(x, y + 0.08, 0.82, 1.42, DARK_GLASS, 0.05, top="#54486c")
    part.panel(x, y, 0.06, 1.55, paint, 0.07)
    part.panel(x, y + 1.0, 0.85, 0.06, paint, 0.07)
    part.slab(x, y - 0.12, 1.2, 0.12, 0.2, TRIM)
    if roll > 0.6:
        for side in (-1, 1):
            part.panel(x + side * 0.68, y, 0.36, 1.6, paint, 0.06)
    else:
        part.slab(x, y + 1.6, 1.2, 0.14, 0.15, TRIM)


def boards(part, x, y, width, rng, count=3, out=0.14):
    for index in range(count):
        height, tilt = y + index * 0.45, rng.uniform(-0.18, 0.18)
        corners = [(-1, -tilt), (-1, 0.22 - tilt), (1, 0.22 + tilt), (1, tilt)]
        part.shape(np.array(corners) * (width / 2, 1) + (x, height), [tone(WOOD, rng.uniform(0.7, 1.2))],
                   out + index * 0.01)


def awning(part, color):
    section = np.array([(0, 2.85), (-1.05, 2.42), (-1.07, 2.2)])
    for index in range(8):
        left = -1.7 + index * 0.425
        for (z, y), (next_z, next_y) in zip(section, section[1:]):
            strip = shapes.grid((left, y, z), (0.425, 0, 0), (0, next_y - y, next_z - z))
            part.add(strip.painted(TRIM if index % 2 else tone(color, 1.8)).two_sided())


def door(part, x, paint):
    part.panel(x, 0, 0.95, 2.3, tone(paint, 0.7), 0.04)
    part.panel(x, 1.15, 0.62, 0.95, DARK_GLASS, 0.06, top="#4c4460")
    part.panel(x, 0.3, 0.62, 0.65, tone(paint, 1.3), 0.06)


def shop_front(part, paint, rng):
    part.slab(0, 2.72, 3.7, 0.66, 0.2, paint)
    part.text(pick(rng, SHOPS), 0, 2.88, 0.34, "#e8d0a0", 0.22)
    for x in (-1.72, 0.62, 1.72):
        part.slab(x, 0, 0.18, 2.72, 0.16, paint)
    part.slab(-0.55, 0, 2.2, 0.7, 0.12, paint)
    door(part, 1.17, paint)
    roll = rng.random()
    if roll < 0.45:
        part.panel(-0.55, 0.7, 2.2, 2.0, "#b05830", 0.03, GLOW, top="#ffd080")
        for y in (0.7, 1.45):
            part.panel(-0.55, y, 2.2, 0.06, "#502820", 0.05, GLOW)
            for x in np.linspace(-1.35, 0.25, 4):
                part.panel(x, y, *rng.uniform(0.18, 0.4, 2), "#703828", 0.04, GLOW)
        part.slab(-0.55, 0.7, 0.06, 2.0, 0.08, paint)
        part.lamp((-0.55, 1.5, -1.0), LAMPLIGHT, 4.5, 1.5)
    elif roll < 0.75:
        part.panel(-0.55, 0.7, 2.2, 2.0, DARK_GLASS, 0.03, top="#484060")
        boards(part, -0.55, 0.95, 2.3, rng, out=0.17)
    else:
        for y in np.arange(0.7, 2.6, 0.25):
            part.panel(-0.55, y, 2.2, 0.25, "#50505c", 0.04, top="#8c8c98")
        part.text(pick(rng, ("HELP", "RUN", "DEAD")), -0.55, 1.3, 0.42, "#a02828", 0.06)
    if rng.random() < 0.5:
        awning(part, paint)


def home_front(part, paint, rng):
    part.slab(0, 0, 4, 0.7, 0.03, STONE)
    door(part, -0.9, paint)
    part.frame(-0.9, 0, 0.95, 2.3, 0.2, 0.16, TRIM)
    window(part, 0.85, 1.1, paint, rng)
    if rng.random() < 0.6:
        boards(part, 0.85, 1.3, 1.3, rng)


def masonry(part, width, height, color, rng, count):
    """A plain wall with a few bricks showing."""
    bands = round(height / STOREY)
    part.add(shapes.grid((-width / 2, GROUND, 0), (0, height - GROUND, 0), (width, 0, 0), bands, 2, color))
    for x, y in rng.uniform((0.6 - width / 2, 0.3), (width / 2 - 0.6, height - 0.6), (count, 2)):
        for dx, dy in ((-0.2, 0), (0.2, 0), (0, 0.19)):
            part.panel(x + dx, y + dy, 0.36, 0.15, tone(mix(color, BRICK, 0.6), rng.uniform(0.6, 1.2)), 0.012)


def roof(part, height, plaster, rng):
    tiles = pick(rng, ROOFS)
    if rng.random() < 0.65:
        part.add(shapes.extrude(pick(rng, GABLES), 0.3, plaster).moved(0, height, 0.15))
        part.add(shapes.extrude(((-2, 0), (0, 2), (2, 0)), 3.6, tiles).moved(0, height, 2.1))
        part.disc(0, height + 0.95, 0.4, TRIM, sides=8)
        part.disc(0, height + 0.95, 0.29, DARK_GLASS, 0.04, sides=8)
    else:
        part.add(shapes.extrude(((-0.35, 0), (0.7, 1.9), (3.2, 1.9), (3.9, 0)), 3.96, tiles, "x").moved(y=height))
        part.box((1.0, 1.25, 1.0), (0, height + 0.2, 0.4), TRIM)
        part.panel(0, height + 0.4, 0.66, 0.85, DARK_GLASS, 0.12)
    part.box((0.55, 2.9, 0.8), (rng.choice((-1.5, 1.5)), height, 1.6), BRICK)


def house(rng):
    part, plaster, paint = Part(), pick(rng, PLASTERS), pick(rng, PAINTS)
    storeys = pick(rng, (1, 2, 2))
    height = SHOP_HEIGHT + storeys * STOREY + rng.uniform(0.1, 0.6)
    masonry(part, CELL, height, plaster, rng, 3)
    flanks = shapes.box((CELL - 0.1, height - 6, 3.8), (0, height / 2 + 3, 1.95), tone(plaster, 0.8))
    part.add(flanks.keep(np.abs(flanks.face_normals()[:, 1] - flanks.face_normals()[:, 2]) < 0.5))
    (shop_front if rng.random() < 0.72 else home_front)(part, paint, rng)
    for storey in range(storeys):
        for x in (-0.92, 0.92):
            window(part, x, SHOP_HEIGHT + 0.7 + storey * STOREY, paint, rng)
    part.slab(0, SHOP_HEIGHT - 0.05, CELL, 0.16, 0.26, TRIM)
    part.slab(0, height - 0.2, CELL + 0.1, 0.22, 0.3, TRIM)
    part.rod((1.92, 0, -0.1), (1.92, height, -0.1), 0.06, IRON)
    roof(part, height, plaster, rng)
    return part


def wall(kind, count, rng):
    part = Part()
    if kind == "a":
        masonry(part, CELL, 6.2, BRICK, rng, 5)
        door(part, 0.6, pick(rng, PAINTS))
        window(part, -0.3, 3.8, pick(rng, PAINTS), rng)
        part.slab(0, 6.05, CELL, 0.25, 0.1, STONE)
        return part
    for x in (np.arange(count) - (count - 1) / 2) * CELL:
        part.place(house(rng), x)
        for stone in (-1.5, -0.5, 0.5, 1.5):
            part.patch(x + stone, -0.45, 0.96, 0.86, tone(STONE, rng.uniform(0.75, 1.05)), y=0.03)
        part.slab(x, GROUND, CELL, 0.07, 0.9, tone(STONE, 0.4))
        part.slab(x, GROUND, CELL, 0.1, 0.16, tone(STONE, 1.15), out=0.9)
    return part


def floor(_, rng):
    part = Part()
    part.add(shapes.grid((-2, GROUND, -2), (0, 0, CELL), (CELL, 0, 0), 3, 3, COBBLE))
    rows, columns = np.divmod(rng.choice(9 * 13, 26, replace=False), 9)
    for row, column in zip(rows, columns):
        part.patch(-1.84 + (column + row % 2 / 2) * 0.43, -1.84 + row * 0.306, 0.37, 0.25,
                   tone(COBBLE, pick(rng, (0.68, 0.8, 1.22, 1.4))))
    return part


def lantern():
    part = Part()
    part.add(shapes.lathe([(0.13, 0), (0.24, 0.42)], 4, "#ffe2a0"), GLOW)
    part.lathe([(0.33, 0.42), (0.1, 0.62), (0, 0.8)], (0, 0, 0), IRON, 4)
    part.lathe([(0.04, -0.14), (0.16, 0)], (0, 0, 0), IRON, 4)
    part.halo((0, 0.2, 0), 1.1, LAMPLIGHT, 0.55)
    part.lamp((0, -0.3, 0), LAMPLIGHT, 8, 4.2)
    return part


def street_lamp(_=None):
    """Its arm reaches along +x."""
    part = Part()
    part.lathe([(0.19, 0), (0.16, 0.8), (0.07, 1.0), (0.055, 4.0)], (0, GROUND, 0), IRON, 6, 70)
    part.add(shapes.tube([(0, 3.9, 0), (0.12, 4.4, 0), (0.55, 4.6, 0), (0.9, 4.3, 0)], 0.045, 4, IRON, 100, False))
    part.solid((0.25, 4, 0.25), (0, 0, 0), "metal")
    part.shaft((0.9, 3.6, 0), 3.4, 1.7, LAMPLIGHT)
    return part.place(lantern(), 0.9, y=3.55)


def car(color, rng, van=False):
    """Faces +z."""
    part = Part()
    side = [(-2.05, 0.28), (-2.1, 0.62), (-2.0, 0.92), (1.0, 0.95), (1.95, 0.82), (2.1, 0.55), (2.05, 0.28)]
    part.add(shapes.extrude(side, 1.76, color, "x", 0.08))
    back, top, roof_back = (-2.0, 1.9, -1.95) if van else (-1.5, 1.45, -1.05)
    low = np.array([(-0.8, 0.92, back), (-0.8, 0.92, 0.95), (0.8, 0.92, 0.95), (0.8, 0.92, back)])
    high = np.array([(-0.66, top, roof_back), (-0.66, top, 0.35), (0.66, top, 0.35), (0.66, top, roof_back)])
    cabin = shapes.loft([low, high], caps=False)
    part.add(cabin.painted(mix(DARK_GLASS, "#605880", cabin.positions[:, 1] - 0.95)))
    part.box((1.42, 0.08, 0.47 - roof_back), (0, top - 0.02, (0.35 + roof_back) / 2), color, 0.03)
    for foot, head in [*zip(low, high), *(((x, 0.92, -0.3), (x * 0.83, top, -0.3)) for x in (-0.8, 0.8))]:
        part.rod(foot, head, 0.06, color)
    if van:
        part.box((1.72, 1.15, 2.0), (0, 0.88, -1.08), color, 0.08)
    for x in (-0.8, 0.8):
        for z in (-1.3, 1.3):
            part.add(clutter.wheel().rotated(y=rng.uniform(-9, 9)).moved(x, 0.29, z))
    for yaw, lights in ((180, "#d8d0a8"), (0, "#b02820")):
        end = Part()
        end.box((1.8, 0.14, 0.2), (0, 0.3, 0), STEEL)
        end.panel(0, 0.5, 0.7, 0.18, RUBBER, 0.04)
        for x in (-0.6, 0.6):
            end.slab(x, 0.54, 0.32, 0.16, 0.12, lights, out=-0.06)
        part.place(Part().place(end, z=-2.08), yaw=yaw)
    part.solid((1.76, 0.95, 4.2), (0, 0, 0), "metal")
    part.solid((1.45, top - 0.95, 0.6 - back), (0, 0.95, (0.6 + back) / 2), "metal")
    return part


def police_car(rng):
    part = car("#b0b0b8", rng)
    for x, color in ((-0.3, "#ff3830"), (0.3, "#3878ff")):
        part.box((0.5, 0.13, 0.22), (x, 1.5, -0.2), color, material=GLOW)
        part.halo((x, 1.58, -0.2), 0.8, color)
        part.lamp((x * 4, 2.2, -0.2), color, 6, 3)
        part.box((0.03, 0.4, 1.8), (x * 2.93, 0.42, -0.1), "#242c48")
    return part


def burning_car(rng):
    part = car("#4c3834", rng).place(clutter.flames(rng, 1.5), 0, 1.35, y=0.8)
    part.box((1.5, 0.05, 0.9), (0, 1.25, 1.1), "#3c2c2c", turn=(-60, 0, 4))
    return part


def dumpster(rng):
    part = Part()
    part.add(shapes.extrude([(-0.42, 0.1), (-0.55, 1.05), (0.5, 1.25), (0.5, 0.1)], 1.8, "#3c6450", "x", 0.04))
    part.box((1.85, 0.06, 1.1), (0, 1.27, 0), RUBBER, turn=(4, 0, 0))
    part.solid((1.8, 1.25, 1), (0, 0, 0), "metal")
    return part.place(clutter.bin_bags(rng), 1.4, -0.1)


def stall(rng):
    part, cloth = Part(), pick(rng, PAINTS)
    part.box((2.8, 0.85, 1.0), (0, GROUND, -0.5), tone(WOOD, 0.7), surface="wood")
    for x in (-0.92, 0, 0.92):
        part.box((0.8, 0.16, 0.75), (x, 0.86, -0.55), WOOD, turn=(-14, 0, 0))
        fruit = pick(rng, ("#b04830", "#c09030", "#709038"))
        for dx in (-0.22, 0, 0.22):
            part.add(shapes.sphere((0.14, 0.12, 0.3), (x + dx, 1.05, -0.58), fruit, 5, 3))
    for x in (-1.55, 1.55):
        for z, height in ((-1.0, 2.42), (0, 2.85)):
            part.rod((x, GROUND, z), (x, height, z), 0.05, WOOD)
    awning(part, cloth)
    return part


def tree(rng):
    part, bark = Part(), "#44342e"
    part.lathe([(0.85, 0), (0.85, 0.4), (0.7, 0.4), (0.7, 0.3)], (0, GROUND, 0), STONE)
    part.add(shapes.tube([(0, 0, 0), (0.08, 1.5, 0), (-0.05, 3.4, 0.1)], (0.24, 0.17, 0.1), 5, bark, 90, False))
    for angle in np.arange(5) * 1.26:
        tip = np.array((np.sin(angle) * 1.15, rng.uniform(3.3, 4.8), np.cos(angle) * 1.15))
        part.rod((0.05, 2.1, 0), tip, 0.06, bark)
        part.add(shapes.sphere(rng.uniform(0.85, 1.2) * np.array((1, 0.75, 1)), color=pick(rng, ("#a86030", "#8c4830")),
                               sides=6, rings=4, smooth=0).rotated(*rng.uniform(-30, 30, 3)).moved(*tip))
    part.solid((1.4, 0.4, 1.4), (0, 0, 0))
    part.solid((0.35, 3, 0.35), (0, 0, 0), "wood")
    return part


def fountain(_=None):
    part = Part()
    basin = [(2.1, 0), (2.0, 0.55), (2.15, 0.6), (2.15, 0.72), (1.8, 0.72), (1.8, 0.45)]
    part.lathe(basin, (0, GROUND, 0), STONE, 8, 0)
    part.lathe([(1.8, 0.46), (0, 0.47)], (0, 0, 0), "#3c5868")
    part.lathe([(0.55, 0.4), (0.28, 1.0), (0.3, 1.5), (1.05, 1.9), (1.05, 2.0), (0.2, 2.0), (0.16, 2.7), (0.55, 3.0),
                (0.12, 3.05), (0.22, 3.4), (0, 3.9)], (0, 0, 0), "#9c9c98", 8, 30)
    part.solid((3.6, 0.7, 3.6), (0, 0, 0))
    part.solid((0.6, 3.5, 0.6), (0, 0, 0))
    return part


def archway(height, depth):
    """Stonework right across a street, with a round opening 5.2 m wide."""
    part, angles = Part(), np.linspace(0, np.pi, 9)
    curve = np.column_stack([-np.cos(angles) * 2.6, 3.0 + np.sin(angles) * 2.0])
    outline = [(-4, GROUND), (-2.6, GROUND), *curve, (2.6, GROUND), (4, GROUND), (4, height), (-4, height)]
    part.add(shapes.extrude(outline, depth, "#9c8474"))
    front, outer = Part(), (curve - (0, 3)) * 1.2 + (0, 3)
    for index in range(8):
        stone = [*curve[index:index + 2], *outer[index:index + 2][::-1]]
        front.shape(stone, [tone(TRIM, 0.7 + index % 2 * 0.25)], 0.04)
    for x in (-3.2, 3.2):
        front.slab(x, GROUND, 1.25, 0.9, 0.15, STONE)
        front.slab(x, 2.8, 1.25, 0.22, 0.15, TRIM)
        part.solid((1.4, height, depth), (x * 1.03, 0, 0))
    front.slab(0, height - 0.3, 8, 0.3, 0.25, TRIM)
    part.solid((5.2, height - 4.8, depth), (0, 4.8, 0))
    return part.place(front, z=-depth / 2).place(front, z=depth / 2, yaw=180)


def clock_tower(rng):
    part, dial = archway(7.2, 3.0), Part()
    part.box((4.2, 5.6, 3.0), (0, 7.2, 0), "#a88c74")
    part.lathe([(3.4, 12.7), (3.4, 13), (1.3, 14.6), (0, 18.5)], (0, 0, 0), "#3c5c5c", 4, 0)
    dial.disc(0, 10.2, 1.5, IRON, 0.05, sides=16)
    dial.disc(0, 10.2, 1.3, "#ffe8b0", 0.1, GLOW, 16)
    for angle, start, end, width in [(-55, -0.1, 0.75, 0.14), (20, -0.1, 1.05, 0.1),
                                     *((hour * 30, 1.05, 1.22, 0.08) for hour in range(12))]:
        hand = Part()
        hand.panel(0, start, width, end - start, RUBBER, 0.15, GLOW)
        dial.place(hand, y=10.2, roll=angle)
    for x in (-3.2, 3.2):
        dial.place(lantern(), x, -0.4, y=3.3)
    clutter.smear(dial, -3.2, 1.9, rng)
    return part.place(dial, z=-1.5)


def neon(words, color):
    """An upright sign that reaches along +x from a wall, with its foot at the origin."""
    part, letters = Part(), Part()
    height = len(words) * 0.62 + 0.25
    part.box((0.75, height, 0.16), (0.65, 0, 0), "#241c28")
    for index, letter in enumerate(reversed(words)):
        letters.text(letter, 0, 0.22 + index * 0.62, 0.44, mix(color, "#ffffff", 0.25), 0.1, GLOW)
    for y in (0.3, height - 0.3):
        part.rod((0, y, 0), (0.4, y, 0), 0.04, IRON)
    part.halo((0.65, height / 2, -0.13), np.array((1.2, height * 0.85)), color, 0.3, yaws=(0,))
    part.lamp((1.4, height / 3, -0.6), color, 7, 2.6)
    return part.place(letters, 0.65).place(letters, 0.65, yaw=180)


def bunting(part, start, end, rng):
    points = part.wire(start, end, 0.7)
    for first, second in zip(points, points[1:]):
        for left, right in ((0.05, 0.42), (0.55, 0.92)):
            a, b = first + (second - first) * left, first + (second - first) * right
            flag = shapes.polygon([a, b, (a + b) / 2 - (0, 0.5, 0)], pick(rng, ("#c05040", "#d0b060", "#508c90", TRIM)))
            part.add(flag.two_sided())


def festoon(part, start, end):
    points = part.wire(start, end, 0.9)
    for point in np.vstack([points[1:-1], (points[1:] + points[:-1]) / 2]):
        part.add(shapes.sphere(0.08, point - (0, 0.1, 0), "#ffe0a0", 4, 2), GLOW)
    for point in points[2:5:2]:
        part.lamp(point, LAMPLIGHT, 8, 2.2)


def litter(part, area, rng):
    clutter.scatter(part, area, rng, papers=int((area[2] - area[0]) * (area[3] - area[1]) / 9))
    x, z = rng.uniform(area[:2], area[2:])
    part.lathe([(0.48, 0), (0.46, 0.03), (0.38, 0.03), (0.38, 0.02)], (x, GROUND, z), "#44404a", 10, 0)


def dress_high_street(part, rng):
    part.place(street_lamp(), -3.3, 5).place(street_lamp(), 3.3, 12, 180)
    part.place(neon("HOTEL", "#ff4868"), -4, 13, y=3.7).place(car("#4c7480", rng), -2.5, 14, 8)
    part.place(clutter.bin_bags(rng), 3.2, 9).place(dumpster(rng), 6.6, 7.3).place(clutter.rubble(rng), 2.6, 14)
    bunting(part, (-4, 6.1, 7.8), (4, 5.9, 9), rng)
    part.wire((-4, 6.2, 15), (4, 6.1, 13), 0.5)
    litter(part, (-2.5, 1, 2.5, 15), rng)


def dress_back_street(part, rng):
    part.place(street_lamp(), -3.3, 11).place(clutter.fire_drum(rng), 2.6, 5.5)
    part.place(neon("BAR", "#40e0d0"), 4, 12.4, 180, y=3.7).place(clutter.crate_stack(rng), 2.9, 13.6, 80)
    part.place(clutter.sandbags(rng), -2.7, 7.5, 15).place(clutter.bin_bags(rng), -3.2, 3)
    for z in (4, 8):
        part.wire((-4, 6.1, z), (4, 6.2, z - 1.5), 0.6)
    litter(part, (-2.5, 1, 2.5, 15), rng)


def dress_corner(part, rng):
    part.place(street_lamp(), -3.2, 11.2, 45).place(car("#8c4038", rng, van=True), 3.4, 10.6, 82)
    part.place(clutter.bench(), -3.4, 6, -90).place(clutter.bin_bags(rng), -1.5, 11.2)
    litter(part, (-2.5, 2, 3, 10), rng)


def dress_junction(part, rng):
    part.place(street_lamp(), 2.2, 11.3, 90).place(police_car(rng), -2.4, 10.6, -100)
    part.place(clutter.trestle(rng), 4.6, 10.6, 12)
    litter(part, (-5, 5, 5, 10), rng)


def dress_dead_end(part, rng):
    part.place(burning_car(rng), -2.6, 10.4, 100).place(dumpster(rng), 2.2, 11).place(street_lamp(), 3.4, 3.5, 180)
    part.place(clutter.rubble(rng), 0.6, 10.5)
    litter(part, (-3, 2, 3, 10), rng)


def dress_plaza(part, rng):
    part.place(clock_tower(rng), 0, 29.6).place(fountain(), -4.8, 18).place(burning_car(rng), 5, 21.5, -140)
    for x, z, yaw in ((-3.4, 9, 0), (3.4, 14, 180), (-5, 25, 0)):
        part.place(street_lamp(), x, z, yaw)
    part.place(tree(rng), 7.6, 25).place(tree(rng), -8.6, 24).place(tree(rng), 8, 11)
    part.place(clutter.bench(), -8.5, 12, -70).place(clutter.sandbags(rng), -3, 26.5, -10)
    part.place(clutter.road_block(rng), 3.2, 26, 14)
    litter(part, (-8, 5, 8, 27), rng)


def dress_market(part, rng):
    for x, z, yaw in ((-5.4, 10, -70), (5.4, 13.5, 65), (-5, 22, -55), (5.2, 25.5, 50)):
        part.place(stall(rng), x, z, yaw)
    for z in (9, 16, 23):
        festoon(part, (-8, 5.8, z), (8, 5.8, z + 2))
    part.place(clutter.crate_stack(rng), -4.4, 14.5, 30).place(car("#b0a070", rng, van=True), 5.2, 18.5, 172)
    part.place(clutter.fire_drum(rng), -3, 26.5).place(archway(6.4, 1.2), 0, 29)
    part.place(clutter.sign("MARKET", 0.5, "#ffd070", "#4c2428"), 0, 28.2, y=5.6)
    litter(part, (-4, 5, 4, 27), rng)


def gate(rng):
    frame, leaves = archway(6.4, 1.0), []
    for x in (-3.2, 3.2):
        frame.place(lantern(), x, -0.9, y=3.2)
    for name, side in (("LeftDoor", 1), ("RightDoor", -1)):
        leaf = Part()
        for x in (np.arange(6) + 0.5) * 0.433:
            height = 3.05 + 2 * np.sqrt(1 - (1 - x / 2.6) ** 2)
            leaf.box((0.41, height, 0.12), (side * x, 0, 0), tone("#6c4834", rng.uniform(0.7, 1.2)))
        leaf.box((2.6, 3.2, 0.04), (side * 1.3, 0, 0), RUBBER, surface="wood")
        for y in (0.5, 2.7):
            leaf.box((2.5, 0.18, 0.18), (side * 1.3, y, 0), IRON)
        leaf.text("KEEP" if side > 0 else "OUT", side * 1.4, 1.5, 0.5, TRIM, 0.08)
        leaves.append(Leaf(name, leaf, (-side * 2.6, 0, 0.3), swing=-side * 88))
    return frame, leaves


def rooftop(rng):
    """A flat-roofed lodge to shoot from: the shooter stands at (0, 4, 0) and looks along +z."""
    part, front = Part(), Part()
    part.solid((4, 4, 3), (0, 0, 0))
    masonry(front, 4, 4.3, BRICK, rng, 6)
    part.place(front, z=-1.5).place(front, z=1.5, yaw=180)
    for x in (-1.85, 1.85):
        part.box((0.3, 4.6, 3), (x, GROUND, 0), BRICK)
    part.patch(0, 0, 3.6, 3, "#504c58", y=4)
    for x in np.linspace(-1.6, 1.6, 5):
        part.box((0.77, 0.4, 0.4), (x, 4, 1.35), tone(STONE, rng.uniform(0.8, 1.1)), 0.04)
    return part


OLD_TOWN = Location(
    "old_town", CELL, {".": 9.0, "a": 6.2},
    Atmosphere(low=(0.22, 0.2, 0.32), high=(0.95, 0.54, 0.38), top=13, fog="#6a4470", fog_range=(10, 70),
               sky_light="#f0dce0", equator_light="#dcccdc", ground_light="#8c7890"),
    wall, floor,
    modules={"straight_a": (plan.STRAIGHT_A, dress_high_street), "straight_b": (plan.STRAIGHT_B, dress_back_street),
             "corner_right": (plan.CORNER, dress_corner), "junction": (plan.JUNCTION, dress_junction),
             "dead_end": (plan.DEAD_END, dress_dead_end), "plaza": (PLAZA, dress_plaza),
             "market": (MARKET, dress_market)},
    pieces={"perch": rooftop, "car": lambda rng: car("#a08440", rng), "van": lambda rng: car("#9098a0", rng, True),
            "police_car": police_car, "burning_car": burning_car, "dumpster": dumpster, "stall": stall,
            "sandbags": clutter.sandbags, "road_block": clutter.road_block, "trestle": clutter.trestle,
            "fire_drum": clutter.fire_drum},
    gate=gate)
