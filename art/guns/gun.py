"""A gun under construction. Millimetres; the origin is the middle of the firing hand's grip; outlines are (z, y)."""
from contextlib import contextmanager
from dataclasses import dataclass, field

import numpy as np

import solids
from solids import X, Y, Z


@dataclass
class Part:
    """A node of the gun: its solids are in gun space and it turns about `pivot`."""
    pivot: np.ndarray
    parent: str = "Gun"
    solids: list = field(default_factory=list)
    hidden: bool = False


def pairs(text):
    """Reads "0,0 10,0 10,5" as a list of points."""
    return [tuple(map(float, point.split(","))) for point in text.split()] if isinstance(text, str) else text


class Gun:
    """The parts of one gun and the measurements that its clips need."""

    def __init__(self):
        self.parts = {"Gun": Part(np.zeros(3), parent=None)}
        self.sight = 0  # height of the top of the sights
        self.support = None  # where the left hand holds: (kind of hold, position)
        self.raked_grip = False  # the hand holds the wrist of a stock, not an upright grip
        self.magazine_hold = None
        self.magazine_way = (0, -1, 0)  # the direction in which the magazine leaves
        self.bolt_hold = None
        self.turn_bolt = False  # its handle is lifted before it is drawn
        self.travel = 0  # how far the slide, bolt, pump or string moves back
        self.port = None  # where single rounds go in
        self.nock = None  # the middle of a drawn string
        self._current = self.parts["Gun"]

    @contextmanager
    def part(self, name, pivot=(0, 0, 0), parent="Gun", hidden=False):
        outer = self._current
        self._current = self.parts.setdefault(name, Part(np.array(pivot, float), parent, hidden=hidden))
        yield
        self._current = outer

    def mark(self, name, position, parent="Gun"):
        self.parts[name] = Part(np.array(position, float), parent)

    def add(self, solid):
        self._current.solids.append(solid)

    def all_solids(self):
        return [solid for part in self.parts.values() if not part.hidden for solid in part.solids]

    def bounds(self):
        positions = np.vstack([solid.positions for solid in self.all_solids()])
        return positions.min(0), positions.max(0)

    def slab(self, finish, width, outline, bevel=2.5, x=0):
        self.add(solids.slab(finish, pairs(outline), x - width / 2, x + width / 2, bevel))

    def box(self, finish, width, z, y, bevel=0, x=0):
        self.slab(finish, width, [(z[0], y[0]), (z[1], y[0]), (z[1], y[1]), (z[0], y[1])], bevel, x)

    def prism(self, finish, z, half_section, bevel=2):
        """The right half (x, y) of a cross-section, mirrored and extruded along the barrel."""
        half = pairs(half_section)
        self.add(solids.slab(finish, half + [(-x, y) for x, y in reversed(half)], *z, bevel, (X, Y, Z)))

    def hollow(self, finish, z, section):
        """A whole cross-section (x, y), which may arch over an opening, extruded along the barrel."""
        self.add(solids.slab(finish, section, *z, 0.8, (X, Y, Z)))

    def plate(self, finish, y, outline, bevel=2):
        """An outline (x, z) seen from above."""
        self.add(solids.slab(finish, pairs(outline), *y, bevel, (X, Z, Y)))

    def tube(self, finish, y, profile, x=0, sides=10, closed=True):
        """A profile of (z, radius) turned about a line parallel to the barrel."""
        self.add(solids.turned(finish, pairs(profile), np.array([x, y, 0]), sides, closed=closed))

    def rod(self, finish, y, z, radius, x=0, sides=8):
        self.tube(finish, y, [(z[0], radius), (z[1], radius)], x, sides)

    def disc(self, finish, y, z, radius, x=0, sides=8, towards=-1):
        self.tube(finish, y, [(z, 0), (z, radius)][::-towards], x, sides, closed=False)

    def pin(self, finish, z, y, radius, width, x=0, sides=6):
        profile = [(-width / 2, radius), (width / 2, radius)]
        self.add(solids.turned(finish, profile, np.array([x, y, z]), sides, (Y, Z, X)))

    def knob(self, finish, z, y, radius, x=0, sides=8):
        """An upright cylinder from y[0] to y[1]."""
        profile = [(y[0], radius), (y[1] - 1.5, radius), (y[1], radius - 1.5)]
        self.add(solids.turned(finish, profile, np.array([x, 0, z]), sides, (Z, X, Y)))

    def wire(self, finish, radii, path, sides=6, across=X, squareness=1.0):
        """A tube along points (x, y, z)."""
        self.add(solids.sweep(finish, pairs(path), radii, sides, across, squareness))

    def ribs(self, finish, width, z, y, count, fill=0.5, lean=0, x=0):
        """A row of strips along the barrel: serrations, vents or the teeth of a rail."""
        pitch = (z[1] - z[0]) / (count - 1 + fill)
        for start in z[0] + np.arange(count) * pitch:
            end = start + pitch * fill
            self.slab(finish, width, [(start, y[0]), (end, y[0]), (end + lean, y[1]), (start + lean, y[1])], 0, x)
