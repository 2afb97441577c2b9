"""Skulls, faces, hair and hats. Everything here is measured from the Head bone."""
import numpy as np

from body import BLOOD, BONE, GORE, stump
from lib.color import linear
from shells import Profile, around, blob, loft, oval, slab, tube
from skeleton import REST, rigid

COLUMNS = np.radians([0, 9, 25, 47, 75, 110, 148, 180, 212, 250, 285, 313, 335, 351])
SKULL = [(.05, .078, .088, 0, .04), (.08, .094, .108, 0, .03), (.122, .124, .124, 0, .016), (.17, .12, .128, 0, .003),
         (.212, .128, .136, 0, .007), (.262, .124, .126, 0, .003), (.305, .092, .096, 0, -.002),
         (.328, .042, .046, 0, -.006)]
LIVING_SKULL = [(-.012, .03, .03, 0, .078), (.02, .072, .075, 0, .046), (.07, .103, .11, 0, .022),
                (.122, .119, .124, 0, .01), (.17, .12, .126, 0, .003), *SKULL[5:]]
JAW = [(-.04, .04, .04, 0, .092), (-.022, .068, .078, 0, .066), (.022, .086, .094, 0, .044)]
# Height of the hairline at 0, 50, 80, 120 and 180 degrees from the nose.
HAIRLINES = {"short": (.272, .262, .19, .13, .08), "bob": (.25, .225, .03, .01, .01),
             "long": (.262, .225, -.04, -.09, -.12), "hat": (.243, .235, .215, .18, .16)}


class Head:
    """Builds onto a figure's head, which may be stretched per axis."""

    def __init__(self, figure, skin, size=(1, 1, 1), shift=(0, 0, 0)):
        self.figure, self.skin, self.size = figure, skin, np.array(size, float)
        self.origin = REST["Head"] + shift
        self.skull = Profile("y", SKULL, COLUMNS, roundness=0.9)

    def add(self, shell, bone="Head"):
        shell.points = shell.points * self.size + self.origin
        return self.figure.add(shell, "Head", rigid(bone))

    def patch(self, outline, tint, middle=None):
        self.figure.patch("Head", np.array(outline) * self.size[:2] + self.origin[:2], tint, middle, lift=0.002)

    def dead_face(self, glow, eye_sizes=(1.0, 0.85), jaw_width=1.0, fangs=0.0, scowl=1.0):
        rings = np.array([self.skull.ring(row[0]) for row in SKULL])
        rings[3, [2, -2], 2] -= 0.036
        rings[3, [1, -1, 3, -3], 2] -= 0.01
        rings[1, [3, -3, 4, -4], 0] *= 0.9
        rings[0, [3, -3], 1] += 0.012
        skull = loft(rings, self.skin, (GORE, self.skin))
        for sign, size in zip((1, -1), eye_sizes):
            skull.stain((sign * .055, .163, .1), (.078, .062, .1), linear("#1c0c18"), 0.95)
            self._eye(sign, size, glow)
            brow = [(sign * .004, .2 - .016 * scowl, .136), (sign * .058, .2 + .008 * size, .134),
                    (sign * .112, .2 + .014 * scowl, .085)]
            self.add(tube(brow, [.015, .021, .012], self.skin * 0.7, 4))
            self._ear(sign)
        self.add(skull.stain((0, .04, .12), (.1, .04, .1), BLOOD, 0.55))
        self.add(tube([(0, .18, .124), (0, .118, .14), (0, .104, .134)], [.008, .03, .02], [self.skin, GORE], 3,
                      up=(0, 0, -1)))
        self._mouth(jaw_width, fangs)
        neck = Profile("y", [(0, .05, .05, 0, -.01)], around(6)).ring(.05) * self.size + self.origin
        stump(self.figure, neck, (0, -1, 0), "Head", rigid("Head"))

    def _eye(self, sign, size, glow):
        center = np.array([sign * .055, .168, .104])
        eye = blob(center, np.array([.03, .028, .026]) * size, glow, 8, 4)
        eye.stain(center + (0, 0, .026 * size), .019 * size, glow * 0.6 + 0.4)
        eye.points = eye.points * self.size + self.origin
        self.figure.eyes.append(eye)

    def _ear(self, sign):
        path = [(sign * .116, .115, .005), (sign * .134, .155, -.008), (sign * .14, .19, -.02)]
        self.add(tube(path, [.012, .026, .012], self.skin * 0.85, 4, squash=0.6, up=(0, 0, 1)))

    def _mouth(self, width, fangs):
        profile = Profile("y", np.array(JAW) * (1, width, 1, 1, 1), around(8), roundness=0.8)
        rings = np.array([profile.ring(row[0]) for row in JAW])
        rings[-1, :, 1] += np.interp(rings[-1, :, 2], [0, .1], [.065, 0])
        jaw = loft(rings, self.skin, (self.skin, GORE))
        self.add(jaw.stain((.025, .01, .14), (.06, .07, .05), BLOOD, 0.85), "Jaw")
        self.add(blob((0, .04, .035), (.066 * width, .048, .06), GORE * 0.5, 5, 3))
        for angle in (-52, -27, -8, 12, 48):
            self._tooth(angle, (.074, .056, .084), -self.figure.random.uniform(.022, .034), "Head", fangs > 0)
        for angle in (-40, -16, 22, 42):
            length = self.figure.random.uniform(.018, .027) + (fangs if abs(angle) > 30 else 0)
            self._tooth(angle, (.08 * width, .018, .088), length, "Jaw", fangs > 0)

    def _tooth(self, angle, arch, length, bone, pointed):
        root = np.array([np.sin(np.radians(angle)) * arch[0], arch[1], np.cos(np.radians(angle)) * arch[2] + .04])
        radius = .014 + max(length - .03, 0) * 0.15
        tip = root + (root[0] * abs(length) * 4, length, abs(length) * 0.3)
        self.add(tube([root, tip], [radius, 0 if pointed else .01], BONE, 3, up=(0, 0, -1), caps=(None, BONE)), bone)

    def living_face(self, iris, brows):
        self.skull = Profile("y", LIVING_SKULL, COLUMNS, roundness=0.9)
        skull = loft([self.skull.ring(row[0]) for row in LIVING_SKULL], self.skin, (self.skin, self.skin))
        for sign in (1, -1):
            skull.stain((sign * .075, .095, .1), .06, linear("#f08c7c"), 0.6)
        self.add(skull)
        for sign in (1, -1):
            self.patch(oval(sign * .053, .158, .066, .06), linear("#2a1812"))
            self.patch(oval(sign * .052, .153, .058, .053), linear("#ffffff"))
            self.patch(oval(sign * .048, .154, .034, .04), iris, middle=linear("#000000"))
            self.patch([(sign * .02, .212), (sign * .085, .195), (sign * .07, .21), (sign * .022, .226)], brows)
            self._ear(sign)
        self.patch(oval(0, .055, .052, .036), linear("#c84850"), middle=linear("#200408"))
        self.add(tube([(0, .145, .124), (0, .105, .14), (0, .094, .132)], [.006, .017, .01], self.skin, 4,
                      up=(0, 0, 1)))

    def cover(self, hairline, tint, pad=0.016, rags=0.02):
        """Hair or a cap that hugs the skull from a hairline up, and falls straight below the ears."""
        shape = Profile("y", SKULL[4:], COLUMNS, roundness=0.9)
        edge = np.interp(np.degrees(np.pi - abs(COLUMNS - np.pi)), [0, 50, 80, 120, 180], HAIRLINES[hairline])
        edge = edge + rags * np.where(np.arange(len(COLUMNS)) % 2, -1, 0.6) * self.figure.random.uniform(.4, 1, 14)
        rings = [shape.ring(np.maximum(edge, .12), scale=0.7), shape.ring(edge, pad),
                 shape.ring(np.maximum(edge + .02, .25), pad * 1.2), shape.ring(.305, pad) + (0, pad * 0.6, 0),
                 shape.ring(.328, pad) + (0, pad, 0)]
        shell = loft(rings, [tint * 0.5, tint, tint, tint], (None, tint))
        if rags:
            streaks = np.append(np.tile(self.figure.random.uniform(0.65, 1.3, len(COLUMNS)), len(rings)), 1)
            shell.colors = shell.colors * streaks[shell.triangles][..., None]
        self.add(shell)

    def band(self, low, high, tint, pad):
        self.add(loft([self.skull.ring(low, pad), self.skull.ring(high, pad)], tint))

    def lock(self, path, radii, tint, squash=1.0):
        self.add(tube(path, radii, tint, 5, squash, up=(0.1, 0.1, 1)))

    def spikes(self, tint, roots, length, radius=0.04):
        """Tufts or horns that point away from the middle of the skull."""
        for root in np.array(roots, float):
            direction = root - (0, .16, -.02) + self.figure.random.uniform(-.04, .04, 3)
            tip = root + direction / np.linalg.norm(direction) * length
            self.add(tube([root, tip], [radius, 0], tint, 4, up=(1, 0.1, 0), caps=(None, None)))

    def brain(self, x):
        self.add(blob((x, .305, .04), (.075, .045, .095), BLOOD, 7, 3))
        for offset in (-.032, 0, .032):
            bends = [(0, -.04, .125), (.008, .004, .09), (-.006, .018, .03), (0, -.005, -.035)]
            path = np.array(bends) + (x + offset, .338 - (x + offset) ** 2 * 3.5, 0)
            self.add(tube(path, [.014, .022, .023, .014], linear("#f08a9a"), 4))

    def peak(self, tint, height=0.243):
        self.add(tube([(0, height + .006, .09), (0, height, .18), (0, height - .014, .235)], [.125, .115, .07], tint, 6,
                      squash=0.1))

    def police_cap(self, cloth, gold):
        shape = Profile("y", [(0, .136, .146, 0, .005)], around(10))
        levels = [(.235, 1, 0), (.28, 1, 0), (.32, 1.26, .25), (.345, 1.15, .25)]
        rings = [shape.ring(y, scale=scale) for y, scale, _ in levels]
        for ring, (_, _, rake) in zip(rings, levels):
            ring[:, 1] += ring[:, 2] * rake
        self.add(loft(rings, [linear("#14161c"), cloth, cloth], (cloth, cloth)))
        self.peak(linear("#14161c"))
        self.add(slab((0, .31, .172), np.array([.05, .06, .03]), gold, 0.6))

    def nurse_cap(self, cloth, cross):
        self.add(tube([(0, .29, .05), (0, .40, .06)], [.1, .135], cloth, 6, squash=0.5, up=(0, 0, 1), flat=True))
        for size in ((.066, .022, .012), (.022, .066, .012)):
            self.add(slab((0, .36, .115), np.array(size), cross, 0.1))

    def gash(self, x, y, size):
        self.patch(self.figure.splat(x, y, size * 1.2, size * 1.4, 10), BLOOD, middle=GORE)
