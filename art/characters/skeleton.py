"""The one skeleton of every character: a T-pose that faces +z, with no rotation at rest."""
import numpy as np

SIDES = {"R": 1, "L": -1}
SHOULDER, ELBOW, WRIST, ARM_HEIGHT = 0.21, 0.50, 0.78, 1.38
LEG_X, HIP, KNEE, ANKLE = 0.10, 0.88, 0.49, 0.09

_TRUNK = [
    ("Root", None, (0, 0, 0)),
    ("Hips", "Root", (0, 0.92, 0)),
    ("Spine", "Hips", (0, 1.04, 0)),
    ("Chest", "Spine", (0, 1.19, 0)),
    ("Head", "Chest", (0, 1.50, 0.03)),
    ("Jaw", "Head", (0, 1.56, 0.02)),
]


def _limbs(side, sign):
    return [
        ("Arm" + side, "Chest", (sign * SHOULDER, ARM_HEIGHT, 0)),
        ("ForeArm" + side, "Arm" + side, (sign * ELBOW, ARM_HEIGHT, 0)),
        ("Hand" + side, "ForeArm" + side, (sign * WRIST, ARM_HEIGHT, 0)),
        ("Leg" + side, "Hips", (sign * LEG_X, HIP, 0)),
        ("Knee" + side, "Leg" + side, (sign * LEG_X, KNEE, 0)),
        ("Foot" + side, "Knee" + side, (sign * LEG_X, ANKLE, 0)),
    ]


_TABLE = _TRUNK + _limbs("R", 1) + _limbs("L", -1)
BONES = [name for name, _, _ in _TABLE]
PARENT = {name: parent for name, parent, _ in _TABLE}
REST = {name: np.array(position, float) for name, _, position in _TABLE}
OFFSET = {name: REST[name] - REST[PARENT[name] or name] for name in BONES}

# What can be shot off, each named after the bone that carries it.
LOSABLE_PARTS = ["Head"] + [limb + side for side in SIDES for limb in ("Arm", "ForeArm", "Leg", "Knee")]
PARTS = ["Chest"] + LOSABLE_PARTS


def rigid(bone):
    """A skinning rule (points -> one weight per bone) that follows a single bone."""
    return lambda points: np.tile(np.eye(len(BONES))[BONES.index(bone)], (len(points), 1))


def _chain(positions, stops):
    weights = np.zeros((len(positions), len(BONES)))
    for bone in {name for _, name in stops}:
        shares = [name == bone for _, name in stops]
        weights[:, BONES.index(bone)] = np.interp(positions, [position for position, _ in stops], shares)
    return weights


def trunk_weights(points):
    """Spine bones by height; whatever hangs below the hips, such as a skirt, is carried along by the legs."""
    weights = _chain(points[:, 1], [(0.96, "Hips"), (1.09, "Spine"), (1.25, "Chest"), (1.49, "Chest"), (1.56, "Head")])
    carried = np.interp(points[:, 1], [0.68, 0.8, 0.93], [0.95, 0.75, 0])
    carried *= np.interp(points[:, 2], [0.23, 0.3], [1, 0])  # A paunch hangs free.
    rightness = np.interp(points[:, 0], [-0.07, 0.07], [0, 1])
    weights *= (1 - carried)[:, None]
    weights[:, BONES.index("LegR")] = carried * rightness
    weights[:, BONES.index("LegL")] = carried * (1 - rightness)
    return weights


def arm_weights(side):
    stops = [(ELBOW - 0.05, "Arm"), (ELBOW + 0.05, "ForeArm"), (WRIST - 0.04, "ForeArm"), (WRIST + 0.06, "Hand")]
    stops = [(0.13, "Chest"), (0.25, "Arm" + side)] + [(x, bone + side) for x, bone in stops]
    return lambda points: _chain(abs(points[:, 0]), stops)


def leg_weights(side):
    stops = [(0.05, "Foot"), (0.17, "Knee"), (KNEE - 0.06, "Knee"), (KNEE + 0.06, "Leg")]
    return lambda points: _chain(points[:, 1], [(y, bone + side) for y, bone in stops])
