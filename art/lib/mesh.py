"""Indexed triangle meshes. cross(b - a, c - a) of a triangle points outwards. Methods return new meshes."""
from dataclasses import dataclass, field, replace

import numpy as np

from . import space
from .color import linear

VERTEX_FIELDS = ("positions", "normals", "colors", "alphas", "uvs", "joints", "weights")
FIELD_DEFAULTS = {"alphas": (1.0,), "uvs": (0.0, 0.0), "joints": (0, 0, 0, 0), "weights": (1.0, 0.0, 0.0, 0.0)}


@dataclass(eq=False)
class Mesh:
    positions: np.ndarray
    triangles: np.ndarray
    normals: np.ndarray
    colors: np.ndarray
    alphas: np.ndarray = None  # (vertices, 1)
    uvs: np.ndarray = None
    joints: np.ndarray = None  # (vertices, 4) indices into the skin's joints
    weights: np.ndarray = None
    morphs: dict = field(default_factory=dict)  # name -> position offsets

    @staticmethod
    def from_faces(positions, faces, color="#ffffff", smooth=0):
        """Convex polygons as index lists. Edges flatter than `smooth` degrees are shaded round."""
        positions = np.asarray(positions, float).reshape(-1, 3)
        triangles = [(face[0], face[i], face[i + 1]) for face in faces for i in range(1, len(face) - 1)]
        mesh = Mesh(positions, np.array(triangles, int).reshape(-1, 3), positions * 0, positions * 0)
        mesh = mesh.painted(color).keep(mesh.areas() > 1e-12)
        return mesh.smooth(smooth) if smooth else mesh.flat()

    def __add__(self, other):
        return merge([self, other])

    def corners(self):
        return self.positions[self.triangles]

    def centers(self):
        return self.corners().mean(axis=1)

    def bounds(self):
        return self.positions.min(axis=0), self.positions.max(axis=0)

    def areas(self):
        return np.linalg.norm(self._crosses(), axis=1) / 2

    def face_normals(self):
        return space.unit(self._crosses())

    def transformed(self, transform):
        axes = transform[:3, :3]
        return replace(self, positions=space.transform_points(transform, self.positions),
                       normals=space.unit(self.normals @ np.linalg.inv(axes)),
                       triangles=self.triangles if np.linalg.det(axes) > 0 else self.triangles[:, ::-1],
                       morphs={name: offsets @ axes.T for name, offsets in self.morphs.items()})

    def moved(self, x=0.0, y=0.0, z=0.0):
        return replace(self, positions=self.positions + (x, y, z))

    def rotated(self, x=0.0, y=0.0, z=0.0):
        return self.transformed(space.matrix(rotation=(x, y, z)))

    def scaled(self, *factors):
        """One factor, or one per axis."""
        return self.transformed(np.diag([*np.broadcast_to(factors, 3), 1.0]))

    def mirrored(self):
        return self.scaled(-1, 1, 1)

    def symmetric(self):
        return self + self.mirrored()

    def deformed(self, function, smooth=0):
        """`function` maps all positions to new ones."""
        mesh = replace(self, positions=function(self.positions.copy()))
        return mesh.smooth(smooth) if smooth else mesh.flat()

    def flipped(self):
        return replace(self, triangles=self.triangles[:, ::-1], normals=-self.normals)

    def two_sided(self):
        return self + self.flipped()

    def painted(self, color):
        """One colour, one per vertex, or a function of the positions."""
        color = linear(color(self.positions) if callable(color) else color)
        return replace(self, colors=np.broadcast_to(color, self.positions.shape).copy())

    def painted_faces(self, mask, color):
        """Gives the triangles in `mask` a colour with a hard edge."""
        return self.keep(~mask) + self.keep(mask).painted(color)

    def shaded(self, factor):
        """Multiplies the colours by a number, one number per vertex, or one RGB row per vertex."""
        factor = np.asarray(factor, float)
        return replace(self, colors=self.colors * (factor[:, None] if factor.ndim == 1 else factor))

    def bound_to(self, joint):
        """Skins every vertex rigidly to one joint index."""
        count = len(self.positions)
        return replace(self, joints=np.tile([joint, 0, 0, 0], (count, 1)), weights=np.tile([1.0, 0, 0, 0], (count, 1)))

    def keep(self, mask):
        """Only the triangles in `mask`."""
        used, triangles = np.unique(self.triangles[mask], return_inverse=True)
        return self._reindexed(used, triangles)

    def flat(self):
        return replace(self._split(), normals=np.repeat(self.face_normals(), 3, axis=0)).welded()

    def smooth(self, angle=180):
        """Averages normals at shared positions, over faces within `angle` degrees of each other."""
        mesh = self._split()
        faces = np.repeat(self.face_normals(), 3, axis=0)
        weighted = np.repeat(self._crosses(), 3, axis=0)
        _, place = _unique_rows(mesh.positions)
        order = np.argsort(place, kind="stable")
        normals = weighted.copy()
        for step in range(1, np.bincount(place).max()):
            first, second = order[:-step], order[step:]
            alike = (faces[first] * faces[second]).sum(axis=1) >= np.cos(np.radians(angle)) - 1e-6
            joined = alike & (place[first] == place[second])
            normals[first[joined]] += weighted[second[joined]]
            normals[second[joined]] += weighted[first[joined]]
        return replace(mesh, normals=space.unit(normals)).welded()

    def welded(self):
        """Joins vertices that agree in every attribute."""
        columns = [values for values in self._attributes().values()] + list(self.morphs.values())
        kept, remap = _unique_rows(np.hstack(columns))
        return self._reindexed(kept, remap[self.triangles])

    def _crosses(self):
        corners = self.corners()
        return np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])

    def _attributes(self):
        return {name: getattr(self, name) for name in VERTEX_FIELDS if getattr(self, name) is not None}

    def _split(self):
        return self._reindexed(self.triangles.ravel(), np.arange(self.triangles.size))

    def _reindexed(self, vertices, triangles):
        return Mesh(triangles=triangles.reshape(-1, 3),
                    morphs={name: offsets[vertices] for name, offsets in self.morphs.items()},
                    **{name: values[vertices] for name, values in self._attributes().items()})


def merge(meshes):
    meshes = list(meshes)
    starts = np.cumsum([0] + [len(mesh.positions) for mesh in meshes])
    present = [name for name in VERTEX_FIELDS if any(getattr(mesh, name) is not None for mesh in meshes)]
    morph_names = dict.fromkeys(name for mesh in meshes for name in mesh.morphs)
    return Mesh(triangles=np.vstack([mesh.triangles + start for mesh, start in zip(meshes, starts)]),
                morphs={name: np.vstack([mesh.morphs.get(name, mesh.positions * 0) for mesh in meshes])
                        for name in morph_names},
                **{name: np.vstack([_values_or_default(mesh, name) for mesh in meshes]) for name in present})


def _values_or_default(mesh, name):
    values = getattr(mesh, name)
    return np.tile(FIELD_DEFAULTS[name], (len(mesh.positions), 1)) if values is None else values


def _unique_rows(rows):
    """The index of each distinct row's first use, and every row's place in that list."""
    keys = np.ascontiguousarray(np.round(rows * 2e4).astype(np.int32))
    _, first, inverse = np.unique(keys.view(f"V{keys.shape[1] * 4}").ravel(), return_index=True, return_inverse=True)
    order = np.argsort(first)
    return first[order], np.argsort(order)[inverse]
