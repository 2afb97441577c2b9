"""Bakes occlusion and lamp light per vertex, by marching rays through a voxel copy of the scene."""
from dataclasses import dataclass

import numpy as np

from . import space
from .color import linear


@dataclass
class Lamp:
    position: tuple
    color: str
    reach: float
    power: float = 1.0
    focus: float = 0.0  # 0 shines all round, 1 only downwards


class Occluders:
    """The surface of a mesh as a grid of `cell`-sized voxels. Details below about two cells cast nothing."""

    def __init__(self, mesh, cell):
        low, high = mesh.bounds()
        self.cell, self.origin = cell, low - 1.5 * cell
        self.solid = np.zeros(np.ceil((high - low) / cell).astype(int) + 4, bool)
        corners = mesh.corners()
        longest = np.linalg.norm(corners - np.roll(corners, 1, axis=1), axis=2).max(axis=1)
        divisions = np.ceil(1.3 ** np.ceil(np.log(longest / cell * 1.3 + 1) / np.log(1.3))).astype(int)
        for count in np.unique(divisions):
            u, v = np.triu_indices(count + 1)
            weights = np.column_stack([u, v - u, count - v]) / count
            self.solid.ravel()[self._cells(weights @ corners[divisions == count])] = True

    def distances(self, starts, directions, reach):
        """How far each ray gets; infinity if it meets nothing within `reach` (one number, or one per ray)."""
        directions, reach = np.broadcast_to(directions, starts.shape), np.broadcast_to(reach, len(starts))
        found, live = np.full(len(starts), np.inf), np.arange(len(starts))
        for distance in np.arange(0.5 * self.cell, reach.max(initial=0), 0.9 * self.cell):
            live = live[reach[live] > distance]
            hit = self.solid.ravel()[self._cells(starts[live] + directions[live] * distance)]
            found[live[hit]] = distance
            live = live[~hit]
        return found

    def lifted(self, mesh):
        """Ray starts clear of each vertex's own voxel."""
        return mesh.positions + mesh.normals * self.cell * (0.1 + np.abs(mesh.normals).sum(axis=1, keepdims=True))

    def _cells(self, points):
        cells = ((points.reshape(-1, 3) - self.origin) / self.cell).astype(np.int32)
        return np.ravel_multi_index(cells.T, self.solid.shape, mode="clip")


def openness(mesh, occluders, reach, rays=40):
    """Per vertex: 1 in the open, 0 when enclosed."""
    starts = occluders.lifted(mesh)
    blocked, total = np.zeros(len(starts)), np.full(len(starts), 1e-9)
    for direction in _sphere_directions(rays):
        facing = mesh.normals @ direction
        used = facing > 0.1
        nearness = 1 - np.minimum(occluders.distances(starts[used], direction, reach) / reach, 1) ** 2
        blocked[used] += facing[used] * nearness
        total[used] += facing[used]
    return 1 - blocked / total


def occluded(mesh, others=None, reach=None, strength=0.7):
    """The mesh with occlusion by itself (and by the mesh `others`) multiplied into its colours."""
    reach = reach or np.ptp(mesh.positions, axis=0).max() / 6
    occluders = Occluders(mesh if others is None else mesh + others, reach / 20)
    return mesh.shaded(1 - strength * (1 - openness(mesh, occluders, reach)))


def lamp_light(mesh, lamps, occluders, shadow=0.85):
    """Per vertex: the linear RGB light that the lamps add."""
    starts, light = occluders.lifted(mesh), np.zeros_like(mesh.positions)
    for lamp in lamps:
        offsets = np.asarray(lamp.position) - starts
        distances, directions = np.linalg.norm(offsets, axis=1), space.unit(offsets)
        facing = np.clip((directions * mesh.normals).sum(axis=1) * 0.75 + 0.25, 0, 1)
        amount = lamp.power * facing * np.clip(1 - distances / lamp.reach, 0, 1) ** 2
        amount *= 1 - lamp.focus * (1 - np.maximum(directions[:, 1], 0) ** 2)
        lit = np.flatnonzero(amount > 0)
        hidden = np.isfinite(occluders.distances(starts[lit], directions[lit], distances[lit] - 4 * occluders.cell))
        amount[lit[hidden]] *= 1 - shadow
        light += amount[:, None] * linear(lamp.color)
    return light


def _sphere_directions(count):
    heights = 1 - (np.arange(count) + 0.5) * 2 / count
    angles, radii = np.arange(count) * np.pi * (3 - 5 ** 0.5), np.sqrt(1 - heights ** 2)
    return np.column_stack([radii * np.cos(angles), heights, radii * np.sin(angles)])
