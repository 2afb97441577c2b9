"""Poses on the ground, and what the kits' files say about their pieces."""
import json
import math
from dataclasses import dataclass
from functools import cache

import numpy as np

from lib import CONTENT

WAYS_OUT = {"Exit": "ahead", "ExitLeft": "left", "ExitRight": "right"}


@dataclass(frozen=True)
class Pose:
    x: float = 0
    z: float = 0
    yaw: float = 0

    def at(self, x=0, z=0, yaw=0):
        """The pose that lies so, measured from this one."""
        sine, cosine = math.sin(math.radians(self.yaw)), math.cos(math.radians(self.yaw))
        return Pose(self.x + x * cosine + z * sine, self.z - x * sine + z * cosine, self.yaw + yaw)

    def measure(self, other):
        """`other` as measured from this pose."""
        return Pose(yaw=-self.yaw).at(other.x - self.x, other.z - self.z, other.yaw)

    def distance(self, other):
        return math.hypot(other.x - self.x, other.z - self.z)


@dataclass
class Box:
    """A collider: `pose` and `y` are its centre."""
    pose: Pose
    y: float
    size: tuple

    def placed(self, origin):
        return Box(origin.at(self.pose.x, self.pose.z, self.pose.yaw), self.y, self.size)

    def corners(self):
        return [self.pose.at(x * self.size[0] / 2, z * self.size[2] / 2) for x in (-1, 1) for z in (-1, 1)]

    def cuts(self, start, start_y, end, end_y, margin=0):
        """Whether the line between two points touches the box, widened on the ground by `margin`."""
        first, last = (np.array((pose.x, y - self.y, pose.z)) for pose, y in
                       ((self.pose.measure(start), start_y), (self.pose.measure(end), end_y)))
        half = np.array(self.size) / 2 + (margin, 0, margin)
        step = np.where(abs(last - first) < 1e-9, 1e-9, last - first)
        near, far = np.sort([(-half - first) / step, (half - first) / step], axis=0)
        return max(near.max(), 0) <= min(far.min(), 1)


def bounds(poses):
    """The lowest and the highest (x, z)."""
    points = np.array([(pose.x, pose.z) for pose in poses])
    return points.min(axis=0), points.max(axis=0)


class Piece:
    """A module or a piece of dressing."""

    def __init__(self, template):
        self.template, self.floor, self.solids, self.hideouts, self.ways_out = template, None, [], [], {}
        self._read(json.loads((CONTENT / f"templates/{template}.json").read_text()), Pose())
        self.hideouts.sort(key=lambda pose: (round(pose.z, 1), pose.x))

    def _read(self, node, origin):
        for child in node.get("children", []):
            x, y, z = child["position"]
            name, pose = child["name"], origin.at(x, z, child.get("rotation", (0, 0, 0))[1])
            if name in WAYS_OUT:
                self.ways_out[WAYS_OUT[name]] = pose
            elif name.startswith("Hideout"):
                self.hideouts.append(pose)
            elif name.startswith("Floor"):
                self.floor = Box(pose, y, child["BoxCollider"]["_size"])
            elif "BoxCollider" in child:
                self.solids.append(Box(pose, y, child["BoxCollider"]["_size"]))
            self._read(child, pose)


@cache
def piece(location, name):
    return Piece(f"kits/{location}/{name}")
