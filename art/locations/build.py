"""Builds the location kits, their skies and the props. Arguments: locations, `location/piece` or `props`."""
import sys
from concurrent.futures import ProcessPoolExecutor

import kit
import props
import skies
import tour
from harbour import HARBOUR
from hospital import HOSPITAL
from lib.model import walk
from metro import METRO
from old_town import OLD_TOWN

LOCATIONS = {location.name: location for location in (OLD_TOWN, HOSPITAL, METRO, HARBOUR)}
WORKERS = 3


def make(location, name):
    return kit.make(LOCATIONS[location], name)


def build_location(location, names):
    with ProcessPoolExecutor(WORKERS) as pool:
        assets = dict(zip(names, pool.map(make, [location.name] * len(names), names)))
    for name, asset in assets.items():
        size = kit.write(location, name, asset)
        triangles = sum(len(node.mesh.triangles) for node in walk(asset.nodes) if node.mesh)
        print(f"{location.name}/{name}: {triangles} triangles, {size // 1024} KB")
    return assets


def main(targets):
    for target in targets or [*LOCATIONS, "props"]:
        if target == "props":
            props.build()
            continue
        name, _, piece = target.partition("/")
        location = LOCATIONS[name]
        assets = build_location(location, [piece] if piece else kit.names(location))
        if not piece:
            if name in skies.SKIES:
                skies.write(location)
            tour.save(location, assets)


if __name__ == "__main__":
    main(sys.argv[1:])
