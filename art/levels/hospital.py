"""Levels 7 to 12, at closer quarters. They bring in the medic, the running medic, armour and the slender boss."""
from design import Boss, Civilian, Hideout, Hunters, Inside, Level, Segment, SideStreet, Stop, Things, Wave, Zombies

WARD_ROUND = "medic girl boy"
SPRINTERS = "medic_runner girl_runner boy_runner"
GUARDS = "police medic cone"
SCAFFOLD = 3.5

ADMISSIONS = Level(Segment(
    "admissions", "atrium straight_b corner_left straight_c corner_right ward straight_d",
    # The queue at reception.
    Stop(0, 9, Zombies(medic=(0, 8), girl=[(-1.3, 10), (0.6, 14)], boy=(1.3, 11), police=(-0.6, 13)),
         Wave(WARD_ROUND, 3, Hideout(0, 3), via=[(0.8, 12)]),
         Things(gas_bottle=(-1.5, 8.5), wheelchair=(1.9, 6.5, 50), blood_pool=(0.4, 5.5))),
    # Under the green cross: a corridor full of them.
    Stop(0, 25, Wave(WARD_ROUND, 4, Hideout(1), every=1.8), Wave("runners", 2, Inside(2, -4.5, 5), after=5),
         Things(carton=[(-1.5, 5, 20), (-1.7, 5.7, 60)], gas_bottle=(1.5, 7.5))),
    # Glass between the player and the waiting room.
    Stop(3, -3, Zombies(medic=[(-0.8, 8), (0.4, 11)], girl=(1, 9), cone=(-0.3, 13)),
         Wave("runners", 2, Inside(4, 4.5, 5), after=3), Things(window=(-1.5, 2.9, 0), blood_pool=(0, 5))),
    # The ward gets out of bed.
    Stop(5, 1, Zombies(medic=[(0.2, 9), (-1, 14)], girl=[(-1.4, 7.5), (1.3, 11)], boy=(1.2, 13)),
         Wave(WARD_ROUND, 3, Hideout(5, 1), every=2), Wave("runners", 2, Hideout(6), after=6),
         Things(gas_bottle=[(1.6, 7.5), (-1.6, 11)]))))

EMERGENCY = Level(
    Segment("emergency", "straight_a straight_d fork_left:left straight_b",
            # The first running medic, down the longest corridor.
            Stop(0, 1.5, Zombies(medic=[(0.5, 8), (-0.5, 13)], girl=(-0.7, 10), medic_runner=(0, 22)),
                 Wave("medic_runner", 2, SideStreet(2), after=2, every=3, via=[Inside(2, 0, 3)]),
                 Things(gas_bottle=(1.5, 8), blood_pool=(-0.4, 5))),
            # Backed up against the doors of the theatre.
            Stop(3, -3.5, Zombies(medic=[(-0.6, 9), (0.6, 12)], police=(0.5, 8), boy=(-0.4, 11.5)),
                 Wave("hospital", 2, Hideout(3), after=3), Things(carton=(1.5, 4.5, 30)))),
    Segment("surgery", "theatre straight_c corner_right straight_a straight_b",
            # The surgeons, round their tables.
            Stop(0, 1.5, Zombies(medic=[(-1, 7), (1, 9), (-0.8, 12.5)], medic_runner=(0.3, 16)),
                 Wave("hospital", 4, Hideout(0, 1), after=1, every=2), Things(gas_bottle=(-1.6, 8.5))),
            # Runners from a side door, in pairs.
            Stop(3, -2.5, Zombies(medic=(0.3, 8), cone=(-0.5, 10)),
                 Wave(SPRINTERS, 6, Hideout(4), after=1, every=3.5, batch=2),
                 Things(gas_bottle=(1.4, 7.5), blood_pool=(0, 6)))))

NIGHT_SHIFT = Level(Segment(
    "night_shift", "ward straight_a junction:right straight_d corner_left straight_b theatre straight_c",
    # Patients from behind the curtains.
    Stop(0, 2, Zombies(girl=[(-1.2, 7), (0.3, 12)], medic=[(1.1, 8.5), (-0.8, 14)], boy=(1.2, 13.5)),
         Wave("hospital", 3, Hideout(0, 1), after=2), Things(gas_bottle=(-1.6, 10), blood_pool=(0.3, 5))),
    # Both arms of the junction.
    Stop(1, -2, Wave(GUARDS, 3, Inside(2, -4.6, 5), every=2.2), Wave(SPRINTERS, 4, Inside(2, 4.6, 5), after=4, every=2),
         Things(steel_barrel=(1.5, 8.5), carton=(-1.4, 7.5))),
    # Armour: the plate takes the shots, so aim high or low.
    Stop(3, -3, Zombies(armored=(0, 8), medic=[(-0.7, 11), (0.7, 12.5)]),
         Wave("hospital", 3, Inside(4, -4.5, 5), after=2), Things(gas_bottle=(1.5, 8))),
    # The last nurse, in the theatre.
    Stop(6, 1, Civilian((1.3, 5.8, 200)), Hunters(medic=[(0.2, 14), (-0.6, 18)]),
         Zombies(armored=(0.3, 11), girl=(-0.8, 8)), Wave(SPRINTERS, 3, Hideout(6, 1), after=4),
         Things(blood_pool=(0, 6)))),
    scene=True)

GALLERY = Level(Segment(
    "gallery", "straight_d atrium straight_a",
    # A visitor, caught in the open.
    Stop(1, 6.5, Things(perch=[Inside(1, x, 6) for x in (-1.6, 1.6)]), Civilian(Inside(1, 0.6, 13.5, 180)),
         Hunters(medic=Inside(1, -0.8, 24), girl=Inside(1, 1, 28)),
         Zombies(medic=Inside(1, -1.5, 19), police=Inside(1, 1.2, 21.5), boy=Inside(1, 0, 31)),
         Things(gas_bottle=[Inside(1, -2, 22), Inside(1, 2.2, 18), Inside(1, 1.6, 25)],
                window=[Inside(1, -2.8, 23.5), Inside(1, 2.8, 24.5)]),
         x=1.2, yaw=-3, height=SCAFFOLD, pitch=17),
    # From behind the reception desk.
    Stop(1, 6.5, Hunters(medic=Hideout(1, 2)), Wave(GUARDS, 4, Hideout(1, 2), after=1, every=3),
         x=2.3, yaw=-14, height=SCAFFOLD, pitch=16),
    # From the other wing, with runners down the middle.
    Stop(1, 6.5, Hunters(cone=Hideout(1, 3)), Wave(WARD_ROUND, 3, Hideout(1, 3), every=3),
         Wave("medic_runner", 3, Hideout(2, 1), after=7, every=4), x=-2, yaw=10, height=SCAFFOLD, pitch=16)),
    kind="Sniper")

QUARANTINE = Level(
    Segment("quarantine", "straight_c straight_b corner_right straight_d ward",
            # The guards who held the cordon.
            Stop(0, 1.5, Zombies(armored=(0.3, 9), police=[(-0.6, 11), (0.6, 14)], medic=(-0.4, 16)),
                 Wave(SPRINTERS, 2, Hideout(1), after=4), Things(cone=[(1.3, 4.5), (-1.3, 5)], gas_bottle=(1.5, 9.5))),
            # The isolation ward, behind its screens of glass.
            Stop(4, 0, Zombies(medic=[(-1.2, 10), (1, 12.5)], girl=[(1.2, 9.5), (-0.6, 15)], armored=(0, 13.5)),
                 Wave("hospital", 3, Hideout(4, 1), after=2, every=2),
                 Things(window=[(-2, 5.6), (2, 7.6)], gas_bottle=(-1.6, 12)))),
    Segment("cordon", "straight_a fork_right:right straight_c",
            # A rush as the doors swing open.
            Stop(0, 0, Zombies(medic_runner=[(-0.5, 15), (0.5, 18)], police=(0.3, 8), medic=(-0.5, 10)),
                 Wave("hospital", 3, SideStreet(1), after=1, every=2, via=[Inside(1, 0, 3)]))),
    Segment("way_out", "straight_b atrium straight_d",
            # Everything that is left, across the hall.
            Stop(1, 7, Zombies(armored=[(-0.9, 10), (1, 12)], medic=[(0.2, 8.5), (-1, 15)]),
                 Wave(SPRINTERS, 3, Hideout(1, 2), after=2, every=3), Wave(GUARDS, 3, Hideout(1, 3), every=3),
                 Things(fuel_barrel=[(1.6, 8), (-1.7, 11.5)], blood_pool=(0, 6)))))

MORGUE = Level(
    Segment("basement", "theatre straight_d corner_left straight_a straight_b",
            Stop(0, 2, Zombies(medic=[(-0.8, 7.5), (0.9, 12), (-0.5, 14)], armored=(0.6, 9.5)),
                 Wave(SPRINTERS, 3, Hideout(1), after=3, every=2),
                 Things(gas_bottle=(-1.6, 9), blood_pool=[(0.2, 4.5), (-0.4, 8)])),
            # A shield of armour with runners behind it.
            Stop(3, -2.5, Zombies(armored=[(-0.6, 9), (0.6, 9.8)], police=(0, 12)),
                 Wave(SPRINTERS, 4, Hideout(4), after=3, every=1.8), Things(gas_bottle=(1.5, 8.5)))),
    Segment("morgue", "straight_d straight_c corner_right straight_b atrium",
            # The trail of blood that leads to him.
            Stop(0, 0.5, Zombies(medic=[(0.5, 8), (-0.6, 10.5), (0.4, 14)], cone=(-0.3, 16)),
                 Wave("hospital", 3, Hideout(1, 1), after=2, every=2),
                 Things(blood_pool=[(0, 4.5), (0.5, 8), (-0.3, 12)])),
            Stop(4, 9, Boss("slender"), Wave(WARD_ROUND, 2, Hideout(4, 2), after=2, every=4),
                 Wave("medic_runner", 2, Hideout(4, 3), after=8, every=4),
                 Things(gas_bottle=[(-1.6, 7.5), (1.6, 5.5)], blood_pool=(0, 9.5)))),
    kind="Boss")

LEVELS = (ADMISSIONS, EMERGENCY, NIGHT_SHIFT, GALLERY, QUARANTINE, MORGUE)
