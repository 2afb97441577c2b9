"""Writes content files, with one node to a line where it fits."""
import json

from lib import CONTENT


def write_json(name, document):
    path = CONTENT / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(_json_text(document, "") + "\n")


def _json_text(value, indent):
    """A node without children takes one line."""
    inner = indent + "  "
    if isinstance(value, list) and value and isinstance(value[0], dict):
        return "[\n" + ",\n".join(inner + _json_text(item, inner) for item in value) + f"\n{indent}]"
    if isinstance(value, dict) and ("children" in value or "name" not in value and len(json.dumps(value)) > 80):
        entries = (f'{inner}"{key}": {_json_text(item, inner)}' for key, item in value.items())
        return "{\n" + ",\n".join(entries) + f"\n{indent}}}"
    return json.dumps(value)
