"""Bevelled slabs, turned shapes and lofts, in millimetres of engine space (x right, y up, z forward)."""
from contextlib import contextmanager
from dataclasses import dataclass

import numpy as np

from lib.color import linear
from lib.mesh import Mesh
from lib.space import basis, unit

X, Y, Z = np.eye(3)
CREASE_COSINE = np.cos(np.radians(32))


@dataclass(eq=False)
class Solid(Mesh):
    """One closed shape in one finish."""
    glows: bool = False


_repainted = {}


@contextmanager
def repainted(finishes):
    """Paints the solids made within it that would have a finish of the mapping's keys in the key's value instead."""
    global _repainted
    outer, _repainted = _repainted, {**_repainted, **finishes}
    try:
        yield
    finally:
        _repainted = outer


def _finish(positions, normals, wear, triangles, finish):
    """Welds equal corners, winds each triangle to agree with its normals and paints the worn edges."""
    finish = _repainted.get(finish, finish)
    corners = np.column_stack([positions, unit(normals), wear]).round(3) + 0.0
    corners, index = np.unique(corners, axis=0, return_inverse=True)
    triangles = index.reshape(-1)[np.asarray(triangles)]
    positions, normals, wear = corners[:, :3], unit(corners[:, 3:6]), corners[:, 6:] * finish.wear
    a, b, c = (positions[triangles[:, corner]] for corner in range(3))
    facing = (np.cross(b - a, c - a) * normals[triangles].sum(1)).sum(1)
    triangles = np.where(facing[:, None] < 0, triangles[:, ::-1], triangles)[np.abs(facing) > 1e-6]
    colors = np.clip(linear(finish.color) * (1 + wear) + 0.05 * wear, 0, 1)
    return Solid(positions, triangles, normals, colors, glows=finish.glows)


def _cross(a, b):
    return a[..., 0] * b[..., 1] - a[..., 1] * b[..., 0]


def _clip_ears(outline):
    left, triangles = list(range(len(outline))), []
    while len(left) > 2:
        ears = []
        for at in range(len(left)):
            ear = [left[at - 1], left[at], left[(at + 1) % len(left)]]
            a, b, c = outline[ear]
            rest = outline[[index for index in left if index not in ear]]
            inside = (_cross(b - a, rest - a) > 0) & (_cross(c - b, rest - b) > 0) & (_cross(a - c, rest - c) > 0)
            ears.append((_cross(b - a, c - b) <= 0 or inside.any(), np.linalg.norm(c - a), ear))
        ear = min(ears)[2]
        triangles.append(ear)
        left.remove(ear[1])
    return np.array(triangles)


def _cut_corners(outline, size):
    """Chamfers the sharp outer corners; also says which of the new edges are chamfers."""
    points, chamfers = [], []
    for before, point, after in zip(np.roll(outline, 1, 0), outline, np.roll(outline, -1, 0)):
        arrive, leave = unit(point - before), unit(after - point)
        cut = min(size, np.linalg.norm(point - before) / 3, np.linalg.norm(after - point) / 3)
        sharp = _cross(arrive, leave) > 0 and arrive @ leave < 0.45
        points += [point - arrive * cut, point + leave * cut] if sharp else [point]
        chamfers += [1, 0] if sharp else [0]
    return np.array(points), chamfers


def slab(finish, outline, low, high, bevel, axes=(Z, Y, X)):
    """An outline in the first two axes, extruded from `low` to `high` along the third."""
    outline = np.array(outline, float)
    if _cross(outline, np.roll(outline, -1, 0)).sum() < 0:
        outline = outline[::-1]
    outline, chamfers = _cut_corners(outline, bevel * 1.3) if bevel else (outline, [0] * len(outline))
    count = len(outline)
    outward = unit(np.roll(outline, -1, 0) - outline)[:, ::-1] * (1, -1)
    previous = np.roll(outward, 1, 0)
    agreement = (outward * previous).sum(1)
    inset = outline - (outward + previous) / np.maximum(1 + agreement, 0.5)[:, None] * bevel * 0.8
    corners, triangles = [], []

    def normal_at(edge, point):
        return unit(outward[point] + previous[point]) if agreement[point] > CREASE_COSINE else outward[edge]

    def band(edge, first, second, lean, wear):
        triangles.extend(len(corners) + np.array([(0, 1, 3), (0, 3, 2)]))
        for ring, depth in (first, second):
            for point in (edge, (edge + 1) % count):
                normal = unit(outward[point] + previous[point]) if lean else normal_at(edge, point)
                corners.append([*ring[point], depth, *normal, lean, wear])

    for edge in range(count):
        band(edge, (outline, low + bevel), (outline, high - bevel), 0, chamfers[edge])
        if bevel:
            band(edge, (inset, low), (outline, low + bevel), -1, 1)
            band(edge, (inset, high), (outline, high - bevel), 1, 1)
    cap = _clip_ears(inset)
    for depth, side in ((low, -1), (high, 1)):
        triangles.extend(cap + len(corners))
        corners.extend([*point, depth, 0, 0, side, 0] for point in inset)
    corners, axes = np.array(corners), np.array(axes)
    return _finish(corners[:, :3] @ axes, corners[:, 3:6] @ axes, corners[:, 6], triangles, finish)


def _stitch(first, second, sides):
    here, ahead = np.arange(sides), np.roll(np.arange(sides), -1)
    return [*zip(first + here, first + ahead, second + ahead), *zip(first + here, second + ahead, second + here)]


def turned(finish, profile, centre, sides, axes=(X, Y, Z), closed=True):
    """A profile of (distance, radius) spun about the third axis; it runs forwards on the outside."""
    profile = np.array([(profile[0][0], 0), *profile, (profile[-1][0], 0)] if closed else profile, float)
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    spokes = np.outer(np.cos(angles), axes[0]) + np.outer(np.sin(angles), axes[1])
    positions, normals, wear, triangles = [], [], [], []
    for start, end in zip(profile, profile[1:]):
        along, out = end - start
        triangles += _stitch(len(wear), len(wear) + sides, sides)
        for distance, radius in (start, end):
            positions.append(centre + axes[2] * distance + spokes * radius)
            normals.append(unit(spokes * along - axes[2] * out))
            wear += [float(0 < abs(along) <= 4 and 0 < abs(out) <= 4)] * sides
    return _finish(np.vstack(positions), np.vstack(normals), wear, triangles, finish)


def loft(finish, rings):
    """A smooth skin over rings of equally many points, closed at both ends."""
    rings = np.array(rings, float)
    count, sides = rings.shape[:2]
    middles = rings.mean(1)
    normals = unit(np.cross(np.roll(rings, -1, 1) - np.roll(rings, 1, 1), np.gradient(rings, axis=0)))
    normals *= np.sign((normals * (rings - middles[:, None])).sum())
    positions, normals = list(rings.reshape(-1, 3)), list(normals.reshape(-1, 3))
    triangles = [face for ring in range(count - 1) for face in _stitch(ring * sides, (ring + 1) * sides, sides)]
    for end, inner in ((0, 1), (count - 1, count - 2)):
        triangles += [(end * sides + side, end * sides + (side + 1) % sides, len(positions)) for side in range(sides)]
        positions.append(middles[end])
        normals.append(unit(middles[end] - middles[inner]))
    return _finish(np.array(positions), np.array(normals), np.zeros(len(positions)), triangles, finish)


def sweep(finish, path, radii, sides=6, across=X, squareness=1.0):
    """A tube along a path. A radius is a number or (along `across`, at right angles to it), once or per point."""
    path = np.array(path, float)
    radii = radii if isinstance(radii, list) else [radii] * len(path)
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    section = np.column_stack([np.cos(angles), np.sin(angles)])
    section = np.sign(section) * np.abs(section) ** (1 / squareness)
    steps = unit(np.diff(path, axis=0))
    rings = []
    tangents = unit(np.vstack([steps[:1], steps]) + np.vstack([steps, steps[-1:]]))
    for point, tangent, radius in zip(path, tangents, radii):
        across = unit(across - tangent * (across @ tangent))
        rings.append(point + (section * radius) @ np.array([across, np.cross(tangent, across)]))
    return loft(finish, rings)


def facing(position, forward, up=Y):
    """A matrix at a position whose z axis points along `forward`."""
    matrix = np.eye(4)
    matrix[:3] = np.column_stack([basis(forward, up), position])
    return matrix
