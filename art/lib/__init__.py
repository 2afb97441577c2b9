"""Shared tools of the art scripts. Everything is in engine space: metres, x right, y up, z forward."""
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
CONTENT = REPOSITORY / "content"
PREVIEWS = REPOSITORY / "build" / "art"
