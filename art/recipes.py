"""The command line that the picture and sound builders share."""

import sys
import zlib
from pathlib import Path

import numpy as np

CONTENT = Path(__file__).resolve().parent.parent / "content"


def chosen(recipes):
    """The (name, recipe) pairs named on the command line, or all of them when it names none."""
    names = sys.argv[1:] or list(recipes)
    unknown = [name for name in names if name not in recipes]
    if unknown:
        sys.exit(f"Unknown asset: {', '.join(unknown)}. Known: {', '.join(recipes)}")
    return [(name, recipes[name]) for name in names]


def random_for(name):
    """A generator seeded by the asset's name, so an asset is the same whether built alone or with the rest."""
    return np.random.default_rng(zlib.crc32(name.encode()))
