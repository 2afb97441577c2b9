"""Bakes a location's modules, gate and pieces, and writes each as a model with its template."""
import zlib
from dataclasses import dataclass, field

import numpy as np

from lib import CONTENT, glb, space
from lib.mesh import merge
from lib.json_file import write_json
from lib.model import LIT, Clip, Node
from lighting import Light, ground, seen_from
from part import GROUND, HAZE, LAYER, Part, fading_disc
from plan import PASSAGE, Plan, assemble

EYE_HEIGHTS = (0.5, 1.65)
PERCH_EYE_HEIGHT = 6.0
LANE_HALF_WIDTH = 1.0
ZOMBIE_RADIUS = 0.5
HEADROOM = 2.0
PIECE_FILL = 0.22
OPEN_SECONDS = 1.1
# Other ways through a module: name -> (module, the opening that becomes the way in).
VARIANTS = {"corner_left": ("corner_right", 1), "fork_right": ("junction", 1), "fork_left": ("junction", 2),
            "straight_c": ("straight_a", 1), "straight_d": ("straight_b", 1)}
EXIT_NAMES = {0: "Exit", 90: "ExitRight", 270: "ExitLeft"}


@dataclass
class Asset:
    nodes: list
    solids: list
    ports: list = ()
    hideouts: list = ()
    clips: list = ()
    moving_solids: dict = field(default_factory=dict)


def names(location):
    return [*location.modules, "gate", *location.pieces]


def make(location, name):
    rng = seeded(f"{location.name}/{name}")
    if name in location.modules:
        return _module(location, *location.modules[name], rng)
    return _gate(location, rng) if name == "gate" else _piece(location, location.pieces[name](rng))


def seeded(name):
    return np.random.default_rng(zlib.crc32(name.encode()))


def write(location, name, asset):
    """Returns the size of the model in bytes."""
    path = f"kits/{location.name}/{name}"
    template = {"model": f"models/{path}.glb", "children": _colliders(asset.solids) + _markers(asset)}
    if asset.moving_solids:
        template["patch"] = {node: {"children": _colliders(solids)} for node, solids in asset.moving_solids.items()}
        template["Animator"] = {"_controller": f"animators/gates/{location.name}.json"}
        write_json(template["Animator"]["_controller"], {"extends": "animators/gates/gate.json",
                                                         "clipFiles": [template["model"]]})
    write_template(path, template)
    for variant, (module, port) in VARIANTS.items():
        if module == name:
            write_template(f"kits/{location.name}/{variant}", _entered_at(template, asset, port))
    return glb.write(CONTENT / template["model"], asset.nodes, asset.clips, compact=True)


def write_template(name, template):
    write_json(f"templates/{name}.json", template)


def rounded(values):
    return [round(float(value), 3) + 0.0 for value in values]


def _module(location, rows, dress, rng):
    plan = Plan(rows, location.cell)
    part = assemble(location, plan, rng)
    dress(part, rng)
    ports = plan.ports()
    _check_routes(part.solids, plan)
    neighbours = Part()
    for x, z, yaw in ports:
        neighbours.place(_passage(location), x, z, yaw)
    light = Light(location.atmosphere, part.meshes[LIT] + neighbours.meshes[LIT], part.lamps, ports)
    viewpoints = [(x, height, z) for x, z in map(plan.center, plan.cells) for height in EYE_HEIGHTS]
    viewpoints += [(0, PERCH_EYE_HEIGHT, z) for z in (-location.cell, ports[-1][1] + location.cell)]
    return Asset(_nodes(part, light, viewpoints=viewpoints), part.solids, ports, plan.hideouts())


def _check_routes(solids, plan):
    """Levels rely on the centre line being clear to every way out, and on a way out of every hideout."""
    for x, z, _ in plan.ports()[1:] or [(0, 2 * plan.cell, 0)]:
        _check_clear(solids, (0, 0), (0, z), LANE_HALF_WIDTH)
        _check_clear(solids, (0, z), (x, z), LANE_HALF_WIDTH)
    for x, z in plan.hideouts():
        _check_clear(solids, (x, z), (x - np.sign(x) * plan.cell * 0.75, z), ZOMBIE_RADIUS)


def _check_clear(solids, start, end, margin):
    points = np.insert(np.linspace(start, end, 60), 1, 0, axis=1)
    for solid in solids:
        local = (points - solid.center) @ space.rotation_matrix((0, solid.yaw, 0))
        gaps = np.linalg.norm(np.maximum(np.abs(local) - np.divide(solid.size, 2), 0)[:, ::2], axis=1)
        if 0 < solid.center[1] < solid.size[1] / 2 + HEADROOM and gaps.min() < margin:
            raise ValueError(f"the {solid.surface} at {rounded(solid.center)} blocks the way from {start} to {end}")


def _passage(location):
    return assemble(location, Plan(PASSAGE, location.cell), seeded("passage"))


def _gate(location, rng):
    frame, leaves = location.gate(rng)
    scene = Part().place(frame).place(_passage(location), z=-location.cell)
    light = Light(location.atmosphere, scene.meshes[LIT], frame.lamps, fill=PIECE_FILL / 3)
    nodes, closed, opening = _nodes(frame, light), Clip("Closed", extras={"loop": True}), Clip("Open")
    times = np.linspace(0, OPEN_SECONDS, 12)
    amounts = np.sin(times / OPEN_SECONDS * np.pi / 2) ** 2
    for leaf in leaves:
        looks = _nodes(Part().place(leaf.part, *leaf.hinge[::2], y=leaf.hinge[1]), light, leaf.name)
        for look in looks:
            look.mesh = look.mesh.moved(*np.negative(leaf.hinge))
        nodes.append(Node(leaf.name, position=leaf.hinge, children=looks))
        channel = "rotation" if leaf.swing else "position"
        keys = np.outer(amounts, (0, leaf.swing, 0)) if leaf.swing else leaf.hinge + np.outer(amounts, leaf.slide)
        opening.tracks[leaf.name, channel] = (times, keys)
        closed.tracks[leaf.name, channel] = ((0, 1), keys[[0, 0]])
    return Asset(nodes, frame.solids, clips=[closed, opening],
                 moving_solids={leaf.name: leaf.part.solids for leaf in leaves})


def _piece(location, part):
    low, high = merge(part.meshes[LIT]).bounds()
    if high[1] < 2.5 and part.solids:
        shadow = fading_disc((high - low)[::2] * 0.7 + 0.25, "#000000", 0.75, core=0.6, falloff=0.75).rotated(x=90)
        part.add(shadow.moved((low[0] + high[0]) / 2, GROUND + 3.5 * LAYER, (low[2] + high[2]) / 2), HAZE)
    scene = part.meshes[LIT] + [ground(np.abs([low, high]).max() + 1)]
    return Asset(_nodes(part, Light(location.atmosphere, scene, part.lamps, cell=0.06, reach=0.9, fill=PIECE_FILL)),
                 part.solids)


def _nodes(part, light, prefix="", viewpoints=None):
    nodes = [Node(prefix + material.name, merge(meshes), material)
             for material, meshes in part.meshes.items() if meshes]
    for node in nodes:
        if node.material == LIT:
            node.mesh = light.baked(seen_from(node.mesh, viewpoints) if viewpoints else node.mesh)
    return nodes


def _colliders(solids):
    return [{"name": f"{solid.surface.title()}{index}", "extends": f"kits/surfaces/{solid.surface}",
             **_pose(solid.center, solid.yaw), "BoxCollider": {"_size": rounded(solid.size)}}
            for index, solid in enumerate(solids)]


def _markers(asset):
    spawns = [{"name": f"Hideout{index}", **_pose((x, 0, z), 0)} for index, (x, z) in enumerate(asset.hideouts)]
    return spawns + _exits(asset.ports[1:])


def _exits(ports):
    return [{"name": EXIT_NAMES[yaw % 360], **_pose((x, 0, z), yaw % 360)} for x, z, yaw in ports]


def _entered_at(template, asset, port):
    x, z, yaw = asset.ports[port]
    turn = 180 - yaw
    pose = space.matrix(rotation=(0, turn, 0)) @ space.matrix((-x, 0, -z))
    exits = [(*space.transform_points(pose, (x, 0, z))[::2], yaw + turn)
             for index, (x, z, yaw) in enumerate(asset.ports) if index != port]
    children = [child for child in template["children"] if child["name"] not in EXIT_NAMES.values()]
    return {"children": [{"name": "Module", **_pose(pose[:3, 3], turn), "model": template["model"],
                          "children": children}, *_exits(exits)]}


def _pose(position, yaw):
    return {"position": rounded(position), **({"rotation": rounded((0, yaw, 0))} if yaw % 360 else {})}
