"""The level map's background for each location."""

from itertools import product

from diorama import Diorama, project
from svg import ellipse, lighter, mix, rect

WINDOW = "#ffc05a"


def lamp(scene, x, y, height, colour):
    scene.pool(x, y + 0.6, height * 1.3, colour)
    scene.stand(x, y, scene.rod([(x, y, 0), (x, y, height), (x, y + 0.6, height + 0.1)], 5, scene.shade),
                scene.box(x - 0.18, y + 0.4, height - 0.1, 0.36, 0.5, 0.16, lighter(colour, 0.6)))
    scene.halo(x, y + 0.6, height, 1.5, colour)


def barrel(scene, x, y, colour):
    left, base = project(x, y)
    dark = mix(colour, scene.shade, 0.35)
    scene.stand(x, y, ellipse(left, base, 16, 9, dark), rect(left - 16, base - 38, 32, 38, 0, dark),
                rect(left - 16, base - 18, 32, 7, 0, "#c9bfa8"), ellipse(left, base - 38, 16, 9, colour))


def crate(scene, x, y, size, colour):
    scene.shadow(x, y, size, size, size)
    brace = [(x, y + size, 0), (x + size, y + size, size), (x + size, y, 0)]
    scene.stand(x + size / 2, y + size / 2, scene.box(x, y, 0, size, size, size, colour),
                scene.rod(brace, 3, mix(colour, scene.shade, 0.6)))


def car(scene, x, y):
    colour = scene.pick(["#b8483c", "#4a8296", "#d0a23e", "#b9b2b0"])
    scene.shadow(x, y, 3, 1.3, 0.9)
    wheels = [ellipse(*project(x + along, y + 1.32, 0.25), 10, 13, "#16101e") for along in (0.6, 2.4)]
    scene.stand(x + 1.5, y + 0.6, scene.box(x, y, 0.2, 3, 1.3, 0.55, colour), *wheels,
                scene.box(x + 0.55, y + 0.08, 0.75, 1.6, 1.14, 0.45, "#39405e"),
                scene.box(x + 0.55, y + 0.08, 1.2, 1.6, 1.14, 0.07, colour),
                *(scene.side(x + 3, y + across, 0.45, 0.28, 0.18, "#ffe9b0") for across in (0.1, 0.92)))
    scene.pool(x + 4.4, y + 0.65, 2, "#ffe9b0", 0.4)


def gabled_roof(scene, x, y, z, size):
    colour = scene.pick(["#a8503e", "#6b4a6e", "#8c4446"])
    left, right, back, front, middle = x - 0.2, x + size + 0.2, y - 0.2, y + size + 0.2, y + size / 2
    ridge = [(right, middle, z + 1.5), (left, middle, z + 1.5)]
    courses = [scene.rod([(edge, front + (middle - front) * i / 5, z + 0.3 * i) for edge in (left, right)], 2,
                         mix(colour, scene.shade, 0.3)) for i in range(5)]
    return scene.face([(left, back, z), (right, back, z), *ridge], mix(colour, scene.shade, 0.4)) \
        + scene.face([(x + size, y, z), (x + size, y + size, z), (x + size, middle, z + 1.4)], "#43304e") \
        + scene.face([(left, front, z), (right, front, z), *ridge], colour) + "".join(courses) \
        + scene.box(x + 0.7, middle + 0.3, z + 1.1, 0.5, 0.5, 0.9, "#9a7468")


def flat_roof(scene, x, y, z, size, colour):
    return scene.box(x - 0.12, y - 0.12, z, size + 0.24, size + 0.24, 0.25, lighter(colour, 0.1)) \
        + scene.flat(x + 0.2, y + 0.2, z + 0.25, size - 0.4, size - 0.4, "#4d3c56") \
        + scene.box(x + 0.6, y + 0.6, z + 0.25, 1.2, 1, 0.9, colour) \
        + scene.box(x + 2.4, y + 2, z + 0.25, 0.7, 0.9, 0.45, "#8d8496")


def house(scene, x, y, size):
    floors = scene.pick([2, 2, 3])
    height = floors * 1.5 + 0.3
    colour = scene.pick(["#c47a56", "#b08a6c", "#9a5c5c", "#7d7a92", "#c49a62"])
    parts = [scene.box(x, y, 0, size, size, height, colour)]
    for floor, bay in product(range(floors), range(3)):
        along, z = 0.45 + bay * 1.15, 0.55 + floor * 1.5
        parts += [scene.front(x + along, y + size, z, 0.6, 0.85, WINDOW if scene.chance(0.35) else "#31223f"),
                  scene.side(x + size, y + along, z, 0.6, 0.85, WINDOW if scene.chance(0.2) else "#241a33")]
    stripes = (scene.pick(["#b83c38", "#3c7c68"]), "#dcc8b0")
    for index in range(8):
        start, end = x + 0.3 + index * 0.4, x + 0.7 + index * 0.4
        parts.append(scene.face([(start, y + size, 1.75), (end, y + size, 1.75), (end, y + size + 0.6, 1.35),
                                 (start, y + size + 0.6, 1.35)], stripes[index % 2]))
    is_gabled = scene.chance(0.65)
    roof = gabled_roof(scene, x, y, height, size) if is_gabled else flat_roof(scene, x, y, height, size, colour)
    scene.shadow(x, y, size, size, height)
    scene.stand(x + size / 2, y + size / 2, *parts, roof)


def old_town(random):
    scene = Diorama(random, "#3f3350", "#1c1230", "#c8604c")
    blocks = list(product(range(-42, 43, 15), repeat=2))
    for x, y in blocks:
        scene.tiles(x, y, 10, 10, 1, "#75607a")
        for dash in range(5):
            scene.paint(scene.flat(x + dash * 2, y + 12.4, 0, 1.1, 0.18, "#a8906c"),
                        scene.flat(x + 12.4, y + dash * 2, 0, 0.18, 1.1, "#a8906c"),
                        scene.flat(x + 10.4 + dash * 0.9, y + 9, 0, 0.5, 1.4, "#85738a"))
    for x, y in blocks:
        for across, down in product((0.8, 5.1), repeat=2):
            house(scene, x + across, y + down, 3.8)
        lamp(scene, x + 9.6, y + 9.6, 3, "#ffa843")
        car(scene, x + random.uniform(3, 8), y + 10.6)
        barrel(scene, x + 10.6, y + random.uniform(3, 7), "#c8402e")
        scene.stain(x + 12, y + 11)
        for _ in range(3):
            scene.walker(x + random.uniform(10.5, 13), y + random.uniform(5, 14))
    return scene.picture()


def bed(scene, x, y):
    blanket = scene.pick(["#5aa89a", "#6f9fb8", "#a8c8b4"])
    scene.shadow(x, y, 1.2, 2.4, 0.7)
    legs = [scene.rod([(x + a, y + b, 0), (x + a, y + b, 0.5)], 4, "#566f6a")
            for a, b in product((0.1, 1.1), (0.1, 2.3))]
    scene.stand(x + 0.6, y + 1.2, *legs, scene.box(x, y, 0.4, 1.2, 0.1, 0.8, "#8fa8a0"),
                scene.box(x, y + 0.1, 0.45, 1.2, 2.3, 0.3, "#d2e2d2"),
                scene.box(x + 0.2, y + 0.2, 0.75, 0.8, 0.5, 0.14, "#eef6e8"),
                scene.box(x - 0.03, y + 0.95, 0.5, 1.26, 1.47, 0.32, blanket),
                scene.box(x + 1.4, y, 0, 0.6, 0.6, 0.8, "#8aa89a"),
                scene.box(x + 1.45, y + 0.1, 0.8, 0.5, 0.3, 0.45, "#38504c"),
                scene.front(x + 1.52, y + 0.4, 0.88, 0.36, 0.28, "#7dffa0"))


def partition(scene, x, y, width, depth, *fittings):
    scene.shadow(x, y, width, depth, 1.6)
    scene.stand(x + width / 2 - 0.4, y + depth / 2 - 0.4, scene.box(x, y, 0, width, depth, 1, "#3f8572"),
                scene.box(x, y, 1, width, depth, 1.4, "#a4c4a8"), *fittings)


def ward(scene, x, y):
    for along in range(9):
        partition(scene, x + along, y, 1, 0.3, *([scene.front(x + along + 0.1, y + 0.3, 1.3, 0.8, 0.8, "#25504c")]
                                                 if along % 3 == 2 else []))
    for along in (0.3, 1.3, 2.3, 3.3, 6.3, 7.3):
        partition(scene, x, y + along, 0.3, 1)
    scene.stand(x + 0.2, y + 6, scene.box(x, y + 4.3, 2, 0.3, 2, 0.4, "#a4c4a8"),
                scene.side(x + 0.32, y + 4.8, 2, 1, 0.36, "#ff5545"))
    scene.halo(x + 0.3, y + 5.3, 2.2, 1.7, "#ff3020")
    scene.pool(x + 1, y + 5.3, 2.6, "#ff3020", 0.45)
    for along in (1.1, 3.9, 6.7):
        bed(scene, x + along, y + 0.5)
    folds = [scene.side(x + 6.3, y + 0.4 + i * 0.25, 0.3, 0.26, 1.8, ("#4f9c94", "#3a7c7a")[i % 2]) for i in range(9)]
    scene.stand(x + 6.3, y + 1.5, *folds)
    scene.paint(scene.flat(x + 4, y + 5.1, 0, 2.4, 0.8, "#a83c38"),
                scene.flat(x + 4.8, y + 4.3, 0, 0.8, 2.4, "#a83c38"))
    scene.pool(x + 5, y + 4, 6, "#c4ff9a", 0.4)


def hospital(random):
    scene = Diorama(random, "#2c4a44", "#08201f", "#3f8a5c")
    rooms = list(product(range(-40, 40, 12), repeat=2))
    for x, y in rooms:
        scene.tiles(x, y, 12, 12, 1, "#3f6a5e")
        scene.tiles(x, y, 9, 8, 1, "#648f7a")
        scene.paint(scene.flat(x, y + 9.4, 0, 12, 0.2, "#b0a040"), scene.flat(x + 10, y, 0, 0.2, 12, "#3c84a8"))
    for x, y in rooms:
        ward(scene, x, y)
        scene.stain(*random.uniform((x + 2, y + 4), (x + 10, y + 9)))
        crate(scene, x + 1.2, y + 7, 0.9, "#a89870")
        for _ in range(2):
            scene.walker(*random.uniform((x + 2, y + 4), (x + 10, y + 9)))
    return scene.picture()


def carriage(scene, x, y):
    """Built from short sections, so that each sorts properly against the pillars beside it."""
    for index in range(6):
        start = x + index * 1.6
        is_door = index in (1, 4)
        glass = "#ffd873" if scene.chance(0.7) else "#2a2a30"
        parts = [scene.box(start, y, 0.2, 1.62, 2.6, 2.2, "#a09c94"),
                 scene.front(start, y + 2.6, 0.7, 1.62, 0.3, "#b03a2c"),
                 scene.front(start + 0.2, y + 2.6, 0.3, 1.2, 1.85, "#7c2a22") if is_door else "",
                 scene.front(start + 0.3, y + 2.6, 1.2, 1, 0.8, glass),
                 scene.box(start, y + 0.35, 2.4, 1.62, 1.9, 0.2, "#7c7a78"),
                 scene.box(start + 0.2, y + 0.8, 2.6, 1.2, 1, 0.2, "#5c5a5c") if is_door else ""]
        scene.stand(start + 0.8, y + 1.3, *parts)
    end = x + 9.62
    scene.stand(end, y + 1.3, scene.side(end, y + 0.3, 1.2, 2, 0.9, "#23242e"),
                *(scene.side(end, y + across, 0.6, 0.4, 0.25, "#fff2c0") for across in (0.3, 1.9)))


def platform(scene, y):
    scene.tiles(-42, y, 84, 8, 1, "#8a7656")
    scene.paint(scene.front(-42, y + 8, -0.7, 84, 0.7, "#382c22"),
                *(scene.flat(-42, y + edge, 0, 84, 0.4, "#d8a420") for edge in (0.25, 7.35)))
    for x in range(-40, 40, 7):
        scene.shadow(x, y + 3.5, 1, 1, 3.6)
        scene.pool(x + 1, y + 5.5, 5, "#ffb02a", 0.55)
        scene.stand(x + 0.5, y + 4, scene.box(x - 0.1, y + 3.4, 0, 1.2, 1.2, 1.1, "#3c7468"),
                    scene.box(x, y + 3.5, 1.1, 1, 1, 2.4, "#cdb98c"),
                    scene.box(x - 0.2, y + 3.3, 3.5, 1.4, 1.4, 0.3, "#6a5c48"),
                    scene.front(x + 0.15, y + 4.5, 1.6, 0.7, 0.6, "#b03a2c"),
                    scene.front(x + 0.2, y + 4.5, 2.8, 0.6, 0.25, "#fff0b0"))
        scene.halo(x + 0.5, y + 4.5, 2.9, 1.6, "#ffb02a")
        scene.stand(x + 4, y + 4, *(scene.box(x + leg, y + 3.7, 0, 0.15, 0.7, 0.4, "#3a3430") for leg in (3, 4.9)),
                    scene.box(x + 2.8, y + 3.6, 0.4, 2.4, 0.12, 0.7, "#a8642e"),
                    scene.box(x + 2.8, y + 3.72, 0.4, 2.4, 0.7, 0.12, "#a8642e"))
        if scene.chance(0.7):
            scene.stain(x + scene.random.uniform(2, 6), y + 6)
            scene.walker(x + scene.random.uniform(2, 6), y + scene.random.uniform(5.3, 7.2))


def metro(random):
    scene = Diorama(random, "#221c1c", "#120d12", "#6a4818")
    for y in range(-52, 45, 16):
        for track in (y + 9.6, y + 13):
            scene.paint(*(scene.flat(x * 0.8, track - 0.3, 0, 0.35, 2.4, "#45362c") for x in range(-52, 52)),
                        *(scene.rod([(-42, rail, 0.1), (42, rail, 0.1)], 5, "#8a8278")
                          for rail in (track, track + 1.7)))
        platform(scene, y)
        nose = y + random.uniform(10, 20)
        scene.pool(nose + 3, y + 10.4, 4, "#fff2c0", 0.5)
        for index in range(1, 4):
            carriage(scene, nose - index * 10, y + 9.1)
    return scene.picture()


def container(scene, x, y, z):
    colour = scene.pick(["#b8503c", "#3a7cb0", "#c8943a", "#3f9080", "#8a94a8"])
    rib = mix(colour, scene.shade, 0.55)
    ribs = [scene.front(x + 0.25 + i * 0.35, y + 1.9, z + 0.15, 0.1, 1.5, rib) for i in range(11)]
    bars = [scene.side(x + 4.2, y + across, z + 0.1, 0.06, 1.6, scene.shade) for across in (0.45, 0.92, 1.4)]
    return scene.box(x, y, z, 4.2, 1.9, 1.8, colour) + "".join(ribs + bars)


def crane(scene, x, y):
    yellow, dark = "#d8a42c", "#96701e"
    lattice = [(x + 1.6 * (i % 2), y + 1.6, i * 1.1) for i in range(9)]
    scene.shadow(x, y, 1.6, 1.6, 6)
    scene.stand(x + 12, y + 12, scene.box(x - 0.4, y - 0.4, 0, 2.4, 2.4, 0.5, "#56627a"),
                *(scene.rod([(x + a, y + b, 0.5), (x + a, y + b, 9)], 8, yellow if b else dark)
                  for b, a in product((0, 1.6), repeat=2)),
                scene.rod(lattice, 4, yellow), scene.rod([(x + 1.6, y + a - x, z) for a, _, z in lattice], 4, dark),
                scene.box(x + 0.3, y - 3, 9, 1, 13, 0.7, yellow), scene.box(x, y - 3, 9.7, 1.6, 2, 1, "#56627a"),
                scene.rod([(x + 0.8, y - 2, 10.7), (x + 0.8, y + 0.8, 12.5), (x + 0.8, y + 9.5, 9.7)], 3, "#8a94a8"),
                scene.rod([(x + 0.8, y + 0.8, 9.7), (x + 0.8, y + 0.8, 12.5)], 8, yellow),
                scene.rod([(x + 0.8, y + 8.5, 9), (x + 0.8, y + 8.5, 6.5)], 3, "#8a94a8"),
                container(scene, x - 1.3, y + 7.6, 4.7))
    scene.halo(x + 0.8, y + 0.8, 12.5, 0.9, "#ff4030")


def ship(scene, x, y):
    stern, shoulder, bow = x - 24, x, (x + 5.5, y + 3)
    parts = [scene.front(stern, y + 6, -1, 24, 3, "#23304a"), scene.front(stern, y + 6, -1, 24, 0.8, "#7c2c2c"),
             scene.face([(shoulder, y + 6, -1), (x + 4, y + 3, -1), (*bow, 2.4), (shoulder, y + 6, 2)], "#182238"),
             scene.face([(stern, y, 2), (shoulder, y, 2), (*bow, 2.4), (shoulder, y + 6, 2), (stern, y + 6, 2)],
                        "#55607a", stroke="#aab6cc", stroke_width=5, stroke_linejoin="round")]
    for bay, row in product(range(5), range(2)):
        parts += [container(scene, stern + 1 + bay * 4.5, y + 1 + row * 2.05, 2 + tier * 1.8)
                  for tier in range(scene.pick([1, 1, 2]))]
    scene.stand(x, y, *parts)


def harbour(random):
    scene = Diorama(random, "#123458", "#081226", "#2c5c9c")
    quay = 5
    for x, y in random.uniform((-20, quay), (40, 42), (520, 2)):
        scene.paint(scene.rod([(x, y), (x + 0.5, y - 0.5)], 3, scene.pick(["#24558a", "#1c4674", "#3a72a8"])))
    scene.tiles(-44, quay - 48, 28, 16, 3, "#46587a")
    scene.paint(scene.front(-44, quay, -1.2, 84, 1.2, "#1e2a44"),
                *(scene.flat(x, quay - 0.5, 0, 1, 0.5, "#c8a030") for x in range(-44, 40, 2)))
    for x, y in product(range(-40, 30, 6), (-36, -33.9, -27, -24.9, -18, -15.9, -9, -6.9)):
        tiers = scene.pick([0, 1, 1, 2, 2])
        if tiers:
            scene.shadow(x, y, 4.2, 1.9, tiers * 1.8)
            scene.stand(x + 2.1, y + 1, *(container(scene, x, y, tier * 1.8) for tier in range(tiers)))
    for x, y in product(range(-35, 30, 12), (-22, -13, -2)):
        lamp(scene, x, y, 5, "#bfe4ff")
        scene.walker(x + random.uniform(1, 5), y + 1)
        barrel(scene, x + 3, y - 0.8, "#d0442e")
        barrel(scene, x + 3.9, y - 0.6, "#d0442e")
        crate(scene, x + 6, y - 1, 1.2, "#a8845a")
        scene.stain(x + 2, y + 2.5)
    crane(scene, 7, 1.5)
    ship(scene, 13, quay + 2.5)
    return scene.picture()
