"""Pictures of a kit from the player's eye, with the level's fog, for judging it without the game."""
import numpy as np
from PIL import Image

from lib import PREVIEWS, preview, space
from lib.color import linear
from lib.model import posed
from skies import view_of_sky

SIZE = (324, 576)
FIELD_OF_VIEW = 65
EYE = 1.65
# (module, the modules that follow it straight ahead, metres walked into it)
STOPS = [("straight_a", ["straight_b", "junction"], 0), ("straight_b", ["corner_right"], 1),
         ("junction", [], -1), ("straight_a", ["gate", "straight_b", "dead_end"], 4), ("dead_end", [], 0)]


def save(location, assets):
    halls = [name for name in location.modules if name not in {stop[0] for stop in STOPS} | {"corner_right"}]
    images = [_view(location, assets, [name, *rest], (0, EYE, z), (0, EYE, z + 9)) for name, rest, z in STOPS]
    for hall in halls:
        route = [hall, "straight_b", "junction"]
        images += [_view(location, assets, route, (0, EYE, 2), (0, EYE, 11)),
                   _view(location, assets, route, (0, EYE, 8), (-4, EYE, 17))]
    images.append(_view(location, assets, [halls[0], "straight_b", "junction"], (0, 5.5, 6), (1, 1, 24)))
    preview.save_sheet(PREVIEWS / f"{location.name}.png", images, len(images) // 2)
    pieces = [preview.render(assets[name].nodes, preview.orbit(assets[name].nodes, 150), (270, 270))
              for name in ("gate", *location.pieces)]
    preview.save_sheet(PREVIEWS / f"{location.name}_pieces.png", pieces, 6)


def _view(location, assets, route, eye, target):
    parts, distance = [], 0
    for name in route:
        parts += [(mesh.moved(z=distance), material) for mesh, material in posed(assets[name].nodes)]
        _, length, turn = assets[name].ports[-1] if assets[name].ports else (0, 0, 0)
        distance += length
        if turn:
            break
    air, camera = location.atmosphere, preview.Camera(eye, target, FIELD_OF_VIEW)
    lighting = preview.Lighting(linear(air.equator_light), (0.35, 0.33, 0.3), (0.3, 0.9, -0.3), air.fog, air.fog_range)
    rays = space.basis(np.subtract(target, eye))
    sky = Image.fromarray(view_of_sky(location, rays, FIELD_OF_VIEW, (SIZE[0] * 2, SIZE[1] * 2)))
    return preview.render(parts, camera, SIZE, lighting, backdrop=sky)
