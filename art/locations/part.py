"""Scenery under construction. Things on walls are built on the plane z = 0 and face -z."""
from dataclasses import dataclass, replace
from functools import lru_cache

import numpy as np

from lettering import strokes
from lib import shapes, space
from lib.bake import Lamp
from lib.color import linear
from lib.mesh import Mesh
from lib.model import GLOW, LIT, Material

HAZE = Material("Haze", unlit=True, blend=True)
# Floors lie a little below y = 0, so that their markings stay under the game's shadows and blood.
GROUND = -0.04
LAYER = 0.012


@dataclass
class Solid:
    surface: str
    center: np.ndarray
    size: tuple
    yaw: float = 0.0


class Part:
    """Meshes by material, with the colliders and lamps that go with them. Boxes stand on the point `at`."""

    def __init__(self):
        self.meshes = {LIT: [], GLOW: [], HAZE: []}
        self.solids, self.lamps = [], []

    def add(self, mesh, material=LIT):
        self.meshes[material].append(mesh)

    def place(self, other, x=0.0, z=0.0, yaw=0.0, y=0.0, pitch=0.0, roll=0.0, scale=1.0):
        """Colliders follow the yaw only, so tip things over before giving them one."""
        pose = space.matrix((x, y, z), (pitch, yaw, roll), scale)
        for material, meshes in other.meshes.items():
            self.meshes[material] += [mesh.transformed(pose) for mesh in meshes]
        self.lamps += [replace(lamp, position=space.transform_points(pose, lamp.position)) for lamp in other.lamps]
        if not pitch and not roll:
            self.solids += [Solid(solid.surface, space.transform_points(pose, solid.center),
                                  np.multiply(solid.size, scale), solid.yaw + yaw) for solid in other.solids]
        return self

    def solid(self, size, at, surface="concrete"):
        self.solids.append(Solid(surface, np.add(at, (0, size[1] / 2, 0)), size))

    def lamp(self, at, color, reach, power, focus=0.0):
        self.lamps.append(Lamp(at, color, reach, power, focus))

    def box(self, size, at, color, bevel=0.0, turn=(0, 0, 0), surface=None, material=LIT):
        mesh = _box(tuple(size), bevel).painted(color).transformed(space.matrix(at, turn))
        self.add(mesh, material)
        if surface:
            self.solid(size, at, surface)

    def rod(self, start, end, radius, color, sides=4):
        self.add(shapes.tube([start, end], radius, sides, color, smooth=100, caps=False))

    def wire(self, start, end, sag, color="#15121a", radius=0.018):
        """Returns the points that it hangs through."""
        steps = np.linspace(0, 1, 7)
        points = np.linspace(start, end, 7) - np.outer(4 * sag * steps * (1 - steps), (0, 1, 0))
        self.add(shapes.tube(points, radius, 3, color, smooth=150, caps=False))
        return points

    def lathe(self, profile, at, color, sides=8, smooth=50):
        self.add(shapes.lathe(profile, sides, color, smooth=smooth).moved(*at))

    def panel(self, x, y, width, height, color, out=0.02, material=LIT, top=None):
        """A rectangle on the wall, centred on x and standing on y. It fades to the colour `top`, if given."""
        left, right = x - width / 2, x + width / 2
        corners = [(left, y), (left, y + height), (right, y + height), (right, y)]
        self.shape(corners, [color, top, top, color] if top is not None else [color], out, material)

    def shape(self, outline, colors, out=0.02, material=LIT):
        """A convex figure on the wall, in one colour or one per corner."""
        self.add(face([(x, y, -out) for x, y in outline], (0, 0, -1), colors), material)

    def disc(self, x, y, radius, color, out=0.02, material=LIT, sides=12):
        self.shape(shapes.circle(radius, sides) + (x, y), [color], out, material)

    def slab(self, x, y, width, height, depth, color, out=0.0):
        """A box without a back, standing out of the wall."""
        self.add(_backless_box((width, height, depth)).painted(color).moved(x, y, -out - depth / 2))

    def frame(self, x, y, width, height, border, depth, color):
        """A moulding round an opening."""
        for side in (-1, 1):
            self.slab(x + side * (width + border) / 2, y, border, height, depth, color)
        self.slab(x, y + height, width + 2 * border, border, depth, color)

    def text(self, words, x, y, height, color, out=0.05, material=LIT):
        for outline in strokes(words, height):
            self.shape(outline + (x, y), [color], out, material)

    def patch(self, x, z, width, length, color, layer=1, yaw=0.0, y=GROUND):
        """A rectangle on the floor; higher layers cover lower ones."""
        corners = np.array([(-1, 0, -1), (-1, 0, 1), (1, 0, 1), (1, 0, -1)]) * (width / 2, 0, length / 2)
        corners = corners @ space.rotation_matrix((0, yaw, 0)).T if yaw else corners
        self.add(face(corners + (x, y + layer * LAYER, z), (0, 1, 0), [color]))

    def stain(self, x, z, radius, color, rng, layer=2):
        self.add(blot(radius, color, rng).scaled(1, 1.3, 1).rotated(x=90).moved(x, GROUND + layer * LAYER, z))

    def halo(self, at, radius, color, alpha=0.5, yaws=(0, 90)):
        """Crossed discs that fade outwards, which pass for glare from every side."""
        for yaw in yaws:
            self.add(fading_disc(radius, color, alpha).two_sided().rotated(y=yaw).moved(*at), HAZE)

    def shaft(self, at, length, radius, color, alpha=0.16, top=0.15):
        """Light falling from `at`, as crossed fans that fade downwards and sideways."""
        points = [(-top, 0, 0), (0, 0, 0), (top, 0, 0), (-radius, -length, 0), (0, -length, 0), (radius, -length, 0)]
        fan = Mesh.from_faces(points, [(0, 1, 3), (1, 4, 3), (1, 5, 4), (1, 2, 5)], color)
        fan.alphas = np.where(fan.positions[:, 1:2] == 0, alpha, 0.0)
        for yaw in (0, 90):
            self.add(fan.two_sided().rotated(y=yaw).moved(*at), HAZE)


def face(points, normal, colors):
    """A convex polygon that faces `normal`, whichever way its points run."""
    points = np.asarray(points, float)
    triangles = np.array([(0, i, i + 1) for i in range(1, len(points) - 1)])
    backwards = np.linalg.det([points[1] - points[0], points[2] - points[0], normal]) < 0
    colors = np.broadcast_to([linear(color) for color in colors], points.shape)
    return Mesh(points, triangles[:, ::-1] if backwards else triangles, points * 0 + normal, colors.copy())


def blot(radius, color, rng, sides=20):
    """A ragged puddle that faces -z."""
    angles = np.arange(sides) * 2 * np.pi / sides
    ripples = sum(np.sin(angles * lobes + rng.uniform(0, 6)) * 0.14 for lobes in (2, 3, 5))
    outline = np.vstack([shapes.circle(radius, sides) * (0.9 + ripples)[:, None], (0, 0)])
    return Mesh.from_faces(np.insert(outline, 2, 0, axis=1), [(sides, (i + 1) % sides, i) for i in range(sides)], color)


def fading_disc(radius, color, alpha, core=0.4, falloff=0.25):
    """Faces -z. At `core` of the radius, `falloff` of the alpha is left."""
    sides = 10
    outline = np.vstack([shapes.circle(radius, sides), shapes.circle(radius, sides) * core, (0, 0)])
    pairs = [(i, (i + 1) % sides) for i in range(sides)]
    triangles = [triangle for a, b in pairs
                 for triangle in ((b, a, a + sides), (b, a + sides, b + sides), (b + sides, a + sides, 2 * sides))]
    points = np.insert(outline, 2, 0, axis=1)
    alphas = np.array([0] * sides + [alpha * falloff] * sides + [alpha])[:, None]
    return Mesh(points, np.array(triangles), points * 0 + (0, 0, -1), points * 0 + linear(color), alphas)


def tone(color, factor):
    return linear(color) * factor


def pick(rng, options):
    return options[rng.integers(len(options))]


@lru_cache(maxsize=None)
def _box(size, bevel):
    return shapes.box(size, (0, size[1] / 2, 0), bevel=bevel)


@lru_cache(maxsize=None)
def _backless_box(size):
    mesh = _box(size, 0.0)
    return mesh.keep(mesh.face_normals()[:, 2] < 0.5)
