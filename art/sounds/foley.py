"""Guns, impacts, explosions and footsteps."""

from typing import NamedTuple

import numpy as np

from synth import RATE, decay, drive, mix, partials, thump, times, unit


class Report(NamedTuple):
    """The voice of a class of gun."""

    body_pitch: float
    body_length: float
    thump_pitch: float
    crack: float
    tail_length: float
    tail_level: float


def shot(synth, report):
    pitch, length = synth.near(report.body_pitch), synth.near(report.body_length)
    blast = mix(synth.burst(0.035, 2200, 13000) * report.crack,
                synth.burst(length, pitch / 3, pitch * 2.2),
                synth.burst(length * 0.6, pitch * 1.5, pitch * 6) * 0.45,
                synth.burst(length * 1.5, 70, 380) * 0.55,
                thump(length * 1.1, report.thump_pitch * 3.2, synth.near(report.thump_pitch)) * 0.6)
    slap = synth.burst(length * 1.5, 250, 1800, 0.008) * report.tail_level * 0.22
    dry = mix(drive(blast, 4), (0.045, click(synth, 2300) * 0.14), (synth.near(0.13), slap))
    return synth.room(dry, report.tail_length, report.tail_level, 5000)


def energy_shot(synth):
    time = times(0.28)
    phase = 2 * np.pi * np.cumsum(220 + synth.near(3200) * np.exp(-time * 30)) / RATE
    zap = np.sin(phase + 2.5 * np.sin(phase * 1.41)) * decay(0.28)
    return synth.room(drive(mix(zap * 0.7, synth.burst(0.09, 900, 8000), thump(0.18, 260, 70)), 2), 0.6, 0.3, 7000)


def string_shot(synth, pitch, latch):
    twang = partials(0.4, synth.near(pitch), [1, 2.01, 3.03, 4.06, 5.1, 6.2, 7.3])
    return synth.room(mix(click(synth, 1300) * latch, drive(twang, 2) * 0.6, thump(0.12, 300, 95) * 0.7,
                          synth.burst(0.05, 500, 4000) * 0.8, (0.01, synth.swish(0.25, [4200, 2400, 1300]) * 0.35)),
                      0.4, 0.2)


def click(synth, pitch):
    return unit(mix(synth.burst(0.018, pitch, 11000), synth.clang(0.07, pitch) * 0.55,
                    synth.burst(0.045, pitch / 6, pitch) * 0.6))


def clack(synth, pitch):
    """A heavy part going home: a light catch, then the blow."""
    return mix(click(synth, pitch * 1.5) * 0.45, (0.022, click(synth, pitch)), (0.022, thump(0.06, 380, 140) * 0.22))


def slide(synth, duration, start, end):
    scrape = synth.swish(duration, [start, end], 1.3)
    return scrape * (1 + 0.6 * synth.wander(len(scrape), 300)) * 0.22


def cloth(synth, duration):
    rustle = synth.swish(duration, [700, 2000, 1100], 2.4)
    return rustle * (1 + 0.8 * synth.wander(len(rustle), 60)) * 0.16


def ratchet(synth, count, duration, pitch):
    return mix(*((duration * (i / count) ** 1.25, click(synth, pitch) * 0.35) for i in range(count)))


def rack(synth, pitch, gap):
    return mix(slide(synth, 0.09, pitch, pitch * 2), (0.06, clack(synth, pitch * 1.2) * 0.7),
               (gap, slide(synth, 0.07, pitch * 2, pitch)), (gap + 0.05, clack(synth, pitch)))


def magazine_out(synth, pitch):
    return mix(click(synth, pitch * 1.3) * 0.7, (0.03, slide(synth, 0.18, pitch * 1.6, pitch)),
               (0.17, click(synth, pitch) * 0.3), (0.1, cloth(synth, 0.25)))


def magazine_in(synth, pitch):
    return mix(click(synth, pitch) * 0.3, slide(synth, 0.12, pitch, pitch * 1.7), (0.1, clack(synth, pitch * 0.8)))


def magazine_reload(synth, pitch, duration):
    return mix(magazine_out(synth, pitch), (duration * 0.45, magazine_in(synth, pitch)),
               (duration * 0.75, rack(synth, pitch, 0.14)))


def insert_round(synth, pitch):
    return mix(click(synth, pitch * 1.4) * 0.35, slide(synth, 0.08, pitch, pitch * 2), (0.07, clack(synth, pitch)),
               (0.09, partials(0.08, pitch / 3, [1, 2.1]) * 0.3))


def cylinder_reload(synth):
    return mix(clack(synth, 2100) * 0.7, (0.2, synth.scatter(6, 0.25, lambda: synth.clang(0.2, 3900)) * 0.3),
               (0.6, insert_round(synth, 2200) * 0.7), (0.85, ratchet(synth, 8, 0.3, 3000)), (1.2, clack(synth, 1600)))


def break_reload(synth):
    return mix(clack(synth, 900), (0.12, thump(0.1, 700, 380) * 0.4), (0.5, insert_round(synth, 1000) * 0.6),
               (0.78, insert_round(synth, 1050) * 0.6), (1.15, clack(synth, 750)))


def draw_string(synth, duration):
    creak = mix(*((duration * (i / 34) ** 0.75, partials(0.03, synth.near(420 + i * 9), [1, 2.4, 4.1])
                   * synth.near(0.25, 0.5) * np.sin((i + 1) / 36 * np.pi)) for i in range(34)))
    return mix(cloth(synth, duration), click(synth, 1100) * 0.4, (0.08, creak))


def equip(synth, pitch):
    return mix(cloth(synth, 0.3) * 1.6, (0.08, ratchet(synth, 2, 0.12, pitch * 1.4)), (0.24, clack(synth, pitch)))


def casing(synth, pitch, ring):
    tone = synth.clang(ring, pitch)
    return mix(*((start, mix(tone, synth.burst(0.008, 2500, 10000) * 0.5) * 0.6 ** index)
                 for index, start in enumerate([0, synth.near(0.13), synth.near(0.22, 0.04), 0.28])))


def concrete(synth):
    return mix(drive(mix(synth.burst(0.07, 600, 7000), thump(0.07, 420, 130) * 0.25), 2),
               (0.02, synth.grit(18, 0.35, 1600, 8000) * 0.3))


def metal(synth, pitch, ring):
    return synth.room(mix(synth.burst(0.03, 1400, 11000), synth.clang(ring, synth.near(pitch, 0.15)) * 0.7,
                          synth.clang(ring * 0.6, pitch * 2.7) * 0.4, thump(0.07, 500, 190) * 0.4), 0.4, 0.2, 8000)


def ricochet(synth):
    return mix(metal(synth, 1500, 0.2), (0.01, synth.swish(0.4, [synth.near(4800), 2600, 1700], 1.01) * 0.1),
               (0.02, thump(1.2, synth.near(4600), 1500)[:RATE // 2] * decay(0.5, 0.02) * 0.5))


def wood(synth, pitch=270):
    return mix(partials(0.16, synth.near(pitch, 0.15), [1, 1.7, 2.6, 3.9, 5.4]), synth.burst(0.05, 500, 4500) * 0.9,
               (0.01, synth.grit(7, 0.14, 1200, 5000) * 0.3))


def squelch(synth, count, duration):
    """Bursting bubbles: each is a short rising chirp."""
    def bubble():
        pitch = synth.random.uniform(250, 1100)
        return mix(thump(synth.near(0.06, 0.5), pitch * 0.5, pitch) * 0.6, synth.burst(0.04, pitch, 4500) * 0.7)
    return synth.scatter(count, duration, bubble)


def flesh(synth, weight, bone=0.0):
    blow = drive(mix(thump(0.13 * weight, 260, 85) * 0.35, synth.burst(0.09 * weight, 250, 2600)), 2.2)
    return mix(blow, (0.012, squelch(synth, round(9 * weight), 0.15 * weight) * 0.9),
               synth.grit(8, 0.06, 1500, 7500) * bone)


def glass(synth, count, duration):
    shards = synth.scatter(count, duration, lambda: synth.clang(synth.near(0.16, 0.6), synth.near(4200, 0.5)))
    return synth.room(mix(synth.burst(duration * 0.35, 1800, 12000) * 0.9, thump(0.07, 700, 260) * 0.15, shards),
                      0.5, 0.25, 14000)


def explosion(synth, duration):
    roar = synth.sweep(duration, [1500, 420, 200, 120, 90], 3) * decay(duration, 0.004)
    roar *= 1 + 0.5 * synth.wander(len(roar), 28)
    blast = drive(mix(synth.burst(0.12, 700, 10000) * 0.8, unit(roar), thump(duration * 0.5, 150, 42) * 0.6), 4)
    return synth.room(mix(blast, (0.2, synth.grit(40, duration * 0.6, 900, 5000) * 0.14)), 1.2, 0.35, 2000)


def sparks(synth):
    return mix(synth.grit(50, 0.5, 3000, 13000), synth.burst(0.5, 4000, 11000) * 0.25)


def fire(synth):
    flames = synth.swish(1.8, [260, 520, 340, 280], 2.6)
    crackle = [(synth.random.uniform(0.1, 1.6), synth.burst(0.012, 1500, 8000) * synth.near(0.35, 0.9))
               for _ in range(45)]
    return mix(flames * (1 + 0.5 * synth.wander(len(flames), 18)), *crackle)


def step(synth, pitch, drag):
    heel = mix(thump(0.09, pitch * 2.2, synth.near(pitch)) * 0.35, synth.burst(0.09, 180, 1400, 0.002))
    return mix(heel, (synth.near(0.055, 0.3), synth.burst(0.06, 400, 3000, 0.004) * 0.35),
               synth.grit(6, 0.1, 2000, 6500) * 0.12, (0.04, cloth(synth, synth.near(drag, 0.2)) * 0.8))


def body_fall(synth):
    return mix(thump(0.25, 170, 60) * 0.5, synth.burst(0.2, 90, 900, 0.003), cloth(synth, 0.3),
               (synth.near(0.15), step(synth, 80, 0.15) * 0.5))


def gate(synth):
    rattle = [(i * 0.055 + synth.near(0.01, 0.9), synth.clang(0.12, 430) * synth.near(0.2, 0.5)) for i in range(20)]
    return synth.room(mix(clack(synth, 700), synth.swish(1.25, [180, 320, 260], 2) * 0.4, *rattle,
                          (1.15, metal(synth, 170, 0.7) * 0.7)), 0.8, 0.3)


def heartbeat(synth):
    beat = drive(mix(thump(0.2, 110, 52), synth.burst(0.1, 60, 260, 0.006) * 0.4), 2)
    return mix(beat, (0.24, beat * 0.7))
