"""What a service answers."""

from dataclasses import dataclass, field

from sandbox.frame import json_text


@dataclass
class Response:
    status: int = 200
    body: bytes = b""
    headers: list[tuple[str, str]] = field(default_factory=list)
    #: Sent with half of its body, after which the connection is closed.
    is_cut: bool = False

    @classmethod
    def data(cls, body, content_type, status=200):
        return cls(status, body, [("Content-Type", content_type)])

    @classmethod
    def json(cls, value, status=200):
        return cls.data(json_text.write(value).encode(), "application/json; charset=utf-8", status)

    @classmethod
    def html(cls, page, status=200):
        return cls.data(page.encode(), "text/html; charset=utf-8", status)

    @classmethod
    def text(cls, text, status=200):
        return cls.data(text.encode(), "text/plain; charset=utf-8", status)

    @classmethod
    def redirect(cls, location, status=302):
        return cls(status).with_header("Location", location)

    def cut(self):
        self.is_cut = True
        return self

    def with_header(self, name, value):
        self.headers.append((name, value))
        return self

    def with_cookie(self, name, value, attributes="Path=/; Secure; HttpOnly"):
        return self.with_header("Set-Cookie", f"{name}={value}; {attributes}")
