"""The acquiring kit's configuration host. Clients build its address but have nothing to ask it, so every request
is refused."""

from sandbox import Service


class AcquiringConfig(Service):
    name = "acquiring-config"

    def settings(self):
        return {"acquiring": {"configBaseUrl": self.url()}}
