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
         Wave(WALKERS, 2, Hideout(2), after=2), Things(fuel_barrel=(1.4, 10), carton=(-1.5, 6, 35))),
    # More of them, out of a yard.
    Stop(4, -1, Zombies(boy=[(0.5, 8), (-0.2, 13)], girl=(-0.7, 10)), Wave(WALKERS, 4, Hideout(4, 1), every=3),
         Things(gas_bottle=(1.5, 9), trestle=(-2.4, 6, 20))),
    # Through the arch of the clock tower.
    Stop(5, 19, Wave(WALKERS, 4, Hideout(6, 0), every=1.5, via=[(-0.9, 13)]),
         Wave(WALKERS, 3, Hideout(6, 1), after=0.7, every=1.5, via=[(0.9, 13)]),
         Things(fuel_barrel=(1.6, 9), cone=(-1.4, 5), blood_pool=(0.2, 6), wall_drip=(3.2, 9.05, 0, 1.9)),
         pitch=-4, lead=7)),
    onboarding=True)

MARKET_DAY = Level(
    Segment("market", "market straight_d corner_left",
            # The cone takes a head shot for its wearer.
            Stop(0, 6, Zombies(cone=(0, 9), girl=[(-1.4, 11), (0.6, 16)], boy=(1.5, 13)),
                 Wave(WALKERS, 3, Hideout(0, 1)),
                 Things(fuel_barrel=(-1.8, 9.5), crate=[(2, 7, -15), (2.5, 8, 10)], cone=[(1.4, 5), (-1.5, 6)])),
            # Under the arch, out of the yard behind it.
            Stop(0, 26, Wave(CONES, 6, Hideout(1), every=1.6),
                 Things(steel_barrel=(1.7, 7), gas_bottle=(-1.6, 9.5), carton=(-1.4, 6, 20)), x=0.8, yaw=-8, lead=5)),
    Segment("roadworks", "straight_a junction:right straight_d",
            # The road gang waits behind the gate.
            Stop(0, 2, Zombies(cone=[(-0.8, 8), (1, 10.5)], boy=[(0.1, 12), (-0.4, 14)], girl=(1.2, 15)),
                 Wave(WALKERS, 2, Hideout(0, 1), after=3),
                 Things(trestle=(2.4, 8.5, -20), cone=[(1.4, 5), (1.6, 6.5), (-1.5, 7)], fuel_barrel=(-1.5, 10))),
            # The street ends in fire.
            Stop(2, 7, Zombies(girl=[(0.7, 7.5), (-0.9, 12)], cone=(-0.2, 9.5), boy=(0.8, 13)),
                 Wave(CONES, 2, Hideout(3, 0)), Wave(WALKERS, 2, Hideout(3, 1), after=1),
                 Things(gas_bottle=(-1.5, 10), blood_pool=(0.5, 6)))))

BACK_STREETS = Level(Segment(
    "back_streets", "straight_b fork_right:ahead straight_c corner_left straight_a corner_right straight_b market",
    # The first runner comes alone, from a long way off.
    Stop(0, 5, Zombies(boy=(0.8, 9), girl=(-0.7, 12), cone=(0.2, 15), boy_runner=(-0.3, 27)),
         Wave("girl_runner", 1, SideStreet(1), after=1), Things(crate=(-1.7, 7, 30), carton=(1.5, 5))),
    # Runners from a side door, through the walkers.
    Stop(2, -2, Wave(CONES, 4, Hideout(2, 1), every=1.4), Wave("runners", 4, Hideout(2, 1), after=7, every=1.5),
         Things(fuel_barrel=(-1.5, 8), police_car=(2.7, 4.5, 10)), x=0.6, yaw=-7, lead=6),
    # A woman at bay in the street.
    Stop(4, -1, Civilian((1.5, 6.5, 200)), Hunters(boy=(-0.5, 13), girl=(0.5, 15)), Zombies(cone=(-1, 10)),
         Wave("runners", 3, Hideout(4, 1), after=4, every=1.5), Things(blood_pool=(0.3, 6))),
    # A crowd among the stalls, and runners behind it.
    Stop(6, 14, Zombies(boy=[(-1, 9), (1.6, 13)], girl=[(0.6, 10), (-1.5, 14)], cone=(0, 12)),
         Wave("runners", 4, Hideout(7, 1), after=1, every=1.8),
         Things(fuel_barrel=(1.6, 8.5), gas_bottle=(-1.8, 11), crate=(-2, 7, 15)))))

ROOFTOPS = Level(Segment(
    "rooftops", "plaza straight_b",
    # She has run as far as the middle of the square.
    Stop(0, 6.7, Things(perch=[Inside(0, x, 6) for x in (-4, 0, 4)]), Civilian(Inside(0, 0.8, 14.5, 180)),
         Hunters(boy=Inside(0, -1, 25), girl=Inside(0, 1.5, 29)),
         Zombies(boy=Inside(0, -2, 21), cone=Inside(0, 0, 33), girl=[Inside(0, 2, 23), Inside(0, -0.8, 37)]),
         Things(fuel_barrel=[Inside(0, -2.2, 22.5), Inside(0, 2.4, 19)], gas_bottle=Inside(0, 1.8, 27)),
         height=ROOF, pitch=17),
    # Past the fountain.
    Stop(0, 6.7, Hunters(girl=Hideout(0, 1)),
         Wave(CONES, 4, Hideout(0, 1), every=4, via=[Inside(0, -7, 15), Inside(0, -2, 14)]),
         Things(fuel_barrel=Inside(0, -8, 16.8)), x=-4, yaw=-25, height=ROOF, pitch=22),
    # Through the arch, and round the burning car.
    Stop(0, 6.7, Hunters(cone=Hideout(1)), Wave(CONES, 4, Hideout(1), after=1, every=3),
         Wave("runners", 3, Hideout(1), after=9, every=4), x=3.2, yaw=-8, height=ROOF, pitch=14)),
    kind="Sniper")

POLICE_LINE = Level(
    Segment("police_line", "straight_d junction:left straight_a corner_right",
            # What is left of the road block.
            Stop(0, 9, Zombies(police=(0, 9), boy=[(-1.2, 11), (1, 14)], girl=(1.3, 11.5)),
                 Wave("runners", 3, Inside(1, 7, 6), after=3, every=1.5, via=[Inside(1, 0.5, 6)]),
                 Things(road_block=(-2.4, 6.5, 15), cone=[(1.4, 5), (1.5, 7)], gas_bottle=(-1.5, 9))),
            # A squad, and one barrel to spend on it.
            Stop(2, -1, Zombies(police=[(-0.6, 9.5), (0.8, 10.5)], cone=(0, 12.5)),
                 Wave(WALKERS, 3, Hideout(2, 1), every=2), Wave("runners", 3, Hideout(2, 1), after=6, every=1.2),
                 Things(fuel_barrel=(1.4, 8), sandbags=(-2.4, 5, -10)))),
    Segment("last_stand", "straight_c plaza",
            # Runners burst out as the gate opens.
            Stop(0, 1, Zombies(boy_runner=[(0.6, 14), (0, 24)], girl_runner=(-0.6, 18), police=(0, 9), girl=(1, 11)),
                 Wave("mixed", 3, Hideout(0, 1), after=2, every=2), Things(steel_barrel=(1.6, 7))),
            # Across the square, by the fountain.
            Stop(1, 9, Wave("walkers", 5, Hideout(1, 1), every=1.2, via=[(-0.5, 9)]),
                 Wave("runners", 5, Hideout(1, 1), after=8, every=1.4, via=[(-0.5, 9)]),
                 Things(fuel_barrel=(-1.5, 7.5), blood_pool=(0, 5.5), police_car=Inside(1, -10.4, 21.5, 30)),
                 yaw=-42, lead=6)))

BUTCHER = Level(Segment(
    "butchers_row", "straight_c corner_left straight_b market straight_a corner_right straight_d plaza",
    # The blood leads round the corner.
    Stop(0, 8, Zombies(police=(0.5, 10), girl=[(-0.9, 8.5), (0, 14)], cone=(-0.8, 12)),
         Wave("runners", 3, Inside(1, -7, 8), after=2, every=1.5),
         Things(blood_pool=[(0.3, 5), (-0.5, 9)], crate=(1.7, 7, 25))),
    # A chain of gas bottles down the market.
    Stop(3, 2, Zombies(boy=[(-1, 10), (1.2, 15)], police=(0.8, 11), girl=(-1.2, 14), cone=(0, 17)),
         Wave("mixed", 5, Hideout(3, 1), every=1.8), Things(gas_bottle=[(1.6, 8), (-1.6, 10.5), (1.6, 13)])),
    # Runners, in pairs.
    Stop(4, 0, Wave("walkers", 3, Hideout(4, 1), every=1.5),
         Wave("runners", 6, Inside(5, 7, 8), after=4, every=3, batch=2),
         Things(fuel_barrel=(1.5, 8.5), blood_pool=(0, 6)), lead=5),
    # The butcher stands between two barrels.
    Stop(7, 3, Boss("zombie_fat"), Wave(WALKERS, 3, Hideout(7, 1), after=2, every=4, via=[(0, 14)]),
         Things(fuel_barrel=[(-1.7, 7.5), (1.8, 6)], blood_pool=(0, 9.5)))),
    kind="Boss")

LEVELS = (HIGH_STREET, MARKET_DAY, BACK_STREETS, ROOFTOPS, POLICE_LINE, BUTCHER)
