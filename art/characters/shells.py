"""Organic building blocks: shells lofted through rings, and patches projected onto them."""
from dataclasses import dataclass

import numpy as np

from lib.space import unit
from skeleton import rigid


def around(sides):
    return np.arange(sides) * 2 * np.pi / sides


@dataclass
class Shell:
    """A connected surface, coloured per triangle corner."""
    points: np.ndarray
    triangles: np.ndarray
    colors: np.ndarray
    flat: bool = False
    normals: np.ndarray = None
    weights: np.ndarray = None
    parts: np.ndarray = None
    buried: bool = False  # Inside the body until a neighbouring part is lost.

    def face_normals(self):
        corners = self.points[self.triangles]
        return np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])

    def corner_normals(self):
        if self.normals is not None:
            return self.normals[self.triangles]
        if self.flat:
            return np.repeat(unit(self.face_normals())[:, None], 3, axis=1)
        sums = np.zeros_like(self.points)
        np.add.at(sums, self.triangles, unit(self.face_normals())[:, None])
        return unit(sums)[self.triangles]

    def stain(self, center, radius, tint, strength=1.0):
        """Blends towards a colour around a point; the radius may differ per axis."""
        distance = np.linalg.norm((self.points - center) / radius, axis=1)
        share = (np.clip(2 - 2 * distance, 0, 1) * strength)[self.triangles][..., None]
        self.colors = (np.sqrt(self.colors) * (1 - share) + np.sqrt(tint) * share) ** 2
        return self


def loft(rings, tint, caps=(None, None), flat=False):
    """Joins rings of points. `tint` is one colour or one per band; `caps` are the colours that close each end."""
    rings = np.asarray(rings, float)
    count, sides = rings.shape[:2]
    bands = np.broadcast_to(tint, (count - 1, 3))
    points, triangles, colors = list(rings.reshape(-1, 3)), [], []
    for band, column in np.ndindex(count - 1, sides):
        a, b = band * sides + column, band * sides + (column + 1) % sides
        c, d = b + sides, a + sides
        triangles += [(a, b, c), (a, c, d)] if column < sides / 2 else [(a, b, d), (b, c, d)]
        colors += [bands[band]] * 2
    for ring, cap, step in ((0, caps[0], -1), (count - 1, caps[1], 1)):
        if cap is not None:
            first = ring * sides
            triangles += [(first + i, first + (i + 1) % sides, len(points))[::step] for i in range(sides)]
            colors += [cap] * sides
            points.append(rings[ring].mean(axis=0))
    shell = Shell(np.array(points), np.array(triangles), np.repeat(np.array(colors)[:, None], 3, axis=1), flat)
    solid = np.linalg.norm(shell.face_normals(), axis=1) > 1e-10
    shell.triangles, shell.colors = shell.triangles[solid], shell.colors[solid]
    outward = shell.points[shell.triangles].mean(axis=1) - shell.points.mean(axis=0)
    if (shell.face_normals() * outward).sum() < 0:
        shell.triangles = shell.triangles[:, ::-1]
    return shell


def tube(path, radii, tint, sides=5, squash=1.0, up=(0.01, 1, 0.02), caps=None, flat=False):
    """A closed tube along a path, `squash` times as thick towards `up`; a radius of zero makes a tip."""
    path = np.asarray(path, float)
    angles = (around(sides) + np.pi / sides)[:, None]
    rings = []
    for center, tangent, radius in zip(path, unit(np.gradient(path, axis=0)), np.broadcast_to(radii, len(path))):
        across = unit(np.cross(up, tangent))
        rings.append(center + radius * (np.sin(angles) * across + squash * np.cos(angles) * np.cross(tangent, across)))
    bands = np.broadcast_to(tint, (len(path) - 1, 3))
    return loft(rings, tint, caps or (bands[0], bands[-1]), flat)


def blob(center, radii, tint, sides=6, bands=4):
    """An ellipsoid with its poles along z."""
    angles = around(sides)
    rings = [np.stack([np.sin(angles) * np.sin(tilt), np.cos(angles) * np.sin(tilt), np.full(sides, np.cos(tilt))], 1)
             for tilt in np.linspace(0, np.pi, bands + 1)]
    shell = loft(np.array(rings) * radii + center, tint)
    shell.normals = unit((shell.points - center) / np.square(radii))
    return shell


def slab(center, size, tint, bevel=0.25):
    """A box whose front (+z) edges are chamfered."""
    square = np.array([(-1, -1), (1, -1), (1, 1), (-1, 1)]) * size[:2] / 2
    inset = square - np.sign(square) * bevel * min(size[:2]) / 2
    rings = [np.column_stack([outline, np.full(4, depth * size[2])])
             for outline, depth in ((square, -0.5), (square, 0.2), (inset, 0.5))]
    return loft(np.array(rings) + center, tint, (tint, tint), flat=True)


class Profile:
    """Cross-sections along x or y. A row is (station, half width, half depth, sideways shift, forward shift)."""

    def __init__(self, axis, rows, angles, sign=1, roundness=1.0):
        self.axis, self.rows, self.angles = axis, np.array(rows, float), angles
        self.sign, self.roundness = sign, roundness

    def ring(self, station, pad=0.0, scale=1.0):
        """The outline at a station, which may differ per column; angle zero is the front."""
        station = np.broadcast_to(station, self.angles.shape)
        width, depth, side, forward = (np.interp(station, self.rows[:, 0], column) for column in self.rows.T[1:])
        sine, cosine = (np.sign(v) * abs(v).round(9) ** self.roundness
                        for v in (np.sin(self.angles), np.cos(self.angles)))
        across, z = side + (width * scale + pad) * sine, forward + (depth * scale + pad) * cosine
        x, y = (station, across) if self.axis == "x" else (across, station)
        return np.stack([x * self.sign, y, z], axis=1)

    def stations_between(self, start, end, margin=0.012):
        return [station for station in self.rows[:, 0] if start + margin < station < end - margin]


def rectangle(x, y, width, height, slant=0.0):
    return [(x + u * width / 2 + v * slant / 2, y + v * height / 2) for u, v in ((-1, -1), (1, -1), (1, 1), (-1, 1))]


def oval(x, y, width, height, sides=8):
    return [(x + np.cos(angle) * width / 2, y + np.sin(angle) * height / 2) for angle in around(sides)]


class Figure:
    """The shells of one character, with their skinning and the body part that each triangle belongs to."""

    def __init__(self, seed):
        self.shells, self.eyes = [], []
        self.random = np.random.RandomState(seed)

    def add(self, shell, part, skinning=None, buried=False):
        """`part` is a name, or a function from triangle centres to names; skinning defaults to that part's bone."""
        centers = shell.points[shell.triangles].mean(axis=1)
        shell.parts = part(centers) if callable(part) else np.full(len(centers), part)
        shell.weights = (skinning or rigid(part))(shell.points)
        shell.buried = buried
        self.shells.append(shell)
        return shell

    def splat(self, x, y, width, height, sides=10):
        """A torn outline."""
        reach = np.where(np.arange(sides) % 2, 0.84, 1.0) * self.random.uniform(0.68, 1.15, sides)
        return (np.array(oval(0, 0, width, height, sides)) * reach[:, None] + (x, y)).tolist()

    def stain(self, center, radius, tint, strength=1.0):
        for shell in self.shells:
            shell.stain(center, radius, tint, strength)

    def patch(self, part, outline, tint, middle=None, facing=1, lift=0.005):
        """Projects an (x, y) outline onto the front of a part, or its back; `middle` colours the centre."""
        outline = _subdivided(np.array(outline, float), 0.09)
        flat = np.vstack([outline, outline.mean(axis=0)])
        count = len(outline)
        triangles = np.array([(i, (i + 1) % count, count) for i in range(count)])
        points, normals, weights = self._project(part, flat, facing)
        # Raise each triangle over whatever bulges between its corners.
        probes = np.array([(0.5, 0.5, 0), (0.5, 0, 0.5), (0, 0.5, 0.5), (0.34, 0.33, 0.33)]) @ points[triangles]
        beneath = self._project(part, probes.reshape(-1, 3)[:, :2], facing)[0].reshape(probes.shape)
        rise = np.zeros(len(points))
        np.maximum.at(rise, triangles, ((beneath - probes)[..., 2] * facing).max(axis=1)[:, None])
        points[:, 2] += facing * (lift + np.minimum(rise, 0.02))
        colors = np.array([tint] * count + [tint if middle is None else middle])
        shell = Shell(points, triangles, colors[triangles], normals=normals)
        if shell.face_normals()[:, 2].sum() * facing < 0:
            shell.triangles, shell.colors = triangles[:, ::-1], shell.colors[:, ::-1]
        return self.add(shell, part, lambda _: weights)

    def surface(self, part, x, y, facing=1):
        return self._project(part, np.array([(x, y)], float), facing)[0][0]

    def _project(self, part, flat, facing):
        """Position, normal and weights of the outermost surface at each (x, y); a miss takes the nearest edge."""
        chosen = [(shell, (shell.parts == part) & (shell.face_normals()[:, 2] * facing > 1e-7))
                  for shell in self.shells if not shell.buried]
        corners = np.concatenate([shell.points[shell.triangles[mask]] for shell, mask in chosen])
        normals = np.concatenate([shell.corner_normals()[mask] for shell, mask in chosen])
        weights = np.concatenate([shell.weights[shell.triangles[mask]] for shell, mask in chosen])
        spokes = corners[None, :, :, :2] - flat[:, None, None]
        shares = np.cross(np.roll(spokes, -1, axis=2), np.roll(spokes, -2, axis=2)) * facing
        shares = np.maximum(shares, 0) + 1e-14
        shares /= shares.sum(axis=2, keepdims=True)
        landed = np.einsum("ptc,tcx->ptx", shares, corners)
        miss = np.linalg.norm(landed[..., :2] - flat[:, None], axis=2)
        best = (landed[..., 2] * facing - 1000 * miss).argmax(axis=1)
        shares = shares[np.arange(len(flat)), best]
        point, normal, weight = (np.einsum("pc,pcx->px", shares, value[best]) for value in (corners, normals, weights))
        return point, unit(normal), weight


def _subdivided(outline, longest):
    points = []
    for start, end in zip(outline, np.roll(outline, -1, axis=0)):
        steps = int(np.linalg.norm(end - start) / longest) + 1
        points += list(np.linspace(start, end, steps, endpoint=False))
    return np.array(points)
