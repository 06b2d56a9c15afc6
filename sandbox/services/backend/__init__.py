"""The buy-now-pay-later backend. `sandbox/README.md` lists its test customers and switches."""

from sandbox.services.backend.service import Backend

__all__ = ["Backend"]
