"""The base class of a remote service."""

import re
from urllib.parse import unquote

from sandbox.frame.checks import Refusal, require
from sandbox.frame.response import Response

DOMAIN = "parvelo.localhost"


def route(methods, path):
    """Makes a method answer requests such as `@route("GET", "/orders/{order_id}")`.

    `methods` are separated by spaces. `{name}` takes one path segment and `{name...}` the rest of
    the path; each is passed as a keyword argument after the request. Routes may be stacked.
    """
    pattern = re.escape(path)
    pattern = re.sub(r"\\\{(\w+)\\\}", r"(?P<\1>[^/]+)", pattern)
    pattern = re.sub(r"\\\{(\w+)(?:\\\.){3}\\\}", r"(?P<\1>.*)", pattern)

    def mark(handler):
        handler.routes = [*getattr(handler, "routes", []), (methods.split(), pattern)]
        return handler

    return mark


def action(method):
    """Lets a test call a method by name, with keyword arguments, and read what it returns."""
    method.is_action = True
    return method


class Service:
    """One host. Handlers of all services run one at a time, so state needs no lock and none may block."""

    #: The first label of the host name, and how tests and other services refer to this one.
    name = None
    #: False serves plain HTTP.
    secure = True
    #: The switches that a test may set, with their initial values.
    default_switches = {}

    def __init__(self, network, port):
        self.authority = network.authority
        self.host = f"{self.name}.{DOMAIN}"
        self.origin = f"{'https' if self.secure else 'http'}://{self.host}:{port}"
        self.switches = dict(self.default_switches)
        self._network = network
        self.set_up()

    def set_up(self):
        """Creates the initial state. It runs at every start, before the other services exist: keep it cheap."""

    def settings(self):
        """This service's members of the settings file."""
        return {self.name: {"baseUrl": self.url()}}

    def state(self):
        """What a test may read, as JSON."""
        return {}

    def refuse(self, refusal):
        """The answer to a wrong request, in this service's error format."""
        return Response.json({"error": refusal.reason}, refusal.status)

    def url(self, path=""):
        return self.origin + path

    def peer(self, name):
        """Another service."""
        return self._network.host(name).service

    def peers(self):
        """All the other services."""
        return [host.service for host in self._network.hosts.values() if host.service is not self]

    def handle(self, request):
        path_is_known = False
        for handler, methods, pattern in self._routes():
            match = re.fullmatch(pattern, request.path)
            if match and request.method in methods:
                return handler(self, request, **{name: unquote(text) for name, text in match.groupdict().items()})
            path_is_known = path_is_known or bool(match)
        require(not path_is_known, f"{request.method} is not allowed on {request.path}", 405)
        raise Refusal(f"no such path: {request.path}", 404)

    @classmethod
    def _routes(cls):
        for base in cls.__mro__:
            for member in vars(base).values():
                for methods, pattern in getattr(member, "routes", []):
                    yield member, methods, pattern
