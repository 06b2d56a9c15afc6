"""Single sign-on: the SMS-code page and the token endpoint."""

from sandbox.services.sso.service import SingleSignOn

__all__ = ["SingleSignOn"]
