"""Grips, sights, stocks, magazines and muzzles that several guns share."""
import numpy as np

import ammunition
from lib.space import matrix
from palette import BLACK, BLUED, BRASS, GLASS, GLOW_GREEN, GLOW_RED, GUNMETAL, STEEL, VOID
from solids import slab, turned


def trigger(gun, finish, top=42):
    gun.slab(finish, 13, [(20, 14), (60, 10), (74, 18), (78, top + 2), (72, top + 2), (69, 22), (58, 16), (20, 20)], 0)
    gun.slab(STEEL, 7, [(38, top + 2), (47, top + 2), (46, 30), (52, 21), (42, 26)], 0)


def pistol_grip(gun, finish, guard=BLACK):
    gun.slab(finish, 32, "-26,50 28,50 26,14 18,2 16,-22 6,-58 -40,-52 -32,-12 -18,26", 5)
    trigger(gun, guard, 50)


def front_grip(gun, finish, z, top):
    gun.wire(finish, [(15, 22), (14, 16), (16, 19), (16, 19), (11, 14)],
             [(0, top - drop, z - drop * 0.06) for drop in (-3, 16, 55, 92, 98)], 8)
    gun.support = ("upright", (0, top - 52, z))


def rail(gun, z, y, finish=BLACK):
    gun.box(finish, 17, z, (y - 2, y + 4))
    gun.ribs(GUNMETAL, 23, z, (y + 4, y + 8), min(10, int((z[1] - z[0]) / 20)), 0.55)


def notch_sight(gun, z, y, dots=GLOW_GREEN):
    gun.prism(BLACK, (z, z + 11), [(12, y - 2), (11, y + 9), (3.5, y + 9), (3, y + 3)], 0)
    for x in (-7.2, 7.2):
        gun.disc(dots, y + 5, z - 0.3, 1.9, x, 6)
    gun.sight = y + 9


def blade_sight(gun, z, y, dot=GLOW_RED, height=10):
    gun.slab(BLACK, 6, [(z, y - 2), (z, y + height), (z + 7, y + height), (z + 17, y - 2)], 0)
    gun.disc(dot, y + height - 3, z - 0.3, 2.4, sides=6)
    gun.sight = max(gun.sight, y + height)


def ring(gun, finish, z, y, radius, depth, wall=3, sides=10):
    inner = radius - wall
    gun.tube(finish, y, [(z, inner), (z + 1.5, radius), (z + depth, radius), (z + depth, inner), (z, inner)],
             sides=sides, closed=False)


def peep_sight(gun, z, y):
    gun.slab(BLACK, 24, [(z - 10, y - 2), (z - 4, y + 11), (z + 12, y + 11), (z + 24, y - 2)], 1.5)
    ring(gun, BLUED, z, y + 19, 10, 7)
    gun.sight = y + 24


def hooded_post(gun, z, base, y):
    gun.slab(BLUED, 14, [(z - 16, base), (z - 2, y - 11), (z + 12, y - 11), (z + 16, base)], 1.5)
    ring(gun, BLUED, z - 2, y, 14, 13, 2.5)
    blade_sight(gun, z, y - 12, height=14)


def reflex_sight(gun, z, y, finish=BLACK, dot=GLOW_RED, size=1.0):
    half, top = 21 * size, y + 48 * size
    gun.slab(finish, half * 1.7, [(z, y - 1), (z + 3, y + 10 * size), (z + 58 * size, y + 14 * size),
                                  (z + 58 * size, y - 1)], 2)
    outer = [(half, y + 4), (half, top - 9), (half - 8, top)]
    inner = [(half - 9.5, top - 3.5), (half - 3.5, top - 10.5), (half - 3.5, y + 4)]
    left = [(-x, height) for x, height in outer + inner]
    gun.hollow(finish, (z + 32 * size, z + 56 * size), outer + left[2::-1] + left[:2:-1] + inner)
    ring(gun, dot, z + 50 * size, y + 29 * size, 5 * size, 1.6, 1.3, 8)
    gun.pin(STEEL, z + 20 * size, y + 5, 4 * size, half * 1.7 + 4)
    gun.sight = top - 10


def _eyepiece(gun, z, y, radius):
    """Glass that brightens towards its foot, as if it caught the sky."""
    glass = turned(GLASS, [(z, 0), (z, radius)], np.array([0, y, 0]), 12, closed=False)
    gun.add(glass.shaded(0.75 + (y - glass.positions[:, 1] + glass.positions[:, 0] / 2) / radius * 0.62))


def tube_sight(gun, z, y, finish=BLACK):
    gun.box(finish, 26, (z + 10, z + 52), (y - 1, y + 14), 2)
    ring(gun, finish, z, y + 30, 20, 62, 4, 12)
    _eyepiece(gun, z + 4, y + 30, 17)
    gun.disc(GLOW_RED, y + 30, z + 3.5, 2.2)
    gun.knob(GUNMETAL, z + 32, (y + 48, y + 57), 8)
    gun.pin(GUNMETAL, z + 32, y + 30, 8, 9, -23, 8)
    gun.sight = y + 48


def scope(gun, z, y, length, finish=BLACK, trim=BRASS, size=1.0):
    axis = y + 30 * size
    profile = [(0, 18), (0.012, 21), (0.17, 21), (0.26, 14), (0.66, 14), (0.8, 25), (0.988, 25), (1, 22)]
    gun.tube(finish, axis, [(z + along * length, radius * size) for along, radius in profile], sides=12)
    _eyepiece(gun, z - 0.4, axis, 16 * size)
    gun.disc(GLASS, axis, z + length + 0.4, 20 * size, sides=12, towards=1)
    gun.box(VOID, 31 * size, (z - 0.9, z - 0.5), (axis - 0.4, axis + 0.4))
    gun.box(VOID, 0.8, (z - 0.9, z - 0.5), (axis - 15.5 * size, axis + 15.5 * size))
    gun.rod(trim, axis, (z + 0.12 * length, z + 0.15 * length), 22.2 * size, sides=12)
    for along in (0.3, 0.58):
        start = z + along * length
        gun.rod(GUNMETAL, axis, (start, start + 14), 17.5 * size, sides=10)
        gun.box(GUNMETAL, 22, (start, start + 14), (y - 4, axis - 10))
    gun.knob(trim, z + 0.46 * length, (axis + 10, axis + 28 * size), 11)
    gun.pin(finish, z + 0.46 * length, axis, 10, 54 * size, sides=8)
    gun.sight = axis + 26 * size


def bore(gun, z, y, radius, x=0, parent="Gun"):
    gun.disc(VOID, y, z + 0.3, radius, x, towards=1)
    gun.mark("Muzzle", (0, y, z + 2), parent)


def flash_hider(gun, z, y, finish=BLACK, radius=14, length=52):
    gun.tube(finish, y, [(z, radius - 3), (z + 3, radius), (z + length - 3, radius), (z + length, radius - 3)])
    gun.ribs(VOID, radius * 2, (z + length * 0.3, z + length * 0.85), (y - 4, y + 4), 2, 0.6)
    bore(gun, z + length, y, radius * 0.5)


def muzzle_brake(gun, z, y, finish=BLUED, width=44, length=70):
    gun.box(finish, width, (z, z + length), (y - 17, y + 17), 4)
    gun.ribs(VOID, width + 1, (z + 12, z + length - 14), (y - 9, y + 9), 3, 0.55, 4)
    bore(gun, z + length, y, 8)


def suppressor(gun, z, y, length, radius, finish=BLACK, band=STEEL):
    gun.tube(finish, y, [(z, radius - 3), (z + 3, radius), (z + length - 3, radius), (z + length, radius - 3)],
             sides=12)
    for start in (z + 12, z + length - 22):
        gun.rod(band, y, (start, start + 7), radius + 0.8, sides=12)
    bore(gun, z + length, y, 6)


def box_magazine(gun, finish, z, top, length, depth=62, curve=0.0, width=27, floor=BLACK):
    """Hangs from `top`; `curve` is how far its foot sweeps forward, as a share of its length."""
    def edge(share, offset):
        angle = np.arctan(2 * curve * share)
        return z + curve * length * share ** 2 + offset * np.cos(angle), top - length * share + offset * np.sin(angle)

    def strip(shares, back, front):
        return [edge(share, back) for share in shares] + [edge(share, front) for share in shares[::-1]]

    steps = 5 if curve else 2
    with gun.part("Magazine", (0, top, z)):
        gun.slab(finish, width, strip(np.linspace(-0.1, 1, steps), -depth / 2, depth / 2))
        for offset in (-depth * 0.2, depth * 0.2):
            gun.slab(floor, width + 2, strip(np.linspace(0.25, 0.88, steps), offset - 2.5, offset + 2.5), 0)
        gun.slab(floor, width + 5, strip([0.96, 1.04], -depth / 2 - 3, depth / 2 + 3), 0)
        gun.rod(BRASS, top + length * 0.1 + 2, (z - depth * 0.4, z + depth * 0.35), 6, sides=6)
    along, height = edge(0.68, 0)
    gun.magazine_hold = (0, height, along)


def drum_magazine(gun, finish, trim, z, top, radius, depth=56):
    y, back, front = top - radius + 6, z - depth / 2, z + depth / 2
    with gun.part("Magazine", (0, top, z)):
        gun.tube(finish, y, [(back, radius - 4), (back + 4, radius), (front - 4, radius), (front, radius - 4)],
                 sides=16)
        ring(gun, trim, back - 2, y, radius * 0.72, depth + 4, 5, 16)
        gun.rod(STEEL, y, (back - 6, front + 6), 12)
        gun.box(finish, 28, (back + 6, front - 6), (top - 10, top + 14))
    gun.magazine_hold = (-radius + 24, y - 12, z)


def charging_handle(gun, z, y, half_width, travel=60, finish=STEEL):
    """On the left, where the player sees it run in its slot."""
    gun.box(VOID, 2, (z - travel - 8, z + 12), (y - 4, y + 4), x=-half_width + 0.4)
    with gun.part("Bolt", (0, y, z)):
        gun.box(finish, 4, (z - 22, z + 10), (y - 3.4, y + 3.4), x=-half_width)
        gun.wire(finish, [4, 4, 7, 7, 4], [(-half_width - out, y + out * 0.2, z) for out in (0, 11, 14, 24, 27)],
                 across=np.array([0, 0, 1.0]))
    gun.bolt_hold, gun.travel = (-half_width - 20, y + 4, z), travel


def ejection_port(gun, z, y, half_width):
    gun.box(VOID, 2, (z - 30, z + 30), (y - 8, y + 8), x=half_width - 0.4)
    gun.mark("Eject", (half_width + 4, y + 4, z))


def screws(gun, width, places, finish=STEEL, radius=3.4):
    for z, y in places:
        gun.pin(finish, z, y, radius, width + 2.4)


def selector(gun, z, y, half_width):
    gun.pin(GUNMETAL, z, y, 6, 5, -half_width, 8)
    gun.slab(GUNMETAL, 4, [(z, y - 3), (z + 22, y - 8), (z + 23, y - 3), (z, y + 4)], 0, -half_width - 2)
    gun.pin(GLOW_RED, z + 18, y + 6, 2, 2, -half_width)


def _grain(gun, finish, width, back, front, streaks):
    """Darker streaks along the sides of a stock; each is its height at the back and at the front."""
    for index, (low, high) in enumerate(streaks):
        start, end = back + 14 * index, front - 22 * (index % 2)
        streak = slab(finish, [(start, low), ((start + end) / 2, (low + high) / 2 + 5), (end, high),
                               ((start + end) / 2, (low + high) / 2 - 1)], -width / 2 - 0.3, width / 2 + 0.3, 0)
        gun.add(streak.shaded(0.55))


def solid_stock(gun, finish, z, top, length=230):
    end = z - length
    gun.slab(finish, 38, [(z + 4, top), (z - 50, top - 12), (z - 80, top - 6), (end, top - 16), (end, top - 128),
                          (z - 70, top - 62), (z + 4, top - 46)], 7)
    _grain(gun, finish, 38, end + 12, z - 60, [(top - back, top - front)
                                               for back, front in ((40, 24), (70, 38), (100, 50))])
    gun.box(BLACK, 41, (end - 14, end + 3), (top - 131, top - 13), 3)


def sliding_stock(gun, finish, z, y, length=210):
    end = z - length
    gun.rod(BLUED, y, (end + 20, z + 2), 14, sides=10)
    gun.rod(GUNMETAL, y, (z - 12, z), 18, sides=10)
    gun.slab(finish, 38, [(end + 125, y + 19), (end, y + 19), (end, y - 92), (end + 24, y - 92), (end + 62, y - 34),
                          (end + 125, y - 20)], 6)
    gun.box(BLACK, 41, (end - 12, end + 3), (y - 95, y + 21), 3)


def wire_stock(gun, finish, z, y, length=210):
    end = z - length
    gun.wire(finish, 7, [(0, y, z + 4), (0, y - 4, end)])
    gun.wire(finish, 6, [(0, y - 26, z + 4), (0, y - 34, z - 70), (0, y - 88, end)])
    gun.box(BLACK, 34, (end - 14, end + 4), (y - 102, y + 10), 4)


def sporting_stock(gun, finish, front, top=66):
    """One piece of wood whose wrist is the grip."""
    gun.slab(finish, 34, [(front, top), (-2, top), (-26, 52), (-56, 28), (-84, 22), (-112, 38), (-300, 28), (-300, -92),
                          (-84, -28), (-62, -30), (-50, -46), (-16, -36), (-4, -2), (10, 24), (30, 36), (front, 38)], 7)
    _grain(gun, finish, 34, -290, -110, ((6, 20), (-24, 4), (-58, -14)))
    gun.box(BRASS, 35, (-300, -295), (-92, 29), 2)
    gun.box(BLACK, 37, (-316, -300), (-95, 31), 3)
    gun.raked_grip = True
    trigger(gun, BLUED)


def bipod(gun, z, y):
    gun.box(BLUED, 46, (z - 14, z + 14), (y - 14, y + 6), 2)
    for x in (-19, 19):
        gun.rod(GUNMETAL, y - 8, (z, z + 150), 5.5, x, 6)
        gun.rod(BLACK, y - 8, (z + 150, z + 172), 8.5, x, 6)


def torch(gun, z, y, x, light):
    gun.tube(BLACK, y, [(z, 8), (z + 3, 11), (z + 50, 11), (z + 58, 15), (z + 76, 15)], x, 8)
    gun.disc(light, y, z + 76.4, 12, x, towards=1)
    gun.disc(light, y, z - 0.4, 4, x)


def wrapping(gun, finish, z, y, half_width, half_height, turns):
    """Tape or cord wound round a part."""
    for turn in range(turns):
        foot, head = z + turn * 13 - 3 * (-1) ** turn, z + turn * 13 + 3 * (-1) ** turn
        low, high = y - half_height, y + half_height + turn % 2
        gun.slab(finish, half_width * 2 + turn % 2, [(foot, low), (foot + 12, low), (head + 12, high), (head, high)], 2)


def place(gun, shapes, position, euler=(0, 0, 0)):
    for solid in shapes:
        gun.add(solid.transformed(matrix(position, euler)))


def spare_shells(gun, z, y, x, count):
    gun.box(BLACK, 22, (z - 14, z + count * 23 - 9), (y - 12, y + 10), x=x + 1)
    for index in range(count):
        place(gun, ammunition.shell(6), (x - 2, y + 28, z + index * 23), (90, 0, 0))


def loose_round(gun, shapes, position):
    """The round that the hand feeds in; it is seen only while reloading."""
    with gun.part("Round", position, hidden=True):
        place(gun, shapes, position)
    gun.port = position
