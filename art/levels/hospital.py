"""Levels 7 to 12, at closer quarters. They bring in the medic, the running medic, armour and the slender boss."""
from design import Boss, Civilian, Hideout, Hunters, Inside, Level, Segment, SideStreet, Stop, Things, Wave, Zombies

WARD_ROUND = "medic girl boy"
SPRINTERS = "medic_runner girl_runner boy_runner"
GUARDS = "police medic cone"
SCAFFOLD = 3.5

ADMISSIONS = Level(Segment(
    "admissions", "atrium straight_b corner_left straight_c corner_right straight_d ward",
    # The queue at reception.
    Stop(0, 9, Zombies(medic=(0, 8), girl=[(-1.3, 10), (0.6, 14)], boy=(1.3, 11), police=(-0.6, 13)),
         Wave(WARD_ROUND, 4, Hideout(0, 2), every=1.8, via=[(-0.8, 12)]),
         Things(gas_bottle=(-1.5, 7.5), wheelchair=(1.9, 6.5, 50), blood_pool=(0.4, 5.5)), x=0.8, yaw=-6, pitch=-3),
    # A corridor that fills from a side door.
    Stop(0, 28, Wave(WARD_ROUND, 6, Hideout(1), every=1.1),
         Wave("runners", 4, Inside(2, -4.5, 5), after=6, every=1.2),
         Things(carton=[(-1.3, 4.5, 20), (-1.4, 5.2, 60)], gas_bottle=(1.5, 5.5)), x=-0.5, yaw=6, lead=5),
    # Past the glass of the waiting room.
    Stop(3, -2, Zombies(medic=[(-0.8, 7.5), (0.4, 10)], girl=(1, 8.5), cone=(-0.3, 12)),
         Wave("runners", 4, Hideout(3, 1), after=3, every=1.2), Things(window=(-1.5, 4.4), blood_pool=(0, 5))),
    # The ward gets out of bed.
    Stop(6, 2, Zombies(medic=[(0.2, 8), (-1, 13)], girl=[(-1.4, 6.5), (1.3, 10)], boy=(1.2, 12)),
         Wave(WARD_ROUND, 4, Hideout(6, 1), every=1.6), Wave("runners", 4, Hideout(7, 1), after=4, every=1.2),
         Things(gas_bottle=(1.6, 7.5)))))

EMERGENCY = Level(
    Segment("emergency", "straight_a straight_d fork_left:left straight_b",
            # The first running medic, down the longest corridor.
            Stop(0, 1.5, Zombies(medic=[(0.5, 8), (-0.5, 13)], girl=(-0.7, 10), medic_runner=(0, 22)),
                 Wave("medic_runner", 4, Hideout(1), after=4, every=1.5),
                 Things(gas_bottle=(1.5, 8), blood_pool=(-0.4, 5))),
            # Backed up against the doors of the theatre.
            Stop(3, -2, Zombies(medic=[(-0.6, 8), (0.6, 10.8)], police=(0.5, 7), boy=(-0.4, 10.5), cone=(0.3, 9)),
                 Wave("hospital", 4, Hideout(3), after=2, every=1.4), Things(carton=(1.3, 4.5, 30)))),
    Segment("surgery", "theatre straight_c corner_right straight_a straight_b",
            # The surgeons, round their tables.
            Stop(0, 2.5, Zombies(medic=[(-0.5, 6.5), (0.3, 9), (-1.2, 11.5)], medic_runner=[(-1.5, 15), (-2.6, 19)]),
                 Wave("hospital", 5, Hideout(0, 1), after=1, every=1.5), Things(gas_bottle=(-2.2, 8)), x=-0.8, yaw=9),
            # Runners from a side door, in pairs.
            Stop(3, -1.5, Zombies(medic=[(0.3, 7), (0.5, 11)], cone=(-0.5, 9)),
                 Wave(SPRINTERS, 8, Hideout(3, 1), after=2, every=2.6, batch=2),
                 Things(gas_bottle=(1.4, 6.5), blood_pool=(0, 5)), x=0.5, yaw=-6)))

NIGHT_SHIFT = Level(Segment(
    "night_shift", "ward straight_a junction:right straight_d corner_left straight_b theatre straight_c",
    # Patients from behind the curtains.
    Stop(0, 3, Zombies(girl=[(-0.8, 7), (0.9, 12)], medic=[(1.2, 8), (0.4, 14)], boy=(2, 10.5)),
         Wave("hospital", 5, Hideout(0, 1), after=1, every=1.6), Things(gas_bottle=(2, 7.2), blood_pool=(0.3, 5)),
         x=0.9, yaw=-10),
    # Both arms of the junction.
    Stop(1, 2, Wave(GUARDS, 5, Inside(2, -4.6, 4), every=1.3),
         Wave(SPRINTERS, 6, Inside(2, 4.6, 4), after=6, every=1.2), Things(steel_barrel=(-1.4, 7)), lead=5),
    # Armour: helmet and plate take the shots, so aim low.
    Stop(3, -2, Zombies(armored=(0, 7), medic=[(-0.7, 10), (0.7, 11.5)]),
         Wave("hospital", 5, Inside(4, -4.5, 4), after=1, every=1.4),
         Things(blood_pool=(0.2, 4.5), wall_drip=(2.42, 8.5, 90, 1.9))),
    # The last nurse, in the theatre.
    Stop(6, 1, Civilian((1.6, 5.6, 200)), Hunters(medic=[(0.2, 13), (-0.6, 17)]),
         Zombies(armored=(-0.3, 10.5), girl=(-0.8, 8)), Wave(SPRINTERS, 5, Hideout(6, 0), after=3, every=1.5),
         Things(blood_pool=(0, 6)))),
    scene=True)

GALLERY = Level(Segment(
    "gallery", "straight_d atrium straight_a",
    # A visitor, caught in the open.
    Stop(1, 6.5, Things(perch=[Inside(1, x, 6) for x in (-1.6, 1.6)]), Civilian(Inside(1, 0.6, 13.5, 180)),
         Hunters(medic=Inside(1, -0.8, 24), girl=Inside(1, 1, 28)),
         Zombies(medic=Inside(1, -1.5, 19), police=Inside(1, 1.2, 21.5), boy=Inside(1, 0, 31), cone=Inside(1, -1, 34)),
         Things(gas_bottle=[Inside(1, -2, 22), Inside(1, 2.2, 18), Inside(1, 1.6, 25)],
                window=[Inside(1, -2.8, 23.5), Inside(1, 2.8, 24.5)]),
         x=1.2, yaw=-3, height=SCAFFOLD, pitch=17),
    # From behind the reception desk.
    Stop(1, 6.5, Hunters(medic=Hideout(1, 2)), Wave(GUARDS, 6, Hideout(1, 2), after=1, every=2.5),
         x=2.3, yaw=-16, height=SCAFFOLD, pitch=16),
    # From the other wing, with runners down the middle.
    Stop(1, 6.5, Hunters(cone=Hideout(1, 3)), Wave(WARD_ROUND, 4, Hideout(1, 3), every=3),
         Wave("medic_runner", 4, Hideout(2, 1), after=7, every=4), x=-2, yaw=14, height=SCAFFOLD, pitch=16)),
    kind="Sniper")

QUARANTINE = Level(
    Segment("quarantine", "straight_c corner_right straight_d ward",
            # The guards who held the cordon.
            Stop(0, 0.5, Zombies(armored=(0.3, 8), police=[(-0.6, 10), (0.6, 12.5)], medic=(-0.4, 14.5)),
                 Wave(SPRINTERS, 4, Inside(1, 4.5, 4), after=4, every=1.3),
                 Things(cone=[(1.1, 4.5), (-1.3, 4)], gas_bottle=(1.5, 9.5))),
            # The isolation ward, behind its screens of glass.
            Stop(3, 1, Zombies(medic=[(-1.2, 9), (1, 11.5)], girl=[(1.2, 8.5), (-0.6, 14)], armored=(0, 12.5)),
                 Wave("hospital", 6, Hideout(3, 1), after=1, every=1.4),
                 Things(window=[(-2, 4.6), (2, 6.6)], gas_bottle=(-1.6, 11)))),
    Segment("cordon", "straight_a fork_right:right straight_c",
            # A rush as the doors swing open.
            Stop(0, 0, Zombies(medic_runner=[(-0.5, 13), (0.5, 16), (0, 19)], police=(0.3, 8), medic=(-0.5, 10)),
                 Wave(SPRINTERS, 5, Inside(1, 4.4, 4), after=3, every=1.2, via=[Inside(1, 0.4, 3)]))),
    Segment("way_out", "straight_b atrium straight_d",
            # Everything that is left, across the hall.
            Stop(1, 10, Zombies(armored=[(-0.9, 8.5), (1, 10.5)], medic=[(0.2, 7), (-1, 13)]),
                 Wave(SPRINTERS, 6, Hideout(2), after=1, every=3, batch=2), Wave(GUARDS, 4, Hideout(1, 3), every=2),
                 Things(fuel_barrel=[(1.6, 7), (-1.7, 10.5)], blood_pool=(0, 5)), x=-0.8, yaw=5, pitch=-3)))

MORGUE = Level(
    Segment("basement", "theatre straight_d corner_left straight_a straight_b",
            # Something has been at work here.
            Stop(0, 4, Zombies(medic=[(-0.3, 6.5), (1.4, 10), (0.6, 12.5)], armored=(0.6, 8.5)),
                 Wave(SPRINTERS, 5, Hideout(1), after=2, every=1.5),
                 Things(gas_bottle=(-1, 8), blood_pool=[(0.2, 4.5), (0.8, 8)]), x=0.8, yaw=-9),
            # A shield of armour with runners behind it.
            Stop(3, -1.5, Zombies(armored=[(-0.6, 8), (0.6, 8.8)], police=(0, 11)),
                 Wave(SPRINTERS, 6, Hideout(4), after=2, every=1.3), Things(gas_bottle=(1.4, 6.5)))),
    Segment("morgue", "straight_c corner_right straight_b atrium",
            # The trail of blood that leads to her.
            Stop(0, 1, Zombies(medic=[(0.5, 7), (-0.6, 9.5), (0.4, 12)], cone=(-0.3, 14)),
                 Wave("hospital", 6, Inside(1, 4.5, 4), after=1, every=1.4),
                 Things(blood_pool=[(0, 4.5), (0.5, 8), (-0.3, 12)],
                        wall_drip=[(2.42, 8, 90, 1.9), (-2.42, 7.8, -90, 1.7)])),
            # She has to walk between three barrels.
            Stop(3, 9, Boss("slender"), Wave(WARD_ROUND, 3, Hideout(3, 2), after=4, every=4),
                 Things(fuel_barrel=[(-1.6, 8), (1.7, 7), (-1.7, 5.5)], blood_pool=(0, 9.5)))),
    kind="Boss")

LEVELS = (ADMISSIONS, EMERGENCY, NIGHT_SHIFT, GALLERY, QUARANTINE, MORGUE)
