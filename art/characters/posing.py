"""Turns a pose, given as a few readable channels, into bone rotations. Angles are degrees.

hips     position                     pelvis   pitch, yaw, roll
torso    bend on top of the pelvis    head     pitch, yaw, roll against the world, so that the gaze holds
jaw      how far it is open           travel   how far the root has moved forward
settle   1 lowers the hips until both feet reach the floor
knees    how far the knees point outwards

These exist per side (footL, footR). Their x, yaw and roll count outwards, so that either side reads the same:
foot     x, lift, z, pitch (positive raises the heel), yaw
arm      raise forwards, spread, twist inwards, elbow, palm roll, wrist; it hangs plumb however the body leans
reach    x, y, z of the wrist and the hand's pitch; when present it replaces `arm`
"""
import numpy as np

from lib import space
from lib.model import Clip
from skeleton import ANKLE, BONES, OFFSET, PARENT, SIDES

FRAME_RATE = 30
TOE, HEEL = 0.18, -0.07
LEG_REACH = 0.778


def turn(pitch=0.0, yaw=0.0, roll=0.0):
    return space.rotation_matrix((pitch, yaw, roll))


def _quaternion(rotation):
    """The dominant eigenvector of this symmetric form is the rotation's quaternion, at any angle."""
    form = np.zeros((4, 4))
    form[:3, :3] = rotation + rotation.T - np.eye(3) * np.trace(rotation)
    form[3, :3] = form[:3, 3] = (rotation - rotation.T)[[2, 0, 1], [1, 2, 0]]
    form[3, 3] = np.trace(rotation)
    quaternion = np.linalg.eigh(form)[1][:, -1]
    return quaternion * np.copysign(1, quaternion[3])


def _frame(along, bend):
    return np.column_stack([along, bend, np.cross(along, bend)])


def _two_bones(offset, pole, middle, end, rest_bend):
    """World rotations of two bones that span `offset` with their joint towards `pole`."""
    upper, lower = np.linalg.norm(OFFSET[middle]), np.linalg.norm(OFFSET[end])
    distance = min(np.linalg.norm(offset), (upper + lower) * 0.999)
    along = space.unit(offset)
    bend = space.unit(pole - along * (pole @ along))
    foot = (upper ** 2 - lower ** 2 + distance ** 2) / (2 * distance)
    joint = along * foot + bend * np.sqrt(max(upper ** 2 - foot ** 2, 0))
    hinge, rest = np.cross(along, bend), _frame(space.unit(OFFSET[middle]), rest_bend)
    directions = space.unit([joint, along * distance - joint])
    return [_frame(direction, np.cross(hinge, direction)) @ rest.T for direction in directions]


def _ankle(foot, sign):
    """The foot rocks on its toe or heel, whichever is lower, so that point stays planted."""
    x, lift, z, pitch, yaw = foot
    pivot = np.array([0, 0, TOE if pitch > 0 else HEEL])
    rotation = turn(pitch, sign * yaw)
    return (sign * x, max(lift, 0), z) + turn(yaw=sign * yaw) @ pivot + rotation @ ((0, ANKLE, 0) - pivot), rotation


def _pose_legs(pose, world):
    """Returns where the hips end up."""
    hips, ankles, drops = np.array(pose["hips"], float), {}, [0]
    for side, sign in SIDES.items():
        ankles[side], world["Foot" + side] = _ankle(pose["foot" + side], sign)
        x, y, z = hips + world["Hips"] @ OFFSET["Leg" + side] - ankles[side]
        drops.append(y - np.sqrt(max(LEG_REACH ** 2 - x * x - z * z, 0.1)))
    hips[1] -= pose["settle"] * np.logaddexp.reduce(np.array(drops) * 90) / 90
    for side, sign in SIDES.items():
        offset = ankles[side] - hips - world["Hips"] @ OFFSET["Leg" + side]
        outwards = turn(yaw=sign * (pose["foot" + side][4] * 0.7 + pose["knees"]))
        pole = turn(pose["pelvis"][0] * (1 - pose["settle"])) @ outwards[:, 2]
        world["Leg" + side], world["Knee" + side] = _two_bones(offset, pole, "Knee" + side, "Foot" + side, (0, 0, 1))
    return hips


def _swing_arm(angles, side, world):
    forwards, spread, twist, elbow, roll, wrist = angles
    sign, across = SIDES[side], world["Chest"][:, 0]
    heading = turn(yaw=np.degrees(np.arctan2(-across[2], across[0])))
    world["Arm" + side] = heading @ turn(-forwards, 0, sign * (spread - 90)) @ turn(twist)
    bent = world["Arm" + side] @ turn(yaw=-sign * elbow)
    world["ForeArm" + side] = bent @ turn(roll * 0.4)
    world["Hand" + side] = bent @ turn(roll) @ turn(roll=-sign * wrist)


def _reach_arm(reach, side, world, chest):
    sign = SIDES[side]
    offset = reach[:3] * (sign, 1, 1) - chest - world["Chest"] @ OFFSET["Arm" + side]
    upper, lower = _two_bones(offset, np.array([sign, 0.1, -0.35]), "ForeArm" + side, "Hand" + side, (0, 0, -1))
    world["Arm" + side], world["ForeArm" + side] = upper, lower
    world["Hand" + side] = turn(reach[3]) @ turn(yaw=-sign * 95)


def solve(pose):
    """The hips' position and every bone's local rotation."""
    world = {"Root": np.eye(3), "Hips": turn(*pose["pelvis"]), "Head": turn(*pose["head"])}
    half_bend = turn(*pose["torso"] / 2)
    world["Spine"] = world["Hips"] @ half_bend
    world["Chest"] = world["Spine"] @ half_bend
    world["Jaw"] = world["Head"] @ turn(max(float(pose["jaw"]), 0))
    hips = _pose_legs(pose, world)
    chest = hips + world["Hips"] @ OFFSET["Spine"] + world["Spine"] @ OFFSET["Chest"]
    for side in SIDES:
        if "reach" + side in pose:
            _reach_arm(pose["reach" + side], side, world, chest)
        else:
            _swing_arm(pose["arm" + side], side, world)
    return hips, {bone: _quaternion(world[PARENT[bone]].T @ world[bone]) for bone in BONES[1:]}


class Motion:
    """A pose over time. Each channel is a constant or a function of the phase, which runs from 0 to 1."""

    def __init__(self, length, channels, loop=False, events=()):
        self.length, self.channels, self.loop, self.events = length, channels, loop, sorted(events)

    def pose(self, phase):
        return {name: np.array(value(phase) if callable(value) else value, float)
                for name, value in self.channels.items()}

    def mirrored(self):
        def flipped(name):
            factor = {"hips": (-1, 1, 1), "pelvis": (1, -1, -1), "torso": (1, -1, -1), "head": (1, -1, -1)}.get(name, 1)
            source = self.channels[name[:-1] + {"L": "R", "R": "L"}.get(name[-1], name[-1])]
            return lambda phase: np.multiply(source(phase) if callable(source) else source, factor)
        return Motion(self.length, {name: flipped(name) for name in self.channels}, self.loop, self.events)

    def widened(self, spread):
        """The same with both arms held further out, clear of a broad trunk."""
        def wider(arm):
            return lambda phase: np.add(arm(phase) if callable(arm) else arm, (0, spread, 0, 0, 0, 0))
        arms = {"arm" + side: wider(self.channels["arm" + side]) for side in SIDES}
        return Motion(self.length, {**self.channels, **arms}, self.loop, self.events)

    def clip(self, name):
        phases = np.linspace(0, 1, round(self.length * FRAME_RATE) + 1)
        poses = [self.pose(phase) for phase in phases]
        hips, rotations = zip(*map(solve, poses))
        times = phases * self.length
        tracks = {(bone, "rotation"): (times, [frame[bone] for frame in rotations]) for bone in BONES[1:]}
        tracks["Hips", "position"] = times, hips
        tracks["Root", "position"] = times, [(0, 0, float(pose["travel"])) for pose in poses]
        events = [{"time": round(phase * self.length, 3), "name": event} for phase, event in self.events]
        return Clip(name, tracks, {"loop": self.loop, "events": events})


def spline(keys, loop=False):
    """A curve through {phase: value} that eases at every extreme and never overshoots a key."""
    phases = np.array(sorted(keys), float)
    values = np.array([np.asarray(keys[phase], float) for phase in sorted(keys)])
    if loop:
        phases, values = np.concatenate([phases - 1, phases, phases + 1]), np.concatenate([values] * 3)
    spans = np.diff(phases)
    slopes = (np.diff(values, axis=0).T / spans).T
    before, after = slopes[:-1], slopes[1:]
    tangents = np.zeros_like(values)
    tangents[1:-1] = 2 * np.maximum(before * after, 0) / np.where(before * after > 0, before + after, 1)

    def sample(phase):
        index = np.clip(np.searchsorted(phases, phase) - 1, 0, len(spans) - 1)
        t = np.clip((phase - phases[index]) / spans[index], 0, 1)
        bulge = spans[index] * t * (1 - t) * (tangents[index] * (1 - t) - tangents[index + 1] * t)
        return values[index] + (values[index + 1] - values[index]) * t * t * (3 - 2 * t) + bulge
    return sample


def wave(middle, swing, peak=0.0, beats=1):
    """Swings round `middle`, first reaching middle + swing at the phase `peak`. Any of these may be per component."""
    middle, swing, peak, beats = (np.asarray(value, float) for value in (middle, swing, peak, beats))
    return lambda phase: middle + swing * np.cos(2 * np.pi * beats * (phase - peak))


def keyed(length, start, poses, events=(), returns=True):
    """A one-off motion from `start` through {phase: changed channels}, and back unless `returns` is false."""
    channels = dict(start)
    for name in {name for pose in poses.values() for name in pose}:
        keys = {0: start[name], **({1: start[name]} if returns else {})}
        channels[name] = spline({**keys, **{phase: pose[name] for phase, pose in poses.items() if name in pose}})
    return Motion(length, channels, events=events)


def planted(stride, lands, stays, forward):
    """The z of a limb that lands at a phase, stays put on the floor for a share of the cycle, then swings ahead."""
    def sample(phase):
        since = (phase - lands) % 1
        swing = max(since - stays, 0) / (1 - stays)
        return forward + stride * (stays / 2 - since + swing * swing * (3 - 2 * swing)), since, swing
    return sample


def step(stride, lands, stays=0.6, lift=0.07, x=0.12, yaw=8, forward=-0.02, heel=-12, toe=35, drag=0.0, arc=0.0):
    """One foot's channel in a gait. `drag` keeps the toe down while it swings, and `arc` swings it outwards."""
    track = planted(stride, lands, stays, forward)
    rock = spline({0: heel, stays * 0.2: 0, stays * 0.62: 0, stays + 0.08: toe, (1.2 + stays) / 2.1: drag}, loop=True)

    def sample(phase):
        z, since, swing = track(phase)
        height = np.sin(np.pi * swing ** 0.8) ** 1.5 if swing < 1 else 0
        return x + arc * height, lift * height, z, rock(since), yaw
    return sample
