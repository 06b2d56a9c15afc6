"""The access tokens that single sign-on issues and the order backend accepts."""

import secrets


class TokenRegistry:
    """Says whose an access token is. The backend owns the one registry: `self.peer("backend").tokens`."""

    def __init__(self):
        self._phones = {}

    def issue(self, phone, token=None):
        """Registers a token, a random one by default, for the customer with that phone number."""
        token = token or f"access-{secrets.token_urlsafe(18)}"
        self._phones[token] = phone
        return token

    def phone_of(self, token):
        """None for a token that is unknown or revoked."""
        return self._phones.get(token)

    def revoke_all(self):
        self._phones.clear()
