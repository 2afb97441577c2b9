"""A square canvas of float pixels, with the noise and distance fields that effects are painted from."""

import numpy as np
from PIL import Image

SIZE = 256
# Pixel centres from -1 to 1, x right and y up.
X, Y = np.meshgrid((np.arange(SIZE) + 0.5) * 2 / SIZE - 1, 1 - (np.arange(SIZE) + 0.5) * 2 / SIZE)
RADIUS = np.hypot(X, Y)
ANGLE = np.arctan2(Y, X)
PIXEL = 2 / SIZE


def smooth(start, end, value):
    amount = np.clip((value - start) / (end - start), 0, 1)
    return amount * amount * (3 - 2 * amount)


def inside(depth):
    """Antialiased coverage of a field that is positive inside its shape."""
    return smooth(-PIXEL, PIXEL, depth)


def noise(random, detail):
    """Smooth noise of unit deviation with about `detail` features across."""
    frequency = np.hypot(*np.meshgrid(*[np.fft.fftfreq(SIZE, 1 / SIZE)] * 2))
    field = np.fft.ifft2(np.fft.fft2(random.standard_normal(X.shape)) / (1 + (frequency / detail) ** 2) ** 1.6).real
    return (field - field.mean()) / field.std()


def wobble(random, corners):
    """A value from 0 to 1 for each bearing from the centre, with `corners` random turning points."""
    return np.interp(ANGLE, np.linspace(-np.pi, np.pi, corners, endpoint=False), random.random(corners),
                     period=2 * np.pi)


def disc(x, y, radius):
    return radius - np.hypot(X - x, Y - y)


def stroke(start, end, start_radius, end_radius):
    run_x, run_y = end[0] - start[0], end[1] - start[1]
    along = np.clip(((X - start[0]) * run_x + (Y - start[1]) * run_y) / (run_x ** 2 + run_y ** 2), 0, 1)
    return disc(start[0] + run_x * along, start[1] + run_y * along, start_radius + (end_radius - start_radius) * along)


def convex(corners):
    """Corners go anticlockwise."""
    edges = zip(corners, corners[1:] + corners[:1])
    return np.min([((bx - ax) * (Y - ay) - (by - ay) * (X - ax)) / np.hypot(bx - ax, by - ay)
                   for (ax, ay), (bx, by) in edges], axis=0)


def melt(fields, softness):
    """A union whose parts flow into one another like liquid."""
    return softness * np.logaddexp.reduce(np.array(fields) / softness, axis=0)


def bearing(angle, distance):
    return np.cos(angle) * distance, np.sin(angle) * distance


def relief(height):
    """How much a height field faces a light at the upper left, from -1 to 1."""
    slope_down, slope_right = np.gradient(height, PIXEL)
    return np.tanh((slope_right + slope_down) * 0.6)


def ramp(value, *colours):
    stops = np.linspace(0, 1, len(colours))
    return np.dstack([np.interp(value, stops, channel) for channel in zip(*colours)])


def picture(colour, alpha):
    """`colour` is grey or RGB. The rim is cleared so that neighbouring cells never bleed together."""
    colour = np.broadcast_to(np.atleast_3d(colour), (SIZE, SIZE, 3))
    rim = smooth(0.985, 0.93, np.maximum(np.abs(X), np.abs(Y)))
    return Image.fromarray((np.dstack([colour, alpha * rim]).clip(0, 1) * 255).round().astype(np.uint8))
