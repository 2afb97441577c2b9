"""Turns floor plans into modules.

A plan is drawn from above with the way in at the bottom, one character to a square cell: `v` lies outside the way in
and `^ < >` outside the ways out; `a` is a recess that hides spawns; blanks are solid; any other letter is a kind of
room that the location knows how to build.
"""
from dataclasses import dataclass, field
from itertools import groupby
from typing import Callable

import numpy as np

from part import Part

PORT_YAWS = {"v": 180, "^": 0, "<": -90, ">": 90}
# The step to the neighbouring cell for a wall that is seen when facing each yaw.
STEPS = {0: (0, 1), 90: (1, 0), 180: (0, -1), -90: (-1, 0)}
WALL_THICKNESS = 0.5
UNDERLAY = "#18181c"  # under the foot of every wall, where cracks would show the background
# Tracks and water have no floor to walk on. They lie along one side of a plan.
PITS = "tw"

STRAIGHT_A = (" ^^ ", " .. ", "a.. ", " ..a", " .. ", " vv ")
STRAIGHT_B = (" ^^ ", " .. ", " ..a", " .. ", " .. ", " vv ")
CORNER = ("...>", "...>", "..", "vv")
JUNCTION = ("<....>", "<....>", "  ..", "  vv")
DEAD_END = ("....", "a..a", " .. ", " vv ")
PASSAGE = ("^^", "..", "..", "vv")


@dataclass
class Atmosphere:
    """The light that is baked in, and the settings that a level should run with."""
    low: tuple  # baked ambient light at the floor, linear
    high: tuple  # and at `top` metres
    top: float
    fog: str
    fog_range: tuple
    sky_light: str
    equator_light: str
    ground_light: str


@dataclass
class Location:
    name: str
    cell: float
    heights: dict  # kind of room -> metres
    atmosphere: Atmosphere
    wall: Callable  # (kind, cells long, rng) -> Part, centred on x = 0
    floor: Callable  # (kind, rng) -> Part for one cell, centred, with its ceiling
    modules: dict  # name -> (plan, function that dresses it)
    pieces: dict  # name -> function of rng that gives a Part
    gate: Callable  # rng -> (frame, leaves)
    header: Callable = None  # (bottom, top) -> Part: the wall over one cell of an opening into a lower room
    wall_surface: str = "concrete"


@dataclass
class Leaf:
    """A moving part of a gate, built around its hinge."""
    name: str
    part: Part
    hinge: tuple
    swing: float = 0.0
    slide: tuple = (0, 0, 0)


@dataclass
class Plan:
    rows: tuple
    cell: float
    cells: dict = field(init=False)

    def __post_init__(self):
        middle = self.rows[-1].index("v") + 1
        self.cells = {(column - middle, row - 1): kind for row, line in enumerate(reversed(self.rows))
                      for column, kind in enumerate(line) if kind != " "}

    def center(self, cell):
        return (np.asarray(cell) + 0.5) * self.cell

    def rooms(self):
        return {cell: kind for cell, kind in self.cells.items() if kind not in PORT_YAWS}

    def ports(self):
        """(x, z, outward yaw) of each opening, the way in first."""
        groups = {yaw: [cell for cell, kind in self.cells.items() if kind == mark] for mark, yaw in PORT_YAWS.items()}
        return [(*self.center(np.mean(cells, axis=0) - np.multiply(STEPS[yaw], 0.5)), yaw)
                for yaw, cells in groups.items() if cells]

    def hideouts(self):
        return [self.center(cell) for cell, kind in self.cells.items() if kind == "a"]

    def edges(self):
        """(cell, yaw, kind beyond it or None) for every side of every room."""
        return [(cell, yaw, self.cells.get((cell[0] + step[0], cell[1] + step[1])))
                for cell in self.rooms() for yaw, step in STEPS.items()]

    def walls(self):
        """(kind of room, x, z, yaw, cells long) of each unbroken wall."""
        sides = sorted((yaw, cell[yaw % 180 == 0], self.cells[cell], cell[yaw % 180 != 0], cell)
                       for cell, yaw, beyond in self.edges() if beyond is None)
        for (yaw, _, kind, _), run in groupby(enumerate(sides), lambda item: (*item[1][:3], item[1][3] - item[0])):
            cells = [side[-1] for _, side in run]
            yield (kind, *self.center(np.mean(cells, axis=0) + np.multiply(STEPS[yaw], 0.5)), yaw, len(cells))


def assemble(location, plan, rng):
    """Floors, ceilings and walls with their colliders."""
    part, size = Part(), location.cell
    for cell, kind in plan.rooms().items():
        part.place(location.floor(kind, rng), *plan.center(cell))
    for kind, x, z, yaw, count in plan.walls():
        wall = location.wall(kind, count, rng)
        wall.solid((count * size, location.heights[kind], WALL_THICKNESS), (0, 0, WALL_THICKNESS / 2),
                   location.wall_surface)
        if kind not in PITS:
            wall.patch(0, 0.15, count * size + 0.6, 0.5, UNDERLAY, -2)
        part.place(wall, x, z, yaw)
    if location.header:
        _add_headers(part, location, plan)
    _add_floor_colliders(part, location, plan)
    return part


def _add_headers(part, location, plan):
    for cell, yaw, beyond in plan.edges():
        top, bottom = location.heights[plan.cells[cell]], location.heights.get(beyond, location.heights["."])
        if beyond and bottom < top:
            part.place(location.header(bottom, top), *plan.center(cell + np.multiply(STEPS[yaw], 0.5)), yaw)


def _add_floor_colliders(part, location, plan):
    cells = np.array([cell for cell, kind in plan.rooms().items() if kind not in PITS])
    low, high = cells.min(axis=0) * plan.cell, (cells.max(axis=0) + 1) * plan.cell
    (x, z), (width, length) = (low + high) / 2, high - low
    part.solid((width, 0.5, length), (x, -0.5, z), "floor")
    if location.header:
        part.solid((width, 0.5, length), (x, max(location.heights[kind] for kind in plan.rooms().values()), z))
