"""Writes node trees and clips as binary glTF. Mirrors x on the way out; the same input gives the same bytes."""
import json
import struct
from pathlib import Path

import numpy as np

from . import space
from .model import as_list, walk, world_matrices

MIRROR = np.array([-1.0, 1.0, 1.0])
CHANNELS = {"position": ("translation", MIRROR), "rotation": ("rotation", np.array([1.0, -1.0, -1.0, 1.0])),
            "scale": ("scale", 1.0), "weights": ("weights", 1.0)}
COMPONENTS = {"int8": 5120, "uint8": 5121, "int16": 5122, "uint16": 5123, "uint32": 5125, "float32": 5126}
TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTICES, INDICES = 34962, 34963


def write(path, roots, clips=(), compact=False):
    """`roots` is a Node or a list of them; `compact` stores normals as bytes. Returns the file's size."""
    writer = _Writer(roots, compact)
    for clip in clips:
        writer.add_clip(clip)
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    return path.write_bytes(writer.encode())


class _Writer:
    def __init__(self, roots, compact):
        self.compact = compact
        nodes = list(walk(roots))
        self.indices = {node.name: index for index, node in enumerate(nodes)}
        if len(self.indices) != len(nodes):
            raise ValueError(f"node names repeat: {sorted(node.name for node in nodes)}")
        self.rest = world_matrices(roots)
        self.binary, self.shared = bytearray(), {}
        self.document = {"asset": {"version": "2.0"}, "scene": 0,
                         "scenes": [{"nodes": [self.indices[node.name] for node in as_list(roots)]}]}
        self.document["nodes"] = [self._node(node) for node in nodes]

    def add_clip(self, clip):
        samplers, channels = [], []
        for node, channel in clip.tracks:
            times, values = clip.keys(node, channel)
            if np.abs(values - values[0]).max() < 1e-6 and len(times) > 2:
                times, values = times[[0, -1]], values[[0, 0]]
            path, mirror = CHANNELS[channel]
            values = values.reshape(-1, 1) if channel == "weights" else values * mirror
            channels.append({"sampler": len(samplers), "target": {"node": self.indices[node], "path": path}})
            samplers.append({"input": self._floats(times[:, None], bounds=True), "output": self._floats(values)})
        self._append("animations", _present(name=clip.name, samplers=samplers, channels=channels, extras=clip.extras))

    def encode(self):
        if self.binary:
            self.document["buffers"] = [{"byteLength": len(self.binary)}]
        text = json.dumps(self.document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        body = struct.pack("<I4s", len(text), b"JSON") + text
        if self.binary:
            body += struct.pack("<I4s", len(self.binary), b"BIN") + self.binary
        return struct.pack("<4sII", b"glTF", 2, len(body) + 12) + body

    def _node(self, node):
        entry = _present(name=node.name, extras=node.extras,
                         children=[self.indices[child.name] for child in node.children])
        pose = {"position": (node.position, 0), "rotation": (space.quaternion(node.rotation), space.IDENTITY),
                "scale": (np.broadcast_to(node.scale, 3), 1)}
        for channel, (value, default) in pose.items():
            path, mirror = CHANNELS[channel]
            if not np.allclose(value, default):
                entry[path] = (np.round(np.multiply(value, mirror), 7) + 0.0).tolist()
        if node.mesh is not None:
            entry["mesh"] = self._once("meshes", (node.mesh, node.material), lambda: self._mesh(node))
        if node.skin:
            entry["skin"] = self._once("skins", tuple(node.skin), lambda: self._skin(node.skin))
        return entry

    def _mesh(self, node):
        mesh = node.mesh.welded()
        alphas = np.ones((len(mesh.colors), 1)) if mesh.alphas is None else mesh.alphas
        colors = np.round(np.clip(np.hstack([mesh.colors, alphas]), 0, 1) * 65535).astype(np.uint16)
        normals = np.where(np.abs(mesh.normals).sum(axis=1, keepdims=True) < 0.5, (0, 1, 0), mesh.normals)
        attributes = {"POSITION": self._floats(mesh.positions * MIRROR, VERTICES, bounds=True),
                      "NORMAL": self._normals(space.unit(normals) * MIRROR),
                      "COLOR_0": self._accessor(colors, VERTICES, normalized=True)}
        if mesh.uvs is not None:
            attributes["TEXCOORD_0"] = self._floats(mesh.uvs, VERTICES)
        if node.skin:
            attributes.update(self._skin_attributes(mesh))
        indices = mesh.triangles[:, ::-1].reshape(-1, 1).astype(np.uint16 if len(colors) < 65535 else np.uint32)
        targets = [{"POSITION": self._floats(offsets * MIRROR, VERTICES, bounds=True)}
                   for offsets in mesh.morphs.values()]
        primitive = {"attributes": attributes, "indices": self._accessor(indices, INDICES), **_present(targets=targets),
                     "material": self._once("materials", node.material, lambda: self._material(node.material))}
        return _present(name=node.name, primitives=[primitive], extras=_present(targetNames=list(mesh.morphs)))

    def _normals(self, normals):
        if not self.compact:
            return self._floats(normals, VERTICES)
        self._declare("KHR_mesh_quantization", "extensionsUsed", "extensionsRequired")
        padded = np.round(np.insert(normals, 3, 0, axis=1) * 127).astype(np.int8)
        view = self._view(padded.tobytes(), VERTICES)
        self.document["bufferViews"][view]["byteStride"] = 4
        return self._append("accessors", {"bufferView": view, "componentType": COMPONENTS["int8"], "normalized": True,
                                          "count": len(normals), "type": "VEC3"})

    def _declare(self, extension, *sections):
        for section in sections:
            self.document[section] = sorted({*self.document.get(section, ()), extension})

    def _skin_attributes(self, mesh):
        weights = np.round(mesh.weights / mesh.weights.sum(axis=1, keepdims=True) * 255).astype(int)
        weights[np.arange(len(weights)), weights.argmax(axis=1)] += 255 - weights.sum(axis=1)
        return {"JOINTS_0": self._accessor(np.where(weights > 0, mesh.joints, 0).astype(np.uint8), VERTICES),
                "WEIGHTS_0": self._accessor(weights.astype(np.uint8), VERTICES, normalized=True)}

    def _skin(self, joints):
        mirror = np.diag([*MIRROR, 1.0])
        inverses = [(mirror @ np.linalg.inv(self.rest[name]) @ mirror).T.ravel() for name in joints]
        return {"joints": [self.indices[name] for name in joints], "inverseBindMatrices": self._floats(inverses)}

    def _material(self, material):
        surface = {"baseColorFactor": [float(channel) for channel in material.color], "metallicFactor": 0}
        if material.roughness != 1:
            surface["roughnessFactor"] = material.roughness
        if material.texture:
            image = self._append("images", {"bufferView": self._view(material.texture), "mimeType": "image/png"})
            surface["baseColorTexture"] = {"index": self._append("textures", {"source": image})}
        if material.unlit:
            self._declare("KHR_materials_unlit", "extensionsUsed")
        return _present(name=material.name, pbrMetallicRoughness=surface, doubleSided=material.double_sided,
                        emissiveFactor=any(material.emissive) and [float(channel) for channel in material.emissive],
                        alphaMode=material.blend and "BLEND", extensions=material.unlit and {"KHR_materials_unlit": {}})

    def _floats(self, values, target=None, bounds=False):
        values = (np.round(values, 6) + 0.0).astype(np.float32)
        limits = {"min": values.min(axis=0).tolist(), "max": values.max(axis=0).tolist()} if bounds else {}
        return self._accessor(values, target, **limits)

    def _accessor(self, values, target, **details):
        data = values.tobytes()
        return self._once("accessors", (data, values.shape, target, tuple(details)), lambda: {
            "bufferView": self._view(data, target), "componentType": COMPONENTS[values.dtype.name],
            "count": len(values), "type": TYPES[values.shape[1]], **details})

    def _view(self, data, target=None):
        view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data), **_present(target=target)}
        self.binary += data + bytes(-len(data) % 4)
        return self._append("bufferViews", view)

    def _once(self, section, key, make):
        if (section, key) not in self.shared:
            self.shared[section, key] = self._append(section, make())
        return self.shared[section, key]

    def _append(self, section, entry):
        self.document.setdefault(section, []).append(entry)
        return len(self.document[section]) - 1


def _present(**fields):
    """glTF forbids empty lists and objects."""
    return {name: value for name, value in fields.items() if value}
