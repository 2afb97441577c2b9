"""Levels 13 to 18, from the ticket hall down to the depot. Armour walks in front, and runners come in packs."""
from design import Boss, Civilian, Hideout, Hunters, Inside, Level, Segment, SideStreet, Stop, Things, Wave, Zombies

COMMUTERS = "boy girl medic cone"
GUARDS = "police armored"
SPRINTERS = "boy_runner girl_runner medic_runner"
SCAFFOLD = 3.5

TICKET_HALL = Level(
    Segment("way_down", "straight_a corner_right straight_d corner_left",
            # One in armour leads the commuters.
            Stop(0, -1, Zombies(armored=(0.1, 8), girl=[(-1.2, 10.5), (0.9, 14)], boy=(1.3, 11), medic=(-0.5, 13)),
                 Wave(SPRINTERS, 4, Hideout(0, 1), after=3, every=2.5, batch=2),
                 Things(blood_pool=(-0.4, 5.5), cone=(1.5, 5), gas_bottle=(1.7, 9.5), wall_drip=(-2.95, 11, -90, 2))),
            # A glass screen, and the queue behind it.
            Stop(2, -3, Zombies(medic=[(-0.3, 9), (1.4, 12)], police=(0.4, 11), girl=(-1.7, 12), boy=(0, 14)),
                 Wave(SPRINTERS, 8, Hideout(2), after=1, every=3, batch=4),
                 Things(window=[(-2, 6), (2, 6)], luggage=(1.6, 4.5)))),
    Segment("ticket_hall", "concourse straight_c",
            # The turnstiles funnel the crowd between two barrels.
            Stop(0, 9, Zombies(police=[(-0.6, 8), (0.5, 12)], boy=[(0.9, 8.5), (-2, 13)], girl=(0, 10), cone=(2, 14),
                               medic=(-0.8, 15)),
                 Wave(SPRINTERS, 3, Hideout(0, 2), every=1), Wave(SPRINTERS, 3, Hideout(0, 3), after=1, every=1),
                 Things(fuel_barrel=[(-1.6, 8), (1.7, 8.6)], blood_pool=(0.3, 6))),
            # A rush from between the escalators.
            Stop(0, 20, Wave(GUARDS, 2, Hideout(1, 0), batch=2), Wave(SPRINTERS, 10, Hideout(1, 1), every=2, batch=5),
                 Things(gas_bottle=(1.6, 11), carton=(-1.5, 9, 20), sandbags=(-2.2, 8.5, 15)))))

LAST_TRAIN = Level(Segment(
    "last_train", "straight_b junction:left platform corner_right straight_a",
    # East and west empty into one passage.
    Stop(0, 4, Zombies(cone=(-0.5, 8), medic=[(0.8, 10), (-1, 13)], police=(0.2, 12)),
         Wave(SPRINTERS, 4, Inside(1, -8, 6), after=1, every=3, batch=2),
         Wave(SPRINTERS, 4, SideStreet(1), every=3, batch=2), Things(steel_barrel=(-1.7, 6), blood_pool=(0.4, 6.5))),
    # She missed the last train. Runners come from behind the pillars.
    Stop(2, 5, Civilian(Inside(2, -1.9, 10.6, 120)), Hunters(boy=(0.8, 20), girl=(1.4, 24)),
         Zombies(police=(0.3, 9), armored=(1, 11), girl=(1.4, 8.6)),
         Wave(SPRINTERS, 6, Hideout(2, 0), after=1, every=2.2, batch=2, via=[Inside(2, 0.6, 18)]),
         Things(luggage=Inside(2, -2.2, 12.5), blood_pool=(-0.2, 7)), x=0.6, yaw=-8),
    # A crowd spills on to the far end of the platform.
    Stop(2, 23, Zombies(armored=Inside(3, 4, 3.6), police=Inside(3, 4.8, 5)),
         Wave(COMMUTERS, 3, Inside(3, 6, 5), batch=3), Wave(SPRINTERS, 8, Inside(3, 8, 6), after=3, every=2, batch=4),
         Things(fuel_barrel=(-1.6, 9), gas_bottle=(1.6, 11), carton=(-1.5, 5.5, 30)), lead=4),
    # The guards' last post.
    Stop(4, -3, Zombies(armored=[(-0.7, 8), (0.8, 10)], police=(0, 12), medic=(-1, 14)),
         Wave(SPRINTERS, 8, Hideout(4, 1), after=1, every=3, batch=4),
         Things(sandbags=(2.3, 13, -10), fuel_barrel=(-1.6, 8.8), wall_drip=(2.95, 10, 90, 2)))))

TUNNEL_THREE = Level(
    Segment("track_works", "tunnel fork_right:ahead",
            # The track gang walks the rails.
            Stop(0, 2, Zombies(cone=[(-0.6, 8), (0.8, 10), (-0.2, 13)], police=(0.5, 15), boy=(-1, 17)),
                 Wave(SPRINTERS, 6, Hideout(0, 1), after=2, every=2.5, batch=2),
                 Things(cone=[(1.5, 5), (1.6, 6.5)], gas_bottle=(-1.5, 10.5), trestle=(-2.2, 6.5, -30))),
            # The line is shut, and a side passage is not.
            Stop(0, 18, Zombies(police=Inside(1, 4.4, 4), armored=Inside(1, 5, 5.2), cone=Inside(1, 6, 6.5)),
                 Wave(SPRINTERS, 8, Inside(1, 7, 6), after=3, every=2, batch=2),
                 Things(fuel_barrel=(-1.5, 9), crate=(1.7, 6.5, 25), fire_drum=(-2.2, 12)), lead=4)),
    Segment("deep_line", "straight_b corner_left tunnel tunnel",
            # They were leaning on the shutter.
            Stop(0, -0.5, Zombies(medic=[(-0.8, 6.5), (1, 9)], armored=(0.3, 7.5), girl=(-0.4, 10), police=(0, 12),
                                  medic_runner=[(-0.8, 15), (0.8, 17)]),
                 Wave(SPRINTERS, 4, Hideout(0), after=2, batch=4), Things(blood_pool=(0, 4.5), carton=(1.5, 5, 40))),
            # The long dark, and a chain of gas bottles.
            Stop(2, 1, Zombies(police=[(0.6, 9), (-0.7, 14)], armored=(-0.3, 11), boy=(1, 13), cone=(0.2, 16)),
                 Wave(SPRINTERS, 6, Hideout(2, 0), after=1, every=3, batch=3),
                 Wave(SPRINTERS, 6, Hideout(2, 1), after=2, every=4, batch=3),
                 Things(gas_bottle=[(-1.5, 7.5), (1.5, 11.5), (-1.5, 13)], fire_drum=(2.2, 7)))))

OVERWATCH = Level(Segment(
    "overwatch", "concourse straight_a",
    # She is cut off at the turnstiles.
    Stop(0, 6.7, Things(perch=[Inside(0, x, 6) for x in (0, 3.2)]), Civilian(Inside(0, -0.4, 16, 180)),
         Hunters(medic=Inside(0, -1, 27), police=Inside(0, 1, 32)),
         Zombies(cone=Inside(0, 2, 23), girl=Inside(0, -2.5, 23), boy=Inside(0, 0, 36)),
         Things(fuel_barrel=[Inside(0, -1.9, 21.5), Inside(0, 2, 26)], blood_pool=Inside(0, 0.3, 20)),
         height=SCAFFOLD, pitch=14),
    # Guards file past the ticket office.
    Stop(0, 6.7, Hunters(police=Hideout(0, 2)), Wave(GUARDS, 3, Inside(0, -11, 25), after=2, every=4),
         Wave(COMMUTERS, 3, Hideout(0, 3), every=3), Things(gas_bottle=Inside(0, -4, 21)),
         x=3.2, yaw=-20, height=SCAFFOLD, pitch=14),
    # Runners from the trains, straight down the middle.
    Stop(0, 6.7, Hunters(medic_runner=Hideout(1, 1), armored=Hideout(1, 0)),
         Wave(SPRINTERS, 8, Hideout(1, 1), after=4, every=3.5, batch=2), height=SCAFFOLD, pitch=11)),
    kind="Sniper")

RUSH_HOUR = Level(
    Segment("interchange", "platform corner_left straight_a",
            # A full platform.
            Stop(0, 14, Zombies(boy=[(-1.2, 8), (1, 14)], girl=[(0.9, 8.5), (-1.5, 13)], medic=[(0, 10), (-0.6, 16)],
                                police=(0.6, 12), armored=(0.3, 17)),
                 Wave(SPRINTERS, 6, Hideout(0, 1), after=2, every=2.5, batch=2),
                 Things(fuel_barrel=(-1.7, 9.5), luggage=(1.3, 6)), x=0.4, yaw=-5),
            # Both side doors at once.
            Stop(2, -3.5, Zombies(armored=(0, 9), police=(-0.8, 11.5)),
                 Wave(SPRINTERS, 6, Hideout(2, 0), after=1, every=2, batch=2),
                 Wave(SPRINTERS, 6, Hideout(2, 1), after=1, every=2, batch=2),
                 Things(blood_pool=(0.2, 6), steel_barrel=(1.7, 6), wall_drip=(2.95, 11, 90, 2)))),
    Segment("snack_bar", "straight_d corner_right concourse straight_d",
            # A wall of armour, with gas behind it.
            Stop(0, -0.5, Zombies(armored=[(-1, 8), (0, 8.6), (1, 8)], medic=[(-0.5, 12), (0.7, 13)]),
                 Wave(SPRINTERS, 4, Inside(1, 8, 6), after=2, every=1), Things(gas_bottle=[(-1.6, 7.2), (1.6, 9.5)])),
            # The kiosk's keeper is still alive.
            Stop(2, 6, Civilian((1.7, 8, -150)), Hunters(boy=(0.6, 15), medic=(-0.5, 17)),
                 Zombies(police=[(-1, 9), (-0.2, 11.5)], girl_runner=(0, 19), medic_runner=(-1, 22)),
                 Wave(SPRINTERS, 5, Hideout(2, 2), after=1, every=1.2),
                 Things(carton=(-1.6, 6, 15), crate=(2.6, 9, 30))),
            # Everyone who was left upstairs.
            Stop(2, 27, Wave(GUARDS, 3, Hideout(3), batch=3), Wave(SPRINTERS, 9, Hideout(4, 1), every=2.5, batch=3),
                 Things(fuel_barrel=[(1.7, 7), (-1.6, 9.5)], trestle=(2.3, 10.5, -20)))))

END_OF_THE_LINE = Level(
    Segment("service_line", "straight_c corner_left tunnel",
            # Something has been through the barricade.
            Stop(0, -3, Zombies(police=[(-0.7, 8), (0.8, 12)], medic=(0.9, 9), armored=(-0.3, 13)),
                 Wave(SPRINTERS, 6, Hideout(0, 1), after=3, every=2.5, batch=2),
                 Things(sandbags=(-2.2, 6.5, 25), blood_pool=[(0.3, 5), (-0.4, 9)], wall_drip=(2.95, 11, 90, 2))),
            # They run from it, down the rails.
            Stop(2, 7, Zombies(boy_runner=[(0.6, 12), (-0.4, 16)], medic_runner=(-0.7, 14), armored=(0.2, 9)),
                 Wave(SPRINTERS, 7, Hideout(2, 1), after=2, every=1),
                 Things(fuel_barrel=(1.5, 7), blood_pool=(0, 6)))),
    Segment("depot", "straight_b corner_right platform tunnel",
            # Its guard.
            Stop(0, -0.5, Zombies(armored=[(-0.6, 8), (0.7, 11)], police=(0.8, 8.5), cone=(-0.8, 12)),
                 Wave(SPRINTERS, 4, Inside(1, 8, 6), after=1, every=1.2),
                 Things(blood_pool=(0, 6), crate=(1.7, 5.5, 20))),
            Stop(2, 9, Boss("human_mutant_2"), Wave(COMMUTERS, 3, Hideout(2, 1), after=3, every=3),
                 Things(fuel_barrel=[(-1.6, 7.5), (1.6, 4.8)], gas_bottle=(1.6, 8.5), blood_pool=(0, 9.5)))),
    kind="Boss")

LEVELS = (TICKET_HALL, LAST_TRAIN, TUNNEL_THREE, OVERWATCH, RUSH_HOUR, END_OF_THE_LINE)
