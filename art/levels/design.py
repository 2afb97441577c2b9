"""The words in which levels are written. README.md explains them with an example."""
from dataclasses import dataclass


@dataclass
class Hideout:
    """A side recess of the segment's module `module`, counted from its way in."""
    module: int
    index: int = 0


@dataclass
class SideStreet:
    """A recess of the dead end that closes the unused way out of a fork or junction."""
    module: int
    index: int = 0


@dataclass
class Inside:
    """A place measured from a module's way in instead of from the stop."""
    module: int
    x: float
    z: float
    yaw: float = 0


class Placed:
    """Each keyword names a template, and gives its place or a list of places."""

    def __init__(self, **places):
        self.entries = [(name, place) for name, some in places.items()
                        for place in (some if isinstance(some, list) else [some])]


class Things(Placed):
    """Props, dressing and pieces of the location's kit."""


class Zombies(Placed):
    """They stand there from the moment the stop before is cleared, and go for the player."""


class Hunters(Placed):
    """Up to three zombies that go for the segment's civilian."""


@dataclass
class Civilian:
    place: tuple


@dataclass
class Boss:
    """Stands straight ahead, where the camera's flight expects it."""
    kind: str


@dataclass
class Wave:
    """`count` zombies, `batch` at a time. `kinds` is a library's name, or kinds with blanks between them."""
    kinds: str
    count: int
    place: object
    after: float = 0
    every: float = 2.5
    batch: int = 1
    via: list = None  # waypoints; by default one, beside the nearest point of the centre line


class Stop:
    """A checkpoint `along` metres down the centre line from the way into `module`, and `x` to the right of it."""

    def __init__(self, module, along, *contents, x=0, yaw=0, pitch=0, height=0, lead=None):
        self.module, self.along, self.contents = module, along, contents
        self.x, self.yaw, self.pitch, self.height, self.lead = x, yaw, pitch, height, lead


class Segment:
    """`route` lists modules; one with two ways out says which is taken, as in `junction:left` or `fork_left:ahead`."""

    def __init__(self, name, route, *stops):
        self.name, self.route, self.stops = name, route.split(), stops


class Level:
    def __init__(self, *segments, kind="Raid", onboarding=False, scene=False):
        self.segments, self.kind, self.onboarding, self.scene = segments, kind, onboarding, scene
