"""Turns a few key poses into a clip for the gun and both arms."""
from dataclasses import dataclass, field

import numpy as np

import arms
import holds
from lib import space
from lib.model import Clip
from solids import facing

REST = (0, 0, 0, 0, 0, 0)
HIDDEN_SCALE = 0.001
ELBOWS = {"Right": np.array([230, -430, 90]), "Left": np.array([-190, -500, 240])}  # camera space
TOLERANCES = {"position": 0.0004, "rotation": 0.002, "scale": 0.002}


@dataclass
class Take:
    """Keys map a share of the length to a value. A pose is x, y, z in millimetres, then Euler degrees."""
    name: str
    length: float
    gun: dict  # poses in camera space
    parts: dict = field(default_factory=dict)  # part -> poses away from its rest
    left: dict = None  # holds
    right: dict = None
    hidden: dict = field(default_factory=dict)  # part -> (from, to)
    slack: dict = None  # how far the string is ahead of full draw
    events: dict = field(default_factory=dict)
    loop: bool = False


def _eased(keys, share):
    """A cubic through the keys that never overshoots them and comes to rest at both ends."""
    times = np.array(list(keys), float)
    values = np.array([np.atleast_1d(value) for value in keys.values()], float)
    if share <= times[0] or share >= times[-1]:
        return values[0 if share <= times[0] else -1]
    secants = np.diff(values, axis=0) / np.diff(times)[:, None]
    products, slopes = secants[1:] * secants[:-1], np.zeros_like(values)
    slopes[1:-1] = np.where(products > 0, 2 * products / np.where(products > 0, secants[1:] + secants[:-1], 1), 0)
    at = np.searchsorted(times, share, "right") - 1
    span = times[at + 1] - times[at]
    t = (share - times[at]) / span
    return (values[at] + (values[at + 1] - values[at]) * t * t * (3 - 2 * t)
            + span * t * (1 - t) * (slopes[at] * (1 - t) - slopes[at + 1] * t))


def quaternion(transform):
    """The dominant eigenvector is the rotation nearest to the matrix, so a blend of two matrices will do."""
    turn = transform[:3, :3]
    spin = np.array([turn[2, 1] - turn[1, 2], turn[0, 2] - turn[2, 0], turn[1, 0] - turn[0, 1]])
    form = np.block([[turn + turn.T - np.trace(turn) * np.eye(3), spin[:, None]], [spin, np.trace(turn)]])
    rotation = np.linalg.eigh(form)[1][:, -1]
    return rotation * np.sign(rotation[np.abs(rotation).argmax()])


def _hand(keys, share, carried):
    """The hand's matrix in gun space and its finger angles, on the way from one hold to the next."""
    index = _eased({time: number for number, time in enumerate(keys)}, share)[0]
    first, second = (list(keys.values())[min(int(index) + step, len(keys) - 1)] for step in (0, 1))
    t = index % 1
    t = t * t * (3 - 2 * t)
    blend = carried[first.part] @ first.place * (1 - t) + carried[second.part] @ second.place * t
    fingers = np.array(first.fingers) * (1 - t) + np.array(second.fingers) * t
    swing = 0 if first is second else 4 * t * (1 - t)
    return (space.matrix(blend[:3, 3] + np.array([-22, -8, 0]) * swing, quaternion(blend)),
            fingers + (holds.OPEN - fingers) * swing * 0.7)


def _arm_pose(side, hand, fingers, elbow):
    mirror = arms.SIDES[side]
    to_wrist = arms.WRIST * mirror - space.transform_points(np.linalg.inv(hand), elbow)
    thumb_pitch, thumb_yaw, *bends = fingers
    pose = {(f"{side}Hand", "position"): hand[:3, 3] / 1000, (f"{side}Hand", "rotation"): quaternion(hand),
            (f"{side}Forearm", "rotation"): space.unit([-to_wrist[1], to_wrist[0], 0,
                                                        np.linalg.norm(to_wrist) + to_wrist[2]]),
            (f"{side}Thumb1", "rotation"): space.euler(thumb_pitch, thumb_yaw * mirror[0], 0)}
    for bone, bend in zip(("Thumb2", "Index1", "Index2", "Fingers1", "Fingers2"), bends):
        pose[side + bone, "rotation"] = space.euler(0, bend * mirror[0], 0)
    return pose


def string_rest(gun, name):
    """A string half is stored along its own z axis, so that scaling z stretches it."""
    return facing(gun.parts[name].pivot, gun.nock - gun.parts[name].pivot, (1, 1, 0))


def _string_pose(gun, name, slack):
    tip = gun.parts[name].pivot
    reach = gun.nock + (0, 0, slack) - tip
    return {(name, "rotation"): quaternion(facing(tip, reach, (1, 1, 0))),
            (name, "scale"): (1, 1, np.linalg.norm(reach) / np.linalg.norm(gun.nock - tip))}


def _pose(gun, take, share):
    view = _eased(take.gun, share)
    carried = {"Gun": np.eye(4), None: np.linalg.inv(space.matrix(view[:3], view[3:]))}
    pose = {(node, channel): value for node in ("Gun", "Hands")
            for channel, value in (("position", view[:3] / 1000), ("rotation", space.euler(*view[3:])))}
    for name, part in gun.parts.items():
        if name.startswith("String"):
            pose.update(_string_pose(gun, name, _eased(take.slack or {0: 0}, share)[0]))
        elif part.parent and part.solids:
            move = _eased(take.parts.get(name, {0: REST}), share)
            about_pivot = space.matrix(part.pivot + move[:3], move[3:]) @ space.matrix(-part.pivot)
            carried[name] = carried[part.parent] @ about_pivot
            start, end = take.hidden.get(name, (0, 1) if part.hidden else (-1, -1))
            pose[name, "position"] = (part.pivot - gun.parts[part.parent].pivot + move[:3]) / 1000
            pose[name, "rotation"] = space.euler(*move[3:])
            pose[name, "scale"] = np.full(3, HIDDEN_SCALE if start <= share <= end else 1.0)
    for side, keys in (("Right", take.right or {0: holds.grip(gun)}), ("Left", take.left or {0: holds.support(gun)})):
        pose.update(_arm_pose(side, *_hand(keys, share, carried), space.transform_points(carried[None], ELBOWS[side])))
    return pose


def _needed_keys(values, tolerance, first, last):
    """The keys strictly between two that a straight line would miss."""
    errors = np.abs(values[first:last + 1] - np.linspace(values[first], values[last], last - first + 1)).max(axis=1)
    if errors.max() <= tolerance:
        return []
    worst = first + errors.argmax()
    return _needed_keys(values, tolerance, first, worst) + [worst] + _needed_keys(values, tolerance, worst, last)


def _clip(gun, take):
    shares = np.linspace(0, 1, round(take.length * (60 if take.length < 1 else 30)) + 1)
    poses = [_pose(gun, take, share) for share in shares]
    events = [{"time": round(share * take.length, 2), "name": name} for share, name in take.events.items()]
    clip = Clip(take.name, extras={"loop": take.loop, **({"events": events} if events else {})})
    for track in poses[0]:
        clip.tracks[track] = (shares * take.length, [pose[track] for pose in poses])
        times, values = clip.keys(*track)
        tolerance = TOLERANCES[track[1]] * (0.2 if take.loop else 1)
        kept = [0, *_needed_keys(values, tolerance, 0, len(values) - 1), len(values) - 1]
        clip.tracks[track] = (times[kept], values[kept])
    return clip


def clips(gun, takes):
    """Every clip keys the same tracks, so that nothing is left over from the clip before."""
    made = [_clip(gun, take) for take in takes]
    for track in [track for track in made[0].tracks if track[0] in gun.parts and track[1] == "scale"]:
        if all(np.allclose(clip.tracks[track][1], 1) for clip in made):
            for clip in made:
                del clip.tracks[track]
    return made
