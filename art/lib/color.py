"""Colours. Tables hold sRGB hex strings; meshes hold linear RGB."""
import numpy as np


def linear(color):
    """'#rrggbb' as linear RGB. Numbers are taken to be linear already."""
    if not isinstance(color, str):
        return np.asarray(color, float)
    channels = np.array(list(bytes.fromhex(color.lstrip("#")))) / 255
    return np.where(channels <= 0.04045, channels / 12.92, ((channels + 0.055) / 1.055) ** 2.4)


def srgb(color):
    color = np.clip(color, 0, 1)
    return np.where(color <= 0.0031308, color * 12.92, 1.055 * color ** (1 / 2.4) - 0.055)


def mix(first, second, amount):
    """`amount` is one number, or one per vertex."""
    amount = np.clip(amount, 0, 1)[..., None]
    return linear(first) * (1 - amount) + linear(second) * amount


def noise(points, size=1.0, seed=0):
    """Smooth value noise in 0..1, with features about `size` metres across."""
    scaled = np.asarray(points, float) / size
    cell = np.floor(scaled)
    blend = scaled - cell
    blend = blend * blend * (3 - 2 * blend)
    total = 0
    for corner in np.ndindex(2, 2, 2):
        hashed = ((cell + corner).astype(np.int64) @ [73856093, 19349663, 83492791] + seed * 7919) & 0xFFFFFFF
        hashed = ((hashed ^ (hashed >> 13)) * 1274126177 >> 8) & 0xFFFF
        total = total + hashed / 0xFFFF * np.where(corner, blend, 1 - blend).prod(axis=-1)
    return total
