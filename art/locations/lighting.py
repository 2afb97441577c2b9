"""Bakes a location's light into scenery, adding vertices only where the light changes."""
import numpy as np

from lib import bake, shapes
from lib.color import mix, noise, srgb
from lib.mesh import Mesh, merge
from part import GROUND

OCCLUSION = 0.8
REFINEMENTS = 4
LONGEST_EDGE = 4.6
SHORTEST_EDGE = 0.9
# The error in sRGB that earns an edge a new vertex, at the floor; it is allowed to grow with height.
TOLERANCE = 0.035
# Lamp light dies away over this distance before an opening, so that any two modules meet without a seam.
SEAM_FADE = 2.2
# For each set of split edges of a triangle: its pieces, where 3, 4 and 5 are the middles of edges 01, 12 and 20.
SPLITS = {0: [(0, 1, 2)], 1: [(0, 3, 2), (3, 1, 2)], 2: [(0, 1, 4), (0, 4, 2)], 4: [(0, 1, 5), (5, 1, 2)],
          3: [(0, 3, 2), (3, 4, 2), (3, 1, 4)], 6: [(0, 1, 5), (5, 1, 4), (5, 4, 2)],
          5: [(0, 3, 5), (3, 1, 5), (5, 1, 2)], 7: [(0, 3, 5), (3, 1, 4), (5, 4, 2), (3, 4, 5)]}


class Light:
    """The light in a scene made of `meshes`. `fill` stands in for the lamps around a piece that is baked alone."""

    def __init__(self, atmosphere, meshes, lamps, ports=(), cell=0.125, reach=1.6, fill=0.0):
        self.atmosphere, self.lamps, self.ports, self.reach, self.fill = atmosphere, lamps, ports, reach, fill
        self.occluders = bake.Occluders(merge(meshes), cell)

    def at(self, mesh):
        points, air = mesh.positions, self.atmosphere
        inside = self._away_from_ports(points)[:, None]
        shade = OCCLUSION * (1 - bake.openness(mesh, self.occluders, self.reach, rays=48))[:, None]
        ambient = mix(air.low, air.high, points[:, 1] / air.top) + self.fill
        lamps = bake.lamp_light(mesh, self.lamps, self.occluders, shadow=0.7) * inside
        grime = 1 + (noise(points, 1.7) - 0.5)[:, None] * 0.35 * inside
        return (ambient * (1 - shade) + lamps * (1 - shade / 2)) * grime

    def baked(self, mesh):
        mesh = mesh.welded()
        light = self.at(mesh)
        for _ in range(REFINEMENTS):
            mesh, light = self._refined(mesh, light)
        mesh = mesh.shaded(light)
        mesh.colors /= np.maximum(mesh.colors.max(axis=1, keepdims=True), 1)
        return mesh

    def _away_from_ports(self, points):
        amount = np.ones(len(points))
        for x, z, yaw in self.ports:
            along, across = (points[:, 2] - z, points[:, 0] - x)[::1 if yaw % 180 == 0 else -1]
            distance = np.hypot(along, np.maximum(np.abs(across) - 4, 0) + np.maximum(points[:, 1] - 5, 0))
            amount = np.minimum(amount, distance / SEAM_FADE)
        return amount * (2 - amount)

    def _refined(self, mesh, light):
        sides = np.sort(np.stack([mesh.triangles, np.roll(mesh.triangles, -1, axis=1)], axis=2), axis=2)
        edges, edge_of_side = np.unique(sides.reshape(-1, 2), axis=0, return_inverse=True)
        lengths = np.linalg.norm(np.diff(mesh.positions[edges], axis=1)[:, 0], axis=1)
        tried = np.flatnonzero(lengths > SHORTEST_EDGE)
        positions, normals, colors = (values[edges[tried]].mean(axis=1)
                                      for values in (mesh.positions, mesh.normals, mesh.colors))
        exact = self.at(Mesh(positions, None, normals, colors))
        error = np.abs(srgb(exact * colors) - srgb(light[edges[tried]].mean(axis=1) * colors)).max(axis=1)
        # Slivers such as mouldings and wires cover few pixels, and are not worth as many vertices.
        widths = np.zeros(len(edges))
        np.maximum.at(widths, edge_of_side, np.repeat(mesh.areas(), 3) * 2 / lengths[edge_of_side])
        tolerance = TOLERANCE * (1 + np.abs(positions[:, 1]) / 5) * np.clip(0.35 / widths[tried], 1, 4)
        split = (error > tolerance) | (lengths[tried] > LONGEST_EDGE) & (widths[tried] > 0.5)

        middles = np.full(len(edges), -1)
        middles[tried[split]] = len(mesh.positions) + np.arange(split.sum())
        points = np.hstack([mesh.triangles, middles[edge_of_side].reshape(-1, 3)])
        cases = (points[:, 3:] >= 0) @ (1, 2, 4)
        triangles = np.vstack([points[cases == case][:, piece] for case, pieces in SPLITS.items() for piece in pieces])
        refined = Mesh(np.vstack([mesh.positions, positions[split]]), triangles,
                       np.vstack([mesh.normals, normals[split]]), np.vstack([mesh.colors, colors[split]]))
        return refined, np.vstack([light, exact[split]])


def seen_from(mesh, viewpoints):
    """Drops the triangles that face away from every viewpoint."""
    normals = mesh.face_normals()
    heights = normals @ np.transpose(viewpoints) - (normals * mesh.centers()).sum(axis=1, keepdims=True)
    return mesh.keep(heights.max(axis=1) > 0.01)


def ground(radius):
    return shapes.grid((-radius, GROUND, -radius), (0, 0, 2 * radius), (2 * radius, 0, 0))
