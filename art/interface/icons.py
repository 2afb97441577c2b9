"""Icons, drawn in a 100-unit square. Glyphs are white so that a screen can tint them; emblems carry their colours."""

from svg import (BLUE, BONE, GOLD, GREEN, INK, RED, WHITE, Picture, circle, cut, darker, ellipse, group, lighter, line,
                 outlined, path, place, polygon, rect, ring, sheen, star_points, text, turned)

SPEAKER = path("M6 36H24L48 14V86L24 64H6Z")
PHONE = cut(rect(29, 8, 42, 84, 8), rect(36, 19, 28, 56, 2) + circle(50, 83, 3.5))
CHEVRON = line("M36 14L70 50L36 86", 18)
ARROW = path("M50 6L92 52H66V92H34V52H8Z")
HEART = "M50 92C20 68 4 52 4 32C4 8 38 2 50 26C62 2 96 8 96 32C96 52 80 68 50 92Z"
SHIELD = "M50 4Q68 16 90 16C90 56 80 80 50 96C20 80 10 56 10 16Q32 16 50 4Z"
CRANIUM = "M50 5C22 5 9 23 9 44Q9 56 15 62Q12 74 28 76V88Q28 95 35 95H65Q72 95 72 88V76Q88 74 85 62Q91 56 91 44" \
          "C91 23 78 5 50 5Z"
SOCKETS = "M20 40L44 49Q43 63 31 62Q18 60 20 40ZM80 40L56 49Q57 63 69 62Q82 60 80 40Z"
FACE = path(SOCKETS) + path("M50 59L57 74L50 72L43 74Z") + line("M39 84V96M50 84V96M61 84V96", 3.5)
STAR = star_points(50, 54, 50, 25, 5)


def around(count, shape):
    return "".join(turned(i * 360 / count, shape) for i in range(count))


def cartridge(x):
    return place(x, 0, path("M-9 34Q-9 16 0 6Q9 16 9 34Z"), rect(-11, 38, 22, 44, 2), rect(-12, 86, 24, 8, 2))


def padlock(shackle):
    return line(shackle, 11) + cut(rect(15, 42, 70, 53, 10), circle(50, 63, 8) + rect(46, 64, 8, 19, 3))


def circular_arrow():
    return line("M82 64A35 35 0 1 1 72 25", 14, cap="butt") + path("M92 6V46H52Z")


GLYPHS = {
    "gear": cut(circle(50, 50, 35) + around(8, path("M42 3H58L62 22H38Z")), circle(50, 50, 15)),
    "sound": SPEAKER + line("M62 36Q71 50 62 64M76 22Q97 50 76 78", 9),
    "sound_off": SPEAKER + line("M64 36L90 64M90 36L64 64", 10),
    "vibration": PHONE + line("M16 26L6 38L16 50L6 62L16 74M84 26L94 38L84 50L94 62L84 74", 6),
    "vibration_off": cut(PHONE, line("M12 88L88 12", 22)) + line("M14 86L86 14", 9),
    "lock": padlock("M31 44V29A19 19 0 0 1 69 29V44"),
    "unlock": padlock("M31 44V26A19 19 0 0 1 68 20"),
    "check": line("M13 54L38 78L87 22", 19),
    "close": line("M19 19L81 81M81 19L19 81", 19),
    "plus": line("M50 14V86M14 50H86", 21),
    "play": path("M24 12L86 50L24 88Z", stroke=WHITE, stroke_width=10, stroke_linejoin="round"),
    "pause": rect(18, 10, 24, 80, 6) + rect(58, 10, 24, 80, 6),
    "next": line("M16 18L44 50L16 82M56 18L84 50L56 82", 16),
    "arrow_right": CHEVRON,
    "arrow_left": turned(180, CHEVRON),
    "arrow_up": ARROW,
    "arrow_down": turned(180, ARROW),
    "restart": group(circular_arrow(), transform="translate(100 0) scale(-1 1)"),
    "reload": line("M89 63A41 41 0 1 1 80 22", 10, cap="butt") + path("M97 8V38H67Z")
              + place(48, 24, cartridge(0), scale=0.53),
    "video": cut(rect(3, 16, 94, 68, 12), path("M40 33L68 50L40 67Z") + "".join(
        rect(x, y, 9, 10, 2) for x in (10, 81) for y in (26, 45, 64))),
    "cart": line("M5 14H19L31 66H82", 9) + path("M21 24H96L86 56H29Z") + circle(38, 85, 9) + circle(75, 85, 9),
    "map": path("M4 22L31 12V78L4 88ZM36 12L64 22V88L36 78ZM69 22L96 12V78L69 88Z"),
    "pin": cut(path("M50 97C30 70 17 56 17 37A33 33 0 0 1 83 37C83 56 70 70 50 97Z"), circle(50, 37, 14)),
    "upgrade": path("M50 4L90 38V58L50 26L10 58V38ZM50 42L90 76V96L50 64L10 96V76Z"),
    "damage": cut(polygon(star_points(50, 50, 50, 27, 9)), polygon(star_points(50, 50, 21, 10, 6))),
    "ammo": cartridge(20) + cartridge(50) + cartridge(80),
    "bullet": cartridge(50),
    "fire_rate": path("M60 2L14 57H43L35 98L86 39H55Z"),
    "aim": ring(50, 50, 33, 9) + around(4, line("M50 5V28", 9)) + circle(50, 50, 7),
    "clock": ring(50, 57, 34, 10) + line("M50 38V58L63 66M39 7H61M50 8V20M78 22L85 29", 9),
    "skull": cut(path(CRANIUM), FACE),
    "boss": place(11, 20, cut(path(CRANIUM), FACE), scale=0.78)
            + path("M22 48Q-6 34 10 2Q14 24 34 28ZM78 48Q106 34 90 2Q86 24 66 28Z"),
    "civilian": circle(50, 19, 13) + path("M40 36H60L72 74H28Z")
                + line("M41 41L24 33L17 14M59 41L76 33L83 14M42 72V93M58 72V93", 10),
    "gun": cut(path("M4 22H10V17H16V22H84V17H91V22H95V43H88Q84 47 86 53L95 84H68L60 61H42Q36 61 36 54V45H4Z"),
               path("M43 45H53L57 55H43Z") + line("M70 27V36M77 27V36M84 27V36M4 39H58", 2.5)),
    "shield": cut(path(SHIELD), line("M32 48L46 62L69 34", 10)),
    "info": cut(circle(50, 50, 46), circle(50, 27, 8) + rect(43, 41, 14, 38, 4)),
    "warning": cut(path("M50 10L93 86H7Z", stroke=WHITE, stroke_width=9, stroke_linejoin="round"),
                   line("M50 36V58", 11) + circle(50, 75, 6.5)),
    "document": cut(path("M16 5H62L84 27V95H16Z"), line("M30 44H70M30 60H70M30 76H56", 7)),
    "flag": line("M17 8V93", 9) + path("M25 12Q42 3 58 13T92 14V58Q74 67 58 57T25 56Z"),
    "infinity": line("M50 50C34 24 8 28 8 50S34 76 50 50S92 28 92 50S66 76 50 50", 12),
    "star_white": polygon(STAR),
    "heart_white": path(HEART),
}


def coin():
    return group(circle(50, 50, 47, sheen(GOLD)), circle(50, 50, 36, "#d9820a"), circle(50, 52, 34, "#f7a916"),
                 text("$", 50, 74, 62, "#b3620a", stroke="#b3620a", stroke_width=3),
                 text("$", 50, 71, 62, "#fff2b8", stroke="#fff2b8", stroke_width=3),
                 line("M13 33A41 41 0 0 1 38 11", 4, WHITE, opacity=0.8))


def coins():
    def stack(x, base, count):
        return "".join(rect(x - 21, base - i * 9, 42, 13, 8, "#c9760b", stroke="#8a4a08", stroke_width=1)
                       + ellipse(x, base - i * 9 + 1, 21, 7, "#ffd451") for i in range(count))
    return stack(48, 58, 6) + stack(23, 76, 4) + stack(76, 70, 4) + place(34, 46, outlined(coin(), 3), scale=0.52)


def faceted_star(colour):
    facets = [polygon([(50, 54), STAR[i], STAR[(i + 1) % 10]], darker(colour, 0.16) if i % 2 == 0 else
                      lighter(colour, 0.55 if i in (7, 9, 1) else 0.15)) for i in range(10)]
    return polygon(STAR, colour) + "".join(facets)


def gift():
    return group(rect(13, 46, 74, 49, 5, sheen(RED)), rect(13, 46, 74, 10, 0, darker(RED, 0.4)),
                 rect(6, 30, 88, 20, 4, sheen(RED)), rect(41, 30, 18, 65, 0, sheen(GOLD)),
                 line("M50 28C36 -2 8 14 30 26ZM50 28C64 -2 92 14 70 26Z", 8, GOLD), circle(50, 27, 8, "#ffe07a"))


def crate():
    olive = "#6c8a3c"
    return group(line("M36 24V15H64V24", 6, "#aab0bd"), rect(6, 36, 88, 52, 5, sheen(olive)),
                 rect(6, 38, 88, 8, 0, darker(olive, 0.5)), rect(2, 23, 96, 18, 4, lighter(olive, 0.2)),
                 *(rect(x, 23, 9, 65, 0, darker(olive, 0.45)) + rect(x - 2, 35, 13, 14, 2, "#d5d9e2")
                   for x in (15, 76)),
                 place(33, 48, GLYPHS["ammo"], scale=0.35, fill=GOLD))


def hand():
    """The fingertip is at (40, 4)."""
    return group(path("M32 11A8 8 0 0 1 48 11V36A7 7 0 0 1 62 39A7 7 0 0 1 75 43A7 7 0 0 1 88 48V64Q88 76 80 86H42"
                      "Q30 76 13 56C8 47 19 41 25 48L32 55Z", sheen("#f1f1f6")),
                 line("M48 36V50M62 39V52M75 43V54", 2.2, "#8f93a8"), rect(38, 84, 46, 13, 4, sheen(BLUE)))


def evil_skull():
    return path(CRANIUM, sheen(BONE)) + group(FACE, fill=INK, color=INK) + line("M60 6L55 17L62 23L58 31", 2.2, INK) \
        + circle(32, 53, 4.5, "#ff4a30") + circle(68, 53, 4.5, "#ff4a30")


EMBLEMS = {
    "coin": coin(),
    "coins": coins(),
    "star": faceted_star(GOLD),
    "star_empty": faceted_star("#3b3f57"),
    "heart": path(HEART, sheen(RED)) + line("M16 32Q16 19 29 19", 6, WHITE, opacity=0.75),
    "gift": gift(),
    "crate": crate(),
    "hand": hand(),
    "skull_colour": evil_skull(),
    "no_ads": circle(50, 50, 44, WHITE) + text("ADS", 50, 68, 52, INK) + line("M21 79L79 21", 7, RED)
              + ring(50, 50, 43, 10, sheen(RED)),
    "crown": path("M12 74L4 26L30 46L50 12L70 46L96 26L88 74Z", sheen(GOLD)) + rect(11, 76, 78, 12, 3, "#e08f0e")
             + circle(50, 57, 8, RED),
    "check_green": circle(50, 50, 46, sheen(GREEN)) + line("M28 52L44 67L73 34", 13),
    "upgrade_green": group(ARROW, fill=sheen(GREEN)),
}
LARGE = {"coins", "star", "star_empty", "gift", "crate", "hand", "skull_colour", "no_ads"}


def icon(drawing, size):
    return Picture(size, size, place(size * 0.075, size * 0.06, outlined(drawing, 4.5, drop=2.5), scale=size * 0.0085))


def star_cutout():
    """A tile with a star-shaped hole, through which a progress bar shows."""
    return Picture(128, 128, cut(rect(0, 0, 128, 128, fill="#fff"), polygon(star_points(64, 69, 60, 30, 5))))


def sprites():
    icons = {f"icon_{name}": icon(drawing, 256 if name in LARGE else 128)
             for name, drawing in {**GLYPHS, **EMBLEMS}.items()}
    return icons | {"star_cutout": star_cutout()}
