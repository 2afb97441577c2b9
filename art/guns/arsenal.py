"""Every gun of the game."""
from types import MappingProxyType
from typing import Callable, Mapping, NamedTuple

import automatics
import bows
import choreography as handled
import handguns
import long_guns


class Weapon(NamedTuple):
    title: str
    arms: str
    handling: handled.Handling
    design: Callable
    # Finishes of palette.py that the design's are painted in instead, as {palette.BLUED: palette.GOLD}, for a gun that
    # is another's design in other colours.
    finishes: Mapping = MappingProxyType({})


WEAPONS = {
    "m1911": Weapon("Warden", "vh_fp", handled.PISTOL, handguns.warden),
    "revolver": Weapon("Old Judge", "vh_fp", handled.REVOLVER, handguns.old_judge),
    "hw_gun_01": Weapon("Jackal", "hw_fp", handled.PISTOL, handguns.jackal),
    "hw_gun_02": Weapon("Goliath", "hw_fp", handled.PISTOL, handguns.goliath),
    "hw_gun_03": Weapon("Hornet", "hw_fp", handled.PISTOL, handguns.hornet),
    "mp5": Weapon("Rattler", "vh_fp", handled.SUBMACHINE, automatics.rattler),
    "hw_mp4": Weapon("Viper", "hw_fp", handled.SUBMACHINE, automatics.viper),
    "hw_tommy_gun": Weapon("Bootlegger", "hw_fp", handled.SUBMACHINE, automatics.bootlegger),
    "sci_fi_tommy_gun": Weapon("Ion Storm", "hw_fp", handled.SUBMACHINE, automatics.ion_storm),
    "akm": Weapon("Partisan", "vh_fp", handled.RIFLE, automatics.partisan),
    "f1": Weapon("Legion", "vh_fp", handled.RIFLE, automatics.legion),
    "hw_rifle_auto_01": Weapon("Ranger", "hw_fp", handled.RIFLE, automatics.ranger),
    "hw_rifle_auto_02": Weapon("Sandstorm", "hw_fp", handled.RIFLE, automatics.sandstorm),
    "hw_rifle_auto_03": Weapon("Junkyard", "hw_fp", handled.RIFLE, automatics.junkyard),
    "hw_rifle_auto_04": Weapon("Harvester", "hw_fp", handled.RIFLE, automatics.harvester),
    "hw_rifle_auto_05": Weapon("Nemesis", "hw_fp", handled.RIFLE, automatics.nemesis),
    "duoble_barrel_shotgun": Weapon("Twin Fang", "vh_fp", handled.BREAK_ACTION, long_guns.twin_fang),
    "r870": Weapon("Doorman", "vh_fp", handled.PUMP, long_guns.doorman),
    "hw_shotgun_01": Weapon("Riot", "hw_fp", handled.PUMP, long_guns.riot),
    "hw_shotgun_02": Weapon("Earthquake", "hw_fp", handled.SELF_LOADER, long_guns.earthquake),
    "hunting_rifle": Weapon("Stag", "vh_fp", handled.HUNTING, long_guns.stag),
    "m1a": Weapon("Veteran", "vh_fp", handled.SELF_LOADER, long_guns.veteran),
    "hw_sniperrifle_01": Weapon("Whisper", "hw_fp", handled.BOLT_ACTION, long_guns.whisper),
    "hw_sniperrifle_02": Weapon("Thunderclap", "hw_fp", handled.SELF_LOADER, long_guns.thunderclap),
    "crossbow": Weapon("Poacher", "vh_fp", handled.CROSSBOW, bows.poacher),
    "hw_crossbow_01": Weapon("Stalker", "hw_fp", handled.CROSSBOW, bows.stalker),
    "hw_crossbow_02": Weapon("Nightwing", "hw_fp", handled.CROSSBOW, bows.nightwing),
    "recurvebow": Weapon("Willow", "vh_bow", handled.BOW, bows.willow),
}
