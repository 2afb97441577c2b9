"""Builds the guns with their clips and icons, the arms and the ammunition.

    build.py [--strips] [asset...]    an asset is a gun's id, an arms model, a piece of ammunition or "catalogue"

--strips also draws each gun from the player's eye into build/art/guns/.
"""
import sys
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

import ammunition
import arms
import pictures
from arsenal import WEAPONS
from assembly import METAL, assemble
from lib import CONTENT, PREVIEWS, REPOSITORY, glb, preview
from lib.mesh import merge
from lib.model import Node, walk

ICONS = CONTENT / "textures" / "guns"


def build_gun(name, strips):
    weapon = WEAPONS[name]
    roots, clips = assemble(weapon)
    hands, skin = arms.model(arms.OUTFITS[weapon.arms]) if strips else (arms.skeleton(), None)
    # A clip can only name nodes of its own file, so the arms' bones ride along without their mesh.
    size = glb.write(CONTENT / "models" / "guns" / f"{name}.glb", [*roots, hands], clips, compact=True)
    ICONS.mkdir(parents=True, exist_ok=True)
    pictures.icon(roots, weapon.handling).save(ICONS / f"{name}.png", optimize=True)
    if strips:
        preview.save_sheet(PREVIEWS / "guns" / f"{name}.png", pictures.strip([*roots, hands, skin], clips))
    triangles = sum(len(node.mesh.triangles) for node in walk(roots) if node.mesh)
    print(f"{name}: {triangles} triangles, {size // 1024} KB")


def build_arms(name, _strips):
    glb.write(CONTENT / "models" / "arms" / f"{name}.glb", arms.model(arms.OUTFITS[name]))


def build_ammunition(name, _strips):
    shapes, origin = ammunition.MODELS[name]
    mesh = merge(shapes()).moved(z=-origin).scaled(0.001)
    glb.write(CONTENT / "models" / "ammo" / f"{name}.glb", Node("Mesh", mesh, METAL))


def build_catalogue(_name, _strips):
    icons = [Image.open(ICONS / f"{name}.png") for name in WEAPONS]
    sheet = pictures.catalogue(icons, [weapon.title for weapon in WEAPONS.values()])
    sheet.save(REPOSITORY / "docs" / "guns.jpg", quality=88)


BUILDERS = {**dict.fromkeys(WEAPONS, build_gun), **dict.fromkeys(arms.OUTFITS, build_arms),
            **dict.fromkeys(ammunition.MODELS, build_ammunition), "catalogue": build_catalogue}


def main(arguments):
    names = [argument for argument in arguments if argument != "--strips"] or BUILDERS
    if unknown := [name for name in names if name not in BUILDERS]:
        sys.exit(f"unknown asset {unknown[0]}; there are: {' '.join(BUILDERS)}")
    for name in names:
        BUILDERS[name](name, "--strips" in arguments)


if __name__ == "__main__":
    main(sys.argv[1:])
