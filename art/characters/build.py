"""Builds the zombies, their armour, the civilian and the clips they share: art/build characters [asset...]"""
import sys
from functools import partial
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[1]))

from armor import ARMOR
from assembly import Character, bone_tree
from clips import motions
from kinds import ZOMBIES, civilian, grime
from lib import CONTENT, REPOSITORY, glb
from sheet import save_cast_sheet

MODELS = CONTENT / "models"
# Kinds whose belly heaves: the height of its middle, how far above and below it reaches, and how far it pushes out.
SWELLS = {"zombie_fat": (1.0, 0.24, 0.07)}


def build_zombie(name):
    character = Character(name, ZOMBIES[name], grime)
    if name in SWELLS:
        character.swell(*SWELLS[name])
    glb.write(MODELS / "zombies" / f"{name}.glb", character.with_parts())
    for part, piece in character.pieces().items():
        glb.write(MODELS / "zombies" / "pieces" / name / f"{part}.glb", piece)
    print(f"{name}: {(~character.buried).sum()} triangles")


def build_armor(name):
    glb.write(MODELS / "armor" / f"{name}.glb", Character(name, ARMOR[name][0]).rigid("Shell"))


def build_civilian():
    glb.write(MODELS / "civilians" / "girl.glb", Character("civilian", civilian, mottling=0).whole())


def build_clips():
    clips = [motion.clip(name) for name, motion in motions().items()]
    glb.write(MODELS / "zombies" / "clips.glb", bone_tree()["Root"], clips)


ASSETS = {**{name: partial(build_zombie, name) for name in ZOMBIES},
          **{"armor_" + name: partial(build_armor, name) for name in ARMOR},
          "civilian": build_civilian, "clips": build_clips,
          "sheet": partial(save_cast_sheet, REPOSITORY / "docs" / "zombies.png")}

if __name__ == "__main__":
    for asset in sys.argv[1:] or ASSETS:
        if asset not in ASSETS:
            sys.exit(f"No asset '{asset}'. Assets: {' '.join(ASSETS)}")
        ASSETS[asset]()
