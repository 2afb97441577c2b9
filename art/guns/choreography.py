"""How each class of gun is carried, fired and reloaded."""
from dataclasses import replace
from typing import Callable, NamedTuple

import numpy as np

import holds
from holds import AWAY, Hold
from lib.space import matrix
from takes import REST, Take

PISTOL_HIP = (66, -190, 405, -8, -12, -4)
LONG_HIP = (92, -240, 410, -3, -9, -3)
BOW_HIP = (30, -230, 700, -5, -7, -58)
SIGHT_DROP = 0.15  # aimed sights stay this far below the crosshair, per unit of distance, to leave the target clear


def _offset(pose, *change, times=1.0):
    return np.add(pose, np.multiply(change, times))


def _back(distance):
    return 0, 0, -distance, 0, 0, 0


def _turn(x=0, y=0, z=0):
    return 0, 0, 0, x, y, z


class Handling(NamedTuple):
    """What the guns of one class share. `action` adds the moving parts to a shot; `reloads` makes their takes."""
    name: str
    hip: tuple
    fire_length: float
    kick: tuple  # millimetres back, degrees up
    action: Callable
    reloads: Callable


def hip_pose(gun, handling):
    return _offset(handling.hip, 0, -max(0, gun.sight - 125) * 0.45, 0, 0, 0, 0)


def _aim_pose(gun, hip):
    if gun.support is None:
        return np.array([14, -172, 700, -4, -3, -44])
    aside, distance, turn = (24, 430, 4) if gun.support[0] == "cup" else (42, 380, 2.5)
    return np.array([aside, -gun.sight - distance * SIGHT_DROP, distance, -turn / 2, -turn, 0])


def _breathing(name, pose, depth):
    beats = np.linspace(0, 2 * np.pi, 9)
    sway = [(np.sin(beat) * 1.2, np.sin(2 * beat) * 1.6, 0, np.sin(2 * beat) * -0.25, 0, np.sin(beat) * 0.5)
            for beat in beats]
    return Take(name, 4, {index / 8: _offset(pose, *move, times=depth) for index, move in enumerate(sway)}, loop=True)


def _shot(name, gun, handling, pose, strength):
    back, up = handling.kick
    kick = (1, back * 0.15, -back, -up, 0.4, -up * 0.2)
    peak, settled = 0.034 / handling.fire_length, min(0.85, 0.26 / handling.fire_length)
    take = Take(name, handling.fire_length, {0: pose, peak: _offset(pose, *kick, times=strength),
                                             settled: _offset(pose, *kick, times=-0.06 * strength), 1: pose})
    handling.action(gun, take, pose)
    return take


def takes(gun, handling):
    hip = hip_pose(gun, handling)
    aim = _aim_pose(gun, hip)
    equip = Take("Equip", 0.6, {0: _offset(hip, 50, -260, -70, 42, -22, 26), 0.62: _offset(hip, -2, 8, 4, -3, 1, -4),
                                1: hip})
    made = [_breathing("Idle", hip, 1), _breathing("Aim", aim, 0.35), equip,
            _breathing("Lowered", _offset(hip, 0, -34, -24, 14, -20, 14 if gun.support else -12), 1.6),
            _shot("Fire", gun, handling, hip, 1), _shot("AimFire", gun, handling, aim, 0.65),
            *handling.reloads(gun, hip)]
    if gun.support is None:
        for take in made:
            _give_bow_hands(gun, take)
    return made


def _blow_back(gun, take, _pose):
    stroke = {0: REST, 0.017 / take.length: _back(gun.travel), 0.034 / take.length: _back(gun.travel),
              0.09 / take.length: REST}
    take.parts = {"Slide": stroke, "Bolt": stroke, "Hammer": {0: _turn(40), 0.08: _turn(-25), 0.4: REST}}
    take.events = {0.02 / take.length: "Eject"}


def _cock(_gun, take, _pose):
    take.parts = {"Hammer": {0: _turn(38), 0.35: _turn(38), 0.75: REST}}


def _no_action(_gun, _take, _pose):
    pass


def _rack_pump(gun, take, pose):
    take.parts = {"Pump": {0.34: REST, 0.54: _back(gun.travel), 0.6: _back(gun.travel), 0.78: REST}}
    del take.gun[1]
    take.gun.update({0.56: _offset(pose, 0, -2, -12, -4, -1, -7), 0.8: _offset(pose, 0, -3, 8, 1, 0, 1), 1: pose})
    take.events = {0.4: "PumpBack", 0.54: "Eject", 0.72: "PumpForward"}


def _bolt_stroke(gun, lift, back, forward, lock):
    raised, drawn = _turn(z=-55), (0, 0, -gun.travel, 0, 0, -55)
    return {lift[0]: REST, lift[1]: raised, back: drawn, forward: drawn, lock[0]: raised, lock[1]: REST}


def _work_bolt(gun, take, pose):
    support, bolt = holds.support(gun), holds.bolt(gun)
    take.parts = {"Bolt": _bolt_stroke(gun, (0.36, 0.44), 0.55, 0.6, (0.7, 0.77))}
    take.left = {0.16: support, 0.36: bolt, 0.77: bolt, 0.98: support}
    del take.gun[1]
    take.gun.update({0.55: _offset(pose, 8, -12, 70, 0, -3, -9), 0.72: _offset(pose, 8, -12, 90, 2, -3, -6), 1: pose})
    take.events = {0.42: "BoltBack", 0.55: "Eject", 0.68: "BoltForward"}


def _loose(gun, take, _pose):
    beat = 0.034 / take.length
    take.slack = {0: 0, beat: gun.travel + 14, beat * 2: gun.travel - 12, beat * 3: gun.travel + 6,
                  beat * 4: gun.travel}
    take.parts = {"Arrow": {0: REST, beat: _back(-gun.travel)}}
    take.hidden = {"Arrow": (beat * 1.1, 1)}


def _magazine_swap(name, length, gun, hip, shown, end):
    """The swap takes up the clip until `end`; what follows is left to the caller."""
    def out(distance, aside=0):
        return (*(np.multiply(gun.magazine_way, distance) + (-aside, 0, -aside)), -aside * 0.15, 0, -aside * 0.3)

    def timed(keys):
        return {share * end: value for share, value in keys.items()}

    support, magazine = holds.support(gun), holds.magazine(gun)
    take = Take(name, length, timed({0: hip, 0.2: shown, 0.3: _offset(shown, 0, -9, 0, 2, 0, 3),
                                     0.5: _offset(shown, 4, 5, 0, -2, 1, -3), 0.84: shown,
                                     0.91: _offset(shown, 7, 15, 0, -4, 0, -5), 1: shown}))
    take.parts["Magazine"] = timed({0.22: REST, 0.31: out(60), 0.48: out(400, 50), 0.54: out(400, 50), 0.74: out(62, 3),
                                    0.82: out(34), 0.88: REST})
    take.left = timed({0.02: support, 0.21: magazine, 0.96: magazine})
    take.events = timed({0.24: "MagazineOut", 0.88: "MagazineIn"})
    return take, support


def _pistol_reloads(gun, hip):
    shown = _offset(hip, -14, 34, 40, -12, -18, -24)
    magazine, made = holds.magazine(gun), []
    for name, length, end in (("Reload", 1.4, 0.76), ("ReloadEmpty", 1.7, 0.66)):
        take, support = _magazine_swap(name, length, gun, hip, shown, end)
        take.left = {0.02: support, 0.3 * end: AWAY, 0.5 * end: magazine, 0.96 * end: magazine, end + 0.16: support}
        made.append(take)
    made[1].parts["Slide"] = {0.8: _back(gun.travel), 0.83: REST}
    made[1].gun.update({0.8: _offset(hip, -6, 16, 30, -6, -4, -8), 0.85: _offset(hip, -5, 8, 40, 0, -3, -5)})
    made[1].events[0.82] = "BoltForward"
    for take in made:
        take.gun[1] = hip
    return made


def _rifle_reloads(gun, hip):
    shown = _offset(hip, -6, 36, 85 + max(0, 60 - gun.magazine_hold[2]), -5, -20, -26)
    plain, support = _magazine_swap("Reload", 1.8, gun, hip, shown, 0.78)
    plain.left[0.97], plain.gun[1] = support, hip
    empty, support = _magazine_swap("ReloadEmpty", 2.3, gun, hip, shown, 0.6)
    bolt, level = holds.bolt(gun), _offset(hip, 0, 4, 70, -3, -8, -12)
    empty.left.update({0.69: bolt, 0.86 if gun.turn_bolt else 0.8: bolt, 0.98: support})
    empty.parts["Bolt"] = {0.7: REST, 0.78: _back(gun.travel), 0.8: _back(gun.travel), 0.84: REST}
    if gun.turn_bolt:
        empty.parts["Bolt"] = _bolt_stroke(gun, (0.68, 0.72), 0.77, 0.78, (0.83, 0.86))
    empty.gun.update({0.7: level, 0.79: _offset(level, 0, 0, -16, -2, 0, 3), 0.85: _offset(level, 0, -6, 10, 2, 1, 3),
                      1: hip})
    empty.events.update({0.74: "BoltBack", 0.83: "BoltForward"})
    return [plain, empty]


def _round_by_round(gun, hip, shown, path, held_open):
    """`path` is the round's way in, as three poses; `held_open` the parts that stay open meanwhile."""
    support, carry = holds.support(gun), holds.pinching("Round", np.add(gun.port, (0, 0, 12)))
    fetch, near, seated = path
    start = Take("ReloadStart", 0.4, {0: hip, 1: shown}, left={0: support, 1: carry},
                 parts={"Round": {0: fetch}, **{name: {0.2: REST, 0.8: pose} for name, pose in held_open.items()}})
    feed = Take("ReloadRound", 0.55, {0: shown, 0.5: shown, 0.66: _offset(shown, 2, 4, 9, -1.5, 0, -2), 1: shown},
                {"Round": {0: fetch, 0.42: near, 0.64: seated, 0.68: seated, 1: fetch},
                 **{name: {0: pose} for name, pose in held_open.items()}},
                {0: carry}, hidden={"Round": (0.66, 1)}, events={0.62: "RoundIn"}, loop=True)
    end = Take("ReloadEnd", 0.45, {0: shown, 0.75: _offset(hip, 0, -4, 0, 1, 0, 2), 1: hip},
               left={0: carry, 0.8: support},
               parts={"Round": {0: fetch}, **{name: {0.1: pose, 0.6: REST} for name, pose in held_open.items()}})
    return [start, feed, end]


def _shell_reloads(gun, hip):
    path = ((-60, -210, -90, -30, 20, 0), (0, -44, -30, -24, 0, 0), (0, -4, 22, -4, 0, 0))
    return _round_by_round(gun, hip, _offset(hip, -30, 44, 60, -6, -16, -48), path, {})


def _cartridge_reloads(gun, hip):
    path = ((-130, -200, -60, 0, 20, 0), (-42, 14, -6, 8, 14, 0), (-6, -2, 0, 0, 0, 0))
    return _round_by_round(gun, hip, _offset(hip, -6, 20, 90, -4, -16, -10), path,
                           {"Bolt": (0, 0, -gun.travel, 0, 0, -55)})


def _with_empty_twin(take):
    return [take, replace(take, name="ReloadEmpty")]


def _swap_rounds():
    """Spent rounds fly out backwards and fresh ones come up from below."""
    return {0.24: REST, 0.3: _back(70), 0.4: (-30, -40, -260, 40, 0, 0), 0.46: (-80, -260, -120, -20, 0, 0),
            0.62: (0, 0, -56, 0, 0, 0), 0.71: REST}


def _revolver_reloads(gun, hip):
    support, rounds = holds.support(gun), holds.pinching("Rounds", (0, 72, 4), roll=-88)
    crane = holds.pinching("Crane", (-4, 84, 50), roll=-88)
    tipped, level = _offset(hip, 0, 0, 40, -32, -14, -10), _offset(hip, 0, 30, 60, 10, -10, 4)
    fresh = {**_swap_rounds(), 0.46: (-260, 60, -60, 0, 0, 0)}
    return _with_empty_twin(Take(
        "Reload", 2.1, {0: hip, 0.14: _offset(hip, 0, 16, 40, -8, -8, 4), 0.26: tipped,
                        0.31: _offset(tipped, 0, -14, -6, -4, 0, 0), 0.5: level, 0.66: level,
                        0.72: _offset(level, 0, -4, 10, 3, 0, 0), 0.85: _offset(hip, 6, 26, 0, -6, -8, -18), 1: hip},
        {"Crane": {0.1: REST, 0.19: _turn(z=88), 0.78: _turn(z=88), 0.84: REST}, "Rounds": fresh},
        {0.06: support, 0.2: crane, 0.38: AWAY, 0.48: rounds, 0.72: rounds, 0.78: crane, 0.92: support},
        hidden={"Rounds": (0.39, 0.47)}, events={0.14: "Open", 0.27: "RoundsOut", 0.7: "RoundIn", 0.84: "Close"}))


def _break_reloads(gun, hip):
    support, rounds = holds.support(gun), holds.pinching("Rounds", (-30, 70, 80), roll=-30)
    shown = _offset(hip, -20, 40, 60, -10, -14, -6)
    return _with_empty_twin(Take(
        "Reload", 2.0, {0: hip, 0.12: _offset(shown, 0, 10, 0, -6, 0, 0), 0.22: _offset(shown, 0, -8, 0, 4, 0, 0),
                        0.4: shown,
                        0.65: shown, 0.72: _offset(shown, 0, -5, 8, 2, 0, 0), 0.82: shown,
                        0.89: _offset(hip, -4, 30, 0, -10, -4, -3), 1: hip},
        {"Barrels": {0.1: REST, 0.2: _turn(36), 0.82: _turn(36), 0.89: REST}, "Rounds": _swap_rounds()},
        {0.22: support, 0.38: AWAY, 0.48: rounds, 0.72: rounds, 0.83: support},
        hidden={"Rounds": (0.39, 0.47)}, events={0.14: "Open", 0.25: "RoundsOut", 0.7: "RoundIn", 0.89: "Close"}))


def _crossbow_reloads(gun, hip):
    support, arrow = holds.support(gun), holds.pinching("Arrow", gun.nock + (0, 0, 130))
    ahead, latched = (holds.from_above("Gun", gun.nock + (0, 0, slack)) for slack in (gun.travel, 0))
    shown = _offset(hip, -24, 10, 70, -5, -2, 8)
    return _with_empty_twin(Take(
        "Reload", 1.6, {0: hip, 0.16: shown, 0.36: _offset(shown, 0, -8, -22, -4, 0, 3), 0.44: shown, 0.76: shown,
                        0.83: _offset(shown, 0, -7, -5, 2, 0, 0), 1: hip},
        {"Arrow": {0.54: (-190, -300, -30, -20, 14, 0), 0.72: (-14, 36, 40, -5, 3, 0), 0.82: REST}},
        {0: support, 0.16: ahead, 0.38: latched, 0.55: arrow, 0.83: arrow, 1: support}, hidden={"Arrow": (0, 0.53)},
        slack={0.16: gun.travel, 0.27: gun.travel / 2, 0.38: 0}, events={0.2: "Draw", 0.38: "Latch", 0.82: "RoundIn"}))


def _bow_reloads(gun, hip):
    nocked = _back(-gun.travel)
    return _with_empty_twin(Take(
        "Reload", 0.9, {0: hip, 0.4: _offset(hip, 10, -14, -20, 3, -5, -12), 1: hip},
        {"Arrow": {0.14: (260, -60, 60, -16, -26, 0), 0.42: (-24, 14, gun.travel, -3, -3, 0), 0.55: nocked, 0.6: nocked,
                   1: REST}},
        hidden={"Arrow": (0, 0.12)}, slack={0.6: gun.travel, 1: 0}, events={0.55: "RoundIn", 0.62: "Draw"}))


def _give_bow_hands(gun, take):
    drawing = matrix(gun.nock + (4, -14, -34), (0, -6, 0))
    take.left = {0: Hold("Gun", matrix((0, -4, 0), (0, 14, 0)), holds.FIST)}
    take.right = {0: Hold("Arrow", drawing, holds.TRIGGER)}
    released = Hold("Gun", matrix((40, -10, -40)) @ drawing, holds.OPEN)
    if "Fire" in take.name:
        take.right = {0: Hold("Gun", drawing, holds.TRIGGER), 0.4: released}
    elif "Reload" in take.name:
        take.right = {0: released, 0.14: take.right[0]}


PISTOL = Handling("pistol", PISTOL_HIP, 0.22, (24, 9), _blow_back, _pistol_reloads)
REVOLVER = Handling("revolver", PISTOL_HIP, 0.4, (32, 17), _cock, _revolver_reloads)
SUBMACHINE = Handling("smg", LONG_HIP, 0.1, (11, 0.9), _blow_back, _rifle_reloads)
RIFLE = Handling("rifle", LONG_HIP, 0.12, (16, 1.2), _blow_back, _rifle_reloads)
SELF_LOADER = Handling("self-loader", LONG_HIP, 0.3, (38, 4), _blow_back, _rifle_reloads)
BOLT_ACTION = Handling("bolt, magazine", LONG_HIP, 1.1, (44, 5), _work_bolt, _rifle_reloads)
HUNTING = Handling("bolt, by round", LONG_HIP, 1.1, (44, 5), _work_bolt, _cartridge_reloads)
PUMP = Handling("pump", LONG_HIP, 0.8, (50, 7), _rack_pump, _shell_reloads)
BREAK_ACTION = Handling("break action", LONG_HIP, 0.4, (56, 9), _no_action, _break_reloads)
CROSSBOW = Handling("crossbow", LONG_HIP, 0.35, (16, 2.5), _loose, _crossbow_reloads)
BOW = Handling("bow", BOW_HIP, 0.35, (-18, -3), _loose, _bow_reloads)
