"""The issuer's access control server for app-based 3-D Secure 2 challenges."""

from sandbox.services.acs.service import Acs

__all__ = ["Acs"]
