"""The logo, the window icon and the full-screen pictures."""

import hud
import maps
from figures import zombie
from icons import EMBLEMS
from svg import (BLUE, BONE, GOLD, INK, PURPLE, RED, WHITE, Picture, circle, clipped, darker, glow, group, lighter,
                 line, masked, mix, outlined, path, place, polar, polygon, radial, rect, ring, text, turned, vertical)

WIDTH, HEIGHT = 1080, 1920
BACKDROP_SCALE = 2 / 3  # Soft pictures lose nothing at this size, and take less than half the memory.
HORIZON = 1270
# The nearest zombies of the loading picture: where their feet are, their scale and their lean.
LEADERS = [(130, 2080, 7.4, 2), (960, 2130, 7.6, -3), (520, 2380, 11.5, 2)]


def sight(radius, width, colour):
    ticks = [turned(angle, line(f"M0 {-radius * 1.2}V{-radius * 0.78}", width, colour, "butt"), about=(0, 0))
             for angle in range(0, 360, 90)]
    return ring(0, 0, radius, width, colour) + "".join(ticks)


def lettering(fill):
    """The name, with a gap where the sight stands for its second O."""
    style = {"stroke": fill, "stroke_width": 9, "letter_spacing": 6}
    return text("HOLD", 252, 300, 285, fill, **style) + text("UT", 850, 300, 285, fill, **style)


def logo(random):
    drips = [line(f"M{x} 296v{length}", width, "#c4161c") + circle(x, 296 + length, width * 0.68, "#c4161c")
             for x, length, width in ((42, 58, 13), (108, 30, 11), (197, 74, 14), (297, 36, 12), (327, 62, 11),
                                      (405, 44, 13), (787, 66, 13), (812, 34, 10), (904, 54, 13))]
    tide = "".join(f"Q{x + 15} {random.uniform(222, 285)} {x + 30} {random.uniform(245, 262)}"
                   for x in range(0, 990, 30))
    spatter = [circle(*random.uniform((40, 190), (960, 255)), random.uniform(1.5, 6), "#d81e20") for _ in range(70)]
    scratches = [line(f"M{x} {y}l{random.uniform(14, 40)} {random.uniform(-24, -8)}", 2.5, "#9c8c78")
                 for x, y in random.uniform((40, 105), (940, 220), (44, 2))]
    paintwork = group(rect(0, 80, 1000, 240, 0, vertical((0, "#ffffff"), (0.35, BONE), (1, "#cdb48a"))), *scratches,
                      path(f"M0 250{tide}V330H0Z", vertical((0, "#f0342a"), (1, "#b0101a"))), *spatter)
    letters = masked(paintwork, lettering(WHITE))
    depth = [place(0, step, lettering("#5c0c18")) for step in (6, 12, 18)]
    lens = circle(0, 0, 104, radial((0, "#8a1420"), (1, "#2a0a16"))) + sight(104, 22, "#ee3428")
    emblem = place(614, 204, outlined(lens + place(-70, -70, outlined(EMBLEMS["skull_colour"], 3), scale=1.4), 7))
    slanted = group(*depth, *drips, letters, transform="translate(24 0) skewX(-6)")
    return Picture(1000, 440, place(14, 30, outlined(slanted + emblem, 13, drop=8), scale=0.96, turn=-3))


def window_icon(_random):
    tile = rect(4, 4, 248, 248, 52)
    return Picture(256, 256, clipped(tile, rect(0, 0, 256, 256, 0, radial((0, "#ffb23c"), (0.5, "#e0442a"),
                                                                          (1, "#4a1440"), r=0.72)),
                                     place(128, 128, outlined(sight(92, 13, BONE), 4)),
                                     place(53, 53, outlined(EMBLEMS["skull_colour"], 4, drop=2), scale=1.5)))


def skyline(random, base, tallest, colour, lit):
    """A row of rooftops that dips in the middle, where the street runs."""
    parts = []
    x = -30
    while x < WIDTH:
        width = random.uniform(0.16, 0.26) * tallest
        top = base - tallest * random.uniform(0.7, 1) * (0.12 + 0.88 * (abs(x + width / 2 - 540) / 540) ** 1.4)
        parts += [rect(x, top, width + 1, base - top + 2), [
            polygon([(x - 5, top + 1), (x + width / 2, top - width * 0.5), (x + width + 5, top + 1)]),
            rect(x + width * 0.2, top - 22, width * 0.35, 24) + rect(x + width * 0.3, top - 80, 3, 60),
            rect(x - 5, top, width + 10, 10) + rect(x + width * 0.65, top - 30, 14, 32)][random.integers(3)]]
        parts += [rect(x + width * (0.14 + bay * 0.27), y, width * 0.15, width * 0.22, 0, "#ffb850", opacity=0.85)
                  for bay in range(3) for y in range(int(top + 24), base - 50, int(width * 0.42))
                  if random.random() < lit]
        x += width
    return group(*parts, fill=colour)


def horde(random, count, base, scale, colour):
    places = [(index + 0.5 + random.uniform(-0.22, 0.22)) * WIDTH / count for index in range(count)]
    return "".join(place(x, base + random.uniform(-4, 4) * scale, zombie(random, colour, "#ffd84a"),
                         scale=scale * random.uniform(0.9, 1.08)) for x in places)


def haze(y, height, colour, opacity):
    return rect(0, y - height, WIDTH, height * 2, 0, vertical((0, colour, 0), (0.5, colour, opacity), (1, colour, 0)))


def loading(random):
    sky = vertical((0, "#17102e"), (0.35, "#47204e"), (0.62, "#b03c44"), (0.85, "#f58434"), (1, "#ffc060"))
    clouds = [rect(x, y, random.uniform(240, 520), 22, 11, mix("#3a1c4a", "#e8683c", (y - 380) / 700), opacity=0.6)
              + rect(x + 70, y - 15, 190, 24, 12, mix("#3a1c4a", "#e8683c", (y - 380) / 700), opacity=0.6)
              for x, y in random.uniform((-200, 420), (950, 1000), (13, 2))]
    crows = [place(x, y, path("M-20 -6Q-8 -12 0 0Q8 -14 22 -10Q8 -6 1 6Q-8 -5 -20 -6Z", "#24122e"),
                   turn=random.uniform(-25, 25), scale=random.uniform(0.6, 1.3))
             for x, y in random.uniform((330, 690), (800, 880), (7, 2))]
    return Picture(WIDTH, HEIGHT, group(
        rect(0, 0, WIDTH, HORIZON, 0, sky), glow(540, 1030, 760, "#ffa040", 0.9),
        circle(540, 1030, 265, vertical((0, "#fff0b8"), (1, "#ffa23c"))), *clouds, *crows,
        skyline(random, HORIZON, 480, "#b8504a", 0), haze(HORIZON, 200, "#ff9a48", 0.6),
        skyline(random, HORIZON, 720, "#55244a", 0.16),
        rect(0, HORIZON, WIDTH, HEIGHT - HORIZON, 0, vertical((0, "#c05c44"), (0.35, "#5c2648"), (1, "#140c22"))),
        glow(540, HORIZON + 90, 620, "#ffa848", 0.8, squash=0.5), haze(HORIZON, 130, "#f08048", 0.7),
        horde(random, 13, HORIZON + 50, 1.6, "#7c3248"), haze(HORIZON + 70, 90, "#e87048", 0.5),
        horde(random, 5, HORIZON + 170, 3, "#451c3e"), haze(HORIZON + 220, 120, "#a84448", 0.45),
        *(place(x, y, zombie(random, "#150b20", "#ffd84a"), scale=scale, turn=lean) for x, y, scale, lean in LEADERS),
        haze(HEIGHT, 420, "#0c0816", 1)))


def offer(colour):
    def draw(random):
        centre = (540, 770)
        light = radial((0, lighter(colour, 0.3)), (0.3, mix(colour, "#40142c", 0.35)), (0.65, darker(colour, 0.8)),
                       (1, INK), gradientUnits="userSpaceOnUse", cx=centre[0], cy=centre[1], r=1300)
        fade = radial((0, "#fff", 0.28), (1, "#fff", 0), gradientUnits="userSpaceOnUse", cx=centre[0], cy=centre[1],
                      r=1050)
        rays = [polygon([centre, polar(*centre, 1500, angle - 5), polar(*centre, 1500, angle + 5)], fade)
                for angle in range(0, 360, 20)]
        embers = [glow(x, y, random.uniform(8, 24), lighter(colour, 0.6))
                  for x, y in random.uniform((0, 150), (WIDTH, 1600), (50, 2))]
        return Picture(WIDTH, HEIGHT, group(rect(0, 0, WIDTH, HEIGHT, 0, light), *rays, *embers,
                                            skyline(random, HEIGHT, 620, darker(colour, 0.88), 0),
                                            horde(random, 5, HEIGHT + 110, 4, "#0b0914")))
    return draw


def store(_random):
    """An armoury's pegboard under one lamp."""
    holes = [circle(x, y, 5, "#0d0d18", opacity=0.6) for x in range(30, WIDTH, 60) for y in range(30, HEIGHT, 60)]
    return Picture(WIDTH, HEIGHT, group(
        rect(0, 0, WIDTH, HEIGHT, 0, "#252840"), glow(540, 740, 900, "#6a86c8", 0.9), *holes,
        rect(0, 0, WIDTH, HEIGHT, 0, radial((0.25, INK, 0), (1, INK, 0.95), cy=0.4, r=0.7))))


def backdrop(draw):
    def shrunk(random):
        return Picture(round(WIDTH * BACKDROP_SCALE), round(HEIGHT * BACKDROP_SCALE),
                       place(0, 0, draw(random).body, scale=BACKDROP_SCALE))
    return shrunk


SCREENS = {
    "logo": logo,
    "window_icon": window_icon,
    "scope": hud.scope,
    "damage_overlay": hud.damage_overlay,
    "loading": backdrop(loading),
    "store": backdrop(store),
    "map_old_town": backdrop(maps.old_town),
    "map_hospital": backdrop(maps.hospital),
    "map_metro": backdrop(maps.metro),
    "map_harbour": backdrop(maps.harbour),
    "offer_gold": backdrop(offer(GOLD)),
    "offer_blue": backdrop(offer(BLUE)),
    "offer_purple": backdrop(offer(PURPLE)),
    "offer_red": backdrop(offer(RED)),
}
