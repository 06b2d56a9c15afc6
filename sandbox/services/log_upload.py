"""The log-collection service."""

from sandbox import Response, Service, require, route
from sandbox.frame import json_text
from sandbox.frame.checks import Fields

LEVELS = ("DEBUG", "INFO", "WARN", "ERROR", "FATAL")
TIME = r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{3})?Z"
REQUIRED_TEXTS = ("message", "deviceId", "platform", "appVersion", "origin", "osVersion", "model", "system")


class LogUpload(Service):
    name = "logs"

    def set_up(self):
        self.entries = []

    def settings(self):
        return {"logUpload": {"baseUrl": self.url("")}}

    def state(self):
        return {"entries": self.entries}

    @route("POST", "/front-logs/logs")
    def collect(self, request):
        request.require_media_type("application/gzip")
        request.require_header("Content-Encoding", "gzip")
        batch = json_text.parse(request.content())
        require(isinstance(batch, list), "the body must be an array")
        for index, entry in enumerate(batch):
            _check_entry(Fields(entry, f"body[{index}]"))
        self.entries += batch
        return Response.json({})


def _check_entry(entry):
    entry.one_of("level", *LEVELS)
    entry.text("timestamp", TIME)
    entry.text("clientTimestamp", TIME)
    for name in REQUIRED_TEXTS:
        entry.text(name)
