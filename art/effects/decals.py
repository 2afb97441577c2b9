"""Marks that lie on the level's surfaces."""

import numpy as np

from paint import (RADIUS, X, Y, bearing, disc, inside, melt, noise, picture, ramp, relief, smooth, stroke, wobble)
from particles import splash

HOLE = (0.03, 0.025, 0.03)


def blood(depth):
    colour = ramp(smooth(0, 0.3, depth), (0.56, 0.03, 0.05), (0.4, 0.015, 0.035), (0.3, 0.01, 0.03))
    light = relief(smooth(0, 0.07, depth) * 0.05)[..., None]
    return picture(colour * (1 + 0.35 * light) + smooth(0.45, 0.8, light) * 0.2, inside(depth) * 0.95)


def blood_pool(random):
    lobes = [disc(*bearing(turn * 0.9, random.uniform(0.25, 0.55)), random.uniform(0.14, 0.3)) for turn in range(7)]
    drops = [disc(*bearing(random.uniform(0, 6.3), 0.85), random.uniform(0.015, 0.05)) for _ in range(7)]
    return blood(melt([melt([disc(0, 0, 0.42), *lobes], 0.06), *drops], 0.015))


def blood_splat(random):
    return blood(splash(random, 0.3, 14, 0.8))


def blood_drip(random):
    parts = [stroke((-0.45, 0.7), (0.45, 0.7), 0.14, 0.12) + 0.025 * noise(random, 4)]
    for x, end in ((-0.46, 0.1), (-0.24, -0.45), (0.02, -0.82), (0.24, -0.05), (0.45, -0.35)):
        parts += [stroke((x, 0.7), (x, end), 0.055, 0.02) + 0.005 * noise(random, 4), disc(x, end, 0.05)]
    return blood(melt(parts, 0.025))


def cracks(random, count, width):
    lines = []
    for index in range(count):
        angle = (index + random.uniform(-0.3, 0.3)) * 2 * np.pi / count
        bend = bearing(angle, random.uniform(0.4, 0.55))
        lines += [stroke((0, 0), bend, width * 2, width),
                  stroke(bend, bearing(angle + random.normal(0, 0.16), random.uniform(0.65, 0.92)), width, 0)]
    return inside(np.max(lines, axis=0))


def holed(colour, alpha, darkness):
    return picture(colour + (np.array(HOLE) - colour) * darkness[..., None], np.maximum(alpha, darkness))


def hole_concrete(random):
    crater = 0.36 + 0.22 * wobble(random, 15) - RADIUS
    shade = 0.52 - 0.26 * relief(np.clip(crater, 0, 1)) + 0.04 * noise(random, 20)
    darkness = np.maximum(smooth(-0.05, 0.03, 0.17 + 0.06 * wobble(random, 9) - RADIUS), cracks(random, 6, 0.012) * 0.7)
    colour = ramp(shade * inside(crater), (0.1, 0.1, 0.1), (0.95, 0.92, 0.88))
    return holed(colour, np.maximum(inside(crater), 0.45 * smooth(0.9, 0.3, RADIUS)), darkness)


def hole_metal(random):
    bare = inside(0.42 + 0.1 * wobble(random, 19) - RADIUS)
    shade = (0.6 + 0.4 * relief(np.exp(-((RADIUS - 0.28) / 0.09) ** 2) * 0.12)) * bare
    return holed(ramp(shade, (0.05, 0.05, 0.06), (0.9, 0.93, 1)), np.maximum(bare, 0.7 * smooth(0.85, 0.35, RADIUS)),
                 inside(0.21 - RADIUS))


def hole_wood(random):
    grain = np.interp(X, np.linspace(-1, 1, 44), random.random(44))
    torn = inside((0.3 + 0.6 * grain) * np.clip(1 - (X / 0.38) ** 2, -1, 1) - np.abs(Y))
    colour = ramp(torn * (0.55 + 0.45 * grain), (0.1, 0.06, 0.03), (0.5, 0.33, 0.17), (0.88, 0.7, 0.44))
    return holed(colour, np.maximum(torn, 0.45 * smooth(0.7, 0.2, RADIUS)),
                 inside(0.16 + 0.08 * grain - np.hypot(X, Y * 0.8)))


def hole_glass(random):
    webs = [inside(0.006 - np.abs(RADIUS - radius - 0.1 * wobble(random, 11))) for radius in (0.22, 0.42)]
    alpha = np.max([cracks(random, 11, 0.008), *webs, smooth(0.3, 0.1, RADIUS)], axis=0)
    return picture(np.array([[[0.88, 0.96, 1]]]), alpha * 0.85 * inside(RADIUS - 0.09))


def scorch(random):
    return picture(0.03, smooth(1, 0.25, RADIUS / (0.7 + 0.25 * wobble(random, 46)) + 0.05 * noise(random, 8)) * 0.9)


def blob_shadow(_random):
    return picture(0, smooth(0.95, 0.15, RADIUS))
