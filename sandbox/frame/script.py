"""Answers and faults that a test puts in front of a service."""

import threading
from dataclasses import dataclass, field

from sandbox.frame.response import Response


@dataclass
class Script:
    """Applies to requests with this method and path ending. Without a response the service still answers."""

    method: str = ""
    path: str = ""
    response: Response | None = None
    delay_seconds: float = 0
    trickle_seconds: float = 0
    #: "never", "beforeHandling", "afterHandling" or "midBody".
    drop: str = "never"
    held: bool = False
    #: Held, the service acts on the request only once released, as on one that reaches the server late.
    late: bool = False
    #: How many more requests it takes; a negative number never runs out.
    times: int = 1
    released: threading.Event = field(default_factory=threading.Event)

    def takes(self, request):
        return self.times != 0 and self.method in ("", request.method) and request.path.endswith(self.path)


class Scripts:
    """The scripts of one host. The oldest one that fits a request takes it."""

    def __init__(self):
        self._scripts = []

    def add(self, script):
        self._scripts.append(script)

    def take(self, request):
        script = next((script for script in self._scripts if script.takes(request)), Script())
        script.times -= 1
        return script

    def release(self):
        for script in self._scripts:
            script.released.set()

    def clear(self):
        self.release()
        self._scripts.clear()
