"""An isometric scene of shaded boxes, for the level map's backgrounds. x runs down-right, y down-left, z up."""

from figures import zombie
from svg import Picture, ellipse, glow, group, lighter, line, mix, place, polygon, radial, rect, vertical

WIDTH, HEIGHT = 1080, 1920
UNIT = 40  # Pixels in a metre.


def project(x, y, z=0):
    return WIDTH / 2 + (x - y) * UNIT * 0.866, HEIGHT / 2 + ((x + y) * 0.5 - z) * UNIT


class Diorama:
    """Collects flat ground, things that stand on it and lights, and draws them back to front."""

    def __init__(self, random, ground, shade, fog):
        self.random = random
        self.shade = shade
        self.fog = fog
        self._ground = [rect(0, 0, WIDTH, HEIGHT, 0, ground)]
        self._things = []
        self._halos = []

    def pick(self, options):
        return options[self.random.integers(len(options))]

    def chance(self, probability):
        return self.random.random() < probability

    @staticmethod
    def face(corners, colour, **attributes):
        return polygon([project(*corner) for corner in corners], colour, **attributes)

    def flat(self, x, y, z, width, depth, colour, **attributes):
        return self.face([(x, y, z), (x + width, y, z), (x + width, y + depth, z), (x, y + depth, z)], colour,
                         **attributes)

    def front(self, x, y, z, width, height, colour):
        """A rectangle facing down-left."""
        return self.face([(x, y, z), (x + width, y, z), (x + width, y, z + height), (x, y, z + height)], colour)

    def side(self, x, y, z, depth, height, colour):
        """A rectangle facing down-right."""
        return self.face([(x, y, z), (x, y + depth, z), (x, y + depth, z + height), (x, y, z + height)], colour)

    def wall(self, colour, darkness):
        return vertical((0, mix(colour, self.shade, darkness)), (1, mix(colour, self.shade, darkness + 0.2)))

    def box(self, x, y, z, width, depth, height, colour):
        return self.front(x, y + depth, z, width, height, self.wall(colour, 0.18)) \
            + self.side(x + width, y, z, depth, height, self.wall(colour, 0.5)) \
            + self.flat(x, y, z + height, width, depth, colour, stroke=lighter(colour, 0.18), stroke_width=1.5)

    @staticmethod
    def rod(points, width, colour):
        return line("M" + "L".join("%.1f %.1f" % project(*point) for point in points), width, colour)

    def paint(self, *shapes):
        self._ground += shapes

    def tiles(self, x, y, columns, rows, size, colour):
        self.paint(self.flat(x, y, 0, columns * size, rows * size, mix(colour, self.shade, 0.45)))
        for column in range(columns):
            for row in range(rows):
                tone = mix(colour, self.shade, (column + row) % 2 * 0.1 + self.random.uniform(0, 0.1))
                self.paint(self.flat(x + column * size, y + row * size, 0, size - 0.06, size - 0.06, tone))

    def shadow(self, x, y, width, depth, height):
        right, back, reach = x + width, y + depth, height * 0.7
        self.paint(self.face([(x, y), (right + reach, y - reach * 0.3), (right + reach, back - reach * 0.3),
                              (right + 0.15, back + 0.15), (x - 0.1, back + 0.15)], self.shade, opacity=0.45))

    def stand(self, x, y, *shapes):
        """(x, y) is the middle of the thing's footprint, which decides what hides what."""
        self._things.append((x + y, "".join(shapes)))

    def pool(self, x, y, radius, colour, opacity=0.6):
        self.paint(glow(*project(x, y), radius * UNIT, colour, opacity, squash=0.58))

    def halo(self, x, y, z, radius, colour):
        self._halos.append(glow(*project(x, y, z), radius * UNIT, colour, 0.75))

    def walker(self, x, y):
        self.paint(ellipse(*project(x, y), 20, 9, self.shade, opacity=0.5))
        self.stand(x, y, place(*project(x, y), zombie(self.random, mix(self.shade, "#000000", 0.4), "#ff5030"),
                               scale=UNIT * 0.021))

    def stain(self, x, y):
        blots = [ellipse(*project(*self.random.normal((x, y), 0.5 - size * 0.4)), size * 30, size * 17)
                 for size in self.random.random(9) ** 2]
        self.paint(group(*blots, fill="#6a0c18", opacity=0.75))

    def picture(self):
        """Dimmed and fogged, so that the path and its points stand out."""
        things = [shapes for _, shapes in sorted(self._things, key=lambda thing: thing[0])]
        veils = [vertical((0, self.fog, 0.7), (0.3, self.fog, 0.16), (0.7, self.shade, 0.2), (1, self.shade, 0.85)),
                 radial((0.5, self.shade, 0), (1, self.shade, 0.7), r=0.75)]
        return Picture(WIDTH, HEIGHT, group(*self._ground, *things, *self._halos,
                                            *(rect(0, 0, WIDTH, HEIGHT, 0, veil) for veil in veils)))
