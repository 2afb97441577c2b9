"""Panoramas: u runs once round the horizon with +z in the middle, and the horizon has the colour of the fog."""
from dataclasses import dataclass
from functools import lru_cache

import numpy as np
from PIL import Image, ImageDraw

from lib import CONTENT, space
from lib.color import linear, mix, noise, srgb
from lib.json_file import write_json

WIDTH, HEIGHT = 2048, 1024
PIXELS_PER_DEGREE = HEIGHT / 180


@dataclass(frozen=True)
class Sky:
    bands: tuple  # (degrees above the horizon, colour)
    cloud: str
    orb: tuple  # yaw, elevation, radius in degrees, colour
    windows: str
    stars: int
    skyline: float  # degrees


SKIES = {
    "old_town": Sky(((0, "#e8785a"), (7, "#ffa45a"), (14, "#f0805c"), (23, "#a8527a"), (36, "#553a78"),
                     (90, "#241c48")), "#6e3c6c", (5, 13, 3.0, "#ffe6b0"), "#e0a070", 0, 8.0),
    "harbour": Sky(((0, "#2f5a80"), (8, "#35648e"), (20, "#1a3560"), (38, "#0d1a3c"), (90, "#060a20")),
                   "#35507c", (-7, 24, 2.2, "#e6f0ff"), "#c8b070", 1500, 5.0),
}


def write(location):
    texture = f"textures/skies/{location.name}.png"
    write_json(f"materials/skies/{location.name}.json", {"_shader": "shaders/panorama.glsl", "_texture": texture})
    path = CONTENT / texture
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray(_panorama(location.name, location.atmosphere.fog)).save(path, optimize=True)


def view_of_sky(location, axes, field_of_view, size):
    """What a camera with these axes sees of the sky, as RGB bytes."""
    if location.name not in SKIES:
        return np.tile(_bytes(linear(location.atmosphere.fog)), (size[1], size[0], 1))
    x, y = np.meshgrid(np.linspace(-1, 1, size[0]) * size[0] / size[1], np.linspace(1, -1, size[1]))
    rays = space.unit(np.dstack([x, y, x * 0 + 1 / np.tan(np.radians(field_of_view / 2))]) @ axes.T)
    columns = (np.arctan2(rays[..., 0], rays[..., 2]) / (2 * np.pi) + 0.5) * (WIDTH - 1)
    rows = np.arccos(rays[..., 1]) / np.pi * (HEIGHT - 1)
    return _panorama(location.name, location.atmosphere.fog)[rows.astype(int), columns.astype(int)]


@lru_cache(maxsize=None)
def _panorama(name, fog):
    sky, rng = SKIES[name], np.random.default_rng(7)
    yaw, elevation = np.meshgrid(np.linspace(-180, 180, WIDTH, endpoint=False), np.linspace(90, 0, HEIGHT // 2))
    heights, colors = zip(*sky.bands)
    color = np.dstack([np.interp(elevation, heights, channel) for channel in np.transpose([linear(c) for c in colors])])
    color[rng.integers(HEIGHT // 6, HEIGHT * 2 // 5, sky.stars), rng.integers(WIDTH, size=sky.stars)] += \
        rng.uniform(0.02, 0.3, (sky.stars, 1))
    orb_yaw, orb_elevation, radius, orb_color = sky.orb
    distance = np.hypot((yaw - orb_yaw) * np.cos(np.radians(orb_elevation)), elevation - orb_elevation)
    color = mix(color, orb_color, np.maximum((radius - distance) * 4, 0.5 * np.exp(-distance / radius / 1.1)))
    color = mix(color, sky.cloud, _clouds(yaw, elevation))
    image = Image.new("RGB", (WIDTH, HEIGHT), fog)
    image.paste(Image.fromarray(_bytes(color)))
    _draw_skyline(image, tuple(_bytes(mix(fog, sky.bands[0][1], 0.3))), sky.skyline * 1.3, None, rng)
    _draw_skyline(image, fog, sky.skyline, sky.windows, rng)
    return np.asarray(image)


def _clouds(yaw, elevation):
    points = np.dstack([np.sin(np.radians(yaw)) * 4, elevation * 0.33, np.cos(np.radians(yaw)) * 4])
    density = noise(points) * 0.7 + noise(points, 0.3, seed=1) * 0.3
    return np.clip((density - 0.56) * 14, 0, 0.7) * np.interp(elevation, (8, 14, 36, 54), (0, 1, 1, 0))


def _draw_skyline(image, color, degrees, windows, rng):
    draw, left, horizon = ImageDraw.Draw(image), 0, HEIGHT // 2
    while left < WIDTH:
        width, top = int(rng.integers(9, 24)), horizon - int(rng.uniform(0.35, 1) * degrees * PIXELS_PER_DEGREE)
        draw.rectangle((left, top, left + width, horizon + 2), color)
        draw.polygon([(left, top), (left + width / 2, top - width * rng.choice((0, 0, 0.5, 1.3))), (left + width, top)],
                     color)
        for _ in range(3 if windows else 0):
            draw.point((left + int(rng.integers(2, width - 1)), int(rng.integers(top + 2, horizon))), windows)
        left += width


def _bytes(color):
    return np.round(srgb(color) * 255).astype(np.uint8)
