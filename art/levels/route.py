"""Chains a segment's modules, and finds the way along them."""
from dataclasses import dataclass

from design import Hideout, Inside, SideStreet
from ground import Piece, Pose, piece

CORNER_CUT = 0.62  # of the way from a bend to the module's openings: a wide cut shows the next street early
# The tighter line round a bend, in cells from the corner's way in with x towards the inside of the turn: it leaves the
# centre line where the next street opens, and heads into that street past the inner corner, so the view turns into it.
TIGHT_CORNER = ((0, 0.75), (1.2, 1.3))


@dataclass
class Module:
    piece: Piece
    pose: Pose
    start: float = 0  # metres of centre line before it
    side_street: "Module" = None

    def hideout(self, index):
        place = self.piece.hideouts[index]
        return self.pose.at(place.x, place.z)


class Route:
    """Everything is measured from the segment's beginning."""

    def __init__(self, location, names, is_first, is_last):
        self.location, self.modules, self.closures = location, [], []
        self.legs = []  # (metres before it, pose at its start) of each straight stretch of the centre line
        self.corners = []  # of each bend, its tight and its wide points, as (metres along the centre line, pose)
        self.end, self.length = Pose(), 0
        self.cell = piece(location, "corner_right").ways_out["right"].x / 2
        if is_first:
            self._close(Pose(yaw=180))
        for name in [*names, *["dead_end"] * is_last]:
            self._append(*name.split(":"))

    def at(self, metres):
        start, pose = next((leg for leg in reversed(self.legs) if leg[0] <= metres), self.legs[0])
        return pose.at(z=metres - start)

    def corners_between(self, start, end):
        """The tight and the wide points of each bend that lies between: the walk turns at those."""
        lines = [[[pose for metres, pose in line if start + 1 < metres < end - 1] for line in bend]
                 for bend in self.corners]
        return [(tight, wide) for tight, wide in lines if tight or wide]

    def nearest(self, pose):
        return min((self.at(half / 2) for half in range(round(self.length * 2))), key=pose.distance)

    def find(self, place, stop):
        """The pose of any kind of place."""
        if isinstance(place, Hideout):
            return self.modules[place.module].hideout(place.index)
        if isinstance(place, SideStreet):
            return self.modules[place.module].side_street.hideout(place.index)
        if isinstance(place, Inside):
            return self.modules[place.module].pose.at(place.x, place.z, place.yaw)
        return stop.at(*place[:3])

    def _append(self, name, way=None):
        module = Module(piece(self.location, name), self.end, self.length)
        self.modules.append(module)
        self.legs.append((self.length, self.end))
        ways_out = dict(module.piece.ways_out)
        if not ways_out:
            self.length += module.piece.floor.size[2]
            return
        taken = ways_out.pop(way or next(iter(ways_out)))
        for unused in ways_out.values():
            module.side_street = self._close(module.pose.at(unused.x, unused.z, unused.yaw))
        if taken.yaw:
            bend = self.length + taken.z
            self.legs.append((bend, module.pose.at(0, taken.z, taken.yaw)))
            inside = 1 if taken.x > 0 else -1
            (before_x, before_z), (after_x, after_z) = (
                (inside * x * self.cell, z * self.cell) for x, z in TIGHT_CORNER)
            tight = [(self.length + before_z, module.pose.at(before_x, before_z)),
                     (bend + abs(after_x), module.pose.at(after_x, after_z))]
            wide = [(metres, self.at(metres)) for metres in (bend - CORNER_CUT * taken.z, bend + CORNER_CUT * taken.z)]
            self.corners.append((tight, wide))
        self.end = module.pose.at(taken.x, taken.z, taken.yaw)
        self.length += taken.z + abs(taken.x)

    def _close(self, pose):
        self.closures.append(Module(piece(self.location, "dead_end"), pose))
        return self.closures[-1]
