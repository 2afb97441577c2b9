"""Every sound of the game: its folder, number of takes, loudness and recipe."""

from typing import Callable, NamedTuple

import foley
import jingles
import voices
from foley import Report
from synth import mix, thump
from voices import Cry, Throat

# Loudness classes: the level of a sound's loudest 150 ms, in dB below full scale.
LOUD, FULL, MEDIUM, SOFT, FAINT = -13, -16, -20, -25, -30


class Sound(NamedTuple):
    """`make(synth, *arguments)` returns one take."""

    folder: str
    takes: int
    loudness: float
    make: Callable
    arguments: tuple


REPORTS = {
    "pistol": Report(1150, 0.17, 95, 0.9, 0.8, 0.32),
    "revolver": Report(780, 0.28, 72, 1.0, 1.2, 0.42),
    "smg": Report(1450, 0.12, 115, 0.7, 0.5, 0.26),
    "rifle": Report(900, 0.19, 78, 1.1, 0.8, 0.32),
    "shotgun": Report(520, 0.42, 56, 0.7, 1.3, 0.45),
    "sniper": Report(680, 0.4, 50, 1.5, 2.2, 0.6),
}
ACTION_PITCHES = {"pistol": 2000, "revolver": 2300, "smg": 1700, "rifle": 1300, "shotgun": 900, "sniper": 1100,
                  "crossbow": 800, "bow": 600}

THROATS = {
    "zombie": Throat(88, 1.1, 0.8, 0.3),
    "zombie_female": Throat(205, 0.9, 0.65, 0.36),
    "boss": Throat(56, 1.45, 1, 0.25),
}
ZOMBIE_CRIES = {
    "idle": (4, MEDIUM, Cry(1.7, (0.85, 1.1, 1, 0.9, 0.7), (0, 0.7, 1, 0.8, 0.5, 0), ("uoau", "uro", "oaru"), 1.5)),
    "move": (3, MEDIUM, Cry(1.4, (1, 1.25, 0.9, 1.2, 0.8), (0, 1, 0.25, 0.9, 0.6, 0), ("rara", "oruar", "uaue"), 2)),
    "angry": (3, FULL, Cry(1.1, (1.1, 1.8, 1.9, 1.6, 1), (0, 0.9, 1, 0.9, 0.6, 0), ("raar", "oaae", "reaa"), 4)),
    "attack_scream": (3, FULL, Cry(0.6, (1.4, 2.3, 2, 1.2), (0, 1, 1, 0.8, 0.5, 0), ("raa", "eaa", "aer"), 5)),
    "hurt": (4, MEDIUM, Cry(0.32, (1.9, 1.6, 1), (0, 1, 0.8, 0.5, 0.2, 0), ("ar", "eu", "ao"), 3)),
    "death": (3, FULL, Cry(1.25, (1.9, 1.6, 1, 0.7, 0.45), (0, 1, 0.9, 0.7, 0.5, 0.3, 0.15, 0), ("aaou", "earu"), 3)),
}
PLAYER = Throat(122, 1, 0.22, 0.25)
CIVILIAN = Throat(400, 0.84, 0.07, 0.14)
GRUNT = Cry(0.26, (1.35, 1.25, 0.85), (0, 1, 0.8, 0.4, 0.15, 0), ("ar", "ou", "eu"), 2)
LAST_CRY = Cry(1.2, (1.6, 1.8, 1.4, 1, 0.7), (0, 1, 1, 0.8, 0.5, 0.3, 0.1, 0), ("aaou",), 2)
SCREAM = Cry(1.1, (1.5, 2.2, 2.3, 2.2, 1.7), (0, 0.9, 1, 1, 0.7, 0), ("aaae", "eaaa", "iaaa"), 2.5)
WHIMPER = Cry(0.9, (1, 1.25, 0.95, 1.2, 0.9, 1.1, 0.8), (0, 1, 0.05, 0.8, 0.05, 0.6, 0), ("ueu", "oau"), 1)
SIGH = Cry(0.8, (1, 0.85, 0.6), (0, 1, 0.7, 0.3, 0), ("aao",), 0.8)
ROAR = Cry(2.2, (1.1, 1.9, 2.1, 2, 1.8, 1), (0, 0.9, 1, 1, 0.9, 0.6, 0), ("oaaar", "raaao"), 5)

SOUNDS = {}


def add(folder, rows):
    for name, (takes, loudness, make, *arguments) in rows.items():
        SOUNDS[name] = Sound(folder, takes, loudness, make, tuple(arguments))


add("guns", {f"shot_{gun}": (3, LOUD, foley.shot, report) for gun, report in REPORTS.items()})
add("guns", {f"equip_{gun}": (1, SOFT, foley.equip, pitch) for gun, pitch in ACTION_PITCHES.items()})
add("guns", {
    "shot_energy": (3, LOUD - 2, foley.energy_shot),
    "shot_crossbow": (2, FULL, foley.string_shot, 150, 1),
    "shot_bow": (2, FULL, foley.string_shot, 105, 0.1),
    "reload_pistol": (1, SOFT, foley.magazine_reload, 2000, 1.1),
    "reload_smg": (1, SOFT, foley.magazine_reload, 1700, 1.4),
    "reload_rifle": (1, SOFT, foley.magazine_reload, 1300, 1.6),
    "reload_sniper": (1, SOFT, foley.magazine_reload, 1100, 1.9),
    "reload_revolver": (1, SOFT, foley.cylinder_reload),
    "reload_shotgun": (1, SOFT, foley.break_reload),
    "reload_crossbow": (1, SOFT, lambda synth: mix(foley.draw_string(synth, 0.6), (0.7, foley.clack(synth, 1000)))),
    "reload_bow": (1, SOFT, foley.draw_string, 0.45),
    "magazine_out": (2, SOFT, foley.magazine_out, 1600),
    "magazine_in": (2, SOFT, foley.magazine_in, 1600),
    "insert_shell": (3, SOFT, foley.insert_round, 1000),
    "insert_round": (3, SOFT, foley.insert_round, 2000),
    "rack_slide": (1, SOFT, foley.rack, 1900, 0.12),
    "rack_bolt": (1, SOFT, foley.rack, 1300, 0.3),
    "rack_pump": (2, MEDIUM, foley.rack, 800, 0.19),
    "dry_fire": (1, FAINT, foley.click, 2400),
    "aim_in": (1, FAINT, lambda synth: mix(foley.cloth(synth, 0.22), (0.16, foley.click(synth, 1900) * 0.2))),
    "aim_out": (1, FAINT, lambda synth: mix(foley.click(synth, 1500) * 0.15, foley.cloth(synth, 0.25))),
    "casing": (3, FAINT, foley.casing, 4100, 0.16),
    "casing_shell": (2, FAINT, foley.casing, 850, 0.05),
    "bullet_flight": (1, MEDIUM, lambda synth: synth.swish(1.8, [2600, 900, 600, 420, 700], 1.25)),
})
add("impacts", {
    "impact_concrete": (3, SOFT, foley.concrete),
    "impact_metal": (3, SOFT, foley.metal, 1000, 0.4),
    "impact_wood": (3, SOFT, foley.wood),
    "impact_glass": (2, SOFT, foley.glass, 8, 0.2),
    "impact_flesh": (4, MEDIUM, foley.flesh, 1),
    "impact_headshot": (3, FULL, foley.flesh, 1.6, 1),
    "impact_armor": (3, MEDIUM, foley.metal, 620, 0.55),
    "impact_plastic": (2, SOFT, foley.wood, 480),
    "ricochet": (2, SOFT, foley.ricochet),
    "part_separate": (3, FULL, foley.flesh, 2.2, 0.8),
    "body_explosion": (2, FULL, foley.flesh, 4.5, 0.7),
    "body_fall": (3, SOFT, foley.body_fall),
})
add("props", {
    "explosion": (2, LOUD + 1, foley.explosion, 2.4),
    "explosion_barrel": (2, LOUD + 1, lambda synth: mix(foley.explosion(synth, 2), foley.metal(synth, 210, 1.2) * 0.3)),
    "sparks": (2, SOFT, foley.sparks),
    "fire": (2, SOFT, foley.fire),
    "glass_break": (2, FULL, foley.glass, 70, 1),
    "wood_break": (2, FULL, lambda synth: mix(foley.wood(synth, 150), synth.grit(20, 0.15, 700, 5000),
                                              synth.scatter(10, 0.6, lambda: foley.wood(synth, 340)))),
    "gate_open": (1, MEDIUM, foley.gate),
})
for speaker, throat in THROATS.items():
    add("zombies", {f"{speaker}_{name}": (takes if speaker == "zombie" else 2, loudness, voices.utter, throat, cry)
                    for name, (takes, loudness, cry) in ZOMBIE_CRIES.items()})
add("zombies", {
    "zombie_step": (4, FAINT, foley.step, 85, 0.3),
    "zombie_whoosh": (3, SOFT, lambda synth: synth.swish(synth.near(0.32), [300, synth.near(1500, 0.2), 400])),
    "zombie_attack": (3, FULL, foley.flesh, 1.5, 0.3),
    "boss_step": (3, MEDIUM, lambda synth: mix(jingles.drum(synth), foley.step(synth, 60, 0.3))),
    "boss_scream": (2, LOUD, voices.roar, THROATS["boss"], ROAR),
})
add("civilian", {
    "civilian_scream": (3, FULL, voices.utter, CIVILIAN, SCREAM),
    "civilian_afraid": (2, MEDIUM, voices.utter, CIVILIAN, WHIMPER),
    "civilian_hurt": (2, MEDIUM, voices.utter, CIVILIAN, GRUNT),
    "civilian_death": (1, FULL, voices.utter, CIVILIAN, LAST_CRY),
    "civilian_saved": (1, MEDIUM, voices.utter, CIVILIAN._replace(breath=0.55), SIGH),
})
add("player", {
    "footstep": (4, FAINT, foley.step, 115, 0.1),
    "player_hurt": (3, FULL, voices.utter, PLAYER, GRUNT),
    "player_breath": (2, FAINT, voices.breathe, PLAYER),
    "player_heartbeat": (1, MEDIUM, foley.heartbeat),
    "player_death": (1, FULL, lambda synth: mix(voices.utter(synth, PLAYER, LAST_CRY),
                                                (0.8, foley.body_fall(synth) * 0.5))),
    "slow_motion_in": (1, MEDIUM, lambda synth: mix(synth.swish(0.9, [3500, 700, 160]), thump(1.4, 320, 48) * 0.6)),
    "slow_motion_out": (1, MEDIUM, lambda synth: synth.swish(0.5, [160, 600, 4000])),
})
add("ui", {
    "ui_click": (1, SOFT, jingles.tap, 900),
    "ui_back": (1, SOFT, jingles.tap, 620),
    "ui_tick": (1, FAINT, jingles.tap, 1900),
    "ui_swish": (1, FAINT, lambda synth: synth.swish(0.24, [600, 2200, 4500])),
    "ui_denied": (1, MEDIUM, jingles.refuse),
    "ui_coin": (3, SOFT, jingles.coins, 2, 0.06),
    "ui_purchase": (1, MEDIUM, jingles.coins, 22, 0.6),
    "ui_upgrade": (1, MEDIUM, jingles.upgrade),
    "ui_star": (1, MEDIUM, jingles.star),
    "ui_unlock": (1, FULL, jingles.unlock),
    "ui_checkpoint": (1, MEDIUM, jingles.chime, [5, 12, 17], 0.09),
    "ui_win": (1, FULL, jingles.win),
    "ui_lose": (1, FULL, jingles.lose),
    "ui_boss": (1, FULL, jingles.alarm),
})

# The guns of a class share its recordings. One has them as they are, and each of the others at a pitch of its own.
GUN_PITCHES = {
    "shot_pistol": {"hw_gun_01": 1.12, "hw_gun_02": 0.8, "hw_gun_03": 1.28},
    "shot_smg": {"hw_mp4": 1.18, "hw_tommy_gun": 0.84},
    "shot_rifle": {"f1": 1.26, "hw_rifle_auto_01": 1.09, "hw_rifle_auto_02": 1.17,
                   "hw_rifle_auto_03": 0.84, "hw_rifle_auto_04": 0.76, "hw_rifle_auto_05": 0.92},
    "shot_shotgun": {"duoble_barrel_shotgun": 0.88, "hw_shotgun_01": 1.12, "hw_shotgun_02": 0.78},
    "shot_sniper": {"m1a": 1.12, "hw_sniperrifle_01": 1.26, "hw_sniperrifle_02": 0.8},
    "shot_crossbow": {"hw_crossbow_01": 1.14, "hw_crossbow_02": 1.3},
}
