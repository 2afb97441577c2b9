#!/usr/bin/python3
"""Draws the interface's sprites and full-screen pictures. Usage: build.py [name ...]"""

import io
import json
import subprocess
import sys
from pathlib import Path

import numpy as np
from PIL import Image

sys.path.append(str(Path(__file__).resolve().parent.parent))

import hud
import icons
import screens
import widgets
from recipes import CONTENT, chosen, random_for
from svg import document

BLEED_PIXELS = 3


def bleed(image):
    """Spreads edge colours into the clear pixels around them, or filtering would draw a dark fringe."""
    pixels = np.asarray(image).astype(np.float32)
    known = pixels[..., 3] > 0
    for _ in range(BLEED_PIXELS):
        weighted = np.pad(np.dstack([pixels[..., :3] * known[..., None], known]), ((1, 1), (1, 1), (0, 0)))
        around = weighted[:-2, 1:-1] + weighted[2:, 1:-1] + weighted[1:-1, :-2] + weighted[1:-1, 2:]
        reached = ~known & (around[..., 3] > 0)
        pixels[reached, :3] = around[reached, :3] / around[reached, 3:]
        known |= reached
    return Image.fromarray(pixels.round().astype(np.uint8))


def paletted(image):
    """256 colours keep a full-screen picture to well under half the size."""
    colours = image.convert("RGB")
    # Only the palette is taken from libimagequant: its own dithering leaves bright specks in dark gradients.
    return colours.quantize(palette=colours.quantize(256, Image.Quantize.LIBIMAGEQUANT))


def render(picture, target):
    drawn = subprocess.run(["rsvg-convert"], input=document(picture).encode(), stdout=subprocess.PIPE, check=True)
    image = Image.open(io.BytesIO(drawn.stdout)).convert("RGBA")
    is_opaque = image.getextrema()[3][0] == 255
    target.parent.mkdir(parents=True, exist_ok=True)
    (paletted(image) if is_opaque else bleed(image)).save(target)


def write_borders(sprites, target):
    rows = [f'  "{name}": {json.dumps(sprite.border)}' for name, sprite in sorted(sprites.items()) if sprite.border]
    target.write_text("{\n" + ",\n".join(rows) + "\n}\n")


def main():
    sprites = widgets.sprites() | icons.sprites() | hud.sprites()
    for name, recipe in chosen(sprites | screens.SCREENS):
        if name in sprites:
            render(recipe, CONTENT / "textures/ui" / f"{name}.png")
        else:
            render(recipe(random_for(name)), CONTENT / "textures/screens" / f"{name}.png")
    write_borders(sprites, CONTENT / "textures/ui/borders.json")


if __name__ == "__main__":
    main()
