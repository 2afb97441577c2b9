"""Who the characters are: one recipe for each kind of zombie, and the civilian."""
import numpy as np

from body import BLOOD, BONE, FLESH, GORE, Layer, arm, belt, foot, hand, leg, trunk
from head import Head
from lib.color import linear
from shells import blob, oval, rectangle, slab, tube
from skeleton import ARM_HEIGHT, LEG_X, SIDES, rigid, trunk_weights

WHITE, BLACK, GOLD, STEEL = linear("#f0f0e8"), linear("#202228"), linear("#ffc62e"), linear("#aab4bc")
RED, LEATHER, MUD = linear("#e02424"), linear("#5a3820"), linear("#40342a")
AMBER_EYES, RED_EYES, ICE_EYES, ACID_EYES = map(linear, ("#ffc814", "#ff3c14", "#50e6ff", "#b4ff1e"))
CLINIC_GREEN = linear("#14a048")
FULL_SLEEVE, FULL_TROUSER = 0.74, 0.14


def clothed_trunk(figure, build, skin, top, bottom, hem=0.95, rags=0.035, collar=1.478):
    layers = [Layer(hem, collar, top, 0.014, (rags, 0)), Layer(collar - 0.02, 1.57, skin)]
    if hem > 0.8:
        layers.append(Layer(0.79, 0.97, bottom, 0.003, tucked=True))
    if hem + rags > 0.99:
        layers.append(Layer(0.96, hem + rags + 0.01, skin))
    trunk(figure, build, layers)


def arms(figure, skin, cloth, sleeves, girth=1.0, hands=1.05, gloves=None, rags=0.03, **fingers):
    """`sleeves` says how far out the right and the left sleeve reach."""
    for side, end in zip(SIDES, sleeves):
        layers = [Layer(max(end - rags - 0.01, 0), 0.795, skin)]
        if end:
            layers.append(Layer(0, end, cloth, 0.011, (0, rags)))
        arm(figure, side, layers, girth)
        hand(figure, side, skin if gloves is None else gloves, hands, **fingers)


def legs(figure, skin, cloth, hems, shoes, sole=BLACK, girth=1.0, rags=0.04, feet=1.1, skirted=False):
    """`hems` says how far down each trouser leg reaches; a shoe of None leaves the foot bare."""
    for side, hem, shoe in zip(SIDES, hems, shoes):
        layers = [Layer(0.07, min(hem + rags + 0.01, 0.9), skin)]
        if hem < 0.9:
            layers.append(Layer(hem, 0.9, cloth, 0.012 if hem > 0.2 else 0.016, (rags, 0)))
        leg(figure, side, layers, girth, skirted=skirted)
        foot(figure, side, skin if shoe is None else shoe, None if shoe is None else sole, feet)


def wound(figure, part, x, y, width, height, ribs=0, facing=1):
    figure.patch(part, figure.splat(x, y, width * 1.25, height * 1.25, 12), BLOOD * 1.3, GORE * 0.4, facing)
    for rib in range(ribs):
        level = y + (rib - (ribs - 1) / 2) * height / (ribs + 0.8)
        path = [figure.surface(part, x + u * width * 0.36, level + u * u * 0.008, facing) for u in (-1, 0, 1)]
        path[1][2] += 0.006 * facing
        figure.add(tube(path, [.007, .011, .007], BONE, 3, caps=(None, None)), part, trunk_weights)


def tear(figure, part, x, y, width, height, skin):
    figure.patch(part, figure.splat(x, y, width, height, 8), skin * 0.6, skin)


def bib(figure, length=0.2, x=0.01, top=1.44):
    """What ran down from the mouth."""
    figure.patch("Chest", figure.splat(x, top - .05, .16, .1, 10), BLOOD * 1.3, BLOOD * 0.6)
    for offset, share in ((-.04, .7), (0, 1), (.036, .55)):
        end = top - .04 - share * length
        drip = [(-.014, top - .07), (-.006, end + .04), (-.011, end + .014), (0, end), (.011, end + .014),
                (.006, end + .04), (.014, top - .07)]
        figure.patch("Chest", np.array(drip) + (x + offset, 0), BLOOD * 1.3, lift=0.002)


def fitting(figure, x, y, size, tint, facing=1):
    """A pocket, pouch or buckle."""
    center = figure.surface("Chest", x, y, facing) + (0, 0, facing * size[2] * 0.2)
    figure.add(slab(center, np.array(size), tint), "Chest", trunk_weights)


def collar(figure, tint):
    for sign in SIDES.values():
        path = [(0, 1.49, -.075), (sign * .085, 1.485, -.02), (sign * .075, 1.455, .075), (sign * .06, 1.39, .135)]
        figure.add(tube(path, [.022, .028, .034, 0], tint, 4, squash=0.6), "Chest")


def necktie(figure, tint):
    figure.patch("Chest", [(-.012, 1.42), (-.02, 1.2), (.018, 1.13), (.045, 1.2), (.014, 1.42)], tint, lift=0.006)
    figure.add(blob(figure.surface("Chest", 0, 1.425), (.024, .024, .016), tint, 4, 3), "Chest")


def grime(figure):
    """What every zombie picks up: mud on the shins and knees, smears on the trunk and blood on a hand."""
    figure.stain((0, 0, 0), (1, 0.4, 1), MUD, 0.3)
    figure.stain((figure.random.choice([-1.04, 1.04]), ARM_HEIGHT, 0), 0.17, BLOOD * 1.4, 0.95)
    for x, y, tint in ((-.1, .5, MUD), (.16, 1.04, MUD), (-.14, 1.38, MUD), (-.12, .95, BLOOD), (.42, 1.38, BLOOD)):
        center = np.array([x, y, .09]) + figure.random.uniform(-.04, .04, 3)
        figure.stain(center, 0.14, tint, 0.42)


def boy(figure):
    skin, shirt, jeans, hair = linear("#8fba62"), linear("#e8e2cc"), linear("#3d62a0"), linear("#4a2c18")
    clothed_trunk(figure, "man", skin, shirt, jeans, hem=0.97, rags=0.05)
    arms(figure, skin, shirt, (0.62, 0.36))
    legs(figure, skin, jeans, (FULL_TROUSER, 0.36), (LEATHER, None))
    wound(figure, "Chest", -.095, 1.19, .13, .17, ribs=3)
    wound(figure, "Chest", .05, 1.25, .16, .18, ribs=2, facing=-1)
    fitting(figure, .115, 1.29, (.075, .08, .014), shirt * 0.75)
    figure.stain((.1, 1.0, .12), 0.14, BLOOD, 0.6)
    necktie(figure, linear("#d0302c"))
    collar(figure, shirt)
    tear(figure, "LegR", LEG_X, .57, .11, .13, skin)
    head = Head(figure, skin)
    head.dead_face(AMBER_EYES, (1.12, 0.8))
    head.cover("short", hair)
    head.spikes(hair, [(-.05, .3, .08), (-.09, .29, .01), (-.03, .32, -.02), (0, .3, -.08), (-.01, .29, .11)], .085)
    head.brain(.055)


def boy_runner(figure):
    skin, hoodie, shorts = linear("#b4bf8a"), linear("#dc3428"), linear("#2c303c")
    clothed_trunk(figure, "man", skin, hoodie, shorts, hem=0.92, rags=0.015)
    arms(figure, skin, hoodie, (0.57, FULL_SLEEVE), girth=0.92, fingers=1.2)
    legs(figure, skin, shorts, (0.57, 0.6), (WHITE, WHITE), sole=RED, girth=0.9, rags=0.025)
    figure.patch("Chest", [(-.11, .98), (.11, .98), (.07, 1.1), (-.07, 1.1)], hoodie * 0.55)
    for x in (-.08, .08):
        figure.patch("Chest", [(0, 1.2), (x * 2, 1.27), (x * 2, 1.32), (0, 1.25)], WHITE)
    hood = [(.07, 1.43, .11), (.125, 1.48, 0), (.07, 1.49, -.12), (-.07, 1.49, -.12), (-.125, 1.48, 0),
            (-.07, 1.43, .11)]
    figure.add(tube(hood, [.02, .045, .065, .065, .045, .02], hoodie * 0.8), "Chest")
    wound(figure, "KneeL", -LEG_X, .33, .06, .13)
    head = Head(figure, skin, (0.95, 1, 1))
    head.dead_face(RED_EYES, (1, 1), scowl=1.5)
    head.gash(-.075, .255, .05)
    crest = [(0, .27, .1), (0, .305, .055), (0, .32, 0), (0, .305, -.06), (0, .265, -.105), (0, .2, -.12)]
    head.spikes(linear("#ffa51e"), crest, .14, .042)


def girl(figure):
    skin, frock, hair = linear("#9cc4a4"), linear("#c8489c"), linear("#241c30")
    clothed_trunk(figure, "woman", skin, frock, frock, hem=0.64, rags=0.06, collar=1.42)
    belt(figure, "woman", 1.03, WHITE)
    arms(figure, skin, frock, (0.3, 0), girth=0.8, hands=0.92, fingers=1.25)
    legs(figure, skin, frock, (1, 1), (None, frock * 0.4), girth=0.85, feet=0.92, skirted=True)
    wound(figure, "Chest", .08, .9, .12, .13)
    bib(figure, top=1.42)
    wound(figure, "KneeR", LEG_X, .36, .055, .11)
    head = Head(figure, skin, (0.94, 0.97, 0.96))
    head.dead_face(AMBER_EYES, (1.1, 1.0), jaw_width=0.85, scowl=0.7)
    head.cover("long", hair, 0.02, 0.035)
    head.lock([(.0, .32, .08), (-.075, .25, .14), (-.112, .12, .115), (-.105, -.08, .12)], [.03, .05, .035, 0], hair,
              .5)
    head.lock([(.03, .32, .08), (.1, .25, .11), (.128, .1, .08), (.12, -.12, .11)], [.03, .04, .035, 0], hair * 1.5, .5)
    for sign in SIDES.values():
        head.lock([(.075, .325, .07), (.075 + sign * .065, .335 - sign * .035, .075)], [.01, .042], frock, 0.4)


def girl_runner(figure):
    skin, top, tights, hair = linear("#a8b8c4"), linear("#ffd21e"), linear("#5a34a0"), linear("#e8641e")
    clothed_trunk(figure, "woman", skin, top, tights, hem=1.17, rags=0.015, collar=1.43)
    arms(figure, skin, top, (0, 0), girth=0.8, hands=0.92, fingers=1.35)
    legs(figure, skin, tights, (0.3, 0.55), (linear("#ff5a96"),) * 2, sole=WHITE, girth=0.86, feet=0.98, rags=0.03)
    wound(figure, "Chest", -.04, 1.07, .1, .11, ribs=2)
    bib(figure, 0.16, top=1.42)
    tear(figure, "LegR", LEG_X, .68, .09, .13, skin)
    head = Head(figure, skin, (0.93, 0.96, 0.96))
    head.dead_face(RED_EYES, (1, 1), jaw_width=0.85, scowl=1.5)
    head.cover("short", hair)
    head.band(.238, .272, linear("#28d2c8"), 0.026)
    tail = [(0, .3, -.08), (.01, .39, -.14), (.04, .38, -.23), (.07, .25, -.28), (.06, .08, -.25)]
    head.add(tube(tail, [.028, .04, .062, .05, 0], [top, hair, hair, hair], 5, up=(1, 0, 0)))


def armored(figure):
    skin, fatigues = linear("#9aae78"), linear("#66753c")
    clothed_trunk(figure, "man", skin, fatigues, fatigues, hem=0.96, rags=0)
    belt(figure, "man", 0.92, BLACK)
    arms(figure, skin, fatigues, (FULL_SLEEVE, 0.58), girth=1.12, hands=1.12)
    legs(figure, BLACK, fatigues, (0.27, 0.27), (BLACK, BLACK), girth=1.12, rags=0.01, feet=1.2)
    for side, sign in SIDES.items():
        figure.patch("Leg" + side, figure.splat(sign * .11, .7 + sign * .03, .13, .12, 8), linear("#343c22"))
        figure.add(slab((sign * LEG_X, .46, .075), np.array([.115, .14, .06]), BLACK * 2, 0.5), "Knee" + side)
        fitting(figure, sign * .11, .92, (.08, .1, .055), linear("#9a8858"))
    wound(figure, "Chest", .03, 1.22, .16, .18, ribs=3)
    head = Head(figure, skin)
    head.dead_face(AMBER_EYES, (0.9, 0.9), jaw_width=1.12, scowl=1.4)
    head.gash(.05, .265, .07)


def cone(figure):
    skin, vest, shirt, trousers = linear("#86b07e"), linear("#d2f028"), linear("#4a5868"), linear("#8a5a30")
    clothed_trunk(figure, "man", skin, vest, trousers, hem=0.93, rags=0.02)
    belt(figure, "man", 1.06, STEEL * 1.7)
    arms(figure, skin, shirt, (0.4, 0.43), girth=1.08, hands=1.18, gloves=linear("#e0a83c"))
    legs(figure, skin, trousers, (0.2, FULL_TROUSER), (linear("#c88a34"),) * 2, girth=1.05, feet=1.2)
    figure.patch("Chest", [(-.02, .95), (.02, .95), (.06, 1.45), (-.06, 1.45)], shirt)
    for sign in SIDES.values():
        figure.patch("Chest", rectangle(sign * .115, 1.28, .042, .32), STEEL * 1.7)
    wound(figure, "Chest", .1, 1.17, .09, .11)
    fitting(figure, -.13, .9, (.09, .13, .06), LEATHER)
    tear(figure, "LegL", -LEG_X, .58, .11, .12, skin)
    head = Head(figure, skin)
    head.dead_face(AMBER_EYES, (0.8, 1.15), jaw_width=1.1, scowl=0.3)
    head.gash(-.04, .27, .07)
    for sign in SIDES.values():
        head.add(tube([(0, .094, .148), (sign * .05, .084, .138), (sign * .08, .04, .115)], [.014, .02, 0], LEATHER, 4))


def police(figure):
    skin, shirt, navy = linear("#a2b890"), linear("#4682dc"), linear("#22305c")
    clothed_trunk(figure, "man", skin, shirt, navy, hem=0.96, rags=0)
    belt(figure, "man", 0.93, BLACK)
    arms(figure, skin, shirt, (0.4, 0.38), girth=1.06, rags=0.012)
    legs(figure, skin, navy, (FULL_TROUSER, 0.26), (BLACK, BLACK))
    for sign in SIDES.values():
        fitting(figure, sign * .105, 1.255, (.08, .075, .018), navy * 1.6)
    figure.patch("Chest", [(.075, 1.375), (.08, 1.33), (.108, 1.305), (.136, 1.33), (.14, 1.375), (.108, 1.39)], GOLD)
    wound(figure, "Chest", -.075, 1.09, .12, .13, ribs=2)
    necktie(figure, navy)
    collar(figure, shirt * 1.2)
    fitting(figure, 0, .957, (.065, .05, .02), GOLD)
    fitting(figure, -.165, .89, (.06, .17, .08), BLACK)
    fitting(figure, -.13, 1.41, (.045, .08, .04), BLACK)
    head = Head(figure, skin)
    head.dead_face(AMBER_EYES, (1, 0.9), jaw_width=1.08, scowl=1.2)
    head.gash(.085, .11, .04)
    head.police_cap(navy * 1.5, GOLD)


def medic(figure):
    skin, scrubs, hair = linear("#a4bc74"), linear("#28b0a8"), linear("#c0c0c0")
    clothed_trunk(figure, "man", skin, WHITE, scrubs, hem=0.62, rags=0.04)
    arms(figure, skin, WHITE, (FULL_SLEEVE, 0.6), gloves=linear("#64b4f0"))
    legs(figure, skin, scrubs, (FULL_TROUSER, 0.2), (WHITE, WHITE), girth=0.94, skirted=True)
    for low, high, narrow, wide in ((1.2, 1.46, .035, .07), (.94, 1.21, .03, .035)):
        figure.patch("Chest", [(-narrow, low), (narrow, low), (wide, high), (-wide, high)], scrubs)
    for width, height in ((.085, .028), (.028, .085)):
        figure.patch("Chest", rectangle(.12, 1.29, width, height), CLINIC_GREEN)
    figure.patch("Chest", figure.splat(-.1, 1.03, .15, .26, 12), BLOOD, BLOOD * 1.8)
    figure.stain((.12, .68, .15), 0.17, BLOOD, 0.8)
    collar(figure, WHITE)
    hose = [figure.surface("Chest", x, y) + (0, 0, .012) for x, y in ((-.09, 1.44), (-.11, 1.33), (-.085, 1.23))]
    figure.add(tube(hose, .01, BLACK, 4, up=(0, 0, 1)), "Chest")
    figure.add(blob(hose[-1], (.027, .027, .014), STEEL, 6, 3), "Chest")
    head = Head(figure, skin)
    head.dead_face(AMBER_EYES, (0.85, 1.1))
    head.spikes(hair, [(x, y, -.04) for x in (-.11, .11) for y in (.19, .23)], .1)
    head.band(.24, .27, BLACK, 0.008)
    head.add(blob((.03, .28, .145), (.052, .052, .016), [STEEL * 0.6, WHITE, STEEL, STEEL], 8, 4))


def medic_runner(figure):
    skin, uniform, hair = linear("#bcc0a0"), linear("#78dcd2"), linear("#f0cc5a")
    clothed_trunk(figure, "woman", skin, uniform, uniform, hem=0.73, rags=0.035, collar=1.465)
    arms(figure, skin, uniform, (0.34, 0.34), girth=0.8, hands=0.92, fingers=1.35, rags=0.015)
    legs(figure, WHITE * 0.9, uniform, (1, 1), (RED, RED), girth=0.85, feet=0.92, skirted=True)
    figure.patch("Chest", [(-.12, .82), (.12, .82), (.07, 1.05), (-.07, 1.05)], WHITE)
    for width, height in ((.11, .036), (.036, .11)):
        figure.patch("Chest", rectangle(0, .93, width, height), CLINIC_GREEN)
    bib(figure, 0.26)
    collar(figure, WHITE)
    tear(figure, "LegL", -LEG_X, .58, .09, .13, skin)
    wound(figure, "KneeR", LEG_X, .33, .06, .14)
    head = Head(figure, skin, (0.93, 0.96, 0.96))
    head.dead_face(RED_EYES, (1, 1.05), jaw_width=0.85, scowl=1.5)
    head.cover("bob", hair, 0.022, 0.025)
    head.nurse_cap(WHITE, CLINIC_GREEN)


def stitches(figure, start, end, count):
    start, end = np.array(start), np.array(end)
    across = (end - start)[::-1] * (1, -1) / np.linalg.norm(end - start)
    figure.patch("Chest", [start, (start + end) / 2 + across * .018, end, (start + end) / 2 - across * .018], BLOOD,
                 GORE)
    for center in np.linspace(start, end, count + 2)[1:-1]:
        path = [figure.surface("Chest", *(center + across * u * .036)) + (0, 0, .008 * (u == 0)) for u in (-1, 0, 1)]
        figure.add(tube(path, .007, BLACK, 3, up=(0, 0, 1)), "Chest", trunk_weights)


def boils(figure, part, places, tint, skinning=None):
    for x, y, radius in places:
        center = figure.surface(part, x, y)
        boil = blob(center, np.full(3, radius), tint, 7, 4).stain(center, (9, 9, radius), FLESH * 0.7, 0.8)
        figure.add(boil, part, skinning)


def horns(figure, part, roots, direction, length, tint=BONE, bone=None):
    for root in np.array(roots, float):
        reach = (np.array(direction) + figure.random.uniform(-.2, .2, 3)) * length * figure.random.uniform(.8, 1.2)
        path = [root, root + reach * 0.55, root + reach + (0, length * 0.15, length * 0.15)]
        horn = tube(path, [length * .24, length * .14, 0], tint, up=(1, 0.2, 0.1))
        figure.add(horn.stain(root, length * 0.7, BLOOD, 0.9), part, rigid(bone or part))


def zombie_fat(figure):
    skin, vest, trousers = linear("#b4bc6a"), linear("#e6dcc0"), linear("#5c4a78")
    trunk(figure, "fat", [Layer(0.7, 0.83, trousers, 0.008), Layer(0.81, 0.86, LEATHER, 0.016), Layer(0.84, 1.24, skin),
                          Layer(1.17, 1.47, vest, 0.014, (0.045, 0)), Layer(1.45, 1.58, skin)], sides=18)
    for side in SIDES:
        arm(figure, side, [Layer(0, 0.795, skin)], 1.6, 1.08, sides=10)
        hand(figure, side, skin, 1.5, 0.85)
        leg(figure, side, [Layer(0.07, 0.36, skin), Layer(0.3, 0.9, trousers, 0.014, (0.04, 0))], 1.55, sides=10)
        foot(figure, side, skin, size=1.5)
    figure.stain((0, .97, .47), 0.3, linear("#d8b48c"), 0.7)
    stitches(figure, (-.2, 1.1), (.14, .9), 6)
    boils(figure, "Chest", [(.22, 1.06, .05), (.28, .99, .034), (.16, 1.11, .026), (-.26, .94, .04)], linear("#e6f03c"),
          trunk_weights)
    boils(figure, "ArmL", [(-.3, 1.45, .05), (-.38, 1.41, .032)], linear("#e6f03c"))
    wound(figure, "ForeArmR", .62, ARM_HEIGHT, .13, .08)
    bib(figure, 0.24, top=1.43)
    for sign in SIDES.values():
        figure.patch("Chest", rectangle(sign * .17, 1.33, .045, .26), linear("#b42820"))
    head = Head(figure, skin, (1.12, 0.92, 1.0), (0, 0.02, 0.1))
    head.dead_face(ACID_EYES, (0.75, 1.05), jaw_width=1.35, scowl=1.2)
    head.add(blob((0, -.025, .04), (.15, .06, .115), skin, 10, 5), "Jaw")
    for sign in SIDES.values():
        head.add(blob((sign * .092, .06, .025), (.055, .085, .085), skin, 8, 4))
    head.gash(.05, .26, .06)
    chef = [(0, .27, 0), (-.005, .36, -.005), (-.012, .385, -.01), (-.025, .45, -.015), (-.03, .485, -.02)]
    hat = tube(chef, [.125, .115, .165, .17, .1], [WHITE * 0.8, WHITE * 0.6, WHITE, WHITE], 10, up=(0, 0, 1))
    head.add(hat.stain((.08, .4, .14), 0.1, BLOOD, 0.8))


def _muscles(figure, tint):
    for sign in SIDES.values():
        across = [(sign * .004, 1.33, .205), (sign * .03, 1.33, .21), (sign * .17, 1.335, .175),
                  (sign * .28, 1.39, .09)]
        figure.add(tube(across, [.04, .058, .062, .035], tint, 6, squash=1.75), "Chest")
        for y, z in ((1.17, .165), (1.09, .145), (1.015, .128)):
            figure.add(blob((sign * .052, y, z), (.056, .046, .045), tint, 6, 3), "Chest", trunk_weights)


def slender(figure):
    skin, gown = linear("#dcdce6"), linear("#30384c")
    trunk(figure, "gaunt", [Layer(0.66, 0.95, gown, 0.01, (0.1, 0.012)), Layer(0.92, 1.57, skin)], sides=14)
    for side, sign in SIDES.items():
        arm(figure, side, [Layer(0, 0.795, skin), Layer(0.64, 0.75, linear("#c8b48c"), 0.01, (.012, .012))], 0.68, 0.8,
            8)
        hand(figure, side, skin, 0.95, 3.3, tips=linear("#300818"))
        leg(figure, side, [Layer(0.07, 0.9, skin)], 0.66, 0.82, sides=8, skirted=True)
        foot(figure, side, skin, size=0.9)
        figure.add(blob((sign * LEG_X, .49, .02), (.046, .05, .046), skin), "Knee" + side)
        horns(figure, "Arm" + side, [(sign * .23, 1.4, 0)], (-sign * .6, .8, -.2), .16)
        horns(figure, "ForeArm" + side, [(sign * .52, ARM_HEIGHT, -.01)], (-sign * .7, 0, -.7), .15)
    figure.patch("Chest", oval(0, 1.27, .24, .27, 12), BLOOD, GORE * 0.3)
    for sign in SIDES.values():
        for y in (1.19, 1.24, 1.29, 1.34):
            rib = [figure.surface("Chest", sign * x, y + drop) + (0, 0, .008)
                   for x, drop in ((.135, .015), (.085, -.012), (.022, .008))]
            figure.add(tube(rib, [.012, .014, .007], BONE, 4), "Chest", trunk_weights)
    horns(figure, "Chest", [(0, y, -.1) for y in (1.24, 1.32, 1.4)], (0, .4, -1), .15)
    figure.stain((0, 1.05, 0), (.3, .12, .3), linear("#6a5a82"), 0.6)
    head = Head(figure, skin, (0.72, 1.12, 0.82), (0, 0.01, 0))
    head.dead_face(ICE_EYES, (1.15, 1.15), jaw_width=0.85, fangs=0.03, scowl=1.6)
    for x, z, length in ((.1, .04, -.2), (-.1, .03, -.28), (.08, -.07, -.3), (-.07, -.08, -.16), (0, -.11, -.24)):
        path = [(x * .2, .33, z * .3), (x * 1.1, .28, z * 1.1), (x * 1.45, .12, z * 1.35), (x * 1.5, length, z * 1.5)]
        head.lock(path, [.03, .045, .036, 0], linear("#161420"))


def human_mutant(figure):
    skin, mutated, overalls = linear("#c89c84"), linear("#c84638"), linear("#f07818")
    trunk(figure, "brute", [Layer(0.77, 0.97, overalls, 0.012, (0, 0.025), True), Layer(0.93, 1.6, skin)], sides=16)
    _muscles(figure, skin)
    arm(figure, "R", [Layer(0, 0.795, skin), Layer(0.68, 0.76, STEEL * 0.6, 0.022)], 1.35, 1.2, sides=10)
    hand(figure, "R", skin, 1.3)
    arm(figure, "L", [Layer(0, 0.795, mutated)], 2.0, 1.25, sides=12)
    hand(figure, "L", mutated, 2.1, 1.15, tips=BONE)
    legs(figure, skin, overalls, (0.24, 0.4), (BLACK, None), girth=1.35, feet=1.4)
    figure.add(blob((-.2, 1.52, -.05), (.17, .15, .17), mutated, 10, 6), "Chest")
    figure.stain((-.28, 1.38, .05), 0.3, mutated)
    boils(figure, "Chest", [(-.21, 1.53, .055), (-.17, 1.38, .04), (-.24, 1.31, .03)], linear("#ffc83c"))
    horns(figure, "Chest", [(-.2, 1.63, -.05), (-.29, 1.58, -.08), (-.12, 1.6, -.13)], (-.35, .9, -.2), .24)
    horns(figure, "ForeArmL", [(-x, 1.48, 0) for x in (.56, .63, .7)], (.3, .9, 0), .19)
    stitches(figure, (.04, 1.38), (.21, 1.26), 4)
    head = Head(figure, skin, (0.9, 0.86, 0.9), (0, -0.005, 0.09))
    head.dead_face(AMBER_EYES, (0.75, 1.25), jaw_width=1.3, fangs=0.015, scowl=1.7)
    head.add(blob((-.075, .27, .02), (.08, .075, .09), mutated, 7, 4))
    head.gash(.06, .26, .05)


def zombie_mutant(figure):
    skin, belly, shell = linear("#6a62b4"), linear("#a8a4d2"), linear("#28a08c")
    trunk(figure, "brute", [Layer(0.7, 0.96, linear("#4c4034"), 0.014, (0.07, 0)), Layer(0.93, 1.6, skin),
                            Layer(0.93, 0.98, linear("#c8a05a"), 0.03)], sides=16)
    _muscles(figure, belly)
    figure.add(blob((0, 1.52, -.14), (.26, .2, .2), skin, 10, 6), "Chest")
    for side, sign in SIDES.items():
        arm(figure, side, [Layer(0, 0.66, skin), Layer(0.6, 0.79, shell, 0.035, (0.04, 0))], 1.75, 1.22, sides=10)
        hand(figure, side, skin, 1.85, 1.15, tips=BONE)
        leg(figure, side, [Layer(0.07, 0.9, skin)], 1.35, 1.12, sides=10, skirted=True)
        foot(figure, side, skin, size=1.55)
        figure.add(blob((sign * .28, 1.49, 0), (.17, .13, .175), shell, 10, 5), "Arm" + side)
        horns(figure, "Arm" + side, [(sign * .2, 1.56, .04), (sign * .29, 1.58, -.03)], (-sign * .5, .8, 0), .2)
        horns(figure, "ForeArm" + side, [(sign * .64, 1.49, 0)], (-sign * .4, .9, 0), .18)
        horns(figure, "Chest", [(sign * .12, 1.66, -.14), (sign * .1, 1.55, -.3)], (sign * .35, .85, -.35), .3)
        figure.add(blob((sign * LEG_X, .47, .07), (.075, .09, .05), shell, 6, 4), "Knee" + side)
    for x in (.07, .12, .17):
        figure.patch("Chest", [(x + .02, 1.39), (x - .018, 1.33), (x - .03, 1.26), (x + .008, 1.32)], BLOOD, FLESH)
    head = Head(figure, skin * 1.3, (1.0, 0.86, 0.98), (0, -0.01, 0.1))
    head.dead_face(ACID_EYES, (0.95, 0.95), jaw_width=1.4, fangs=0.075, scowl=2.0)
    for sign in SIDES.values():
        horn = [(sign * .08, .26, .04), (sign * .18, .3, .05), (sign * .22, .39, .09), (sign * .18, .48, .13)]
        head.lock(horn, [.045, .04, .026, 0], BONE)


def civilian(figure):
    skin, jacket, jeans, hair = linear("#f8c8a0"), linear("#ffc828"), linear("#4678c8"), linear("#8a4420")
    clothed_trunk(figure, "woman", skin, jacket, jeans, hem=0.95, rags=0, collar=1.465)
    arms(figure, skin, jacket, (FULL_SLEEVE,) * 2, girth=0.8, hands=0.72, rags=0, tips=skin, claws=False)
    legs(figure, skin, jeans, (0.19, 0.19), (RED, RED), sole=WHITE, girth=0.82, rags=0, feet=0.92)
    for low, high, narrow, wide in ((1.28, 1.45, .04, .055), (.96, 1.29, .03, .04)):
        figure.patch("Chest", [(-narrow, low), (narrow, low), (wide, high), (-wide, high)], WHITE)
    collar(figure, jacket * 0.8)
    figure.add(blob((0, 1.24, -.14), (.13, .16, .085), linear("#28a0a0"), 8, 4), "Chest")
    head = Head(figure, skin, (0.96, 0.96, 0.96))
    head.living_face(linear("#2c8c64"), hair * 0.5)
    head.cover("short", hair, 0.02, 0.012)
    for sign in SIDES.values():
        fringe = [(.02, .32, .1), (sign * .075, .27, .125), (sign * .122, .18, .085), (sign * .118, .05, .07)]
        head.lock(fringe, [.03, .042, .028, 0], hair, 0.6)
    tail = [(0, .27, -.11), (0, .32, -.18), (0, .25, -.24), (.02, .1, -.22), (.03, -.03, -.18)]
    head.add(tube(tail, [.028, .04, .06, .048, 0], [RED, hair, hair, hair], 6, up=(1, 0, 0)))


# Named after EZombieId, in lower case.
ZOMBIES = {
    "boy": boy, "boy_runner": boy_runner, "girl": girl, "girl_runner": girl_runner, "armored": armored, "cone": cone,
    "police": police, "medic": medic, "medic_runner": medic_runner, "zombie_fat": zombie_fat, "slender": slender,
    "human_mutant_2": human_mutant, "zombie_mutant_2": zombie_mutant,
}
