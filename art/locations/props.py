"""Props that are pushed, broken or blown up. They are brighter than scenery, so that they read as targets."""
import numpy as np

import clutter
import kit
from lib import CONTENT, PREVIEWS, bake, glb, preview, shapes
from lib.mesh import merge
from lib.model import LIT, Material, Node
from part import Part, face, tone

PINE = "#d8a058"
FUEL_RED = "#e03420"
GLASS = Material("Glass", blend=True, double_sided=True)
PANE = np.array((2.0, 2.4))
THINNEST_COLLIDER = 0.06
# Pieces start out touching; smaller colliders keep them from being thrown apart.
PIECE_COLLIDER_SCALE = 0.7
BARREL_PROFILE = [(0.3, 0), (0.33, 0.02), (0.31, 0.06), (0.31, 0.28), (0.34, 0.32), (0.31, 0.36), (0.31, 0.62),
                  (0.34, 0.66), (0.31, 0.7), (0.31, 0.92), (0.335, 0.98), (0.29, 0.98), (0.29, 0.94)]


def crate_boards(rng):
    """The sides of a 0.8 m crate, then its lid in two parts and its bottom."""
    def planks(rows):
        return merge(shapes.box((0.72, 0.235, 0.04), (0, y, -0.35), tone(PINE, rng.uniform(0.55, 0.8))) for y in rows)

    rails = [shapes.box((0.76, 0.11, 0.05), (0.025, y, -0.38), PINE) for y in (-0.345, 0.345)]
    rails += [shapes.box((0.1, 0.58, 0.045), (x, 0, -0.378), tone(PINE, 0.9)) for x in (-0.345, 0.345)]
    rails.append(shapes.box((0.86, 0.1, 0.03), (0, 0, -0.378), PINE).rotated(z=45))
    sides = [merge([planks((-0.25, 0, 0.25)), *rails]).rotated(y=yaw) for yaw in (0, 90, 180, 270)]
    lids = [planks((-0.25,)).rotated(x=90), planks((0, 0.25)).rotated(x=90), planks((-0.25, 0, 0.25)).rotated(x=-90)]
    return [board.moved(y=0.4) for board in sides + lids]


def cone(_):
    profile = [(0.17, 0.04), (0.125, 0.27), (0.095, 0.42), (0.04, 0.7)]
    colors = ("#ff6818", "#f4f0e8", "#ff6818")
    bands = [shapes.lathe(profile[index:index + 2], 10, color) for index, color in enumerate(colors)]
    return merge([shapes.box((0.44, 0.05, 0.44), (0, 0.025, 0), "#d85010", 0.02), *bands])


def barrel(color, band):
    body = shapes.lathe(BARREL_PROFILE, 12, color, smooth=35)
    body = body.painted_faces(np.abs(body.centers()[:, 1] - 0.49) < 0.12, band)
    return body + shapes.lathe([(0.05, 0.94), (0.05, 0.975)], 6, clutter.STEEL).moved(0.16)


def warning(y, radius, size):
    """A flame on a yellow diamond, on four sides."""
    label = Part()
    label.shape(np.array([(-1, 0), (0, 1), (1, 0), (0, -1)]) * size + (0, y), ["#ffd020"], radius)
    flame = np.array([(-0.34, -0.15), (-0.2, 0.2), (0.05, 0.62), (0.34, -0.1), (0.18, -0.42), (-0.16, -0.42)])
    label.shape(flame * size + (0, y), ["#201410"], radius + 0.004)
    return merge(merge(label.meshes[LIT]).rotated(y=yaw) for yaw in (0, 90, 180, 270))


def fuel_barrel(_):
    return barrel(FUEL_RED, "#f0e8d8") + warning(0.49, 0.315, 0.15)


def gas_bottle(_):
    body = shapes.lathe([(0.17, 0), (0.2, 0.05), (0.2, 0.95), (0.15, 1.1), (0.05, 1.17)], 12, FUEL_RED)
    valve = shapes.lathe([(0.04, 1.15), (0.04, 1.26), (0.1, 1.27), (0.1, 1.31)], 6, "#d8b050")
    return merge([body, valve, warning(0.68, 0.198, 0.11)])


def barrel_scraps(_):
    shell = shapes.lathe(BARREL_PROFILE, 12, FUEL_RED, smooth=35)
    x, y, z = shell.centers().T
    groups = np.where(y > 0.9, 0, np.where(y < 0.3, 1, 2 + (np.arctan2(x, z) + np.pi) // (2 * np.pi / 3 + 1e-6)))
    scraps = [shell.keep(groups == group) for group in range(5)]
    return [scrap.shaded(0.4) + scrap.flipped().painted("#282020") for scrap in scraps]


def carton(_):
    return merge([shapes.box((0.6, 0.45, 0.45), (0, 0.225, 0), "#c8a070", 0.015),
                  shapes.box((0.1, 0.2, 0.456), (0, 0.354, 0), "#ecdcb8"),
                  shapes.box((0.14, 0.1, 0.456), (0.17, 0.13, 0), "#f0f0e8")])


def glass_face(outline, alpha):
    mesh = face(np.insert(outline, 2, 0, axis=1), (0, 0, -1), ["#b8f0f0"])
    mesh.alphas = np.full((len(outline), 1), alpha)
    return mesh


def pane(_):
    glints = [glass_face(np.array([(x, 0.7), (x + 0.7, 2.0), (x + 0.7 + width, 2.0), (x + width, 0.7)]), 0.3)
              for x, width in ((-0.7, 0.28), (-0.3, 0.08))]
    sheet = glass_face(np.array([(-0.5, 0), (-0.5, 1), (0.5, 1), (0.5, 0)]) * PANE, 0.22)
    return merge([sheet, *(glint.moved(z=-0.005) for glint in glints)])


def shards(rng):
    rim = np.array([(-0.5, 0), (-0.5, 0.35), (-0.5, 0.7), (-0.5, 1), (0.1, 1), (0.5, 1), (0.5, 0.6), (0.5, 0.3),
                    (0.5, 0), (-0.05, 0)]) * PANE
    return [glass_face(np.array([(0.1, 1.3), rim[index - 1], rim[index]]), rng.uniform(0.35, 0.6))
            for index in range(len(rim))]


def pane_frame(_):
    width, height = PANE
    posts = [shapes.box((0.08, height, 0.1), (x, height / 2, 0), clutter.STEEL) for x in (-width / 2, width / 2)]
    return merge(posts + [shapes.box((width + 0.08, 0.08, 0.11), (0, y, 0), clutter.STEEL) for y in (0, height)])


# name -> (a mesh or a list of loose pieces, material)
PROPS = {
    "crate": (lambda rng: merge(crate_boards(rng)), LIT), "crate_pieces": (crate_boards, LIT),
    "fuel_barrel": (fuel_barrel, LIT), "barrel_pieces": (barrel_scraps, LIT), "gas_bottle": (gas_bottle, LIT),
    "steel_barrel": (lambda _: barrel("#3878c0", "#3068a8"), LIT), "cone": (cone, LIT), "carton": (carton, LIT),
    "glass": (pane, GLASS), "glass_pieces": (shards, GLASS), "glass_frame": (pane_frame, LIT),
}


def build():
    pictures = []
    for name, (make, material) in PROPS.items():
        made, template = make(kit.seeded("props")), {"model": f"models/props/{name}.glb"}
        if isinstance(made, list):
            nodes = [_loose_piece(f"Piece{index}", mesh, material) for index, mesh in enumerate(made)]
            template["patch"] = {node.name: _collider(node.mesh, PIECE_COLLIDER_SCALE) for node in nodes}
        else:
            nodes = [Node("Body", bake.occluded(made, strength=0.35) if material == LIT else made, material)]
            template.update(_collider(made) if name != "glass_frame" else {})
        glb.write(CONTENT / template["model"], nodes, compact=True)
        kit.write_template(f"props/shapes/{name}", template)
        pictures.append(preview.render(nodes, preview.orbit(nodes, 160), (270, 270)))
    preview.save_sheet(PREVIEWS / "props.png", pictures, 6)


def _loose_piece(name, mesh, material):
    center = np.mean(mesh.bounds(), axis=0)
    return Node(name, mesh.moved(*-center), material, center)


def _collider(mesh, scale=1.0):
    low, high = mesh.bounds()
    return {"BoxCollider": {"_center": kit.rounded((low + high) / 2),
                            "_size": kit.rounded(np.maximum((high - low) * scale, THINNEST_COLLIDER))}}
