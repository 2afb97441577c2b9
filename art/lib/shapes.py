"""Mesh primitives. Closed shapes face outwards whichever way their outlines run. `smooth` is an angle in degrees."""
from itertools import product

import numpy as np

from . import space
from .mesh import Mesh

WHITE = "#ffffff"
# Turns a shape built along z so that it lies along the named axis.
ALONG = {"x": [2, 1, 0], "y": [0, 2, 1], "z": [0, 1, 2]}


def box(size, at=(0, 0, 0), color=WHITE, bevel=0.0):
    """Centred on `at`: 12 triangles, or 44 with a bevel."""
    half = np.asarray(size, float) / 2
    bevel = min(bevel, half.min() * 0.95)
    corners = list(product((-1, 1), repeat=3))
    points = np.array([np.multiply(corner, half - bevel * (np.arange(3) != axis))
                       for corner in corners for axis in range(3)])

    def vertex(axis, signs, facing):
        return corners.index(tuple(signs[(index - axis) % 3] for index in range(3))) * 3 + facing % 3

    faces = [[vertex(axis, (side, u, v), axis) for u, v in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
             for axis in range(3) for side in (-1, 1)]
    if bevel:
        faces += [[vertex(axis, (end, u, v), axis + turn) for end, turn in ((-1, 1), (1, 1), (1, 2), (-1, 2))]
                  for axis in range(3) for u in (-1, 1) for v in (-1, 1)]
        faces += [[index, index + 1, index + 2] for index in range(0, 24, 3)]
    faces = [face if np.linalg.det(points[face[:3]]) > 0 else face[::-1] for face in faces]
    return Mesh.from_faces(points + at, faces, color)


def polygon(points, color=WHITE):
    """One convex face, seen from the side on which its points run clockwise."""
    return Mesh.from_faces(points, [range(len(points))], color)


def grid(origin, across, along, columns=1, rows=1, color=WHITE):
    """A subdivided parallelogram that faces cross(across, along)."""
    u, v = np.meshgrid(np.linspace(0, 1, columns + 1), np.linspace(0, 1, rows + 1))
    points = np.asarray(origin) + u[..., None] * np.asarray(across) + v[..., None] * np.asarray(along)
    starts = [row * (columns + 1) + column for row in range(rows) for column in range(columns)]
    return Mesh.from_faces(points, [(i, i + 1, i + columns + 2, i + columns + 1) for i in starts], color)


def loft(rings, color=WHITE, smooth=0, caps=True):
    """Skins closed rings of equally many 3D points. Caps may be concave."""
    rings = np.asarray(rings, float)
    count, sides = rings.shape[:2]
    following = [(side, (side + 1) % sides) for side in range(sides)]
    walls = [(start + a, start + b, start + sides + b, start + sides + a)
             for start in range(0, (count - 1) * sides, sides) for a, b in following]
    ends = [face[::-1] for face in triangulate(rings[0])]
    ends += [[(count - 1) * sides + index for index in face] for face in triangulate(rings[-1])]
    points = rings.reshape(-1, 3)
    fans = [(face[0], face[i], face[i + 1]) for face in walls + ends for i in range(1, len(face) - 1)]
    volume = np.linalg.det(points[np.array(fans)] - points.mean(axis=0)).sum()
    mesh = Mesh.from_faces(points, walls + ends if caps else walls, color, smooth)
    return mesh if volume >= 0 else mesh.flipped()


def circle(radius=1.0, sides=12):
    """A 2D outline with a flat side at the bottom; `radius` may be a pair."""
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    return np.column_stack([np.sin(angles), -np.cos(angles)]) * radius


def lathe(profile, sides=12, color=WHITE, axis="y", smooth=40, caps=True):
    """Spins (radius, distance along the axis) pairs."""
    rings = [_lift(circle(radius, sides), distance, axis) for radius, distance in profile]
    return loft(rings, color, smooth, caps)


def extrude(outline, depth, color=WHITE, axis="z", bevel=0.0, smooth=0):
    """Thickens a 2D outline evenly to both sides. The outline is (x, y) for z, (z, y) for x and (x, z) for y."""
    outline, half = np.asarray(outline, float), depth / 2
    layers = [(outline, -half), (outline, half)]
    if bevel:
        inner = inset(outline, bevel)
        layers = [(inner, -half), (outline, bevel - half), (outline, half - bevel), (inner, half)]
    return loft([_lift(points, distance, axis) for points, distance in layers], color, smooth)


def tube(path, radius, sides=8, color=WHITE, smooth=60, caps=True):
    """Follows 3D points. `radius` is one number, one per point, or one (width, height) pair per point."""
    path = np.asarray(path, float)
    radii = [radius] * len(path) if np.isscalar(radius) else radius
    rings, up = [], np.array([0.0, 1.0, 0.0])
    for point, direction, size in zip(path, np.gradient(path, axis=0), radii):
        frame = space.basis(direction, up)
        up = frame[:, 1]
        rings.append(point + circle(np.asarray(size), sides) @ frame[:, :2].T)
    return loft(rings, color, smooth, caps)


def sphere(radius, at=(0, 0, 0), color=WHITE, sides=10, rings=6, smooth=80):
    """`radius` is one number or one per axis."""
    profile = [(np.sin(angle), -np.cos(angle)) for angle in np.linspace(0, np.pi, rings + 1)]
    return lathe(profile, sides, color, smooth=smooth, caps=False).scaled(*np.broadcast_to(radius, 3)).moved(*at)


def inset(outline, distance):
    """Moves the edges of a 2D outline inwards."""
    edges = space.unit(np.roll(outline, -1, axis=0) - outline)
    inward = edges[:, ::-1] * (-1, 1) * np.sign(_cross(outline, np.roll(outline, -1, axis=0)).sum())
    before = np.roll(inward, 1, axis=0)
    return outline + (inward + before) * distance / np.maximum(1 + (inward * before).sum(axis=1), 0.4)[:, None]


def triangulate(ring):
    """Clips the ears of a nearly flat ring of 3D points, keeping its direction."""
    normal = np.cross(ring - ring[0], np.roll(ring, -1, axis=0) - ring[0]).sum(axis=0)
    if np.linalg.norm(normal) < 1e-12:
        return []
    points = ring @ space.basis(normal)[:, :2]
    left, faces = list(range(len(ring))), []
    while len(left) > 2:
        ears = [[left[i - 2], left[i - 1], left[i]] for i in range(len(left))]
        faces.append(next((ear for ear in ears if _is_ear(points[ear], points[left])), ears[0]))
        left.remove(faces[-1][1])
    return faces


def _is_ear(corners, points):
    edges = corners[[1, 2, 0]] - corners
    inside = (_cross(edges[:, None], points[None] - corners[:, None]) > -1e-12).all(axis=0)
    return _cross(edges[0], edges[1]) > 1e-12 and inside.sum() <= 3


def _cross(first, second):
    return first[..., 0] * second[..., 1] - first[..., 1] * second[..., 0]


def _lift(outline, distance, axis):
    return np.column_stack([outline, np.full(len(outline), distance)])[:, ALONG[axis]]
