"""The finishes of guns, gloves and ammunition."""
from typing import NamedTuple


class Finish(NamedTuple):
    """A painted surface: `wear` is how much lighter its bevelled edges are."""
    color: str
    wear: float = 0.5
    glows: bool = False


VOID = Finish("#101114", 0.0)
BLACK = Finish("#2d3036", 0.7)
BLUED = Finish("#434b58", 1.0)
GUNMETAL = Finish("#6b7380", 0.9)
STEEL = Finish("#939ca8", 0.8)
RUST = Finish("#96502e", 0.6)
BRASS = Finish("#d0a040", 0.6)
GOLD = Finish("#bf8f2c", 0.9)
COPPER = Finish("#c56f3e", 0.6)
WALNUT = Finish("#5a3622", 0.35)
CHERRY = Finish("#74402a", 0.35)
OAK = Finish("#86613c", 0.3)
TAN = Finish("#a08660", 0.35)
EARTH = Finish("#84694a", 0.35)
OLIVE = Finish("#59683b", 0.4)
WHITE = Finish("#b9c0c8", 0.2)
BONE = Finish("#dccfae", 0.2)
RED = Finish("#a52c28", 0.4)
ORANGE = Finish("#cf6820", 0.4)
YELLOW = Finish("#d4ac26", 0.4)
TEAL = Finish("#2c8c8c", 0.5)
NAVY = Finish("#3b5688", 0.6)
PLUM = Finish("#533678", 0.5)
LIME = Finish("#86be32", 0.4)
GLASS = Finish("#1f6fa8", 0.0, True)
GLOW_GREEN = Finish("#8cff5a", 0.0, True)
GLOW_RED = Finish("#ff4630", 0.0, True)
GLOW_CYAN = Finish("#5ae8ff", 0.0, True)
GLOW_AMBER = Finish("#ffb030", 0.0, True)
