"""Groans, screams and breath: a rough glottal buzz shaped by moving formants."""

from typing import NamedTuple

import numpy as np

from synth import RATE, band, band_gain, contour, drive, mix, moving_filter, times, unit

FORMANTS = {
    "a": (760, 1200, 2550, 3400),
    "e": (560, 1750, 2500, 3450),
    "i": (340, 2150, 2850, 3600),
    "o": (500, 860, 2450, 3300),
    "u": (340, 740, 2300, 3250),
    "r": (470, 1250, 1650, 3200),
}
FORMANT_WIDTHS = (75, 95, 150, 220)
FORMANT_LEVELS = (1, 0.75, 0.4, 0.2)


class Throat(NamedTuple):
    """Who speaks. `size` scales the formants down; `rasp` and `breath` run from 0 to 1."""

    pitch: float
    size: float
    rasp: float
    breath: float


class Cry(NamedTuple):
    """What is said: melody and loudness are curves over the duration, and each take picks one run of vowels."""

    duration: float
    melody: tuple
    loudness: tuple
    vowels: tuple
    strain: float


def buzz(synth, throat, cry, count):
    pitch = synth.near(throat.pitch, 0.12) * contour([synth.near(note, 0.07) for note in cry.melody], count)
    pitch *= 1 + 0.035 * synth.wander(count, 11) + (0.01 + 0.16 * throat.rasp) * synth.wander(count, 170)
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    pulses = unit(sum(np.cos(phase * k) / k ** 0.7 for k in range(1, int(6000 / pitch.max()))))
    # Folds that close unevenly add a tone an octave down and a slow rattle, which is what reads as a growl.
    rattle = np.sin(2 * np.pi * np.cumsum(synth.near(31, 0.2) * (1 + 0.4 * synth.wander(count, 14))) / RATE)
    pulses *= (1 + 0.6 * throat.rasp * np.sin(phase / 2)) * (1 + 0.65 * throat.rasp * rattle)
    air = synth.noise(count / RATE, 300, 6500) * (1 + 0.6 * np.cos(phase) * (1 - throat.breath))
    return pulses / pulses.std() * (1 - throat.breath) + air / air.std() * throat.breath


def mouth(vowels, size):
    def gain_at(frequencies, count):
        gain = 0.012
        for index, (width, level) in enumerate(zip(FORMANT_WIDTHS, FORMANT_LEVELS)):
            centre = contour([FORMANTS[vowel][index] / size for vowel in vowels], count)[:, None]
            gain = gain + level / (1 + ((frequencies - centre) / width) ** 2)
        return gain * band_gain(frequencies, 70, 6000)
    return gain_at


def utter(synth, throat, cry):
    count = len(times(synth.near(cry.duration, 0.15)))
    vowels = cry.vowels[synth.random.integers(len(cry.vowels))]
    voiced = moving_filter(buzz(synth, throat, cry, count), mouth(vowels, synth.near(throat.size, 0.05)))
    swell = contour(cry.loudness, count) * (1 + 0.3 * throat.rasp * synth.wander(count, 9))
    return synth.room(band(drive(voiced * swell, cry.strain), 70, 7000) * swell ** 0.5, 0.5, 0.18)


def roar(synth, throat, cry):
    """Three throats at once, for a voice too big for one body."""
    chorus = [utter(synth, throat._replace(pitch=throat.pitch * ratio, size=throat.size / ratio ** 0.3), cry) * level
              for ratio, level in ((1, 1), (0.62, 0.7), (2.3, 0.45))]
    return synth.room(mix(*chorus), 1.4, 0.4)


def breathe(synth, throat):
    whisper = throat._replace(breath=0.97)
    inhale = utter(synth, whisper, Cry(0.5, (1, 1), (0, 0.5, 1, 0), ("ue",), 0.5))
    return mix(inhale * 0.55, (0.6, utter(synth, whisper, Cry(0.65, (1, 1), (0, 1, 0.6, 0.25, 0), ("ao",), 0.5))))
