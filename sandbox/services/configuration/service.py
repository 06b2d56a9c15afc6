"""Serves one configuration for any partner id, and everything under files/."""

import json
from pathlib import Path

from sandbox import Response, Service, require, route

FOLDER = Path(__file__).parent
FILES = FOLDER / "files"
CONTENT_TYPES = {".png": "image/png", ".pdf": "application/pdf", ".html": "text/html; charset=utf-8"}


class Configuration(Service):
    name = "configuration"
    default_switches = {
        #: Members that replace those of partner.json, such as {"isSdkAvailable": False}.
        "overrides": {},
    }

    def settings(self):
        document = self._partner_document()
        links = {"contractUrl": document["parveloContractIOS"], "supportChatUrl": document["supportChat"]}
        return {self.name: {"baseUrl": self.url(), **links}}

    def client_ids(self):
        document = self._document()
        return document["clientId"], document["clientIdTest"]

    @route("GET", "/resources/sdk/{_partner_id}.json")
    def configuration(self, _request, _partner_id):
        return Response.json(self._document())

    @route("GET HEAD", "/{path...}")
    def file(self, _request, path):
        file = FILES / path
        require(file in FILES.rglob("*.*"), f"no such file: {path}", 404)
        return Response.data(file.read_bytes(), CONTENT_TYPES[file.suffix])

    def _document(self):
        return self._partner_document() | self.switches["overrides"]

    def _partner_document(self):
        return json.loads((FOLDER / "partner.json").read_text(encoding="utf-8").replace("$origin", self.origin))
