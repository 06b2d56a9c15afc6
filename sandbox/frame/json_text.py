"""JSON in which amounts stay exact."""

import dataclasses
import json
from decimal import Decimal

from sandbox.frame.checks import Refusal, unique_members


def _refuse_constant(name):
    raise Refusal(f"{name} is not JSON")


def parse(data):
    """Reads UTF-8 JSON with fractions as `Decimal`; refuses bad syntax and repeated keys."""
    try:
        return json.loads(
            data.decode(), parse_float=Decimal, parse_constant=_refuse_constant, object_pairs_hook=unique_members
        )
    except ValueError as error:
        raise Refusal(f"not JSON: {error}") from error


def write(value):
    """Compact JSON. A `Decimal` is written digit for digit, a dataclass as an object and a set as an array."""
    if isinstance(value, Decimal):
        return format(value, "f")
    if dataclasses.is_dataclass(value):
        return write({field.name: getattr(value, field.name) for field in dataclasses.fields(value)})
    if isinstance(value, dict):
        return "{" + ",".join(f"{write(str(name))}:{write(member)}" for name, member in value.items()) + "}"
    if isinstance(value, (list, tuple, set)):
        return "[" + ",".join(map(write, value)) + "]"
    return json.dumps(value, ensure_ascii=False)
