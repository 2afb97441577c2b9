"""Every clip of the zombies and the civilian. See posing.py for the channels."""
import numpy as np

from posing import Motion, keyed, planted, spline, step, wave

STANCE = dict(hips=(0, .89, 0), pelvis=(4, 0, 0), torso=(16, 0, 0), head=(2, 0, 7), jaw=10, travel=0, settle=1, knees=0,
              footR=(.15, 0, -.1, 0, 16), footL=(.14, 0, .07, 0, 6),
              armR=(22, 13, 15, 38, 45, 20), armL=(28, 13, 15, 42, 45, 20))
HEAVY = dict(STANCE, hips=(0, .86, 0), torso=(10, 0, 0), head=(4, 0, 0), knees=8,
             footR=(.22, 0, -.07, 0, 20), footL=(.22, 0, .05, 0, 16),
             armR=(10, 36, 25, 38, 30, 12), armL=(12, 36, 25, 40, 30, 12))
PRONE = dict(STANCE, hips=(0, .15, -.2), pelvis=(82, 0, 0), torso=(-24, 0, 0), head=(2, 0, 5), jaw=18, settle=0,
             knees=72,
             footR=(.17, .05, -1.0, 125, 15), footL=(.13, .05, -1.04, 130, 10),
             reachR=(.3, .07, .5, -8), reachL=(.3, .07, .56, -8))
CALM = dict(STANCE, hips=(0, .91, 0), pelvis=(0, 0, 0), torso=(5, 0, 0), head=(0, 0, 0), jaw=0, knees=-8,
            footR=(.11, 0, -.04, 0, 6), footL=(.11, 0, .04, 0, 0),
            armR=(20, 14, 45, 118, 0, 15), armL=(16, 14, 52, 108, 0, 15))
COWERING = dict(CALM, hips=(0, .56, -.16), pelvis=(22, 0, 0), torso=(24, 0, 0), head=(16, 0, 0), knees=-10,
                footR=(.15, 0, -.12, 22, 4), footL=(.15, 0, .02, 0, 0),
                armR=(88, 24, 22, 128, 0, 25), armL=(80, 22, 26, 132, 0, 25))


def cycle(length, stance=STANCE, **channels):
    return Motion(length, {**stance, **channels}, loop=True)


def gait(length, speed, right, left, stance=STANCE, **channels):
    """The right foot lands at phase 0.05 and the left, unless it says otherwise, half a cycle later."""
    stride, right, left = speed * length, {"lands": 0.05, **right}, {"lands": 0.55, **left}
    feet = dict(footR=step(stride, **right), footL=step(stride, **left), travel=lambda phase: stride * phase)
    return Motion(length, {**stance, **feet, **channels}, True, [(foot["lands"], "Step") for foot in (right, left)])


def looped(keys):
    return spline(keys, loop=True)


def idles():
    yield "Idle", cycle(
        3.2, hips=wave((0, .89, 0), (.04, .008, .015), (0, .1, .3), (1, 2, 1)), pelvis=wave((4, 0, 0), (0, 5, 4), .03),
        torso=wave((17, 0, 0), (4, 6, -8), (.2, .2, .1), (2, 1, 1)), head=wave((8, 0, 6), (7, 14, -13), (.3, .4, .22)),
        jaw=wave(11, 7, .2, 2), armR=wave((10, 11, 15, 22, 35, 15), (7, 4, 0, 6, 0, 6), .3),
        armL=wave((14, 11, 20, 34, 35, 22), (-8, -4, 0, -8, 0, 6), .32))
    yield "IdleTwitch", cycle(
        2.8, hips=wave((0, .86, -.02), (.025, .012, 0), 0, (1, 3, 1)), pelvis=(10, -6, 0),
        torso=looped({0: (24, 4, 4), .28: (28, 8, 6), .33: (14, -12, -6), .62: (22, -8, -3), .68: (30, 8, 8)}),
        head=looped({0: (6, 8, 18), .27: (12, 14, 24), .31: (-16, -28, -16), .36: (-6, -20, -8), .6: (-2, -24, -12),
                     .64: (8, 16, 30), .68: (2, 4, 14), .72: (8, 12, 24)}),
        jaw=looped({0: 8, .28: 5, .33: 30, .55: 18, .62: 2, .68: 22, .74: 2}),
        armR=looped({0: (16, 18, 20, 55, 60, 35), .3: (12, 16, 20, 48, 60, 40), .36: (28, 26, 20, 85, 60, 10)}),
        armL=wave((14, 14, 20, 35, 50, 25), (6, 3, 0, 10, 0, 8), .1, 2))
    yield "IdleHeavy", cycle(
        2.6, HEAVY, hips=wave((0, .855, 0), (.03, .014, 0), 0, (1, 2, 1)), jaw=wave(12, 8, .3, 2),
        torso=wave((10, 0, 0), (-5, 6, -4), (.05, .2, .1), (2, 1, 1)),
        head=wave((3, 0, 0), (-4, 14, 4), .15, (2, 1, 1)),
        armR=wave(HEAVY["armR"], (3, 4, 0, 8, 0, 6), .12, 2), armL=wave(HEAVY["armL"], (3, 4, 0, 8, 0, 6), .15, 2))


def walks():
    yield "Walk", gait(
        1.3, 0.8, dict(yaw=14), dict(yaw=-6, lift=.05, drag=8),
        hips=wave((0, .885, 0), (.04, .02, .018), (.32, .34, .16), (1, 2, 2)),
        pelvis=wave((5, 0, 0), (0, -9, 5), (0, .05, .3)),
        torso=wave((14, 0, 2), (4, 13, -11), (.2, .1, .38), (2, 1, 1)),
        head=wave((2, 0, 9), (6, 6, -10), (.27, .2, .5), (2, 1, 1)), jaw=wave(15, 9, .3),
        armR=wave((72, 9, 25, 20, 60, 25), (-6, 4, 0, 5, 0, -12), .28, (2, 1, 1, 1, 1, 2)),
        armL=wave((56, 10, 25, 32, 55, 35), (-8, -4, 0, -7, 0, -12), .3, (2, 1, 1, 1, 1, 2)))
    yield "WalkLimp", gait(
        1.4, 0.65, dict(stays=.7, lift=.09, forward=.08, x=.1),
        dict(lands=.62, stays=.5, lift=.004, x=.17, yaw=42, forward=-.17, heel=8, toe=42, drag=34, arc=.05),
        hips=looped({.08: (.0, .85, .05), .36: (.06, .89, .01), .62: (.03, .88, -.04), .88: (-.035, .8, -.01)}),
        pelvis=looped({.05: (8, -20, 2), .42: (4, -14, -8), .66: (5, -4, -4), .9: (10, -14, 8)}),
        torso=looped({.15: (28, 4, 2), .48: (10, 2, -4), .7: (12, 6, 8), .96: (26, 8, 10)}),
        head=looped({.03: (12, 0, 26), .24: (8, -5, 14), .56: (-10, 4, 4), .8: (-4, 4, 16)}), jaw=wave(15, 10, .55),
        armR=looped({.22: (58, 8, 25, 22, 60, 12), .58: (84, 12, 25, 14, 60, 32), .9: (72, 8, 25, 34, 60, 20)}),
        armL=wave((6, 13, 10, 12, 20, 10), (16, 6, 0, 7, 0, 10), (.2, .05, 0, .3, 0, .35)))
    yield "WalkLurch", gait(
        1.2, 0.9, dict(x=.15, yaw=-8, lift=.06, arc=.04), dict(lands=.5, x=.14, yaw=18, lift=.09),
        hips=wave((0, .865, 0), (.06, .022, .03), (.3, .32, .12), (1, 2, 2)), knees=-6,
        pelvis=wave((9, 0, 0), (0, -12, 5), (0, .05, .28)),
        torso=wave((20, 0, -4), (6, 24, -17), (.18, .1, .38), (2, 1, 1)),
        head=wave((4, 0, -10), (8, 10, -18), (.27, .25, .52), (2, 1, 1)), jaw=wave(18, 8, .3, 2),
        armR=wave((14, 15, 15, 28, 40, 18), (26, 8, 0, 16, 0, -16), (.68, .5, 0, .78, 0, .7)),
        armL=wave((26, 13, 35, 68, 50, 45), (16, 6, 0, 14, 0, -12), (.18, 0, 0, .28, 0, .25)))
    stomp = dict(x=.19, yaw=16, lift=.11, stays=.62, heel=-6, toe=24, arc=.03)
    yield "WalkHeavy", gait(
        1.5, 0.65, stomp, stomp, HEAVY, hips=wave((0, .855, 0), (.075, .028, .015), (.33, .39, .15), (1, 2, 2)),
        pelvis=wave((3, 0, 0), (0, -10, 3), (0, .05, .3)),
        torso=wave((11, 0, 0), (4, 24, -10), (.18, .08, .35), (2, 1, 1)),
        head=wave((3, 0, 0), (5, 5, -4), (.22, .1, .42), (2, 1, 1)), jaw=wave(13, 7, .22, 2),
        armR=wave(HEAVY["armR"], (20, 4, 0, 14, 0, -10), (.6, .4, 0, .68, 0, .65)),
        armL=wave(HEAVY["armL"], (20, 4, 0, 14, 0, -10), (.1, .9, 0, .18, 0, .15)))
    stilt = dict(x=.08, yaw=4, lift=.17, heel=14, toe=50, drag=36)
    yield "WalkStalk", gait(
        1.5, 0.8, stilt, stilt, hips=wave((0, .9, 0), (.03, .02, .03), (.32, .34, .14), (1, 2, 2)),
        pelvis=wave((2, 0, 0), (0, -12, 6), (0, .05, .3)),
        torso=wave((16, 0, 0), (5, 20, -10), (.2, .1, .36), (2, 1, 1)),
        head=looped({0: (2, 4, 24), .36: (6, 8, 32), .42: (-6, -8, -22), .86: (2, -4, -30), .92: (-4, 6, 30)}), jaw=24,
        armR=wave((8, 20, 10, 18, 60, 5), (18, 4, 0, 12, 0, -18), (.62, .4, 0, .72, 0, .7)),
        armL=wave((8, 20, 10, 18, 60, 5), (18, 4, 0, 12, 0, -18), (.12, .9, 0, .22, 0, .2)))


def runs():
    sprint = dict(stays=.34, lift=.26, x=.1, yaw=4, forward=-.06, heel=4, toe=58, drag=25)
    body = dict(hips=wave((0, .85, .03), (.02, .04, 0), (.22, .47, 0), (1, 2, 1)), settle=0.6,
                pelvis=wave((14, 0, 0), (0, -12, 4), (0, .98, .2)), jaw=wave(26, 6, .3, 2))
    yield "Run", gait(
        0.7, 2.6, sprint, sprint, **body, torso=wave((18, 0, 0), (4, 26, -7), (.28, 0, .28), (2, 1, 1)),
        head=wave((-2, 0, 6), (5, 5, -6), (.35, .1, .4), (2, 1, 1)),
        armR=wave((62, 18, 22, 42, 55, 5), (34, 5, 0, -24, 0, 18), (.52, .2, 0, .6, 0, .7)),
        armL=wave((56, 18, 22, 46, 55, 5), (36, 5, 0, -24, 0, 18), (.02, .7, 0, .1, 0, .2)))
    yield "RunFlail", gait(
        0.667, 2.6, sprint, dict(sprint, yaw=16, lift=.2), **body,
        torso=wave((28, 0, 4), (5, 22, -11), (.28, 0, .28), (2, 1, 1)),
        head=wave((0, 0, -14), (7, 7, -10), (.35, .1, .42), (2, 1, 1)),
        armR=wave((-22, 26, 10, 34, 20, 15), (36, 9, 0, 26, 0, -22), (.58, .3, 0, .7, 0, .75)),
        armL=wave((-14, 24, 10, 40, 20, 15), (42, 9, 0, 28, 0, -22), (.08, .8, 0, .2, 0, .25)))


def _clawing_hand(stride, lands):
    track = planted(stride, lands, 0.58, 0.47)

    def sample(phase):
        z, _, swing = track(phase)
        height = np.sin(np.pi * swing ** 1.5)
        return .29 + .07 * height, .07 + .2 * height, z, -8 - 28 * height
    return sample


def crawls():
    length, stride = 1.5, 0.66
    yield "Crawl", Motion(length, dict(
        PRONE, travel=lambda phase: stride * phase, reachR=_clawing_hand(stride, .05),
        reachL=_clawing_hand(stride, .55),
        hips=wave((0, .15, -.2), (.03, .008, .035), (.05, .3, .42), (1, 2, 2)), pelvis=wave((82, 0, 0), (0, -6, 0), .1),
        torso=wave((-24, 0, 0), (-6, -16, 14), (.35, .9, .03), (2, 1, 1)), jaw=wave(20, 10, .35, 2),
        head=wave((4, 0, 0), (7, -8, 12), (.15, .1, .2), (2, 1, 1)),
        footR=wave(PRONE["footR"], (.05, 0, .05, 0, 0), .6), footL=wave(PRONE["footL"], (.04, 0, .03, 0, 0), .1)),
        True, [(.05, "Step"), (.55, "Step")])
    yield "CrawlIdle", cycle(2.4, PRONE, torso=wave((-24, 0, 0), (-5, 6, 4), 0, (2, 1, 1)), jaw=wave(16, 10, .1, 2),
                             head=wave((4, 0, 0), (-6, 14, 12), (.1, .2, .35), (2, 1, 1)))
    yield "CrawlAttack", keyed(1.1, PRONE, {
        .36: dict(pelvis=(66, 0, 0), torso=(-42, 26, 0), head=(-24, 0, -8), jaw=34, reachR=(.42, .92, .16, -85),
                  hips=(0, .17, -.2)),
        .47: dict(reachR=(.22, .62, .74, -15), hips=(0, .18, -.08)),
        .58: dict(pelvis=(80, 0, 0), torso=(-18, -20, 0), head=(8, 0, 10), jaw=4, reachR=(.1, .08, .78, 0)),
        .74: dict(reachR=(.16, .07, .7, -6), hips=(0, .15, -.12))}, [(.48, "Attacking")])
    yield "CrawlKnock", keyed(0.5, PRONE, {
        .16: dict(torso=(-44, 10, 8), hips=(0, .16, -.25), jaw=32), .24: dict(head=(-30, 14, -14)),
        .58: dict(torso=(-14, -4, 0)), .68: dict(head=(16, -4, 8))})
    falling = dict(STANCE, settle=0, hips=(0, .86, 0), reachR=(.3, .95, .3, 50), reachL=(.3, .95, .32, 50))
    yield "Fall", keyed(0.8, falling, {
        .28: dict(hips=(0, .62, .0), pelvis=(28, 0, 6), torso=(-6, 0, 0), head=(-22, 0, 0), jaw=32, knees=10,
                  reachR=(.42, .9, .55, -40), reachL=(.4, .8, .6, -40),
                  footR=(.16, .03, -.42, 60, 15), footL=(.14, .02, -.3, 50, 8)),
        .6: dict(PRONE, torso=(-12, 0, 0), hips=(0, .14, -.18)), .72: dict(torso=(-2, 0, 0), head=(30, 0, 10), jaw=4),
        1: PRONE}, [(.6, "Step")], returns=False)


def attacks():
    swipe = keyed(1.1, STANCE, {
        .33: dict(hips=(.04, .89, -.07), pelvis=(-2, 16, 0), torso=(-8, 34, 8), head=(-10, 8, -10), jaw=28,
                  armL=(58, 16, 25, 30, 55, 20)),
        .37: dict(armR=(128, 52, -10, 72, 55, -25)),
        .48: dict(hips=(0, .85, .12), armR=(98, 8, 25, 14, 55, 5), jaw=34),
        .57: dict(hips=(-.03, .82, .15), pelvis=(12, -14, 0), torso=(30, -36, -8), armL=(-22, 24, 15, 50, 40, 20)),
        .63: dict(armR=(42, -20, 45, 34, 40, 42), head=(12, -12, 16), jaw=8),
        .76: dict(hips=(-.02, .85, .1), torso=(26, -24, -4))}, [(.48, "Attacking")])
    yield "Attack", swipe
    yield "AttackLeft", swipe.mirrored()

    def both(*angles):
        return dict(armR=angles, armL=angles)
    yield "AttackBite", keyed(1.2, STANCE, {
        .32: dict(both(84, 52, 10, 48, 50, -20), hips=(0, .88, -.09), pelvis=(-4, 0, 0), torso=(-12, 0, 0),
                  head=(-24, 0, -6), jaw=36),
        .44: dict(both(94, 14, 50, 22, 10, 0), jaw=40),
        .5: dict(hips=(0, .83, .17), pelvis=(14, 0, 0), torso=(26, 0, 0), head=(4, 0, 20), jaw=0),
        .6: dict(both(58, 22, 55, 82, 0, 35), head=(12, 16, -8)), .68: dict(head=(10, -16, 18), jaw=0),
        .76: dict(hips=(0, .86, .08), torso=(16, 0, 0), head=(-6, 10, -4))}, [(.48, "Attacking")])
    yield "AttackHeavy", keyed(1.5, HEAVY, {
        .12: dict(hips=(0, .82, 0), torso=(18, 0, 0)),
        .38: dict(hips=(0, .9, -.08), pelvis=(-6, 0, 0), torso=(-20, 0, 0), head=(-20, 0, 0), jaw=34),
        .43: dict(both(162, 40, 20, 58, 20, -10)), .53: dict(both(92, 12, 25, 14, 40, 0)),
        .58: dict(hips=(0, .72, .1), pelvis=(18, 0, 0), torso=(34, 0, 0), jaw=8),
        .61: dict(both(42, 20, 30, 16, 45, 25), head=(22, 0, 0)),
        .76: dict(both(36, 26, 30, 26, 40, 15), hips=(0, .77, .07), torso=(28, 0, 0))}, [(.53, "Attacking")])


def knocks():
    yield "KnockHead", keyed(0.6, STANCE, {
        .12: dict(head=(-48, 12, -16), jaw=36), .2: dict(torso=(-16, 6, 0), hips=(0, .88, -.07)),
        .3: dict(armR=(48, 32, 15, 55, 45, -15), armL=(40, 36, 15, 62, 45, -15), head=(-36, 8, -10)),
        .66: dict(torso=(22, -3, 0)), .74: dict(head=(16, -4, 12))})
    yield "KnockMiddle", keyed(0.55, STANCE, {
        .08: dict(head=(-12, 0, 4)), .18: dict(hips=(0, .85, -.13), torso=(44, 0, 0), jaw=32),
        .26: dict(armR=(52, 22, 25, 28, 45, -10), armL=(58, 20, 25, 34, 45, -10)), .32: dict(head=(30, 0, -4)),
        .7: dict(torso=(11, 0, 0))})
    sided = {
        "Knock": keyed(0.55, STANCE, {
            .16: dict(torso=(-4, 36, -10), pelvis=(0, 10, 0), hips=(.01, .88, -.07), jaw=28),
            .28: dict(head=(-14, 22, 20), armR=(-8, 36, 10, 58, 45, -10), armL=(48, 16, 25, 48, 45, 30)),
            .68: dict(torso=(20, -7, 3))}),
        "KnockArm": keyed(0.55, STANCE, {
            .14: dict(armR=(-42, 48, 0, 22, 30, -30), jaw=26), .22: dict(torso=(8, 30, 6), pelvis=(3, 8, 0)),
            .34: dict(head=(6, 28, -6), armR=(-34, 36, 0, 52, 30, 30)), .74: dict(armR=(32, 10, 15, 44, 45, 10))}),
        "KnockLeg": keyed(0.65, STANCE, {
            .14: dict(footR=(.17, .1, -.3, 45, 16)), .42: dict(footR=(.16, .03, -.18, 22, 16)),
            .28: dict(hips=(.03, .76, -.03), pelvis=(12, 10, -10), torso=(32, 6, -16), jaw=28),
            .38: dict(head=(20, 8, -16), armR=(26, 34, 15, 22, 45, 0), armL=(44, 46, 15, 52, 45, 0)),
            .6: dict(footR=STANCE["footR"])}),
    }
    for name, motion in sided.items():
        yield name + "Right", motion
        yield name + "Left", motion.mirrored()


def heavy_knocks():
    for name, motion in knocks():
        yield name + "Heavy", motion.widened(20)


def moods():
    stamp = dict(x=.17, lift=.13, heel=0, toe=10, stays=.55)
    yield "OnFire", cycle(
        0.8, footR=step(0, 0, **stamp), footL=step(0, .5, **stamp), jaw=wave(32, 5, 0, 3),
        hips=wave((0, .86, -.04), (.05, .02, 0), (.27, .3, 0), (1, 2, 1)),
        torso=wave((-4, 0, 0), (9, 26, 12), (.1, .1, .35), (2, 1, 1)),
        head=wave((-20, 0, 0), (9, 28, 12), .2, (2, 1, 1)),
        armR=wave((112, 32, 20, 74, 30, 10), (36, 14, 0, 34, 0, 30), (0, .1, 0, .14, 0, .2), (1, 2, 1, 2, 1, 2)),
        armL=wave((112, 32, 20, 74, 30, 10), (36, 14, 0, 34, 0, 30), (.5, .3, 0, .34, 0, .4), (1, 2, 1, 2, 1, 2)))
    yield "Afraid", cycle(
        1.6, hips=wave((0, .7, -.13), (.015, .012, 0), 0, (1, 2, 1)), pelvis=(18, 0, 0), knees=-10,
        jaw=wave(12, 6, 0, 8),
        torso=wave((26, 0, 0), (1.5, 10, 1.5), 0, (8, 1, 7)), head=wave((20, 0, 0), (3, 22, 2), .12, (2, 1, 8)),
        armR=wave((98, 22, 38, 108, 60, 10), (3, 2, 0, 3, 0, 6), 0, 7),
        armL=wave((74, 20, 42, 116, 60, 10), (3, 2, 0, 3, 0, 6), .05, 8))
    roar = keyed(2.6, HEAVY, {
        .15: dict(hips=(0, .77, -.05), torso=(36, 0, 0), head=(30, 0, 0), jaw=2,
                  armR=(34, 24, 45, 88, 10, 35), armL=(34, 24, 45, 88, 10, 35)),
        .28: dict(hips=(0, .87, .03), torso=(-24, 0, 0), head=(-36, 0, 0), jaw=42,
                  armR=(20, 88, -48, 72, 0, -15), armL=(20, 88, -48, 72, 0, -15)),
        .44: dict(torso=(-18, 6, 0), head=(-28, 6, 5), armR=(14, 80, -40, 80, 0, 5), armL=(14, 80, -40, 80, 0, 5)),
        .57: dict(hips=(0, .78, .08), torso=(24, -12, 0), head=(-10, -16, -8), jaw=44,
                  armR=(-24, 56, 10, 62, 30, -10), armL=(-24, 56, 10, 62, 30, -10)),
        .8: dict(hips=(0, .79, .07), torso=(22, 12, 0), head=(-8, 16, 8), jaw=40,
                 armR=(-18, 52, 10, 70, 30, 10), armL=(-18, 52, 10, 70, 30, 10))})
    gaze, strain = roar.channels["head"], spline({0: 0, .22: 0, .3: 1, .8: 1, .9: 0, 1: 0})
    tremble = wave(0, (1.5, 2.5, 2), 0, (17, 21, 19))
    roar.channels["head"] = lambda phase: gaze(phase) + strain(phase) * tremble(phase)
    roar.loop = True
    yield "Scream", roar


def civilian():
    yield "CivilianIdle", cycle(
        3.6, CALM, hips=wave((0, .9, 0), (.025, .005, 0), .2, (1, 4, 1)),
        torso=looped({0: (6, 0, 0), .2: (8, 20, 2), .4: (6, 16, 0), .62: (9, -22, -2), .85: (6, -16, 0)}),
        head=looped({0: (2, 0, 0), .1: (0, 46, 4), .36: (3, 38, 0), .5: (0, -48, -4), .8: (4, -38, 0), .9: (2, 0, 0)}),
        armR=wave(CALM["armR"], (2, 1, 0, 4, 0, 4), 0, 4), armL=wave(CALM["armL"], (2, 1, 0, 4, 0, 4), .03, 4))
    yield "CivilianFear", cycle(
        2.0, COWERING, torso=wave((24, 0, 0), (1.5, 9, 1), 0, (10, 1, 9)),
        head=wave((14, 0, 0), (5, 20, 2), .1, (2, 1, 10)),
        armR=wave(COWERING["armR"], (2, 2, 0, 2, 0, 5), 0, 9), armL=wave(COWERING["armL"], (2, 2, 0, 2, 0, 5), 0, 10))
    yield "CivilianHit", keyed(0.7, dict(COWERING, hips=(0, .74, -.08)), {
        .16: dict(hips=(0, .76, -.2), pelvis=(2, 10, 0), torso=(-14, 24, 8), head=(-28, 26, 10),
                  armR=(62, 48, 10, 70, 40, -20), armL=(100, 22, 35, 88, 70, -20)),
        .62: dict(hips=(0, .52, -.18), torso=(32, -6, 0), head=(28, -6, 0)), 1: COWERING}, returns=False)
    lying = dict(hips=(0, .13, -.42), pelvis=(-88, 0, 0), torso=(2, 0, 6), head=(-84, 0, 32), knees=24,
                 armR=(84, 108, -80, 45, -90, 0), armL=(84, 42, 85, 20, 0, 0),
                 footR=(.2, 0, .3, -62, 25), footL=(.1, 0, .14, -20, 10))
    yield "CivilianDeath", keyed(1.4, dict(COWERING, hips=(0, .68, -.1), settle=0), {
        .16: dict(hips=(0, .74, -.18), pelvis=(-6, 0, 0), torso=(-20, 10, 0), head=(-38, 0, 10),
                  armR=(70, 50, 0, 50, 30, 0), armL=(96, 36, 20, 56, 30, 0), footR=(.15, 0, -.12, 0, 4)),
        .42: dict(hips=(0, .15, -.4), pelvis=(-48, 0, 0), torso=(16, 0, 0), head=(-14, 0, 0), footL=COWERING["footL"]),
        .6: dict(pelvis=(-88, 0, 0), torso=(0, 0, 4), footR=(.18, .14, .26, -50, 15), armR=(88, 80, -30, 55, -30, 0)),
        .66: dict(head=(-90, 0, 8)), .74: dict(head=(-74, 0, 18), torso=(8, 0, 5)), .9: lying, 1: lying}, returns=False)


def motions():
    groups = (idles, walks, runs, crawls, attacks, knocks, heavy_knocks, moods, civilian)
    return {name: motion for group in groups for name, motion in group()}
