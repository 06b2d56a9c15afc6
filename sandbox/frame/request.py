"""A request as a service sees it."""

import zlib
from dataclasses import dataclass
from urllib.parse import parse_qsl

from sandbox.frame import json_text
from sandbox.frame.checks import Fields, Refusal, require, unique_members

GZIP_WINDOW = 16 + zlib.MAX_WBITS


def _form_fields(data, path):
    try:
        pairs = parse_qsl(data.decode(), keep_blank_values=True, errors="strict")
    except ValueError as error:
        raise Refusal(f"the {path} is not UTF-8") from error
    return Fields(unique_members(pairs), path)


@dataclass
class Request:
    method: str
    path: str
    query_text: str
    headers: list[tuple[str, str]]
    body: bytes

    def header(self, name):
        """The value of a header, or None."""
        values = [value for key, value in self.headers if key.lower() == name.lower()]
        return ", ".join(values) if values else None

    def require_header(self, name, expected=None):
        value = self.header(name)
        require(value, f"the header {name} is missing")
        require(expected in (None, value), f"the header {name} must be {expected}")
        return value

    def require_media_type(self, expected):
        actual = (self.header("Content-Type") or "").partition(";")[0].strip().lower()
        require(actual == expected, f"the content type must be {expected}", 415)

    def bearer_token(self):
        scheme, _, token = (self.header("Authorization") or "").partition(" ")
        require(scheme == "Bearer" and token, "a bearer token is missing", 401)
        return token

    def cookies(self):
        pairs = (cookie.strip().partition("=") for cookie in (self.header("Cookie") or "").split(";"))
        return {name: value for name, _, value in pairs if name}

    def content(self):
        """The body with its "Content-Encoding" undone."""
        encoding = self.header("Content-Encoding")
        if encoding is None:
            return self.body
        require(encoding == "gzip", f"unknown content encoding {encoding}", 415)
        try:
            return zlib.decompress(self.body, GZIP_WINDOW)
        except zlib.error as error:
            raise Refusal("the body is not gzip") from error

    def query(self):
        return _form_fields(self.query_text.encode("latin-1"), "query")

    def form(self):
        self.require_media_type("application/x-www-form-urlencoded")
        return _form_fields(self.content(), "form")

    def json_value(self):
        """The JSON body, whatever its kind."""
        self.require_media_type("application/json")
        return json_text.parse(self.content())

    def json(self):
        """The members of a body that is a JSON object."""
        return Fields(self.json_value(), "body")
