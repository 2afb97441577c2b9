"""Armour pieces, each measured from the bone it is worn on."""
import numpy as np

from body import BLOOD, trunk_profile
from lib.color import linear
from shells import Profile, around, loft, rectangle, slab, tube
from skeleton import REST

GUNMETAL, STEEL, WEBBING = linear("#4a5560"), linear("#9caab6"), linear("#24262a")


def helmet(figure):
    shape = Profile("y", [(.2, .156, .166, 0, .002), (.27, .15, .158, 0, .002), (.325, .118, .125, 0, 0),
                          (.362, .055, .06, 0, -.004)], around(12))
    rim = np.interp(np.cos(shape.angles), [-1, 0.1, 0.6, 1], [.11, .115, .222, .228])
    rings = [shape.ring(rim + .01, -.03), shape.ring(rim, .014), shape.ring(rim + .024), shape.ring(.275),
             shape.ring(.325), shape.ring(.362)]
    figure.add(loft(rings, [WEBBING, GUNMETAL, STEEL, STEEL, STEEL], (WEBBING, STEEL)), "Head")
    ridge = [(0, .3, .14), (0, .358, .07), (0, .37, 0), (0, .352, -.08), (0, .27, -.155)]
    figure.add(tube(ridge, .022, GUNMETAL, 4, up=(1, 0, 0), flat=True), "Head")
    for sign in (1, -1):
        figure.add(slab((sign * .05, .275, .155), np.array([.1, .062, .04]), WEBBING, 0.4), "Head")
        figure.add(slab((sign * .05, .275, .174), np.array([.074, .038, .012]), linear("#ff9628")), "Head")


def cone(figure):
    orange, white = linear("#ff6414"), linear("#f4f4f0")
    heights = np.array([.255, .37, .44, .5, .555, .67])
    path = [(0, y, 0) for y in heights]
    body = tube(path, np.interp(heights, [.255, .67], [.145, .03]), [orange, white, orange, white, orange], 10,
                up=(0, 0, 1), caps=(WEBBING, WEBBING))
    base = tube([(0, .235, 0), (0, .258, 0), (0, .268, 0)], [.24, .24, .22], orange * 0.75, 4, up=(0, 0, 1), flat=True)
    for shell in (body.stain((.07, .28, .12), 0.1, BLOOD, 0.7), base):
        shell.points[:, 1] += shell.points[:, 2] * 0.16 - shell.points[:, 0] * 0.1 - 0.005
        shell.points[:, [0, 2]] += (shell.points[:, 1:2] - 0.25) * (0.1, -0.16)
        figure.add(shell, "Head")


def plate(figure):
    shape = trunk_profile("man")
    rings = [shape.ring(y, pad) for y, pad in ((1.03, .03), (1.06, .046), (1.17, .046), (1.3, .042), (1.41, .032),
                                               (1.475, .026))]
    figure.add(loft(rings, WEBBING * 2, (WEBBING, WEBBING)), "Chest")
    figure.add(slab((0, 1.3, .17), np.array([.31, .2, .07]), STEEL, 0.35), "Chest")
    figure.add(slab((0, 1.27, -.175), np.array([.29, .28, .05]), STEEL * 0.8), "Chest")
    for y, width in ((1.165, .27), (1.095, .24)):
        figure.add(slab((0, y, .165), np.array([width, .066, .055]), STEEL * 0.75, 0.5), "Chest")
    for x in (-.07, 0, .07):
        figure.patch("Chest", rectangle(x, 1.3, .034, .07, slant=.04), linear("#ffc62e"))
    for sign in (1, -1):
        strap = [(sign * .125, 1.37, .19), (sign * .135, 1.475, .08), (sign * .135, 1.485, -.07),
                 (sign * .12, 1.39, -.18)]
        figure.add(tube(strap, .016, GUNMETAL, 4, squash=2.4, up=(1, 0, 0), flat=True), "Chest")
    for shell in figure.shells:
        shell.points -= REST["Chest"]


# Recipe and the bone that wears it.
ARMOR = {"helmet": (helmet, "Head"), "cone": (cone, "Head"), "plate": (plate, "Chest")}
