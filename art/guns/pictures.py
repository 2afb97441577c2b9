"""Store icons, and the sheets on which guns and clips are judged from the player's eye."""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from lib import preview
from lib.mesh import merge
from lib.model import posed

FIELD_OF_VIEW = 65
AIM_ZOOM = 0.8
ICON_SIZE = (512, 256)
ICON_MARGIN = 12
TITLE_FONT = "BebasNeue-Bold.otf"
ICON_LIGHT = preview.Lighting((0.85, 0.85, 0.92), (0.95, 0.9, 0.8), (-0.45, 0.85, 0.25), None)
VIEW_LIGHT = preview.Lighting((0.6, 0.6, 0.68), (0.9, 0.8, 0.65), (-0.4, 0.8, -0.3), "#5b5468")
ICON_ANGLES = {"crossbow": (-62, 38, 0), "bow": (-90, 0, 68)}  # yaw, pitch, and the turn of the picture


def icon(roots, handling):
    """The gun's left side, as the player knows it, cropped to fit and outlined to stand out on any panel."""
    yaw, pitch, turn = ICON_ANGLES.get(handling.name, (-80, 9, -7))
    parts = posed(roots)
    camera = preview.orbit([(merge(mesh for mesh, _ in parts), parts[0][1])], yaw, pitch, fov=14)
    picture = preview.render(parts, camera, (1200, 1200), ICON_LIGHT, samples=1).rotate(turn, Image.BICUBIC)
    picture = picture.crop(picture.getchannel("A").getbbox())
    picture.thumbnail(tuple(np.array(ICON_SIZE) - 2 * ICON_MARGIN), Image.LANCZOS)
    framed = Image.new("RGBA", ICON_SIZE)
    framed.paste(picture, tuple((np.array(ICON_SIZE) - picture.size) // 2))
    outline = Image.new("RGBA", ICON_SIZE, "#0d0e12")
    outline.putalpha(framed.getchannel("A").filter(ImageFilter.MaxFilter(5)).filter(ImageFilter.GaussianBlur(0.6)))
    halo = Image.new("RGBA", ICON_SIZE, "#c8d4e8")
    halo.putalpha(outline.getchannel("A").filter(ImageFilter.MaxFilter(5)).point(lambda alpha: alpha * 0.45))
    pixels = np.array(Image.alpha_composite(Image.alpha_composite(halo, outline), framed))
    pixels[..., :3] &= 0xFC  # two bits that no eye misses, for a smaller file
    return Image.fromarray(pixels)


def catalogue(icons, titles, columns=4):
    """All the icons on one page, each under its name."""
    width, height = 384, 208
    sheet = Image.new("RGB", (width * columns, height * -(-len(icons) // columns)), "#23252e")
    font = ImageFont.truetype(TITLE_FONT, 26)
    for index, (picture, title) in enumerate(zip(icons, titles)):
        x, y = index % columns * width, index // columns * height
        picture = picture.resize((352, 176), Image.LANCZOS)
        sheet.paste(picture, (x + 16, y + 28), picture)
        ImageDraw.Draw(sheet).text((x + 20, y + 8), title, "#e8d9a8", font)
    return sheet


def view(roots, clip, share, size=(270, 480)):
    length = max(times[-1] for times, _ in clip.tracks.values())
    camera = preview.Camera((0, 0, 0), (0, 0, 1), FIELD_OF_VIEW * (AIM_ZOOM if "Aim" in clip.name else 1))
    picture = preview.render(posed(roots, clip, share * length), camera, size, VIEW_LIGHT)
    picture.paste("white", (size[0] // 2 - 1, size[1] // 2 - 1, size[0] // 2 + 1, size[1] // 2 + 1))
    return picture.crop((0, size[1] * 3 // 10, *size))


def strip(roots, clips):
    """At rest, aiming, firing, and through the longest reload."""
    named = {clip.name: clip for clip in clips}
    reload = named.get("ReloadEmpty") or named["ReloadRound"]
    moments = [(named["Idle"], 0), (named["Aim"], 0), (named["Fire"], 0.5)]
    return [view(roots, *moment) for moment in moments + [(reload, share) for share in (0.17, 0.3, 0.48, 0.62, 0.78)]]
