"""The host of the partners' configurations, the icons and the contract."""

from sandbox.services.configuration.service import Configuration

__all__ = ["Configuration"]
