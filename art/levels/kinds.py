"""The kinds of zombie that a level table may name, and the entries that name others."""
import json

from design import Boss, Hunters, Wave, Zombies
from lib import CONTENT


def _read(name):
    return json.loads((CONTENT / f"{name}.json").read_text())


def _field(name, *keys):
    """A field of a config or template, or of the first that it extends and that gives it."""
    for _ in range(16):
        value = _read(name)
        for key in keys:
            value = value.get(key, {}) if isinstance(value, dict) else {}
        if value != {}:
            return value
        name = _read(name).get("extends", "")
        if not isinstance(name, str) or not name:
            return None
        name = name.removesuffix(".json")
        if not name.startswith("configs/"):
            name = f"templates/{name}"
    return None


def _names(folder):
    return sorted(path.stem for path in (CONTENT / folder).glob("*.json"))


class Kinds:
    """What content holds: a standing zombie is a template of templates/levels/zombies/, a wave's kind a ZombieConfig
    of configs/zombies/ (or the whole of `kinds` a library of configs/zombies/libraries/), and a boss also has its
    presentation in templates/bosses/."""

    def __init__(self):
        self.standing = _names("templates/levels/zombies")
        self.spawned = [name for name in _names("configs/zombies")
                        if _field(f"configs/zombies/{name}", "$type") == "ZombieConfig"]
        self.libraries = _names("configs/zombies/libraries")
        self.bosses = [name for name in _names("templates/bosses") if name in self.standing]
        # A kind is one name: the standing zombie places the config that a wave of that kind spawns, which makes the
        # template of that name.
        self.mistied = {}
        for kind in self.standing:
            config = _field(f"templates/levels/zombies/{kind}", "EditorZombieRenderer", "_config")
            if config != f"configs/zombies/{kind}":
                self._mistie(kind, f"templates/levels/zombies/{kind}.json places {config}, not configs/zombies/{kind}")
        for kind in self.spawned:
            template = _field(f"configs/zombies/{kind}", "_zombieReference")
            if template != f"zombies/{kind}":
                self._mistie(kind, f"configs/zombies/{kind}.json makes {template}, not zombies/{kind}")

    def _mistie(self, kind, fault):
        self.mistied[kind] = f"{self.mistied[kind]}; {fault}" if kind in self.mistied else fault

    def faults(self, level):
        """Each entry that names a kind that does not exist, by segment, stop and entry, counted from 0."""
        return [f"{segment.name}, stop {stop_index}, its entry {entry} ({type(content).__name__}){fault}"
                for segment in level.segments for stop_index, stop in enumerate(segment.stops)
                for entry, content in enumerate(stop.contents) for fault in self._faults(content)]

    def _faults(self, content):
        match content:
            case Zombies() | Hunters():
                return [f", place {index}: {self._unknown(kind, self.standing)}" for index, (kind, _)
                        in enumerate(content.entries) if kind not in self.standing or kind in self.mistied]
            case Boss() if content.kind not in self.bosses or content.kind in self.mistied:
                return [": " + self._unknown(content.kind, self.bosses)]
            case Wave() if content.kinds not in self.libraries:
                libraries = f", and the libraries {', '.join(self.libraries)}"
                return [f" of \"{content.kinds}\": {self._unknown(kind, self.spawned, libraries)}"
                        for kind in content.kinds.split() if kind not in self.spawned or kind in self.mistied]
        return []

    def _unknown(self, kind, known, more=""):
        if kind in self.mistied:
            return self.mistied[kind]
        return f"there is no kind \"{kind}\"; the kinds are {', '.join(known)}{more}"
