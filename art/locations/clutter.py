"""Things that are found in more than one location."""
import numpy as np

from lib import shapes
from lib.color import mix
from lib.model import GLOW
from part import GROUND, Part, blot, pick, tone

IRON = "#34343e"
STEEL = "#8a9096"
RUBBER = "#1e1d22"
WOOD = "#96704a"
BLOOD = "#4c1618"
HAZARD = "#d8a830"
PAPER = "#b8b0a0"
DARK_GLASS = "#1c2030"


def scatter(part, area, rng, papers=8, stains=2):
    """Litter and blood over the rectangle (left, near, right, far)."""
    def spot():
        return rng.uniform(area[:2], area[2:])

    for _ in range(papers):
        part.patch(*spot(), 0.2, 0.28, tone(PAPER, rng.uniform(0.5, 1)), 3, rng.uniform(0, 180))
    for _ in range(stains):
        x, z = spot()
        part.stain(x, z, rng.uniform(0.3, 0.5), BLOOD, rng)
        for dx, dz in rng.normal(0, (0.3, 0.7), (4, 2)):
            part.patch(x + dx, z + dz, *rng.uniform(0.05, 0.16, 2), BLOOD, 2, rng.uniform(0, 90))


def smear(part, x, y, rng, out=0.04):
    """Blood that has run down a wall."""
    part.add(blot(0.2, BLOOD, rng).moved(x, y, -out))
    for offset, length in zip(rng.uniform(-0.13, 0.13, 2), rng.uniform(0.3, 0.7, 2)):
        part.panel(x + offset, y - length, 0.025, length, BLOOD, out)
    for dx, dy in rng.normal(0, 0.24, (5, 2)):
        part.disc(x + dx, y + dy, rng.uniform(0.02, 0.05), BLOOD, out, sides=5)


def stripes(part, x, y, width, height, out, colors=(HAZARD, RUBBER)):
    """Slanted warning stripes on a wall."""
    count = max(round(width / height / 1.2), 2)
    edges = np.linspace(x - width / 2, x + width / 2, count + 1)
    tops = np.concatenate([edges[:1], edges[1:-1] + width / count * 0.6, edges[-1:]])
    for index in range(count):
        part.shape([(edges[index], y), (tops[index], y + height), (tops[index + 1], y + height), (edges[index + 1], y)],
                   [colors[index % 2]], out)


def sign(words, height, color, board, glowing=True):
    """A board centred on the origin, lettered on both sides."""
    part, letters = Part(), Part()
    part.box((height * (len(words) * 0.97 + 0.6), height * 1.7, 0.1), (0, -height * 0.85, 0), board)
    letters.text(words, 0, -height / 2, height, color, 0.07, *([GLOW] if glowing else []))
    return part.place(letters).place(letters, yaw=180)


def hanging_sign(words, height, color, board, drop):
    part = sign(words, height, color, board)
    for x in (-0.35, 0.35):
        part.rod((x * height * len(words), 0, 0), (x * height * len(words), drop, 0), 0.02, IRON)
    return part


def flames(rng, size=1.0):
    part = Part()
    for x, z, height in zip(*rng.uniform(-0.2, 0.2, (2, 5)), (1.0, 0.75, 0.6, 0.5, 0.45)):
        path = [(x, 0, z), (x * 1.3, height * 0.3, z), (x * 0.6 + 0.05, height * 0.65, z), (x, height, z)]
        tongue = shapes.tube(path, (0.1, 0.16, 0.08, 0), 4, smooth=180, caps=False)
        part.add(tongue.painted(mix("#ffe070", "#ff4810", tongue.positions[:, 1] / height * 1.5)).scaled(size), GLOW)
    part.halo((0, 0.35 * size, 0), 1.2 * size, "#ff8030", 0.45)
    part.lamp((0, 0.9 * size, 0), "#ff8838", 5 + 2 * size, 4.5)
    return part


def drum(color, sides=10):
    part = Part()
    profile = [(0.3, 0), (0.3, 0.27), (0.325, 0.3), (0.3, 0.33), (0.3, 0.57), (0.325, 0.6), (0.3, 0.63), (0.31, 0.9)]
    part.lathe(profile, (0, GROUND, 0), color, sides, smooth=70)
    part.solid((0.6, 0.9, 0.6), (0, 0, 0), "metal")
    return part


def fire_drum(rng):
    return drum("#5c3c30").place(flames(rng, 0.8), y=0.82)


def crate(size=1.0, color=WOOD):
    part, side = Part(), Part()
    part.box((size, size, size), (0, GROUND, 0), tone(color, 0.6), surface="wood")
    half, rail = size / 2, size * 0.13
    for y in (0, size - rail):
        side.panel(0, y + GROUND, size, rail, color, half + 0.02)
    for x in (rail / 2 - half, half - rail / 2):
        side.panel(x, GROUND, rail + 0.02, size, color, half + 0.012)
    side.shape([(-half, 0), (rail - half, 0), (half, size - rail), (half - rail, size - rail)], [tone(color, 0.85)],
               half + 0.006)
    for yaw in (0, 90, 180, 270):
        part.place(side, yaw=yaw)
    return part


def crate_stack(rng):
    part = Part().place(crate(1.1), -0.5, 0, rng.uniform(-8, 8)).place(crate(0.85, "#7c6448"), 0.6, -0.1, 20)
    return part.place(crate(0.8, "#a07c50"), -0.4, 0.05, 25, y=1.1)


def rubble(rng, color="#7a7074"):
    part = Part()
    for _ in range(7):
        size, (x, z) = rng.uniform(0.15, 0.5), rng.normal(0, 0.38, 2)
        part.box((size * 1.4, size * 0.7, size), (x, -0.08, z), tone(color, rng.uniform(0.6, 1.1)),
                 turn=rng.uniform((-25, 0, -25), (25, 180, 25)))
    return part


def bin_bags(rng):
    part = Part()
    for x, z, size in ((-0.3, 0, 0.38), (0.3, 0.1, 0.32), (0.05, -0.4, 0.27)):
        profile = np.array([(0.8, 0), (1.05, 0.6), (0.7, 1.3), (0.12, 1.6), (0.3, 1.9)]) * size
        part.lathe(profile, (x, GROUND, z), pick(rng, ("#30343c", "#2c3a36", "#3c3844")), 6, smooth=90)
    return part


def sandbags(rng):
    part = Part()
    for row, count in enumerate((4, 3, 2)):
        for index in range(count):
            bag = shapes.lathe([(0.1, -0.33), (0.21, -0.22), (0.21, 0.22), (0.1, 0.33)], 6,
                               tone("#94845e", rng.uniform(0.7, 1.1)), "x", smooth=80)
            part.add(bag.scaled(1, 0.8, 1.2).rotated(y=rng.uniform(-9, 9))
                     .moved((index - count / 2 + 0.5) * 0.62, 0.1 + row * 0.26))
    part.solid((2.3, 0.75, 0.5), (0, 0, 0))
    return part


def road_block(rng):
    """A concrete barrier."""
    part, band = Part(), Part()
    half = [(0.33, 0), (0.33, 0.18), (0.13, 0.42), (0.11, 0.9)]
    outline = half + [(-z, y) for z, y in reversed(half)]
    part.add(shapes.extrude(outline, 2.0, tone("#9a9690", rng.uniform(0.8, 1)), "x", 0.03).moved(y=GROUND))
    stripes(band, 0, 0.5, 1.8, 0.24, 0.135)
    part.solid((2, 0.86, 0.5), (0, 0, 0))
    return part.place(band).place(band, yaw=180)


def trestle(rng):
    """A striped wooden barrier with a warning lamp."""
    part, boards = Part(), Part()
    for y in (0.4, 0.82):
        part.box((2.0, 0.22, 0.05), (0, y, 0), PAPER)
        stripes(boards, 0, y, 2.0, 0.22, 0.035, ("#b04030", "#c8c0b4"))
    for x in (-0.8, 0.8):
        for z in (-0.35, 0.35):
            part.rod((x, GROUND, z), (x, 1.08, z * 0.15), 0.045, IRON)
    part.add(shapes.sphere(0.08, (0.8, 1.16, 0), "#ffb030", 6, 3), GLOW)
    part.halo((0.8, 1.16, 0), 0.4, "#ffa020")
    part.solid((2, 1.05, 0.2), (0, 0, 0), "wood")
    return part.place(boards, roll=rng.uniform(-1, 1)).place(boards, yaw=180)


def bench(color=WOOD):
    part = Part()
    for y, z, pitch in ((0.42, -0.14, 0), (0.42, 0.06, 0), (0.62, 0.22, -75), (0.82, 0.27, -75)):
        part.box((1.8, 0.05, 0.17), (0, y, z), color, turn=(pitch, 0, 0))
    for x in (-0.75, 0.75):
        outline = [(-0.22, GROUND), (-0.2, 0.42), (0.18, 0.42), (0.3, 0.9), (0.3, GROUND), (0.05, 0.3)]
        part.add(shapes.extrude(outline, 0.06, IRON, "x").moved(x))
    part.solid((1.8, 0.85, 0.55), (0, 0, 0.03), "wood")
    return part


def seats(color):
    """A row of waiting-room chairs."""
    part = Part()
    shell = shapes.extrude([(-0.24, 0.42), (-0.24, 0.48), (0.16, 0.47), (0.26, 0.92), (0.31, 0.9), (0.22, 0.4)],
                           0.5, color, "x")
    for x in (-0.58, 0, 0.58):
        part.add(shell.moved(x))
    part.box((1.7, 0.06, 0.08), (0, 0.35, 0), IRON)
    for x in (-0.6, 0.6):
        part.box((0.05, 0.4, 0.4), (x, GROUND, 0), IRON)
    part.solid((1.7, 0.9, 0.55), (0, 0, 0), "metal")
    return part


def vending_machine(color, rng):
    part, front = Part(), Part()
    part.box((1.0, 1.95, 0.75), (0, GROUND, 0), color, 0.04, surface="metal")
    front.panel(-0.12, 0.6, 0.62, 1.15, "#6c9c9c", 0.01, GLOW, top="#d0f0e0")
    for y in (0.68, 0.95, 1.22, 1.49):
        for x in (-0.32, -0.12, 0.08):
            front.panel(x, y, 0.12, 0.19, pick(rng, ("#c04838", "#d8a030", "#3868a8", "#386850")), 0.02, GLOW)
    front.panel(-0.12, 0.18, 0.62, 0.24, RUBBER, 0.01)
    front.panel(0.33, 1.0, 0.14, 0.5, RUBBER, 0.01)
    front.lamp((0, 1.2, -0.6), "#b0f0e0", 3.5, 1.6)
    return part.place(front, z=-0.375)


def wheel(radius=0.34, width=0.24):
    tyre = shapes.lathe([(radius * 0.85, -width / 2), (radius, -width / 4), (radius, width / 4),
                         (radius * 0.85, width / 2)], 10, RUBBER, "x")
    return tyre + shapes.lathe([(radius * 0.5, -width / 2 - 0.01), (radius * 0.5, width / 2 + 0.01)], 6, STEEL, "x")


def railing(length, color=IRON, height=1.0, spacing=1.0):
    part = Part()
    for y in (height / 2, height):
        part.rod((-length / 2, y, 0), (length / 2, y, 0), 0.035, color)
    for x in np.linspace(-length / 2, length / 2, round(length / spacing) + 1):
        part.rod((x, 0, 0), (x, height, 0), 0.03, color)
    return part


def scaffold(color, deck, height=3.5):
    """A sniper's tower. The shooter stands at (0, height, 0) and looks along +z over a low rail."""
    part = Part()
    part.box((3.2, 0.2, 2.6), (0, height - 0.2, 0), tone(deck, 0.5), surface="metal")
    for x in np.linspace(-1.4, 1.4, 8):
        part.patch(x, 0, 0.37, 2.6, tone(deck, 0.9 + 0.15 * np.sin(x * 9)), y=height)
    for x in (-1.5, 1.5):
        for z in (-1.2, 1.2):
            part.rod((x, GROUND, z), (x, height, z), 0.08, color)
            part.rod((x, 0.2, z), (x, height - 0.3, -z), 0.04, color)
        part.place(railing(2.4, color, 0.9, 1.2), x, 0, 90, y=height)
    return part.place(railing(3, color, 0.9), z=-1.2, y=height).place(railing(3, color, 0.55), z=1.2, y=height)


def strip_light(color, reach, power, lit=True):
    """A ceiling fitting that hangs from the origin, lying along x."""
    part = Part()
    part.box((1.5, 0.1, 0.4), (0, -0.1, 0), "#585c5c")
    if not lit:
        part.box((1.3, 0.05, 0.2), (0.1, -0.5, 0), "#8c9490", turn=(0, 0, -32))
        return part
    part.box((1.36, 0.07, 0.26), (0, -0.17, 0), mix(color, "#ffffff", 0.45), material=GLOW)
    part.halo((0, -0.16, 0), np.array((1.5, 0.6)), color, 0.4, yaws=(0,))
    part.lamp((0, -0.6, 0), color, reach, power, focus=0.72)
    return part


def pendant(color, drop, reach, power):
    """A shaded lamp that hangs from the origin."""
    part = Part()
    part.rod((0, 0, 0), (0, -drop, 0), 0.025, IRON)
    part.lathe([(0.48, -0.25), (0.3, -0.05), (0.07, 0.08)], (0, -drop, 0), "#38443c")
    part.add(shapes.sphere((0.3, 0.17, 0.3), (0, -drop - 0.25, 0), mix(color, "#ffffff", 0.35), 8, 3), GLOW)
    part.halo((0, -drop - 0.3, 0), 1.2, color)
    part.shaft((0, -drop - 0.3, 0), 3.2, 2.0, color, 0.13, 0.4)
    part.lamp((0, -drop - 0.7, 0), color, reach, power, focus=0.55)
    return part
