"""The acquiring API: payments, saved cards and the callbacks of 3-D Secure. See README.md for the test cards."""

from sandbox.services.acquiring.service import Acquiring

__all__ = ["Acquiring"]
