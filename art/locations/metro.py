"""Metro: vaulted passages, a platform with its train and a ticket hall, under sodium lamps."""
import numpy as np

import clutter
import plan
from clutter import DARK_GLASS, HAZARD, IRON, PAPER, RUBBER, STEEL
from lib import shapes
from lib.model import GLOW
from part import GROUND, LAYER, Part, pick, tone
from plan import Atmosphere, Leaf, Location

CELL = 3.0
HEIGHTS = {".": 4.4, "a": 3.0, "P": 5.6, "t": 5.6, "H": 8.0, "T": 4.9}
TRACK_BED = -1.1
TILE = "#b8b098"
BAND = "#2c5c6c"
RED = "#983028"
CONCRETE = "#706c68"
PAVING = "#6c6c70"
SODIUM = "#ffc858"
COLD = "#88c8ff"
POSTERS = (("COLA", "#a83030", "#e8d8b0"), ("VISIT", "#3070a0", "#e8c050"), ("JAZZ", "#402858", "#e08050"),
           ("SALE", "#c09830", "#883028"), ("ZOO", "#387050", "#d8d0a0"))

PLATFORM = (" ^^", " ..", *["tPPP" + recess for recess in " a   a    "], " ..", " vv")
TUNNEL = (" ^^ ", " .. ", " TT ", "aTT ", " TT ", " TTa", " TT ", " TT ", " .. ", " vv ")
CONCOURSE = ("    ^^    ", "    ..    ", "  HHHHHH  ", "  HHHHHH  ", " aHHHHHHa ", "  HHHHHH  ", "  HHHHHH  ",
             "  HHHHHH  ", " aHHHHHHa ", "  HHHHHH  ", "   HHHH   ", "   HHHH   ", "    ..    ", "    vv    ")


def poster(part, rng):
    words, ground, ink = pick(rng, POSTERS)
    part.slab(0, 0.95, 1.3, 1.7, 0.08, IRON)
    part.panel(0, 1.02, 1.16, 1.56, tone(ground, 0.35), 0.09, GLOW, top=tone(ground, 0.8))
    part.disc(0, 2.0, 0.4, tone(ink, 0.6), 0.1, GLOW, pick(rng, (3, 5, 12)))
    part.text(words, 0, 1.2, 0.2, tone(ink, 0.7), 0.1, GLOW)


def station_name(part, _):
    part.slab(0, 1.7, 2.2, 0.55, 0.05, "#203858")
    part.text("CENTRAL", 0.2, 1.86, 0.22, "#d8d8d0", 0.065)
    part.disc(-0.82, 1.97, 0.18, RED, 0.065, sides=4)


def graffiti(part, rng):
    tag = Part()
    tag.text(pick(rng, ("NO EXIT", "RUN", "HELP US", "TURN BACK")), 0, 0, 0.26, pick(rng, (RED, "#284c40")), 0.03)
    part.place(tag, y=1.7, roll=rng.uniform(-9, 9))
    clutter.smear(part, rng.uniform(-0.8, 0.8), 1.2, rng)


def service_door(part, _):
    part.frame(0, 0, 1.1, 2.15, 0.12, 0.12, IRON)
    part.panel(0, 0, 1.1, 2.15, "#50645c", 0.03)
    part.disc(0, 1.55, 0.24, HAZARD, 0.045, sides=3)
    for y in (0.3, 0.42, 0.54):
        part.panel(0, y, 0.7, 0.06, RUBBER, 0.045)


def bay(feature, height, rng):
    part = Part()
    for bottom, top, color in ((GROUND, 0.25, IRON), (0.25, 1.0, BAND), (1.0, 1.12, RED), (1.12, 2.75, TILE),
                               (2.75, 3.0, BAND), (3.0, height, CONCRETE)):
        if top > bottom:
            part.panel(0, bottom, CELL, top - bottom, color, 0)
    for cell in rng.choice(6 * 6, 10, replace=False):
        row, column = divmod(cell, 6)
        part.panel(column * 0.46 - 1.25 + row % 2 * 0.2, 1.15 + row * 0.265, 0.42, 0.22,
                   tone(TILE, pick(rng, (0.3, 0.7, 0.8, 1.2))), 0.012)
    feature(part, rng)
    part.slab(CELL / 2 - 0.2, GROUND, 0.4, 3.04, 0.16, tone(BAND, 0.9))
    return part


def haunch(length, height):
    """The curve from wall to ceiling."""
    outline = [(0, -1.4), (-0.14, -1.4), (-0.3, -0.85), (-0.75, -0.33), (-1.5, 0), (0, 0)]
    return shapes.extrude(outline, length, tone(TILE, 0.7), "x").moved(y=height)


def tunnel_mouth():
    part = Part()
    part.panel(0, TRACK_BED, CELL, HEIGHTS["t"] - TRACK_BED, CONCRETE, 0)
    part.shape([(-1.35, TRACK_BED), (-1.35, 2.4), (-0.8, 3.3), (0.8, 3.3), (1.35, 2.4), (1.35, TRACK_BED)], ["#050404"],
               0.03, GLOW)
    part.disc(1.0, 2.0, 0.1, "#ff4030", 0.06, GLOW, 6)
    part.halo((1.0, 2.0, -0.1), 0.7, "#ff3020", yaws=(0,))
    return part


def tunnel_wall(length):
    part = Part()
    part.panel(0, GROUND, length, HEIGHTS["T"] - GROUND, tone(CONCRETE, 0.8), 0)
    for y, color in ((1.5, "#783828"), (1.72, IRON), (1.94, IRON), (2.5, "#486058")):
        part.rod((-length / 2, y, -0.1), (length / 2, y, -0.1), 0.055, color)
    return part


def tunnel_ring():
    angles = np.linspace(0, np.pi, 9)
    curve = np.column_stack([np.cos(angles) * 2.75, 2.2 + np.sin(angles) * 2.3])
    outline = [(2.75, GROUND), *curve, (-2.75, GROUND), (-3, GROUND), (-3, 4.9), (3, 4.9), (3, GROUND)]
    return shapes.extrude(outline, 0.3, "#847c70")


def wall(kind, count, rng):
    if kind == "T":
        return tunnel_wall(count * CELL)
    if kind == "t" and count == 1:
        return tunnel_mouth()
    part, height = Part(), HEIGHTS[kind]
    features = (service_door, graffiti) if kind == "a" else (poster, poster, station_name, graffiti, service_door)
    for x in (np.arange(count) - (count - 1) / 2) * CELL:
        part.place(bay(station_name if kind == "t" else pick(rng, features), height, rng), x)
        if kind == "H":
            upper_storey(part, x)
    if kind == "t":
        part.panel(0, TRACK_BED, count * CELL, GROUND - TRACK_BED, IRON, 0)
    if kind != "a":
        part.add(haunch(count * CELL, height))
        for y, radius in ((3.0, 0.06), (2.87, 0.035)):
            part.rod((-count * CELL / 2, y, -0.24), (count * CELL / 2, y, -0.24), radius, IRON)
    return part


def upper_storey(part, x):
    part.slab(x, 4.4, CELL, 0.35, 0.25, BAND)
    part.shape(np.array([(-1, 5), (-1, 6), (-0.6, 6.5), (0.6, 6.5), (1, 6), (1, 5)]) + (x, 0), [tone(TILE, 0.9)])


def header(bottom, top):
    part = Part()
    part.panel(0, bottom, CELL, top - bottom, CONCRETE, 0)
    part.slab(0, bottom, CELL, 0.3, 0.1, BAND)
    if top == HEIGHTS["H"]:
        upper_storey(part, 0)
    if bottom == HEIGHTS["a"] and top != HEIGHTS["T"]:
        part.add(haunch(CELL, top))
    return part


def track():
    part = Part()
    part.patch(0, 0, CELL, CELL, "#38342f", 0, y=TRACK_BED)
    for z in (-1, 0, 1):
        part.box((2.3, 0.1, 0.3), (0, TRACK_BED, z), "#54443a")
    for x in (-0.72, 0.72):
        part.box((0.09, 0.16, CELL), (x, TRACK_BED + 0.1, 0), STEEL)
    part.box((0.2, GROUND - TRACK_BED - 0.01, CELL), (CELL / 2 + 0.1, TRACK_BED, 0), CONCRETE)
    part.patch(CELL / 2 + 0.35, 0, 0.4, CELL, HAZARD)
    return part


def floor(kind, rng):
    part, ceiling = track() if kind == "t" else Part(), Part()
    if kind == "T":
        part.add(shapes.grid((-1.5, GROUND - LAYER, -1.5), (0, 0, CELL), (CELL, 0, 0), 3, 3, "#4c4844"))
        for x, z in rng.uniform(-1.4, 1.4, (24, 2)):
            part.patch(x, z, 0.1, 0.14, tone(CONCRETE, rng.uniform(0.2, 1.1)), 1, rng.uniform(0, 90))
    elif kind != "t":
        part.patch(0, 0, CELL, CELL, tone(PAVING, 0.35), -1)
        for x, z in np.ndindex(3, 3):
            part.patch(x - 1, z - 1, 0.965, 0.965, tone(PAVING, rng.uniform(0.75, 1.15)), 0)
    ceiling.patch(0, 0, CELL, CELL, tone(CONCRETE, 0.8), 0, y=0)
    ceiling.box((CELL, 0.2, 0.3), (0, 0, 1.3), tone(CONCRETE, 0.6))
    return part.place(ceiling, y=HEIGHTS[kind], roll=180)


def pendant(drop, reach=8.0, power=4.8):
    return clutter.pendant(SODIUM, drop, reach, power)


def pillar(height):
    part = Part()
    for bottom, top, radius, color in ((GROUND, 1.0, 0.46, BAND), (1.0, 1.12, 0.48, RED), (1.12, height, 0.42, TILE)):
        part.lathe([(radius, bottom), (radius, top)], (0, 0, 0), color, 8, 0)
    part.lathe([(0.45, height - 1.1), (0.55, height - 0.6), (1.0, height)], (0, 0, 0), BAND, 8, 0)
    part.solid((0.8, height, 0.8), (0, 0, 0))
    return part


def carriage(rng, length=11.0):
    """Lies along z with its floor at y = 0."""
    part, side, end = Part(), Part(), Part()
    section = [(-1.25, -0.5), (-1.38, 0.3), (-1.38, 2.2), (-1.1, 2.75), (-0.5, 2.98)]
    part.add(shapes.extrude(section + [(-x, y) for x, y in reversed(section)], length, "#98a0a4", bevel=0.12))
    part.box((2.1, 0.6, length - 1.5), (0, TRACK_BED + 0.1, 0), RUBBER)
    side.panel(0, 0.5, length - 0.3, 0.4, RED, 0.015)
    for index, x in enumerate(np.linspace(-4.5, 4.5, 7)):
        if index % 4 == 1:
            side.panel(x, 0.05, 1.4, 2.1, RED, 0.03)
        width = 0.5 if index % 4 == 1 else 1.15
        for dx in (-0.35, 0.35) if index % 4 == 1 else (0,):
            side.panel(x + dx, 1.08, width + 0.12, 0.98, RUBBER, 0.04)
            side.panel(x + dx, 1.14, width, 0.86, "#486878", 0.055, GLOW, top="#c0e0d8")
        if index % 4 != 1 and rng.random() < 0.5:
            side.disc(x, 1.68, 0.14, "#182428", 0.07, GLOW, 8)
            side.shape([(x - 0.3, 1.14), (x - 0.22, 1.52), (x + 0.25, 1.55), (x + 0.3, 1.14)], ["#182428"], 0.07, GLOW)
    for x in (-3, 3):
        side.lamp((x, 1.6, -0.9), COLD, 4, 1.2)
    end.panel(0, 0.1, 2.45, 0.85, RED, 0.015)
    end.panel(0, 1.15, 2.2, 1.0, DARK_GLASS, 0.02, top="#486078")
    end.panel(0, 2.28, 1.5, 0.36, RUBBER, 0.02)
    end.text("7 DEPOT", 0, 2.37, 0.18, SODIUM, 0.035, GLOW)
    for x in (-0.85, 0.85):
        end.disc(x, 0.52, 0.17, "#fff4d0", 0.04, GLOW, 8)
        end.halo((x, 0.52, -0.1 + x / 50), 0.9, "#fff0c0", yaws=(0,))
    end.lamp((0, 0.8, -2), "#fff0c0", 6, 2)
    part.solid((2.76, 3, length), (0, 0, 0), "metal")
    return part.place(side, 1.38, 0, -90).place(side, -1.38, 0, 90).place(end, z=-length / 2)


def turnstiles(_=None, count=3):
    part = Part()
    for x in (np.arange(count) - (count - 1) / 2) * 0.95:
        outline = [(-0.55, GROUND), (-0.7, 0.85), (-0.5, 1.05), (0.5, 1.05), (0.7, 0.85), (0.55, GROUND)]
        part.add(shapes.extrude(outline, 0.28, STEEL, "x").moved(x))
        part.box((0.16, 0.14, 0.04), (x, 0.7, -0.7), "#ff4030" if x > 0 else "#50e080", material=GLOW)
        for tip in ((0.62, 0.85, 0), (0.45, 0.45, -0.3), (0.45, 0.45, 0.3)):
            part.rod((x + 0.1, 0.8, 0), np.add(tip, (x, 0, 0)), 0.028, "#c0c4c8")
    part.solid((count * 0.95, 1.05, 1.2), (0.15, 0, 0), "metal")
    return part


def kiosk(words, rng):
    part, front = Part(), Part()
    part.box((2.8, 2.7, 1.8), (0, GROUND, 0), BAND, 0.08, surface="metal")
    part.box((3.1, 0.6, 2.1), (0, 2.6, 0), RED, 0.06)
    front.text(words, 0, 2.74, 0.32, "#ffe8b0", 0.17, GLOW)
    front.panel(0, 1.1, 2.3, 1.25, "#385870", 0.02, GLOW, top="#b0e0e8")
    for x in (-0.4, 0.4):
        front.slab(x, 1.1, 0.08, 1.25, 0.06, IRON)
    front.slab(0, 1.0, 2.5, 0.1, 0.3, STEEL)
    clutter.smear(front, 0.75, 1.9, rng)
    front.lamp((0, 1.8, -1.1), COLD, 5, 2)
    return part.place(front, z=-0.9)


def escalator():
    """Climbs along +z to a dark opening at z = 7.5."""
    part = Part()
    for step in range(16):
        part.box((1.5, 0.28, 0.5), (0, GROUND + step * 0.27, 0.75 + step * 0.42), tone(STEEL, 0.45))
        part.panel(0, 0.19 + step * 0.27, 1.4, 0.05, HAZARD, -0.49 - step * 0.42)
    rail = [(0, GROUND), (-0.15, 0.6), (0.1, 0.95), (0.8, 1.0), (7.5, 5.2)]
    for x in (-0.85, 0.85):
        part.add(shapes.extrude([*rail, (7.5, GROUND)], 0.24, STEEL, "x").moved(x))
        part.add(shapes.tube([(x, y + 0.03, z - 0.03) for z, y in rail], 0.09, 4, RUBBER, caps=False))
    part.panel(0, 4.2, 1.9, 2.3, "#060504", -7.2, GLOW, top="#584020")
    for z, height in ((1.25, 1), (3.75, 2.4), (6.25, 4)):
        part.solid((1.9, height, 2.5), (0, 0, z), "metal")
    return part


def litter_bin(_=None):
    part = Part()
    part.lathe([(0.24, 0), (0.3, 0.8), (0.33, 0.8), (0.3, 0.95), (0.12, 1.02)], (0, GROUND, 0), "#486058")
    part.solid((0.55, 1, 0.55), (0, 0, 0), "metal")
    return part


def luggage(rng):
    part = Part()
    part.box((0.5, 0.7, 0.26), (0, GROUND, 0), "#7c4c34", 0.05, (0, rng.uniform(-30, 30), 0))
    part.box((0.75, 0.24, 0.5), (0.6, GROUND, -0.3), "#3c5068", 0.05, (0, rng.uniform(0, 90), 0))
    part.rod((-0.1, 0.7, 0), (0.1, 0.7, 0), 0.03, RUBBER)
    return part


def way_sign(words, drop=0.9):
    return clutter.hanging_sign(words, 0.24, "#ffd860", "#181c24", drop)


def dress_passage(part, rng):
    part.place(pendant(0.6), 0, 4.5, y=4.4).place(way_sign("PLATFORM 2"), 0, 9, y=3.55)
    part.place(clutter.bench(), -2.45, 3.5, -90).place(litter_bin(), 2.45, 8).place(luggage(rng), -2.3, 10.2)
    part.lamp((-4.8, 2.2, 7.5), "#ff3820", 5.5, 4)
    clutter.scatter(part, (-2.5, 1, 2.5, 11), rng, 14)


def dress_works(part, rng):
    part.place(pendant(0.6), 0, 8, y=4.4).place(clutter.vending_machine(RED, rng), -2.4, 5, -65)
    part.place(clutter.trestle(rng), 2.25, 10.4, 50).place(clutter.rubble(rng), 2.2, 4.5)
    part.place(clutter.strip_light(COLD, 0, 0, lit=False), 0.5, 5.2, y=4.4)
    part.wire((-1.8, 4.2, 5), (1.9, 4.1, 6.6), 0.8, radius=0.03)
    part.stain(-0.8, 7.5, 1.0, "#383c44", rng, 1)
    clutter.scatter(part, (-2.5, 1, 2.5, 11), rng, 14)


def dress_corner(part, rng):
    part.place(pendant(0.6), 0, 5.8, y=4.4).place(way_sign("TRAINS >"), 0.4, 7.7, y=3.3)
    part.place(litter_bin(), -2.3, 8.3).place(clutter.bench(), 2.2, 8.5).place(clutter.bin_bags(rng), -2.3, 7.2)
    clutter.scatter(part, (-2.5, 1, 3, 8), rng)


def dress_junction(part, rng):
    part.place(pendant(0.6), 0, 5.5, y=4.4).place(way_sign("< EAST  WEST >"), 0, 7.6, y=3.3)
    part.place(clutter.vending_machine(BAND, rng), 1.9, 8.45).place(luggage(rng), -1.6, 8.2)
    clutter.scatter(part, (-4, 3, 4, 8), rng)


def dress_dead_end(part, rng):
    part.place(clutter.fire_drum(rng), -1.2, 6.8).place(clutter.sandbags(rng), 1.5, 7.6, 10)
    part.place(clutter.rubble(rng), 0, 8.2, scale=2).place(clutter.trestle(rng), -2.4, 8, -15)
    clutter.scatter(part, (-2.5, 1, 2.5, 7), rng)


def dress_platform(part, rng):
    part.place(carriage(rng), -4.45, 17.5).place(carriage(rng), -4.45, 28.9)
    for z in (9, 15, 21, 27):
        part.place(pillar(5.6), 2.8, z)
    for z in (7, 14, 21, 28):
        part.place(pendant(1.3, 8.5), -0.3, z, y=5.6)
    for z in (12, 24):
        part.place(clutter.bench(), 5.3, z, 90)
    part.place(way_sign("NO SERVICE", 1.7), 0.3, 17.5, y=3.9).place(luggage(rng), -2, 19).place(litter_bin(), 2.6, 16.2)
    part.place(clutter.vending_machine(RED, rng), 4.4, 32.4).place(luggage(rng), 2.4, 11)
    clutter.scatter(part, (-2.2, 4, 5, 32), rng, 30, 5)


def dress_tunnel(part, rng):
    for z in np.arange(3.15, 21.2, 2.96):
        part.add(tunnel_ring().moved(z=z))
    for z in np.arange(3.6, 20.8, 0.8):
        part.box((2.3, 0.04, 0.28), (0, GROUND, z), tone("#6c5440", rng.uniform(0.7, 1.1)))
    for x in (-0.72, 0.72):
        part.box((0.09, 0.09, 17.6), (x, 0, 12), STEEL)
    for x, z, color in ((-2.6, 5, SODIUM), (2.6, 10.5, SODIUM), (-2.6, 14, "#ff4028"), (2.6, 19.5, SODIUM)):
        part.box((0.3, 0.36, 0.22), (x, 2.7, z), color, 0.07, material=GLOW)
        part.halo((x, 2.88, z - 0.15), 1.1, color)
        part.lamp((x * 0.7, 2.7, z), color, 7, 4.2)
    part.place(clutter.rubble(rng), -2.1, 11).place(clutter.trestle(rng), 2.3, 16.6, 65)
    part.place(clutter.drum("#48605c"), -2.3, 19.4).place(way_sign("TUNNEL 3", 0.6), 0, 2.4, y=3.8)
    clutter.scatter(part, (-2.5, 1, 2.5, 23), rng, 8, 3)


def dress_concourse(part, rng):
    for x in (-1, 1):
        part.place(escalator(), x * 4.6, 25.5).place(turnstiles(count=4), x * 3.6, 19)
        part.place(clutter.railing(3.4, STEEL), x * 7.3, 19)
        for z in (12, 22.5):
            part.place(pillar(8), x * 6.2, z)
    for x, z in ((-3, 8), (3.4, 13), (-3.4, 18), (3.2, 23), (-3.2, 26), (3, 29.5)):
        part.place(pendant(2.8, 10.5, 5), x, z, y=8)
    board = Part()
    board.box((5, 2.1, 0.3), (0, 0, 0.16), "#181c24", 0.05)
    for y, line in ((1.45, "EAST   CLOSED"), (0.88, "WEST   CLOSED"), (0.3, "DOCKS  CLOSED")):
        board.text(line, 0, y, 0.33, "#ff9830", 0.02, GLOW)
    board.lamp((0, 0, -2), "#ff9830", 7, 2)
    part.place(board, 0, 32.3, y=4.7).place(kiosk("TICKETS", rng), -4.6, 14.8, -50)
    part.place(kiosk("NEWS", rng), 6, 15.5, 45).place(luggage(rng), 2.4, 16.5).place(litter_bin(), -2.4, 28)
    clutter.scatter(part, (-5, 4, 5, 30), rng, 36, 5)


def gate(rng):
    frame, shutter = Part(), Part()
    for x in (-2.55, 2.55):
        frame.box((0.9, 3, 0.5), (x, GROUND, 0), BAND, surface="concrete")
        frame.box((0.16, 3, 0.6), (x * 0.82, GROUND, 0), HAZARD)
        frame.add(shapes.sphere(0.12, (x, 2.5, -0.3), "#ff5030", 6, 3), GLOW)
        frame.halo((x, 2.5, -0.4), 0.7, "#ff3020", yaws=(0,))
    frame.box((6, 1.5, 0.7), (0, 2.9, 0), CONCRETE, surface="concrete")
    clutter.stripes(frame, 0, 2.9, 4.4, 0.3, 0.37)
    frame.text("TO TRAINS", 0, 3.45, 0.3, "#ffd860", 0.37, GLOW)
    frame.lamp((0, 2.6, -2.2), SODIUM, 6, 3.4)
    for y in np.arange(0, 2.9, 0.24):
        shutter.add(shapes.extrude([(0.05, 0), (-0.07, 0.17), (0.05, 0.24)], 4.2, tone(STEEL, rng.uniform(0.7, 1)), "x")
                    .moved(y=y))
    clutter.stripes(shutter, 0, GROUND, 4.2, 0.26, 0.085)
    shutter.text("KEEP SHUT", 0, 1.45, 0.36, RED, 0.085)
    shutter.panel(1.3, 0.9, 0.3, 0.4, PAPER, 0.085)
    shutter.solid((4.2, 2.9, 0.14), (0, 0, 0), "metal")
    return frame, [Leaf("Shutter", shutter, (0, 0, 0), slide=(0, 2.7, 0))]


METRO = Location(
    "metro", CELL, HEIGHTS,
    Atmosphere(low=(0.12, 0.15, 0.21), high=(0.08, 0.1, 0.14), top=4.5, fog="#342814", fog_range=(8, 58),
               sky_light="#f4e4c4", equator_light="#dcd4c8", ground_light="#b0a490"),
    wall, floor,
    modules={"straight_a": (plan.STRAIGHT_A, dress_passage), "straight_b": (plan.STRAIGHT_B, dress_works),
             "corner_right": (plan.CORNER, dress_corner), "junction": (plan.JUNCTION, dress_junction),
             "dead_end": (plan.DEAD_END, dress_dead_end), "concourse": (CONCOURSE, dress_concourse),
             "platform": (PLATFORM, dress_platform), "tunnel": (TUNNEL, dress_tunnel)},
    pieces={"perch": lambda _: clutter.scaffold(HAZARD, clutter.WOOD), "turnstiles": turnstiles,
            "kiosk": lambda rng: kiosk("SNACKS", rng), "bench": lambda _: clutter.bench(), "litter_bin": litter_bin,
            "luggage": luggage, "trestle": clutter.trestle, "sandbags": clutter.sandbags,
            "vending_machine": lambda rng: clutter.vending_machine(RED, rng), "fire_drum": clutter.fire_drum},
    gate=gate, header=header)
