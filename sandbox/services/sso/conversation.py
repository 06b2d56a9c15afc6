"""One sign-in attempt, from its link to its authorization code."""

import base64
import hashlib
import secrets
from dataclasses import dataclass, field

SMS_ATTEMPTS = 3


def base64url(data):
    return base64.urlsafe_b64encode(data).decode().rstrip("=")


@dataclass
class Conversation:
    phone: str
    client_id: str
    code_challenge: str
    attempts_left: int = SMS_ATTEMPTS
    session: str = field(default_factory=secrets.token_urlsafe)
    session_state: str = field(default_factory=secrets.token_urlsafe)

    @property
    def cookies(self):
        return {"SSO_SESSION": self.session, "SSO_SESSION_STATE": self.session_state}

    def is_proved_by(self, code_verifier):
        return base64url(hashlib.sha256(code_verifier.encode()).digest()) == self.code_challenge
