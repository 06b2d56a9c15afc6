"""The customer's bank: the 3-D Secure method page and the challenge pages of versions 1 and 2."""

from sandbox.services.issuer.service import Issuer

__all__ = ["Issuer"]
