"""Local stand-ins for the remote services that ParveloSDK talks to.

The names below are what a module under `sandbox.services` is written with.
"""

from sandbox.frame.checks import Fields, Refusal, require
from sandbox.frame.request import Request
from sandbox.frame.response import Response
from sandbox.frame.service import Service, action, route

__all__ = ["Fields", "Refusal", "Request", "Response", "Service", "action", "require", "route"]
