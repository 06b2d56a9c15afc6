"""One request to a card holder to confirm by code."""

import base64
import secrets
import uuid
from dataclasses import dataclass, field

from sandbox.services.issuer.messages import write_message

CODE = "1234"
ATTEMPTS = 3


def _request_text():
    """Opaque, and sure to hold "+", "/" and "=", which a client must escape."""
    return base64.b64encode(b"\xfb\xff\xbf" + secrets.token_bytes(32)).decode()


@dataclass
class Challenge:
    transaction_id: str
    version: str
    last_digits: str
    #: In kopecks; None when a card is being attached.
    amount: int | None
    callback_url: str
    url: str = ""
    acs_id: str = field(default_factory=lambda: str(uuid.uuid4()))
    request_text: str = field(default_factory=_request_text)
    attempts_left: int = ATTEMPTS
    #: "Y" or "N" once it has ended.
    status: str | None = None

    @property
    def is_version_1(self):
        return self.version.startswith("1.")

    @property
    def is_passed(self):
        return self.status == "Y"

    def try_code(self, code):
        self.attempts_left -= 1
        if code == CODE:
            self.status = "Y"
        elif self.attempts_left == 0:
            self.status = "N"

    def result_form(self):
        """What the browser takes to the callback."""
        if self.is_version_1:
            return {"PaRes": self.status, "MD": self.transaction_id}
        result = {
            "messageType": "CRes",
            "messageVersion": self.version,
            "threeDSServerTransID": self.transaction_id,
            "acsTransID": self.acs_id,
            "transStatus": self.status,
        }
        return {"cres": write_message(result)}
