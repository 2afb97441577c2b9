"""Writes the campaign's segments, levels and locations. Arguments: locations."""
import importlib
import sys
from itertools import combinations

import numpy as np

from ground import Pose, bounds
from kinds import Kinds
from lib.json_file import write_json
from recipes import CONTENT, chosen
from segment import SegmentBuilder

LOCATIONS = ("old_town", "hospital", "metro", "harbour")


def overlaps(builders):
    """Walls have no outside, so no two floors of a level may share ground."""
    origin, floors = Pose(), []
    for builder in builders:
        route = builder.route
        for module in route.modules + route.closures:
            floor = module.piece.floor.placed(module.pose).placed(origin)
            floors.append((module.piece.template, *bounds(floor.corners())))
        origin = origin.at(route.end.x, route.end.z, route.end.yaw)
    return [f"{name} overlaps {other}" for (name, low, high), (other, other_low, other_high) in combinations(floors, 2)
            if (np.minimum(high, other_high) - np.maximum(low, other_low)).min() > 0.1]


def write_level(location, name, level):
    """Returns its faults."""
    last = len(level.segments) - 1
    builders = [SegmentBuilder(location, design, index == 0, index == last)
                for index, design in enumerate(level.segments)]
    templates = [f"levels/{location}/{design.name}" for design in level.segments]
    for template, builder in zip(templates, builders):
        write_json(f"templates/{template}.json", builder.build())
    config = {"$type": "LevelConfig", "_levelType": level.kind,
              "_checkpointsCount": sum(len(design.stops) for design in level.segments),
              "_environmentConfig": f"configs/environments/{location}",
              "_segments": [{"LevelObjectReference": template} for template in templates]}
    if level.onboarding:
        config["_isOnboarding"] = True
    if level.scene:
        config["_levelScene"] = name
        spawner = {"TemplateReferenceSpawner": {"_templateReference": templates[0]}}
        write_json(f"scenes/{name}.json", {"children": [{"name": level.segments[0].name, **spawner}]})
    write_json(f"configs/levels/{name}.json", config)
    return [f"{name}: {fault}" for fault in overlaps(builders)] + [
        f"{name}, {builder.design.name}: {fault}" for builder in builders for fault in builder.faults]


def levels_of(location):
    return {f"{location}_{number}": level for number, level in enumerate(importlib.import_module(location).LEVELS, 1)}


def write_location(location):
    for old in (CONTENT / "templates/levels" / location).glob("*.json"):
        old.unlink()
    levels = levels_of(location)
    write_json(f"configs/locations/{location}.json", {
        "$type": "LocationConfig", "_backgroundsConfig": {"_backgrounds": [f"textures/screens/map_{location}.png"]},
        "_patternsConfig": "configs/locations/map_patterns", "_levels": [f"configs/levels/{name}" for name in levels]})
    return [fault for name, level in levels.items() for fault in write_level(location, name, level)]


if __name__ == "__main__":
    locations = [location for location, _ in chosen(dict.fromkeys(LOCATIONS))]
    # A kind that does not exist is refused before anything is written.
    kinds = Kinds()
    unknown = [f"{name}, {fault}" for location in locations for name, level in levels_of(location).items()
               for fault in kinds.faults(level)]
    if unknown:
        sys.exit("\n".join(unknown))
    faults = [fault for location in locations for fault in write_location(location)]
    sys.exit("\n".join(faults) or None)
