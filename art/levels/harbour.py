"""Levels 19 to 24, through the docks to the ship. These crowds are too much for a gun that was never improved."""
from design import Boss, Civilian, Hideout, Hunters, Inside, Level, Segment, Stop, Things, Wave, Zombies

DOCKERS = "cone medic police"
GUARDS = "police armored"
SPRINTERS = "boy_runner girl_runner medic_runner medic_runner"
SCAFFOLD = 3.5

CONTAINER_LANES = Level(Segment(
    "container_lanes", "straight_b corner_left straight_a corner_right straight_d corner_right yard straight_b",
    # The night shift, under the bridge of containers.
    Stop(0, 1, Zombies(cone=[(-0.9, 8), (1.2, 12)], police=[(0.7, 9), (-0.4, 14)], medic=(-1.3, 11.5)),
         Wave(SPRINTERS, 6, Hideout(0), after=2, every=3, batch=3),
         Things(cone=[(1.5, 5), (-1.6, 5.5)], fuel_barrel=(1.7, 10.5), blood_pool=(0, 6))),
    # Runners from the gaps on both sides.
    Stop(2, -2, Zombies(armored=[(-0.6, 9), (0.8, 11)], boy=(0, 13)),
         Wave(SPRINTERS, 6, Hideout(2, 0), after=1, every=3.5, batch=2),
         Wave(SPRINTERS, 6, Hideout(2, 1), after=1, every=3.5, batch=2), Things(crate=[(1.8, 6, 15), (-1.9, 7, 40)])),
    # A spilt load of fuel.
    Stop(4, -3, Zombies(police=[(-1, 8), (1, 12)], armored=(0.4, 9.5), medic=[(-0.5, 12), (0.2, 15)], cone=(1.3, 8)),
         Wave(SPRINTERS, 6, Hideout(4), after=2, every=3, batch=3),
         Things(fuel_barrel=[(-1.7, 7), (1.8, 10), (-1.8, 12.5)], steel_barrel=(1.7, 6))),
    # Under the crane.
    Stop(6, 8, Zombies(armored=[(-1, 9), (1.2, 11)], police=[(0.3, 8), (-1.6, 13)], medic_runner=[(0, 15), (1, 18)]),
         Wave(SPRINTERS, 8, Hideout(6, 2), every=3, batch=4, via=[Inside(6, -1, 19)]),
         Things(gas_bottle=(1.8, 8), road_block=(-2.6, 7, 20)))))

DOCK_FOUR = Level(
    Segment("loading_bay", "straight_c straight_b corner_right",
            # A road block that did not hold.
            Stop(0, 2, Zombies(police=[(-0.8, 8), (0.9, 9.5), (0, 13)], armored=(-0.2, 11)),
                 Wave(SPRINTERS, 9, Hideout(0, 1), after=2, every=3, batch=3),
                 Things(road_block=(2.5, 7, -15), fire_drum=(-2.3, 10.5), blood_pool=(0.2, 5.5))),
            # Four at a time, past the forklift.
            Stop(1, 1, Wave(GUARDS, 3, Hideout(1), batch=3), Wave(SPRINTERS, 8, Hideout(1), after=4, every=4, batch=4),
                 Things(gas_bottle=(-1.6, 8), carton=[(1.5, 5, 10), (1.8, 6, 50)]))),
    Segment("dock_four", "straight_d corner_left warehouse straight_a",
            # The gate opens on the whole gang.
            Stop(0, -0.5, Zombies(cone=[(-1, 7.5), (0.6, 13)], medic=[(1, 8), (-0.8, 12)], armored=(0, 9.5),
                                  police=(1.4, 11), medic_runner=[(-0.5, 17), (0.7, 19)]),
                 Wave(SPRINTERS, 8, Hideout(0), after=2, every=2.5, batch=4), Things(fuel_barrel=(-1.7, 9))),
            # She hid among the racks, and they have found her.
            Stop(2, 5, Civilian((-1.9, 6, 140)), Hunters(medic=(0, 14), cone=(0.8, 16)),
                 Zombies(armored=(0.6, 9), police=(1.4, 11)), Wave(SPRINTERS, 9, Hideout(2, 0), every=2.5, batch=3),
                 Things(crate=[(1.7, 5.5, 20), (2.3, 7.5, 0)], blood_pool=(0, 7))),
            # The back door.
            Stop(2, 25, Wave(GUARDS, 4, Hideout(3, 0), batch=4),
                 Wave(SPRINTERS, 15, Hideout(3, 1), after=2, every=2, batch=5),
                 Things(fuel_barrel=(1.7, 8), pallets=(-2.4, 7, 15)))))

QUAYSIDE = Level(Segment(
    "quayside", "straight_a junction:right straight_d corner_left quay warehouse",
    # From left and right of the fire.
    Stop(0, 8, Zombies(armored=(0.5, 8), police=[(-0.9, 9), (1, 12)], medic=(-0.4, 12.5)),
         Wave(SPRINTERS, 6, Inside(1, -8, 7), every=3, batch=2), Wave(SPRINTERS, 6, Inside(1, 8, 7), every=3, batch=2),
         Things(gas_bottle=(-1.7, 10), blood_pool=(0.3, 6))),
    # A column of armour.
    Stop(2, -3, Zombies(armored=[(0.3, 8), (-0.4, 10), (0.4, 12), (-0.3, 14)]),
         Wave(SPRINTERS, 10, Hideout(2), after=1.5, every=2.5, batch=5),
         Things(fuel_barrel=(1.6, 9), crate=(-1.7, 6, 30))),
    # The ship at last, and a crowd that never got aboard.
    Stop(4, 1, Zombies(boy=[(-1.5, 9), (2, 14)], girl=[(1.2, 8.5), (-2.2, 14)], police=[(0, 10), (1, 15)],
                       medic=(-0.8, 12), armored=(0.8, 12.5)),
         Wave(SPRINTERS, 4, Hideout(4), every=3, batch=2, via=[(-1, 11)]),
         Wave(SPRINTERS, 4, Inside(4, 14, 5.5), every=3, batch=2, via=[(1, 11)]),
         Things(fuel_barrel=(-1.8, 10.8), cone=(1.5, 5.5))),
    # The customs shed, and its glass booths.
    Stop(5, 5, Zombies(police=[(-0.7, 8), (1.6, 12)], armored=[(0.6, 9), (-0.6, 12)], medic_runner=[(0, 14), (1, 16)]),
         Wave(SPRINTERS, 10, Hideout(5, 0), every=2, batch=5),
         Things(window=[(-2.2, 6.5), (2.2, 6.5)], gas_bottle=(1.7, 10), blood_pool=(0, 6)))))

CRANE_WATCH = Level(Segment(
    "crane_watch", "yard straight_d",
    # She is out in the open, under the floodlight.
    Stop(0, 6.7, Things(perch=[Inside(0, x, 6) for x in (0, 3.2)]), Civilian(Inside(0, 0.8, 16, 180)),
         Hunters(cone=Inside(0, -1, 26), police=Inside(0, -0.5, 31)),
         Zombies(police=Inside(0, 1.6, 24), medic=[Inside(0, -2, 23), Inside(0, 0, 35)], armored=Inside(0, -0.8, 38)),
         Things(fuel_barrel=[Inside(0, -2, 20), Inside(0, 2.2, 27)], blood_pool=Inside(0, 0, 19)),
         height=SCAFFOLD, pitch=12),
    # Out from behind the fuel tank.
    Stop(0, 6.7, Hunters(medic=Inside(0, 15, 17)),
         Wave(GUARDS, 3, Inside(0, 15, 17), after=2, every=3, via=[Inside(0, 6, 16)]),
         Wave(SPRINTERS, 4, Hideout(1), every=3), Things(gas_bottle=Inside(0, 4.6, 17.5)),
         yaw=14, height=SCAFFOLD, pitch=13),
    # Round the container, and down the lane at a run.
    Stop(0, 6.7, Hunters(police=Inside(0, -14.5, 21), medic=Hideout(1)),
         Wave(DOCKERS, 3, Inside(0, -15, 20.8), every=2.5, via=[Inside(0, -2, 19)]),
         Wave(SPRINTERS, 6, Hideout(2, 1), after=4, every=3.5, batch=2), x=3.2, yaw=-24, height=SCAFFOLD, pitch=12)),
    kind="Sniper")

FUEL_DEPOT = Level(
    Segment("bonded_store", "warehouse straight_b corner_left",
            # Between the racks.
            Stop(0, 9, Zombies(armored=[(-0.9, 8.5), (1, 11)], police=[(0.8, 8), (-0.5, 13)],
                               medic=[(0, 10.5), (1.5, 14)]),
                 Wave(SPRINTERS, 9, Hideout(0, 1), after=2, every=3, batch=3),
                 Things(crate=[(1.8, 6, 10), (-1.7, 7, 35)], gas_bottle=(1.8, 9.5))),
            # Nothing but runners.
            Stop(1, -1, Wave(SPRINTERS, 9, Hideout(1), after=2, every=3, batch=3),
                 Wave(SPRINTERS, 8, Inside(2, -7, 7), every=2, batch=4),
                 Things(fuel_barrel=(-1.6, 8), blood_pool=(0.3, 6)))),
    Segment("fuel_depot", "straight_a corner_right yard straight_c",
            # A woman at bay in the lane.
            Stop(0, -0.5, Civilian((1.8, 5.8, -150)), Hunters(boy=(-0.6, 15), medic=(0.2, 18)),
                 Zombies(armored=(-0.8, 8), police=[(0, 10), (-1.3, 12)]),
                 Wave(SPRINTERS, 6, Hideout(0, 1), after=2, every=3, batch=3), Things(blood_pool=(0.4, 6))),
            # The whole yard can be set off.
            Stop(2, 9, Zombies(armored=[(-1, 8.5), (1, 10), (0, 14)], police=[(0.4, 8), (-1.3, 12), (1.5, 15)],
                               medic=[(0, 11.5), (-0.8, 16)]),
                 Wave(SPRINTERS, 8, Hideout(2, 2), every=3, batch=4, via=[Inside(2, -1, 19)]),
                 Things(fuel_barrel=[(-1.9, 7), (2, 8.5), (-2, 10.5), (2, 13)]), yaw=4),
            # And the noise brings the rest.
            Stop(2, 28, Wave(GUARDS, 4, Hideout(3, 0), batch=4),
                 Wave(SPRINTERS, 15, Hideout(3, 1), after=2, every=2.5, batch=5),
                 Things(gas_bottle=(-1.6, 8), fire_drum=(-2.4, 7), road_block=(2.7, 6, -20)))))

MERIDIAN = Level(
    Segment("pier_seven", "yard straight_a corner_left",
            # The last line of the port police.
            Stop(0, 3, Zombies(armored=[(-0.9, 8), (0.9, 8.5)], police=[(0, 11), (-1.3, 13), (1.4, 14)]),
                 Wave(SPRINTERS, 9, Hideout(0, 0), after=1, every=3, batch=3, via=[(-1, 10)]),
                 Things(road_block=(2.6, 6.5, -10), fuel_barrel=(-1.8, 7), blood_pool=(0, 5.5))),
            # They flee from the quay.
            Stop(1, -3, Wave(DOCKERS, 4, Hideout(1, 0), batch=4),
                 Wave(SPRINTERS, 12, Hideout(1, 1), after=3, every=3.5, batch=4),
                 Things(gas_bottle=(-1.6, 7.5), blood_pool=[(0.3, 6), (-0.4, 10)]))),
    Segment("meridian", "straight_c corner_left quay",
            # Its guard.
            Stop(0, -0.5, Zombies(armored=[(-0.8, 8), (0.9, 9.5), (0, 12)], medic=[(-1.2, 12), (1.2, 14)]),
                 Wave(SPRINTERS, 6, Hideout(0, 1), after=2, every=3, batch=3),
                 Things(blood_pool=(0, 6), crate=(1.7, 6, 20))),
            Stop(2, 2, Boss("zombie_mutant_2"), Wave(DOCKERS, 3, Inside(2, 20, 6), after=3, every=3, via=[(1, 11)]),
                 Things(fuel_barrel=[(-1.8, 7.5), (1.8, 5), (1.9, 9)], blood_pool=(0, 9.5)))),
    kind="Boss")

LEVELS = (CONTAINER_LANES, DOCK_FOUR, QUAYSIDE, CRANE_WATCH, FUEL_DEPOT, MERIDIAN)
