#!/usr/bin/python3
"""Synthesises the game's sounds and encodes them as Ogg Vorbis. Usage: build.py [name ...] | --library

--library only writes configs/sound_library.json, which needs no encoder."""

import json
import subprocess
import sys
from pathlib import Path

import numpy as np

sys.path.append(str(Path(__file__).resolve().parent.parent))

from library import GUN_PITCHES, SOUNDS
from recipes import CONTENT, chosen, random_for
from synth import RATE, Synth, band

CEILING = 0.68  # Leaves room for the encoder's overshoot.
SILENCE = 0.0012
LOUDNESS_WINDOW = round(0.15 * RATE)

# By folder: the metres within which a sound is at full volume, and how far its pitch strays from play to play.
PLAYBACK = {
    "guns": (8, 0.04),
    "impacts": (10, 0.08),
    "props": (14, 0.05),
    "zombies": (5, 0.08),
    "civilian": (12, 0.03),
    "player": (5, 0.03),
    "ui": (5, 0),
}
LOOPS = {"player_breath"}


def take_paths(name, sound):
    return [f"sounds/{sound.folder}/{name}_{take}.ogg" for take in range(1, sound.takes + 1)]


def library_row(name, recorded_as, pitch=1):
    sound = SOUNDS[recorded_as]
    distance, spread = PLAYBACK[sound.folder]
    pitches = [round(pitch - spread, 2), round(pitch + spread, 2)]
    row = {"name": name, "minDistance": distance, "pitch": pitches, "takes": take_paths(recorded_as, sound)}
    if name in LOOPS:
        row["loops"] = True
    return f"    {json.dumps(row)}"


def write_library():
    """The config through which the game finds every sound by its name."""
    rows = [library_row(name, name) for name in SOUNDS]
    for shot, guns in GUN_PITCHES.items():
        rows += [library_row(f"shot_{gun}", shot, pitch) for gun, pitch in guns.items()]
    target = CONTENT / "configs" / "sound_library.json"
    target.parent.mkdir(exist_ok=True)
    target.write_text('{\n  "$type": "SoundLibrary",\n  "_sounds": [\n' + ",\n".join(rows) + "\n  ]\n}\n")


def loudness(signal):
    """The loudest stretch in dB, discounting the bass that a phone's speaker and the ear both lose."""
    energy = np.cumsum(band(np.pad(signal, LOUDNESS_WINDOW), 110, 16000) ** 2)
    return 10 * np.log10((energy[LOUDNESS_WINDOW:] - energy[:-LOUDNESS_WINDOW]).max() / LOUDNESS_WINDOW)


def master(signal, target):
    signal = band(np.pad(signal, (32, 0)), 32, 16000)
    gain = 10 ** ((target - loudness(signal)) / 20)
    # Rounding off the peaks costs loudness, so the gain is found in a few passes.
    for _ in range(4):
        limited = CEILING * np.tanh(signal * gain / CEILING)
        gain *= 10 ** ((target - loudness(limited)) / 20)
    trimmed = limited[:np.flatnonzero(np.abs(limited) > SILENCE)[-1]]
    return trimmed * np.interp(np.arange(len(trimmed)), [0, 16, len(trimmed) - 256, len(trimmed)], [0, 1, 1, 0])


def encode(signal, target):
    target.parent.mkdir(parents=True, exist_ok=True)
    command = ["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--quality=3", "--serial=1",
               f"--output={target}", "-"]
    subprocess.run(command, input=(signal * 32767).round().astype("<i2").tobytes(), check=True)


def main():
    if sys.argv[1:] == ["--library"]:
        write_library()
        return
    for name, sound in chosen(SOUNDS):
        for take, path in enumerate(take_paths(name, sound), 1):
            signal = sound.make(Synth(random_for(f"{name}_{take}")), *sound.arguments)
            encode(master(signal, sound.loudness), CONTENT / path)
    write_library()


if __name__ == "__main__":
    main()
