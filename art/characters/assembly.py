"""Turns a recipe into what the game loads: a skinned model, its severed pieces, or a piece of armour."""
import zlib
from dataclasses import replace

import numpy as np

from lib import bake
from lib.color import noise
from lib.mesh import Mesh, merge
from lib.model import GLOW, Material, Node
from shells import Figure
from skeleton import BONES, LOSABLE_PARTS, OFFSET, PARENT, PARTS, REST

SKIN = Material("Character")


def bone_tree():
    nodes = {bone: Node(bone, position=OFFSET[bone]) for bone in BONES}
    for bone in BONES[1:]:
        nodes[PARENT[bone]].add(nodes[bone])
    return nodes


def _corner_mesh(shell):
    """Three vertices of its own for every triangle, in the shell's order."""
    corners = shell.triangles.ravel()
    mesh = Mesh(shell.points[corners], np.arange(len(corners)).reshape(-1, 3), shell.corner_normals().reshape(-1, 3),
                shell.colors.reshape(-1, 3))
    if shell.weights is not None:
        mesh.joints = np.argsort(-shell.weights[corners], axis=1, kind="stable")[:, :4]
        mesh.weights = np.take_along_axis(shell.weights[corners], mesh.joints, axis=1)
    return mesh


def _rows(points):
    """Points as keys that agree where the points do, to a tenth of a millimetre."""
    keys = np.ascontiguousarray(np.round(points * 1e4).astype(np.int64))
    return keys.view(f"V{keys.shape[1] * 8}").ravel()


class Character:
    """A figure made by its recipes, with the shading baked in; `mottling` is how blotchy its colours are."""

    def __init__(self, name, *recipes, mottling=0.55):
        figure = Figure(zlib.crc32(name.encode()))
        for recipe in recipes:
            recipe(figure)
        self.eyes = [_corner_mesh(eye) for eye in figure.eyes]
        self.parts = np.concatenate([shell.parts for shell in figure.shells])
        self.buried = np.concatenate([np.full(len(shell.parts), shell.buried) for shell in figure.shells])
        mesh = merge(map(_corner_mesh, figure.shells))
        openness = bake.openness(mesh, bake.Occluders(mesh.keep(~self.buried), 0.01), 0.16, rays=64)
        shadow = np.where(np.repeat(self.buried, 3), 0, 1 - openness)[:, None]
        blotches = 1 - mottling * np.maximum(noise(mesh.positions, 0.09) - 0.35, 0)[:, None]
        # Shadows lean towards violet, and whatever faces up is a little lighter.
        self.mesh = mesh.shaded((1 - shadow * (0.58, 0.64, 0.52)) * blotches * (0.92 + 0.08 * mesh.normals[:, 1:2]))

    def swell(self, height, reach, depth):
        """Adds the blend shape "Swell" to the trunk: its front pushed out by `depth` at `height`, less and less up to
        `reach` above and below, and not at all round the back, so that the seams with the limbs stay shut."""
        positions = self.mesh.positions
        outwards = positions * (1, 0, 1)
        outwards /= np.maximum(np.linalg.norm(outwards, axis=1, keepdims=True), 1e-6)
        band = np.clip(1 - np.abs(positions[:, 1] - height) / reach, 0, 1)
        push = depth * band ** 2 * (3 - 2 * band) * np.clip(outwards[:, 2], 0, 1) ** 2
        push *= np.repeat(self.parts == "Chest", 3)
        seams = np.isin(_rows(positions), _rows(positions[np.repeat(self.parts != "Chest", 3)]))
        assert push[seams].max(initial=0) < 1e-3, "the swelling would open a seam"
        self.mesh.morphs["Swell"] = outwards * push[:, None]

    def whole(self):
        bones = bone_tree()
        if self.eyes:
            bones["Head"].add(Node("Eyes", merge(self.eyes).moved(*-REST["Head"]), GLOW))
        return [bones["Root"], Node("Body", self._part(~self.buried), SKIN, skin=BONES)]

    def with_parts(self):
        return self.whole() + [Node(part + "Mesh", self._part(self.parts == part), SKIN, skin=BONES) for part in PARTS]

    def pieces(self):
        """Each losable part as a rigid mesh, measured from its bone."""
        return {part: Node("Piece", replace(self._part(self.parts == part), morphs={}).moved(*-REST[part]), SKIN)
                for part in LOSABLE_PARTS}

    def _part(self, mask):
        """Those triangles, with only the blend shapes that move them: a mesh without any is drawn with its kin."""
        mesh = self.mesh.keep(mask)
        return replace(mesh, morphs={name: offsets for name, offsets in mesh.morphs.items() if np.abs(offsets).max() > 0})

    def rigid(self, name):
        return Node(name, self.mesh, SKIN)
