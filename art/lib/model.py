"""Node trees, materials and clips: what a .glb holds."""
from dataclasses import dataclass, field

import numpy as np

from . import space
from .mesh import Mesh


@dataclass(frozen=True)
class Material:
    name: str = "Lit"
    color: tuple = (1, 1, 1, 1)  # linear RGBA
    emissive: tuple = (0, 0, 0)
    unlit: bool = False
    blend: bool = False
    double_sided: bool = False
    texture: bytes = None  # a PNG file
    roughness: float = 1.0  # below 0.9 the game adds a highlight


LIT = Material()
GLOW = Material("Glow", unlit=True)


@dataclass(eq=False)
class Node:
    """A skinned mesh is modelled in model space, in the rest pose, on a node without a transform."""
    name: str
    mesh: Mesh = None
    material: Material = LIT
    position: tuple = (0, 0, 0)
    rotation: tuple = space.IDENTITY  # Euler degrees or a quaternion
    scale: tuple = (1, 1, 1)
    children: list = field(default_factory=list)
    skin: list = None  # the names of the joints that the mesh's joint indices refer to
    extras: dict = None

    def add(self, child):
        self.children.append(child)
        return child


@dataclass
class Clip:
    """`tracks` maps (node name, "position" | "rotation" | "scale" | "weights") to (times, local values)."""
    name: str
    tracks: dict = field(default_factory=dict)
    extras: dict = None

    def sample(self, node, channel, time, default):
        if (node, channel) not in self.tracks:
            return default
        times, values = self.keys(node, channel)
        value = np.array([np.interp(time, times, column) for column in values.T])
        return space.unit(value) if channel == "rotation" else value

    def keys(self, node, channel):
        """Times and values as arrays; rotations as quaternions that take the short way from key to key."""
        times, values = self.tracks[node, channel]
        if channel == "rotation":
            values = space.unit([space.quaternion(value) for value in values])
            turns = np.where((values[1:] * values[:-1]).sum(axis=1) < 0, -1, 1)
            values[1:] *= np.cumprod(turns)[:, None]
        return np.asarray(times, float), np.asarray(values, float).reshape(len(times), -1)


def walk(roots):
    """Every node under a root or a list of roots, parents first."""
    for node in as_list(roots):
        yield node
        yield from walk(node.children)


def as_list(roots):
    return [roots] if isinstance(roots, Node) else list(roots)


def world_matrices(roots, clip=None, time=0.0, parent=np.eye(4)):
    """Node name -> model-space matrix, at rest or at a moment of a clip."""
    clip, matrices = clip or Clip("Rest"), {}
    for node in as_list(roots):
        pose = [clip.sample(node.name, name, time, getattr(node, name)) for name in ("position", "rotation", "scale")]
        matrices[node.name] = parent @ space.matrix(*pose)
        matrices.update(world_matrices(node.children, clip, time, matrices[node.name]))
    return matrices


def posed(roots, clip=None, time=0.0):
    """Every (mesh, material) in model space, with skinning applied."""
    rest, now = world_matrices(roots), world_matrices(roots, clip, time)
    return [(_skinned(node, rest, now) if node.skin else node.mesh.transformed(now[node.name]), node.material)
            for node in walk(roots) if node.mesh is not None and abs(np.linalg.det(now[node.name])) > 1e-12]


def _skinned(node, rest, now):
    mesh = node.mesh
    joints = np.array([now[name] @ np.linalg.inv(rest[name]) for name in node.skin])
    blended = np.einsum("vj,vjab->vab", mesh.weights, joints[mesh.joints])
    positions = np.einsum("vab,vb->va", blended[:, :3, :3], mesh.positions) + blended[:, :3, 3]
    normals = space.unit(np.einsum("vab,vb->va", blended[:, :3, :3], mesh.normals))
    return Mesh(positions, mesh.triangles, normals, mesh.colors, mesh.alphas)
