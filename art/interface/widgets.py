"""Panels, buttons, bars, badges and level-map points."""

from icons import GLYPHS
from svg import (BLUE, GOLD, GREEN, GREY, INK, PURPLE, RED, SLATE, WHITE, Picture, circle, darker, ellipse, glow, group,
                 horizontal, lighter, line, outlined, path, place, polar, polygon, radial, rect, ring, sheen,
                 star_points, turned, vertical)

MEANINGS = {"green": GREEN, "gold": GOLD, "blue": BLUE, "red": RED, "purple": PURPLE, "grey": GREY, "dark": SLATE}


def lip(colour):
    """The shaded side of a raised shape. Gold darkens towards orange, since towards ink it turns to mud."""
    return "#b8620a" if colour == GOLD else darker(colour, 0.45)


def face(colour):
    foot = "#f79412" if colour == GOLD else darker(colour, 0.12)
    return vertical((0, lighter(colour, 0.25)), (0.5, colour), (1, foot))


def button(colour):
    body = group(rect(1, 8, 158, 135, 30, "#000", opacity=0.3), rect(1, 1, 158, 136, 29, INK),
                 rect(6, 20, 148, 112, 24, lip(colour)), rect(6, 6, 148, 112, 24, lighter(colour, 0.55)),
                 rect(6, 11, 148, 108, 24, face(colour)), rect(14, 16, 132, 44, 16, WHITE, opacity=0.1),
                 ellipse(23, 23, 8, 4.5, WHITE, opacity=0.7, transform="rotate(-40 23 23)"))
    return Picture(160, 144, body, (40, 46, 40, 38))


def disc(colour):
    return group(circle(80, 83, 76, "#000", opacity=0.3), circle(80, 78, 76, INK), circle(80, 78, 71, lip(colour)),
                 ellipse(80, 73, 69, 66, lighter(colour, 0.55)), ellipse(80, 75, 69, 64, face(colour)))


def panel(top, bottom, edge, opacity=0.94, radius=34):
    body = rect(1, 1, 158, 158, radius, vertical((0, top), (1, bottom)), opacity=opacity) \
        + rect(3, 3, 154, 154, radius - 2, "none", stroke=INK, stroke_width=5) \
        + rect(7, 7, 146, 146, radius - 6, "none", stroke=edge, stroke_width=4)
    return Picture(160, 160, body, (radius + 8,) * 4)


def card(colour):
    return panel(darker(colour, 0.72), darker(colour, 0.25), lighter(colour, 0.15), 1, 26)


def rounded(size, radius, fill=WHITE, **attributes):
    inset = attributes.get("stroke_width", 0) / 2 + 1
    return Picture(size, size, rect(inset, inset, size - 2 * inset, size - 2 * inset, radius, fill, **attributes),
                   (min(radius + 6, size // 2 - 1),) * 4)


def bar_fill(colour):
    return Picture(256, 40, rect(0, 0, 256, 40, 9, face(colour)) + rect(6, 5, 244, 10, 5, WHITE, opacity=0.3),
                   (12, 12, 12, 16))


def ribbon(colour):
    tail = path("M8 44H96V144H8L36 94Z", darker(colour, 0.25)) + path("M62 120H96V144Z", darker(colour, 0.65))
    body = tail + group(tail, transform="translate(320 0) scale(-1 1)") + rect(62, 8, 196, 112, 6, face(colour)) \
        + line("M64 19H256M64 109H256", 3, lighter(colour, 0.5), "butt", opacity=0.7)
    return Picture(320, 160, outlined(body, 5, drop=4), (110, 0, 110, 0))


def toggle(colour, knob_x):
    return Picture(192, 96, rect(1, 5, 190, 86, 43, INK) + rect(7, 11, 178, 74, 37, lip(colour))
                   + rect(7, 18, 178, 67, 34, colour) + circle(knob_x, 48, 46, INK)
                   + circle(knob_x, 48, 40, sheen("#e6e8f0")))


def burst(colour):
    return Picture(224, 224, outlined(polygon(star_points(112, 110, 102, 84, 14), face(colour)), 6, drop=4)
                   + ring(112, 110, 73, 3, lighter(colour, 0.6), opacity=0.7))


def map_point(colour, rim):
    return Picture(160, 160, circle(80, 84, 75, "#000", opacity=0.4) + circle(80, 78, 74, INK)
                   + circle(80, 78, 68, sheen(rim)) + circle(80, 78, 56, lip(colour))
                   + ellipse(80, 81, 54, 52, face(colour)))


def rays():
    fade = radial((0, WHITE, 0.95), (0.45, WHITE, 0.4), (1, WHITE, 0), gradientUnits="userSpaceOnUse", cx=256, cy=256,
                  r=254)
    wedges = [polygon([(256, 256), polar(256, 256, 270, i * 22.5 - half), polar(256, 256, 270, i * 22.5 + half)], fade)
              for i, half in enumerate([6.5, 3.5] * 8)]
    return Picture(512, 512, "".join(wedges) + glow(256, 256, 200, WHITE, 0.8))


def spinner():
    spokes = [turned(i * 30, line("M64 10V32", 11, opacity=(i + 1) / 12), about=(64, 64)) for i in range(12)]
    return Picture(128, 128, "".join(spokes))


def sprites():
    kit = {
        "white": Picture(8, 8, rect(0, 0, 8, 8), (2, 2, 2, 2)),
        "circle": Picture(128, 128, circle(64, 64, 63)),
        "ring": Picture(192, 192, ring(96, 96, 86, 16)),
        "rounded": rounded(64, 20),
        "frame": rounded(96, 24, "none", stroke=WHITE, stroke_width=8),
        "pill": rounded(80, 39, INK, fill_opacity=0.72, stroke="#5a6080", stroke_width=3),
        "panel": panel("#2b2d45", "#191a2b", "#4d5273"),
        "panel_gold": panel("#33293f", "#1c1727", GOLD),
        "panel_light": panel("#f6f2e8", "#ddd7c8", WHITE, 1),
        "panel_inset": rounded(96, 22, "#0b0a14", fill_opacity=0.65, stroke="#33374f", stroke_width=3),
        "panel_hud": rounded(96, 22, INK, fill_opacity=0.55, stroke=WHITE, stroke_opacity=0.18, stroke_width=3),
        "bar_back": rounded(52, 12, "#0b0a14", fill_opacity=0.9, stroke="#4d5273", stroke_width=4),
        "bar_white": bar_fill("#f0f0f0"),
        "toggle_on": toggle(GREEN, 144),
        "toggle_off": toggle(SLATE, 48),
        "fade_down": Picture(8, 256, rect(0, 0, 8, 256, 0, vertical((0, WHITE, 1), (1, WHITE, 0)))),
        "fade_up": Picture(8, 256, rect(0, 0, 8, 256, 0, vertical((0, WHITE, 0), (1, WHITE, 1)))),
        "band": Picture(256, 8, rect(0, 0, 256, 8, 0, horizontal((0, WHITE, 0), (0.3, WHITE), (0.7, WHITE),
                                                                 (1, WHITE, 0)))),
        "glow": Picture(256, 256, glow(128, 128, 127, WHITE)),
        "glow_rays": rays(),
        "sparkle": Picture(96, 96, glow(48, 48, 40, WHITE)
                           + path("M48 2Q52 44 94 48Q52 52 48 94Q44 52 2 48Q44 44 48 2")),
        "spinner": spinner(),
        "badge_alert": Picture(80, 80, circle(40, 40, 39, INK) + circle(40, 40, 35) + circle(40, 40, 30, face(RED))
                               + line("M40 23V42", 10) + circle(40, 56, 5.5)),
        "badge_dot": Picture(80, 80, circle(40, 40, 39, INK) + circle(40, 40, 35) + circle(40, 40, 30, face(RED))),
        "bubble": Picture(160, 184, outlined(rect(8, 8, 144, 136, 30, "#f6f2e8") + path("M58 142L80 172L102 142Z",
                                                                                        "#f6f2e8"), 6, drop=3)),
        "map_point_completed": map_point(GREEN, "#d5ecc8"),
        "map_point_current": map_point(GOLD, WHITE),
        "map_point_upcoming": map_point(SLATE, GREY),
        "map_point_boss": map_point(RED, GOLD),
        "map_point_white": map_point("#d8d8d8", WHITE),
        "map_pin": Picture(128, 128, place(12, 8, outlined(group(GLYPHS["pin"], fill=sheen(RED)), 4), scale=1.05)),
    }
    for name, colour in MEANINGS.items():
        kit[f"button_{name}"] = button(colour)
        kit[f"button_round_{name}"] = Picture(160, 160, disc(colour))
        kit[f"card_{name}"] = card(colour)
    for name in ("green", "gold", "blue", "red"):
        kit[f"bar_{name}"] = bar_fill(MEANINGS[name])
        kit[f"ribbon_{name}"] = ribbon(MEANINGS[name])
    for name in ("gold", "red"):
        kit[f"badge_burst_{name}"] = burst(MEANINGS[name])
    return kit
