"""What is drawn over the fight: crosshair parts, hit markers, edge markers, ammunition and the scope."""

from icons import GLYPHS
from svg import (GOLD, GREEN, INK, RED, WHITE, Picture, circle, cut, ellipse, glow, group, line, outlined, path, place,
                 radial, rect, ring, sheen, text, turned, vertical)

SIDES = {"top": 0, "right": 90, "bottom": 180, "left": 270}
# A crosshair has four arms that spread with the recoil. Each is drawn here as the top one, in a 64-pixel square.
ARMS = {
    "crosshair_line": rect(29, 16, 6, 32, 2),
    "crosshair_rifle": path("M27 8H37L34 56H30Z"),
    "crosshair_arc": line("M7 38Q32 22 57 38", 6),
    "crosshair_bracket": line("M12 38V28H52V38", 5),
    "crosshair_chevron": line("M18 24L32 40L46 24", 6),
    "hitmarker": path("M32 6L38 16L32 58L26 16Z"),
}
CENTRES = {
    "crosshair_dot": circle(32, 32, 5),
    "crosshair_ring": ring(32, 32, 22, 4) + circle(32, 32, 3.5),
    "crosshair_cross": line("M32 18V46M18 32H46", 4),
}


def edged(drawing, width=64, height=64):
    """A faint dark edge keeps a white mark readable against a bright sky."""
    return Picture(width, height, group(outlined(drawing, 2.4), opacity=0.6) + drawing)


def marker(colour, glyph):
    """Points up."""
    pointer = path("M64 8L98 50A46 46 0 1 1 30 50Z", sheen(colour))
    return Picture(128, 140, outlined(pointer, 5) + place(35, 52, glyph, scale=0.58))


def round_of(tip, case):
    return Picture(32, 80, outlined(tip + case + rect(5, 70, 22, 6, 1), 2))


def sprites():
    kit = {name: edged(drawing) for name, drawing in CENTRES.items()}
    for name, arm in ARMS.items():
        kit.update({f"{name}_{side}": edged(turned(angle, arm, about=(32, 32))) for side, angle in SIDES.items()})
    cross = "".join(turned(45 + angle, place(32, -8, ARMS["hitmarker"]), about=(64, 64)) for angle in SIDES.values())
    return kit | {
        "hitmarker": edged(cross, 128, 128),
        "marker_enemy": marker(RED, GLYPHS["skull"]),
        "marker_civilian": marker(GREEN, GLYPHS["civilian"]),
        "marker_arrow": Picture(128, 128, glow(64, 68, 62, RED, 0.7)
                                + outlined(path("M64 18L108 100L64 80L20 100Z", sheen(RED)), 4, colour=WHITE)),
        "marker_target": Picture(128, 128, outlined(path("M64 112L18 26L64 44L110 26Z", sheen(GOLD)), 5)),
        "ammo_bullet": round_of(path("M8 26Q8 12 16 4Q24 12 24 26Z"), rect(6, 29, 20, 38, 2)),
        "ammo_shell": round_of(rect(6, 6, 20, 44, 4), rect(6, 53, 20, 14)),
        "ammo_arrow": Picture(32, 80, outlined(path("M16 3L25 22H18V54L26 62V76L16 69L6 76V62L14 54V22H7Z"), 2)),
        "aim_zone": Picture(256, 256, circle(128, 128, 120, WHITE, opacity=0.12)
                            + ring(128, 128, 120, 7, stroke_dasharray="28 19.12", stroke_linecap="round")),
    }


def scope(_random):
    """A square overlay whose lens is 1000 of its 1080 pixels across; the corners are solid black."""
    ticks = "".join(line(f"M{540 - half} {540 - step * 56}H{540 + half}", 3, INK, "butt")
                    for step, half in enumerate([8, 16, 8, 16], 1))
    arm = line("M540 40V250", 12, INK, "butt") + path("M534 250H546L540 280Z", INK) + line("M540 250V520", 2.5, INK)
    shade = radial((0.62, "#10243a", 0), (0.86, "#081018", 0.35), (1, "#000", 0.95))
    return Picture(1080, 1080, group(
        circle(540, 540, 502, shade), *(turned(angle, arm, ticks, about=(540, 540)) for angle in SIDES.values()),
        *(text(str(step * 2), 574, 549 + step * 112, 26, INK) for step in (1, 2)),
        glow(540, 540, 20, RED), circle(540, 540, 4.5, "#ff3a2a"),
        line("M168 330A428 428 0 0 1 370 148", 16, WHITE, opacity=0.1),
        cut(rect(0, 0, 1080, 1080, 0, "#000"), circle(540, 540, 500)),
        ring(540, 540, 514, 26, vertical((0, "#30343f"), (1, "#0d0e13"))), ring(540, 540, 501, 3, "#59617a"),
        ring(540, 540, 516, 12, "#000", stroke_dasharray="4 14.01", opacity=0.7)))


def damage_overlay(random):
    """Blood closing in from the edges; stretched over the whole screen."""
    splats = []
    for _ in range(46):
        along, inset = random.random(), random.uniform(-14, 18)
        x, y = [(inset, along * 960), (540 - inset, along * 960), (along * 540, inset),
                (along * 540, 960 - inset)][random.choice(4, p=[0.32, 0.32, 0.18, 0.18])]
        splats.append(ellipse(x, y, *random.uniform(12, 34, 2)))
        splats += [circle(*(random.normal(0, 26, 2) + (x, y)), random.uniform(1.5, 7)) for _ in range(6)]
        splats.append(line(f"M{x} {y}v{random.uniform(20, 110)}", random.uniform(4, 9)))
    shade = radial((0.45, "#d01010", 0), (0.75, "#c00c0c", 0.5), (1, "#6e0008", 1), r=0.72)
    return Picture(540, 960, rect(0, 0, 540, 960, 0, shade)
                   + group(*splats, fill="#8c0510", color="#8c0510", opacity=0.7))
