"""Shades a designed gun and hangs its parts in a node tree, in metres of camera space."""
import numpy as np

import choreography
import solids
import takes
from gun import Gun
from lib import bake
from lib.mesh import merge
from lib.model import GLOW, Material, Node

METAL = Material("Gun", roughness=0.45)
OCCLUSION_REACH = 36
OCCLUSION_STRENGTH = 0.5


def _shaded(solids, occluders):
    """Each piece darkens towards its foot, which reads as a sheen, and in the corners that it makes with others."""
    def graded(solid):
        heights = solid.positions[:, 1]
        return solid.shaded(1.1 - 0.42 * (heights.max() - heights) / max(np.ptp(heights), 30))

    mesh = merge(graded(solid) for solid in solids)
    return mesh.shaded(1 - OCCLUSION_STRENGTH * (1 - bake.openness(mesh, occluders, OCCLUSION_REACH)))


def _part_node(gun, name, occluders):
    part = gun.parts[name]
    node = Node(name, material=METAL, scale=(takes.HIDDEN_SCALE if part.hidden else 1,) * 3)
    if part.parent:
        node.position = (part.pivot - gun.parts[part.parent].pivot) / 1000
    lit, glowing = ([solid for solid in part.solids if solid.glows == glows] for glows in (False, True))
    if lit:
        node.mesh = _shaded(lit, occluders).moved(*-part.pivot).scaled(0.001)
    if glowing:
        node.add(Node(f"{name}Glow", merge(glowing).moved(*-part.pivot).scaled(0.001), GLOW))
    if name.startswith("String"):
        rest = takes.string_rest(gun, name)
        node.mesh, node.rotation = merge(lit).transformed(np.linalg.inv(rest)).scaled(0.001), takes.quaternion(rest)
    node.children += [_part_node(gun, child, occluders) for child in gun.parts if gun.parts[child].parent == name]
    return node


def assemble(weapon):
    """The gun's root nodes and its clips."""
    gun = Gun()
    with solids.repainted(weapon.finishes):
        weapon.design(gun)
    root = _part_node(gun, "Gun", bake.Occluders(merge(gun.all_solids()), 2))
    root.position = choreography.hip_pose(gun, weapon.handling)[:3] / 1000
    pivot = Node("Pivot", position=root.position + np.mean(gun.bounds(), axis=0) / 1000)
    return [root, pivot], takes.clips(gun, choreography.takes(gun, weapon.handling))
