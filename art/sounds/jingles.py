"""The interface's taps, chimes and fanfares. Notes are semitones from the A at 440 Hz."""

import numpy as np

from foley import clack, ratchet
from synth import band, contour, drive, mix, partials, thump, times, unit


def hertz(note):
    return 440 * 2 ** (note / 12)


def tap(synth, pitch):
    return synth.room(mix(partials(0.07, pitch, [1, 2.4, 3.9]), thump(0.06, pitch, pitch / 3) * 0.7,
                          synth.burst(0.012, 2000, 9000) * 0.5), 0.15, 0.12)


def chime(synth, notes, gap, ring=0.7):
    bells = [(index * gap, mix(partials(ring, hertz(note), [1, 2.004, 3.01, 4.2, 5.43]),
                               synth.burst(0.01, 3000, 10000) * 0.3)) for index, note in enumerate(notes)]
    return synth.room(unit(mix(*bells)), 0.8, 0.3, 9000)


def coins(synth, count, duration):
    return mix(synth.scatter(count, duration, lambda: synth.clang(0.22, synth.near(3300, 0.2))),
               chime(synth, [26, 31], 0.06, 0.35) * 0.5)


def brass(notes, duration):
    """A chord of detuned saws that brightens as it is blown."""
    time = times(duration)
    swell = np.minimum(time / 0.025, 1) * contour([1, 0.8, 0.7, 0.45, 0], len(time))
    return unit(sum(np.sin(2 * np.pi * hertz(note) * detune * k * (time + detune)) / k * swell ** (1 + k * 0.3)
                    for note in notes for detune in (0.996, 1, 1.005) for k in range(1, 13)))


def drum(synth):
    return drive(mix(thump(0.6, 160, 55), synth.burst(0.3, 90, 1300) * 0.6), 2)


def upgrade(synth):
    return mix(ratchet(synth, 4, 0.14, 1900), (0.13, clack(synth, 1200) * 0.7),
               (0.15, chime(synth, [7, 12, 19], 0.055, 0.5) * 0.7))


def star(synth):
    return mix(synth.swish(0.2, [1200, 7000]) * 0.3, (0.12, thump(0.2, 300, 110) * 0.5),
               (0.12, chime(synth, [15, 19, 22, 27, 31], 0.045, 0.9)))


def unlock(synth):
    return mix(clack(synth, 900) * 0.7, synth.swish(0.4, [500, 6000]) * 0.25, (0.3, brass([-9, -2, 3, 7], 1) * 0.7),
               (0.3, drum(synth) * 0.5), (0.3, chime(synth, [15, 19, 22, 27, 31, 34], 0.07) * 0.5))


def win(synth):
    chords = [(0, [-19, -7, -4, 0], 0.2), (0.18, [-19, -7, -4, 0], 0.16), (0.36, [-23, -4, 1, 5], 0.34),
              (0.7, [-21, -2, 3, 7], 0.34), (1.04, [-19, -7, 0, 5, 9], 1.3)]
    layers = [(start, mix(brass(notes, length), drum(synth) * 0.4)) for start, notes, length in chords]
    return synth.room(mix(*layers, (1.04, synth.burst(1.5, 4500, 12000) * 0.25),
                          (1.04, chime(synth, [17, 21, 24, 29], 0.08) * 0.3)), 1.2, 0.4, 6000)


def lose(synth):
    chords = [(0, [-24, -12, -9, -5], 0.55), (0.5, [-25, -13, -10, -6], 0.55), (1, [-31, -19, -16, -13], 1.6)]
    layers = [(start, mix(band(brass(notes, length), 50, 1600), drum(synth) * 0.5)) for start, notes, length in chords]
    return synth.room(mix(*layers), 1.5, 0.5)


def alarm(synth):
    return synth.room(mix(drum(synth), drive(brass([-31, -19, -18, -12], 1.5), 2) * 0.8,
                          synth.clang(1.6, 190) * 0.3), 1.4, 0.45)


def refuse(synth):
    knock = mix(tap(synth, 260), band(brass([-17, -16], 0.12), 100, 1400) * 0.7)
    return mix(knock, (0.13, knock * 0.8))
