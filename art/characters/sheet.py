"""The contact sheet of the whole cast."""
from armor import ARMOR
from assembly import Character
from clips import motions
from kinds import ZOMBIES, civilian, grime
from lib import preview
from lib.model import posed, walk

# The clip that each is shown in and what it wears.
CAST = {
    "boy": ("Walk", ()), "girl": ("WalkLurch", ()), "police": ("WalkLurch", ()), "medic": ("Walk", ()),
    "cone": ("WalkLimp", ("cone",)), "armored": ("Idle", ("helmet", "plate")),
    "civilian": ("CivilianIdle", ()), "boy_runner": ("Run", ()), "girl_runner": ("RunFlail", ()),
    "medic_runner": ("Run", ()), "zombie_fat": ("WalkHeavy", ()), "slender": ("WalkStalk", ()),
    "human_mutant_2": ("WalkHeavy", ()), "zombie_mutant_2": ("IdleHeavy", ()),
}


def dressed(name, armor):
    character = Character(name, ZOMBIES[name], grime) if name in ZOMBIES else Character(name, civilian, mottling=0)
    roots = character.whole()
    bones = {node.name: node for node in walk(roots)}
    for piece in armor:
        recipe, bone = ARMOR[piece]
        bones[bone].add(Character(piece, recipe).rigid(piece))
    return roots


def save_cast_sheet(path):
    clips, pictures = motions(), []
    for name, (clip, armor) in CAST.items():
        camera = preview.Camera((1.4, 1.5, 6), (0, 1.03, 0), fov=23)
        pictures.append(preview.render(posed(dressed(name, armor), clips[clip].clip(clip)), camera, (290, 440)))
    preview.save_sheet(path, pictures, columns=7)
