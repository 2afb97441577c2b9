"""Turns a segment's design into its template, and notes what a player would see go wrong."""
import math
from itertools import pairwise

from design import Boss, Civilian, Hideout, Hunters, SideStreet, Things, Wave, Zombies
from ground import Pose, bounds, piece
from lib import CONTENT
from route import Route

WALK_SPEED = 5  # as in configs/player/checkpoint_moving
EYE_HEIGHT = 1.6
HEAD_HEIGHT = 1.7
BODY_RADIUS = 0.35
RECESS_MARGIN = 0.8
GATE_PAUSE_DISTANCE = 5
BOSS_DISTANCE = 9.5
PERCH_SLOTS_DISTANCE = 3
# Seconds before the player's arrival at which a stop wakes. Waves need longer, to be in sight by then.
STANDING_LEAD, WAVE_LEAD = 0.6, 3.5
CIVILIAN_SIDES = ("Left", "Right", "Front")  # the front last, since a shot that goes through a zombie hurts her
# Dressing that is there on only some runs, with the chance that it is.
SOMETIMES = {"wall_drip": 0.7}


def exists(name):
    return (CONTENT / f"{name}.json").exists()


def number(value):
    value = round(float(value), 2)
    return int(value) if value.is_integer() else value


def position(pose, y=0):
    return [number(pose.x), number(y), number(pose.z)]


def node(template, pose, y=0, **keys):
    yaw = number((pose.yaw + 180) % 360 - 180)
    return {"template": template, "position": position(pose, y), **({"rotation": [0, yaw, 0]} if yaw else {}), **keys}


def walking_points(poses, origin):
    return {"children": [{"position": position(origin.measure(pose))} for pose in poses]}


def facing(pose, target):
    return Pose(pose.x, pose.z, round(math.degrees(math.atan2(target.x - pose.x, target.z - pose.z))))


def library(kinds):
    name = f"configs/zombies/libraries/{kinds}"
    if exists(name):
        return name
    return {"_templates": [{"Config": f"configs/zombies/{kind}", "Probability": 1} for kind in kinds.split()]}


class SegmentBuilder:
    def __init__(self, location, design, is_first, is_last):
        self.location, self.design, self.is_first, self.is_last = location, design, is_first, is_last
        self.route = Route(location, design.route, is_first, is_last)
        self.scenery, self.solids, self.faults = [], [], []
        self.trodden = []  # where zombies stand or head for, which the graph must cover
        self.entrances = []  # (what, where it appears, the stop at which the player is then)
        self.walks = []
        for module in self.route.modules + self.route.closures:
            self._add_scenery(module.piece, module.pose)

    def build(self):
        children, previous = [], None
        for stop in self.design.stops:
            children.append(self._checkpoint(stop, previous))
            previous = stop
        if not self.is_last:
            children.append(self._exit(previous))
        self._check()
        keys = {} if self.is_last else {"LevelSegment": {"_transition": "Exit"}}
        return {"extends": "levels/parts/segment", **keys,
                "patch": {"Graph": self._graph(), "Scenery": {"children": self.scenery}}, "children": children}

    def _metres(self, stop):
        return self.route.modules[stop.module].start + stop.along

    def _pose(self, stop):
        return self.route.at(self._metres(stop)).at(stop.x, 0, stop.yaw)

    def _add_scenery(self, kit_piece, pose, y=0):
        self.scenery.append(node(kit_piece.template, pose, y))
        self.solids += [box.placed(pose) for box in kit_piece.solids]

    def _walk(self, previous, metres, end):
        """From the stop before, or else from before the gate, both ends included."""
        start = self._pose(previous) if previous else Pose(z=-GATE_PAUSE_DISTANCE)
        height = previous.height if previous else 0
        bends = self.route.corners_between(self._metres(previous) if previous else 0, metres)
        # Each bend is rounded tightly unless that leads through scenery, and then as widely as before.
        lines = [tight or wide for tight, wide in bends]
        for index, (tight, wide) in enumerate(bends):
            before = [start, *(pose for line in lines[:index] for pose in line)][-1]
            after = [*(pose for line in lines[index + 1:] for pose in line), end][0]
            if tight and wide and not self._is_clear([before, *tight, after], height):
                lines[index] = wide
        walk = [start, *(pose for line in lines for pose in line), end]
        self.walks.append((walk, height))
        return walk

    def _is_clear(self, walk, height):
        return not any(box.cuts(start, height + 0.7, end, height + 0.7, BODY_RADIUS)
                       for start, end in pairwise(walk) for box in self.solids)

    def _checkpoint(self, stop, previous):
        pose, keys, patch = self._pose(stop), {}, {}
        if previous or not self.is_first:
            walk = self._walk(previous, self._metres(stop), pose)
            stands = any(isinstance(content, (Zombies, Hunters, Boss)) for content in stop.contents)
            seconds = sum(start.distance(end) for start, end in pairwise(walk)) / WALK_SPEED
            lead = stop.lead or (STANDING_LEAD if stands else WAVE_LEAD)
            keys["Checkpoint"] = {"_activationDelay": number(max(0, seconds - lead))}
            if walk[1:-1]:
                patch["Approach"] = walking_points(walk[1:-1], pose)
        if stop.height or stop.pitch:
            patch["FirePoint"] = {"position": [0, stop.height, 0], "rotation": [stop.pitch, 0, 0]}
        if stop.height:
            patch["Slots"] = {"position": [0, 0, PERCH_SLOTS_DISTANCE]}
        for boss in (content for content in stop.contents if isinstance(content, Boss)):
            patch.setdefault("FirePoint", {})["children"] = [{"template": f"bosses/{boss.kind}"}]
        self.trodden += [pose, pose.at(z=8)]
        children = [child for content in stop.contents for child in self._nodes(content, stop, previous)]
        return node("levels/parts/checkpoint", pose, **keys, **({"patch": patch} if patch else {}), children=children)

    def _nodes(self, content, stop, previous):
        pose = self._pose(stop)
        match content:
            case Things():
                return [thing for name, place in content.entries if (thing := self._thing(name, place, pose))]
            case Zombies():
                return [self._zombie(kind, place, pose, previous) for kind, place in content.entries]
            case Hunters():
                return [self._zombie(kind, place, pose, previous, ZombiePlace={
                    "_attackConfig": "configs/zombies/attacks/route_end", "_personalPath": f"Civilian/{side}"})
                        for (kind, place), side in zip(content.entries, CIVILIAN_SIDES)]
            case Boss():
                return [self._zombie(content.kind, (0, BOSS_DISTANCE), pose, previous)]
            case Civilian():
                spot = self._enter("the civilian", content.place, pose, previous)
                return [{"name": "Civilian", **node("civilians/spawn_point", pose.measure(spot))}]
            case Wave():
                return [self._spawner(content, stop)]
        raise TypeError(f"A stop cannot hold {content}")

    def _thing(self, name, place, origin):
        """Its node, or nothing if it joins the scenery."""
        pose = self.route.find(place, origin)
        y = place[3] if isinstance(place, tuple) and len(place) > 3 else 0
        for folder in ("props", "dressing"):
            if exists(f"templates/{folder}/{name}"):
                chance = {"RandomAwakeElement": {"_chance": SOMETIMES[name]}} if name in SOMETIMES else {}
                return node(f"{folder}/{name}", origin.measure(pose), y, **chance)
        return self._add_scenery(piece(self.location, name), pose, y)

    def _zombie(self, kind, place, origin, previous, **keys):
        spot = self._enter(kind, place, origin, previous)
        return node(f"levels/zombies/{kind}", facing(origin.measure(spot), Pose()), **keys)

    def _spawner(self, wave, stop):
        origin = self._pose(stop)
        spot = self._enter(f"the wave of {wave.kinds}", wave.place, origin, stop)
        if wave.via is None:
            lane = self.route.nearest(spot)
            waypoints = [facing(lane, spot).at(z=min(0.8, lane.distance(spot)))]
        else:
            waypoints = [self.route.find(place, origin) for place in wave.via]
        self.trodden += waypoints
        spot = facing(spot, [*waypoints, origin][0])
        path = [{"template": "levels/parts/waypoint", "position": position(spot.measure(point))} for point in waypoints]
        return node("levels/parts/spawner", origin.measure(spot), ZoneGizmo={"_radius": 0.4}, ZombieTimeSpawner={
            "_zombieLibrary": library(wave.kinds), "_maxZombieSpawn": wave.count, "_spawnZombieCount": wave.batch,
            "_spawnInterval": wave.every, "_activationDelay": wave.after}, patch={"Path": {"children": path}})

    def _enter(self, what, place, origin, watcher):
        """Where something appears. If the middle of a recess can be seen, one of its corners may do."""
        spot = self.route.find(place, origin)
        if watcher and isinstance(place, (Hideout, SideStreet)):
            reach = self.route.cell / 2 - RECESS_MARGIN
            corners = [spot.at(x, z) for x in (-reach, reach) for z in (-reach, reach)]
            spot = next((pose for pose in (spot, *corners) if self._is_hidden(pose, watcher) and self._is_free(pose)),
                        spot)
        self.trodden.append(spot)
        self.entrances.append((what, spot, watcher))
        return spot

    def _exit(self, last):
        metres = self.route.length - GATE_PAUSE_DISTANCE
        walk = self._walk(last, metres, self.route.at(metres))
        return node([f"kits/{self.location}/gate", "levels/parts/exit"], self.route.end,
                    patch={"ExitApproach": walking_points(walk[1:], self.route.end)})

    def _graph(self):
        """Covers the floor of every module in which something walks."""
        floors = [module.piece.floor.placed(module.pose) for module in self.route.modules + self.route.closures]
        used = [floor for floor in floors if any(floor.cuts(spot, floor.y, spot, floor.y) for spot in self.trodden)]
        low, high = bounds([corner for floor in used for corner in floor.corners()])
        return {"position": position(Pose(*(low + high) / 2)),
                "LevelSegmentGraph": {"_dimensions": [math.ceil(round(side, 2)) for side in high - low]}}

    def _is_free(self, spot):
        return not any(box.cuts(spot, 0.4, spot, 1, BODY_RADIUS) for box in self.solids)

    def _is_hidden(self, spot, watcher):
        eye = self._pose(watcher)
        shoulders = [facing(spot, eye).at(x) for x in (-BODY_RADIUS, BODY_RADIUS)]
        return all(any(box.cuts(eye, watcher.height + EYE_HEIGHT, shoulder, HEAD_HEIGHT) for box in self.solids)
                   for shoulder in shoulders)

    def _check(self):
        for what, spot, watcher in self.entrances:
            if watcher and not self._is_hidden(spot, watcher):
                self.faults.append(f"{what} appears in sight of stop {self.design.stops.index(watcher)}")
            if not self._is_free(spot):
                self.faults.append(f"{what} at {position(spot)} stands in the scenery")
        for walk, height in self.walks:
            for start, end in pairwise(walk):
                if not self._is_clear([start, end], height):
                    self.faults.append(f"the walk from {position(start)} to {position(end)} goes through scenery")
