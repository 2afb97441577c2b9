"""Zombie silhouettes, seen from the front. Each is 100 units tall with its feet at the origin."""

import math

from svg import circle, ellipse, glow, group, line, mix, place, polar, polygon

# The elbow and wrist of an arm whose shoulder is at (12, -73).
ARM_POSES = [((19, -57), (18, -41)), ((26, -66), (31, -81)), ((23, -60), (35, -63)), ((22, -85), (19, -101)),
             ((21, -58), (27, -45))]
# An open mouth, notched by crooked teeth.
MAW = [(-3.6, -1.6), (-2.6, -2.9), (-2.1, -1.3), (-1.4, -3.2), (-0.5, -3.3), (-0.4, -2), (0.7, -2), (0.8, -3.3),
       (1.6, -3.1), (2.2, -1.1), (2.7, -2.7), (3.6, -1.3), (3, 1.6), (2.2, 2.2), (1.8, 0.6), (1.1, 2.4), (0.2, 2.5),
       (0.1, 1.4), (-0.9, 1.4), (-1, 2.4), (-1.6, 2.2), (-2.1, 0.5), (-2.8, 1.7)]


def limb(joints, radii):
    parts = [circle(*joint, radius) for joint, radius in zip(joints, radii)]
    for start, end, near, far in zip(joints, joints[1:], radii, radii[1:]):
        across = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
        parts.append(polygon([polar(*start, near, across), polar(*end, far, across), polar(*end, -far, across),
                              polar(*start, -near, across)]))
    return "".join(parts)


def claw(x, y, heading):
    fingers = []
    for spread in (-70, -26, 0, 24, 48):
        knuckle = polar(x, y, 4.5 if spread == -70 else 6.5, heading + spread)
        fingers.append(limb([(x, y), knuckle, polar(*knuckle, 3.6, heading + spread * 0.4 + 28)], (2.2, 1.05, 0.55)))
    return "".join(fingers)


def arm(pose):
    elbow, wrist = pose
    heading = math.degrees(math.atan2(wrist[0] - elbow[0], elbow[1] - wrist[1]))
    return limb([(11, -72), elbow, wrist], (5, 3.2, 2.1)) + claw(*wrist, heading)


def head(random, eyes):
    hair = [polygon([polar(0, -9, 7, angle - 16), polar(0, -9, random.uniform(9.5, 12.5), angle + 14),
                     polar(0, -9, 7, angle + 16)]) for angle in random.uniform(-70, 60, 6)]
    stare = [glow(side * 3.5, -8, 6, eyes, 0.8) + polygon(
        [(side * 1.4, -7.8), (side * 5.8, -10), (side * 5.2, -7), (side * 3, -6.4)], eyes) for side in (-1, 1)]
    maw = polygon(MAW, mix(eyes, "#e03018", 0.6), opacity=0.8)
    return ellipse(0, -9, 8.4, 9) + line("M-2 -4V1H2V-4", 7.5) + "".join(hair + stare) + maw


def zombie(random, colour, eyes):
    girth = random.uniform(9, 12.5)
    hem = [(girth * (1 - i / 4) * 1.1, -38 - (6 if i % 2 else random.uniform(-3, 2))) for i in range(9)]
    left, right = (ARM_POSES[index] for index in random.choice(len(ARM_POSES), 2, replace=False))
    upper = group(polygon([(-13, -76), (0, -81), (13, -76), (girth, -55), *hem, (-girth, -55)]), arm(right),
                  group(arm(left), transform="scale(-1 1)"),
                  place(random.uniform(-2, 2), -79, head(random, eyes), turn=random.uniform(-24, 24)),
                  transform=f"rotate({random.uniform(-11, 11)} 0 -44)")
    legs = limb([(-5, -45), (-7, -24), (-9, -4), (-12, -1)], (6, 4.4, 3, 3)) \
        + limb([(5, -45), (5, -25), (14, -8), (13, -2)], (6, 4.4, 3, 2.8))
    return group(legs, upper, fill=colour, color=colour, transform=f"scale({random.choice([-1, 1])} 1)")
