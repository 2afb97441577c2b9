"""A small vocabulary for writing SVG, and the interface's palette."""

import math
import zlib
from typing import NamedTuple

INK = "#12101c"
WHITE = "#ffffff"
BONE = "#f4ecd8"
GREEN = "#4fc22b"
GOLD = "#ffb81c"
BLUE = "#2492f0"
RED = "#e5342e"
PURPLE = "#9a4de8"
GREY = "#7b8194"
SLATE = "#363a52"


class Picture(NamedTuple):
    """A drawing, its size in pixels and, when it stretches, its left, bottom, right and top borders."""

    width: int
    height: int
    body: str
    border: tuple = ()


def mix(first, second, amount):
    channels = [(int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in channels)


def lighter(colour, amount):
    return mix(colour, WHITE, amount)


def darker(colour, amount):
    return mix(colour, INK, amount)


def tag(name, *children, **attributes):
    written = "".join(f' {key.replace("_", "-")}="{value}"' for key, value in attributes.items() if value is not None)
    return f"<{name}{written}>{''.join(children)}</{name}>"


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def place(x, y, *children, scale=1, turn=0, **attributes):
    return group(*children, transform=f"translate({x} {y}) rotate({turn}) scale({scale})", **attributes)


def turned(degrees, *children, about=(50, 50)):
    return group(*children, transform=f"rotate({degrees} {about[0]} {about[1]})")


def path(outline, fill=None, **attributes):
    return tag("path", d=outline, fill=fill, **attributes)


def line(outline, width, colour="currentColor", cap="round", **attributes):
    return path(outline, "none", stroke=colour, stroke_width=width, stroke_linecap=cap, stroke_linejoin="round",
                **attributes)


def polygon(points, fill=None, **attributes):
    return tag("polygon", points=" ".join(f"{x:.1f},{y:.1f}" for x, y in points), fill=fill, **attributes)


def rect(x, y, width, height, radius=0, fill=None, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill=None, **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill=None, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def ring(x, y, radius, width, colour="currentColor", **attributes):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **attributes)


def text(words, x, y, size, fill=None, **attributes):
    return tag("text", words, x=x, y=y, fill=fill, font_size=size, font_family="Bebas Neue", font_weight="bold",
               text_anchor="middle", **attributes)


def polar(x, y, radius, degrees):
    """The point at a bearing measured clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star_points(x, y, outer, inner, tips):
    return [polar(x, y, inner if i % 2 else outer, i * 180 / tips) for i in range(tips * 2)]


definitions = {}


def define(kind, *children, **attributes):
    """Registers a gradient, mask or filter and returns the reference that uses it."""
    key = f"d{zlib.crc32(tag(kind, *children, **attributes).encode()):08x}"
    definitions[key] = tag(kind, *children, id=key, **attributes)
    return f"url(#{key})"


def _stops(stops):
    """A stop is (offset, colour) or (offset, colour, opacity)."""
    return [tag("stop", offset=stop[0], stop_color=stop[1], stop_opacity=(*stop, 1)[2]) for stop in stops]


def vertical(*stops):
    return define("linearGradient", *_stops(stops), x2=0, y2=1)


def horizontal(*stops):
    return define("linearGradient", *_stops(stops))


def radial(*stops, **attributes):
    return define("radialGradient", *_stops(stops), **attributes)


def sheen(colour):
    return vertical((0, lighter(colour, 0.35)), (0.5, colour), (1, darker(colour, 0.18)))


def glow(x, y, radius, colour, opacity=1, squash=1):
    falloff = [(step / 8, colour, round((1 - step / 8) ** 2, 3)) for step in range(9)]
    return ellipse(x, y, radius, radius * squash, radial(*falloff), opacity=opacity)


def masked(body, stencil):
    return group(body, mask=define("mask", stencil, x="-50%", y="-50%", width="200%", height="200%"))


def cut(solid, holes):
    return masked(solid, rect(-2000, -2000, 6000, 6000, fill=WHITE) + group(holes, fill="#000", color="#000"))


def clipped(shape, *children):
    return group(*children, clip_path=define("clipPath", shape))


def outlined(body, width, drop=0, colour=INK):
    """Puts a rounded outline, and a hard shadow `drop` below it, behind the whole of a drawing."""
    steps = [
        tag("feGaussianBlur", stdDeviation=width * 0.62, **{"in": "SourceAlpha"}),
        tag("feComponentTransfer", tag("feFuncA", type="linear", slope=14, intercept=-0.35), result="grown"),
        tag("feFlood", flood_color=colour),
        tag("feComposite", operator="in", in2="grown", result="edge"),
        tag("feOffset", dy=drop, result="shadow"),
        tag("feMerge", *(tag("feMergeNode", **{"in": layer}) for layer in ("shadow", "edge", "SourceGraphic"))),
    ]
    region = {"filterUnits": "userSpaceOnUse", "x": -1000, "y": -1000, "width": 4000, "height": 4000}
    return group(body, filter=define("filter", *steps, color_interpolation_filters="sRGB", **region))


def document(picture):
    used = {}
    pending = [picture.body]
    while pending:
        for reference in pending.pop().split("url(#")[1:]:
            key = reference.split(")")[0]
            if key not in used:
                used[key] = definitions[key]
                pending.append(used[key])
    return tag("svg", tag("defs", *used.values()), picture.body, xmlns="http://www.w3.org/2000/svg",
               width=picture.width, height=picture.height, fill=WHITE, color=WHITE)
