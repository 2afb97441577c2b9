#!/usr/bin/python3
"""Paints the particle sheet and the decals. Usage: build.py [name ...]"""

import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parent.parent))

import decals
import particles
from recipes import CONTENT, chosen, random_for

TEXTURES = {
    "particles": particles.sheet,
    "tracer": particles.tracer,
    "glow": particles.glow,
    "flash_star": particles.flash_star,
    "flash_side": particles.flash_side,
    "blob_shadow": decals.blob_shadow,
    "blood_pool_1": decals.blood_pool,
    "blood_pool_2": decals.blood_pool,
    "blood_splat_1": decals.blood_splat,
    "blood_splat_2": decals.blood_splat,
    "blood_drip": decals.blood_drip,
    "hole_concrete": decals.hole_concrete,
    "hole_metal": decals.hole_metal,
    "hole_wood": decals.hole_wood,
    "hole_glass": decals.hole_glass,
    "scorch": decals.scorch,
}


def main():
    folder = CONTENT / "textures/effects"
    folder.mkdir(parents=True, exist_ok=True)
    for name, paint in chosen(TEXTURES):
        paint(random_for(name)).save(folder / f"{name}.png")


if __name__ == "__main__":
    main()
