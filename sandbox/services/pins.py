"""The certificate service, which lists the hosts whose keys are pinned."""

from sandbox import Response, Service, route
from sandbox.frame.authority import certificate_pem, spki_pin

#: Stands for a public host that the list does not name.
UNLISTED = "mirror"


class Pins(Service):
    name = "pins"
    #: "keys" names, by service, the kind of certificate whose key is pinned in place of its real one.
    default_switches = {"keys": {}}

    def settings(self):
        root = certificate_pem(self.authority.root("trusted"))
        return {"pinning": {"pinsUrl": self.url("/v1"), "serviceRootCertificate": root}}

    @route("GET", "/v1")
    def hosts_and_pins(self, request):
        query = request.query().only("platform", "appVersion", "origin", "appName")
        query.one_of("platform", "ios")
        query.text("appVersion", r"\d+(\.\d+)*")
        query.text("origin", r"\w+")
        listed = [service for service in self.peers() if service.secure and service.name != UNLISTED]
        return Response.json({"payload": [self._entry(service) for service in listed]})

    def _entry(self, service):
        key = self.authority.server_key(service.host, self.switches["keys"].get(service.name, "trusted"))
        return {"host": service.host, "pins": [{"serial": "01", "pin": spki_pin(key), "is_online": True}]}
