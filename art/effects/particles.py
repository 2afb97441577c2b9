"""The cells of the particle sheet."""

import numpy as np
from PIL import Image

from paint import (ANGLE, RADIUS, SIZE, X, Y, bearing, convex, disc, inside, melt, noise, picture, ramp, relief, smooth,
                   stroke, wobble)

FLAME = [(0.55, 0.06, 0.02), (0.95, 0.3, 0.03), (1, 0.62, 0.1), (1, 0.9, 0.45), (1, 1, 0.92)]
FLASH = [(1, 0.42, 0.06), (1, 0.72, 0.2), (1, 0.95, 0.65), (1, 1, 1)]


def billows(random):
    """The height of a heap of spheres; zero or less outside it."""
    balls = [(0, 0, 0.56)] + [(*bearing(turn * 0.7 + random.normal(0, 0.15), random.uniform(0.38, 0.56)),
                               random.uniform(0.24, 0.36)) for turn in range(9)]
    return melt([(radius ** 2 - (X - x) ** 2 - (Y - y) ** 2) / (2 * radius ** 0.5) for x, y, radius in balls], 0.012)


def smoke(random):
    height = billows(random) + noise(random, 3) * 0.005
    return picture(0.82 + 0.26 * relief(height * 1.4), smooth(-0.02, 0.13, height))


def mist(random):
    return picture(0.94 + 0.03 * noise(random, 5), smooth(0.95, 0, RADIUS) * (0.72 + 0.17 * noise(random, 4)))


def fireball(random):
    height = billows(random) + noise(random, 7) * 0.018
    return picture(ramp(height * 3 + 0.4 * (0.85 - RADIUS), *FLAME), smooth(-0.02, 0.05, height))


def flame(random):
    sway = 0.1 * np.sin(Y * 5.5) * smooth(-0.7, 0.6, Y) + 0.03 * noise(random, 4)
    tongues = [(0, 0.46, 0.92), (-0.3, 0.2, 0.35), (0.3, 0.2, 0.5)]
    depth = melt([width * np.clip((top - Y) / (top + 0.4), -1, 1) - np.hypot(
        X + sway - x * smooth(-0.8, 0.1, Y), np.minimum(Y + 0.4, 0)) for x, width, top in tongues], 0.02)
    return picture(ramp(depth * 2.2 + 0.15, *FLAME), smooth(-0.02, 0.07, depth))


def hot(heat):
    return picture(ramp(heat, *FLASH), smooth(0, 0.4, heat))


def flash_star(random):
    petals = [stroke((0, 0), bearing(turn * np.pi / 6 + random.normal(0, 0.07),
                                     random.uniform(0.4, 0.58) if turn % 2 else random.uniform(0.75, 0.92)), 0.17, 0)
              for turn in range(12)]
    heat = (melt(petals, 0.015) + 0.012 * noise(random, 12) + 0.02) * 4.6
    return hot(np.maximum(heat, 0.2 * smooth(0.9, 0.1, RADIUS)))


def flash_side(random):
    jets = [stroke((0, -0.85), (0, -0.3), 0.05, 0.24), stroke((0, -0.3), (0, 0.9), 0.24, 0)]
    jets += [stroke((0, -0.72), (side * x, y), 0.11, 0) for side in (-1, 1) for x, y in ((0.62, -0.3), (0.42, 0.25))]
    return hot((melt(jets, 0.02) + 0.022 * noise(random, 9) + 0.02) * 3.8)


def spark(_random):
    return picture(1, np.exp(-(X / (0.11 * (1.02 - Y ** 2))) ** 2) * smooth(0.95, 0.3, np.abs(Y)) * 1.3)


def glint(_random):
    points = np.clip(1 - (np.abs(X) ** 0.5 + np.abs(Y) ** 0.5), 0, 1)
    return picture(1, points * 4 + 0.5 * smooth(0.6, 0, RADIUS) ** 2)


def splash(random, core, arms, reach):
    """The depth field of liquid thrown outwards."""
    parts = [disc(0, 0, core) + 0.025 * noise(random, 4)]
    for arm in range(arms):
        angle, length = (arm + random.uniform(-0.35, 0.35)) * 2 * np.pi / arms, random.uniform(core + 0.08, reach)
        parts += [stroke((0, 0), bearing(angle, length), core * 0.35, 0.008),
                  disc(*bearing(angle, length), random.uniform(0.025, 0.065)),
                  disc(*bearing(angle + 0.25, random.uniform(core + 0.2, 0.86)), random.uniform(0.012, 0.04))]
    return melt(parts, 0.018)


def wet(depth):
    return picture(0.82 + 0.25 * relief(smooth(0, 0.12, depth) * 0.08), inside(depth))


def blood_splash(random):
    return wet(splash(random, 0.34, 11, 0.8))


def blood_drop(_random):
    return wet(stroke((0, -0.42), (0, 0.85), 0.38, 0.01))


def faceted(corners, peak):
    faces = [inside(convex([peak, a, b]) + 0.008) for a, b in zip(corners, corners[1:] + corners[:1])]
    shade = np.max([face * level for face, level in zip(faces, (0.8, 1, 0.9, 0.62, 0.48, 0.6))], axis=0)
    return picture(np.maximum(shade, 0.48), inside(convex(corners)))


def chip(_random):
    return faceted([(0.75, 0.1), (0.35, 0.7), (-0.4, 0.62), (-0.78, -0.1), (-0.25, -0.72), (0.55, -0.52)], (-0.1, 0.15))


def splinter(_random):
    return faceted([(0.2, 0.2), (0.06, 0.9), (-0.17, 0.35), (-0.2, -0.4), (-0.05, -0.9), (0.17, -0.55)], (0, 0.1))


def shard(_random):
    depth = convex([(0.1, 0.88), (-0.55, -0.4), (-0.1, -0.85), (0.5, -0.5)])
    gleam = inside(0.08 - np.abs(Y - X * 0.9 + 0.1)) + smooth(0.06, 0.03, depth)
    return picture(0.85 + 0.15 * gleam, inside(depth) * (0.5 + 0.45 * gleam))


def glow(_random):
    return picture(1, np.clip(1 - RADIUS, 0, 1) ** 2 * 0.9 + 0.5 * np.exp(-(RADIUS / 0.25) ** 2))


def ring(random):
    streaks = 0.75 + 0.25 * wobble(random, 60) + 0.05 * np.sin(ANGLE * 9)
    return picture(1, smooth(0.92, 0.87, RADIUS) * smooth(0.45, 0.88, RADIUS) ** 3 * streaks)


def tracer(_random):
    width = (0.08 + 0.22 * smooth(-1, 0.6, Y)) * (0.02 + smooth(1, 0.55, Y)) ** 0.5
    return picture(1, np.exp(-(X / width) ** 2) * smooth(-1, 0.6, Y) * smooth(0.95, 0.75, Y) * 1.25)


ROWS = [
    [smoke, mist, fireball, flame],
    [flash_star, flash_side, spark, glint],
    [blood_splash, blood_drop, chip, splinter],
    [shard, glow, ring, tracer],
]


def sheet(random):
    result = Image.new("RGBA", (SIZE * 4, SIZE * 4))
    for row, cells in enumerate(ROWS):
        for column, cell in enumerate(cells):
            result.paste(cell(random), (column * SIZE, row * SIZE))
    return result
