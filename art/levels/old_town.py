"""Levels 1 to 6. They bring in walkers, the cone, runners, the police and the fat boss, in that order."""
from design import Boss, Civilian, Hideout, Hunters, Inside, Level, Segment, SideStreet, Stop, Things, Wave, Zombies

WALKERS = "first_walkers"
CONES = "boy girl cone"
ROOF = 4

HIGH_STREET = Level(Segment(
    "high_street", "straight_a corner_right straight_b corner_left straight_c plaza",
    # Three slow targets, one behind another.
    Stop(0, 3, Zombies(boy=[(0.4, 8), (1.3, 15)], girl=(-0.8, 11.5)),
         Things(cone=[(1.5, 5.5), (-1.6, 6.5)], crate=(2.2, 9, 20), blood_pool=(-0.6, 6))),
    # A barrel in a crowd.
    Stop(2, -2, Zombies(girl=[(-0.2, 11), (1.2, 13.5)], boy=[(0.6, 12.2), (-0.5, 13.4)]),
         Wave(WALKERS, 2, Hideout(2), after=4), Things(fuel_barrel=(1.4, 10), carton=(-1.5, 6, 35))),
    # They come out of the yards on both sides.
    Stop(4, -4, Zombies(boy=(0.5, 9), girl=(-0.7, 11)), Wave(WALKERS, 3, Hideout(4, 1), every=3),
         Things(gas_bottle=(1.5, 11), trestle=(-2.4, 7, 20))),
    # The clock tower, to end on.
    Stop(5, 5, Wave(WALKERS, 3, Hideout(5, 0), every=2, via=[(1.5, 12)]),
         Wave(WALKERS, 3, Hideout(5, 1), every=2, via=[(0, 16)]),
         Things(fuel_barrel=[(1.6, 8), (-1.5, 11)], cone=(-1.4, 5)))),
    onboarding=True)

MARKET_DAY = Level(
    Segment("market", "market straight_d corner_left straight_b",
            # The cone takes a head shot for its wearer.
            Stop(0, 6, Zombies(cone=(0, 9), girl=[(-1.4, 11), (0.6, 16)], boy=(1.5, 13)),
                 Wave(WALKERS, 3, Hideout(0, 1), after=2),
                 Things(fuel_barrel=(-1.8, 9.5), crate=[(2, 7, -15), (2.5, 8, 10)], cone=[(1.4, 5), (-1.5, 6)])),
            # Under the arch.
            Stop(0, 24, Wave(CONES, 5, Hideout(1), every=2), Things(steel_barrel=(-1.7, 7), gas_bottle=(1.5, 10)))),
    Segment("roadworks", "straight_a junction:right straight_d",
            # The road gang waits behind the gate.
            Stop(0, 1, Zombies(cone=[(-0.8, 8), (1, 10.5)], boy=[(0.1, 12), (-1, 14)], girl=(1.2, 15)),
                 Wave(CONES, 2, SideStreet(1), via=[Inside(1, 0, 6)]),
                 Things(trestle=(2.4, 8.5, -20), cone=[(1.4, 5), (1.6, 6.5), (-1.5, 7)], fuel_barrel=(-1.5, 10))),
            # The street ends in fire.
            Stop(2, 0, Zombies(girl=[(0.7, 9), (-0.9, 13)], cone=(-0.2, 11), boy=(0.8, 15)),
                 Wave(CONES, 2, Hideout(3, 0)), Wave(WALKERS, 2, Hideout(3, 1), after=2),
                 Things(gas_bottle=(-1.5, 11), blood_pool=(0.5, 6)))))

BACK_STREETS = Level(Segment(
    "back_streets", "straight_b fork_right:ahead straight_c corner_left straight_a corner_right market",
    # The first runner comes alone, from a long way off.
    Stop(0, 5, Zombies(boy=(0.8, 9), girl=(-0.7, 12), cone=(0.2, 15)),
         Wave("boy_runner", 2, SideStreet(1), after=2, every=4), Things(crate=(-1.7, 7, 30), carton=(1.5, 5))),
    # Runners from a side door, through the walkers.
    Stop(2, -5, Wave(CONES, 4, Hideout(2, 1), every=2), Wave("runners", 3, Inside(3, -7, 8), after=5),
         Things(fuel_barrel=(-1.5, 10), police_car=(2.9, 7.5, 10))),
    # A woman at bay by a van.
    Stop(4, -3, Civilian((-1.5, 8, 150)), Hunters(boy=(-0.5, 14), girl=(0.8, 16)), Zombies(cone=(1, 11)),
         Wave("runners", 2, Inside(5, 7, 8), after=4), Things(blood_pool=(0.3, 7))),
    # A crowd among the stalls, and runners behind it.
    Stop(6, 3, Zombies(boy=[(-1, 10), (1.6, 14)], girl=[(0.6, 11), (-1.5, 15)], cone=(0, 13)),
         Wave("runners", 4, Hideout(6, 2), after=3, every=2),
         Things(fuel_barrel=(1.6, 9.5), gas_bottle=(-1.8, 12), crate=(-2, 7, 15)))))

ROOFTOPS = Level(Segment(
    "rooftops", "plaza straight_b",
    # She has run as far as the middle of the square.
    Stop(0, 6.7, Things(perch=[Inside(0, x, 6) for x in (-4, 0, 4)]), Civilian(Inside(0, 0.8, 14.5, 180)),
         Hunters(boy=Inside(0, -1, 25), girl=Inside(0, 1.5, 29)), Zombies(boy=Inside(0, -2, 21), cone=Inside(0, 0, 33)),
         Things(fuel_barrel=[Inside(0, -2.2, 22.5), Inside(0, 2.4, 19)], gas_bottle=Inside(0, 1.8, 27)),
         height=ROOF, pitch=17),
    # Past the fountain.
    Stop(0, 6.7, Hunters(girl=Inside(0, -14.8, 17)), Wave(CONES, 4, Hideout(0, 1), every=3, via=[Inside(0, -3, 22)]),
         x=4, yaw=-24, height=ROOF, pitch=17),
    # Through the arch, and round the burning car.
    Stop(0, 6.7, Hunters(cone=Hideout(1)), Wave(CONES, 3, Hideout(1), after=1, every=3),
         Wave("runners", 2, Hideout(1), after=10, every=4), x=-4, yaw=15, height=ROOF, pitch=15)),
    kind="Sniper")

POLICE_LINE = Level(
    Segment("police_line", "straight_d junction:left straight_a corner_right straight_b",
            # What is left of the road block.
            Stop(0, 4, Zombies(police=(0, 10), boy=[(-1.2, 12), (1, 15)], girl=(1.3, 12.5)),
                 Wave("runners", 2, SideStreet(1), after=2, via=[Inside(1, 0, 6)]),
                 Things(road_block=(-2.4, 6.5, 15), cone=[(1.4, 5), (1.5, 7)], gas_bottle=(-1.5, 9.5))),
            # A squad, and one barrel to spend on it.
            Stop(2, -3, Zombies(police=[(-0.6, 11), (0.8, 12)], cone=(0, 14)),
                 Wave(WALKERS, 3, Hideout(2, 1), after=1), Wave("runners", 2, Inside(3, 7, 8), after=6),
                 Things(fuel_barrel=(1.4, 9.5), sandbags=(-2.4, 6, -10)))),
    Segment("last_stand", "straight_c plaza straight_d",
            # Runners burst out as the gate opens.
            Stop(0, 0, Zombies(boy_runner=(0.6, 14), girl_runner=(-0.6, 18), police=(0, 9), girl=(1, 11)),
                 Wave("mixed", 2, Inside(1, -7, 6), via=[Inside(1, 0, 2)]), Things(steel_barrel=(1.6, 7))),
            # Both sides of the square at once.
            Stop(1, 8, Wave("walkers", 4, Hideout(1, 1), every=2, via=[(-0.5, 14)]),
                 Wave("runners", 4, Hideout(2), after=5, every=2),
                 Things(police_car=(3, 9.5, -25), fuel_barrel=(-1.5, 8.5), blood_pool=(0, 6)))))

BUTCHER = Level(Segment(
    "butchers_row", "straight_c corner_left market straight_a corner_right straight_d plaza",
    Stop(0, 4, Zombies(police=(0.5, 10), girl=[(-0.9, 8.5), (0, 14)], cone=(-0.8, 12)),
         Wave("runners", 2, Inside(1, -7, 8), after=3), Things(blood_pool=[(0.3, 5), (-0.5, 9)], crate=(1.7, 7, 25))),
    # A chain of gas bottles down the market.
    Stop(2, 5, Zombies(boy=[(-1, 10), (1.2, 15)], police=(0.8, 11), girl=(-1.2, 14), cone=(0, 17)),
         Wave("mixed", 4, Hideout(2, 2), after=2, every=2), Things(gas_bottle=[(1.6, 8), (-1.6, 10.5), (1.6, 13)])),
    # The lull before him.
    Stop(3, -3, Wave("walkers", 3, Hideout(3, 1), every=2), Wave("runners", 3, Inside(4, 7, 8), after=3, every=1.5),
         Things(fuel_barrel=(1.5, 10), blood_pool=(0, 7))),
    Stop(6, 7, Boss("zombie_fat"), Wave(WALKERS, 3, Hideout(6, 1), after=2, every=4, via=[(0, 15)]),
         Things(fuel_barrel=[(-1.7, 7.5), (1.8, 6)], blood_pool=(0, 9.5)))),
    kind="Boss")

LEVELS = (HIGH_STREET, MARKET_DAY, BACK_STREETS, ROOFTOPS, POLICE_LINE, BUTCHER)
