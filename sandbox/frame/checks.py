"""Strict checks of what a client sent."""

import re
from decimal import Decimal


class Refusal(Exception):
    """A wrong request. The service answers it with `Service.refuse`, and tests can read the reason."""

    def __init__(self, reason, status=400):
        super().__init__(reason)
        self.reason = reason
        self.status = status


def require(condition, reason, status=400):
    if not condition:
        raise Refusal(reason, status)


def unique_members(pairs):
    members = {}
    for name, value in pairs:
        require(name not in members, f"{name} is repeated")
        members[name] = value
    return members


class Fields:
    """The members of a JSON object, a form or a query. Nothing is coerced, and a failure names the path.

    With `optional=True` a getter answers None for a member that is absent or null.
    """

    def __init__(self, values, path):
        require(isinstance(values, dict), f"{path} must be an object")
        self.values = values
        self._path = path

    def __contains__(self, name):
        return name in self.values

    def only(self, *names):
        """Refuses any other member."""
        unknown = sorted(set(self.values) - set(names))
        require(not unknown, f"{self._path} has unknown members: {', '.join(unknown)}")
        return self

    def text(self, name, pattern=None, *, optional=False):
        value = self._get(name, (str,), "text", optional)
        if value is not None and pattern is not None:
            require(re.fullmatch(pattern, value), f"{self._path}.{name} must match {pattern}")
        return value

    def one_of(self, name, *choices, optional=False):
        value = self._get(name, {type(choice) for choice in choices}, f"one of {choices}", optional)
        require(value is None or value in choices, f"{self._path}.{name} must be one of {choices}")
        return value

    def integer(self, name, *, optional=False):
        return self._get(name, (int,), "an integer", optional)

    def number(self, name, *, optional=False):
        """An exact `Decimal`."""
        value = self._get(name, (int, Decimal), "a number", optional)
        return None if value is None else Decimal(value)

    def boolean(self, name, *, optional=False):
        return self._get(name, (bool,), "a Boolean", optional)

    def array(self, name, *, optional=False):
        return self._get(name, (list,), "an array", optional)

    def object(self, name, *, optional=False):
        value = self._get(name, (dict,), "an object", optional)
        return None if value is None else Fields(value, f"{self._path}.{name}")

    def objects(self, name, *, optional=False):
        """An array of objects, each as `Fields`."""
        items = self.array(name, optional=optional)
        if items is None:
            return None
        return [Fields(item, f"{self._path}.{name}[{index}]") for index, item in enumerate(items)]

    def _get(self, name, types, description, optional):
        value = self.values.get(name)
        if value is None:
            require(optional, f"{self._path}.{name} is missing")
            return None
        require(type(value) in types, f"{self._path}.{name} must be {description}")
        return value
