"""The product-analytics service, which takes batches of events."""

import secrets

from sandbox import Response, Service, require, route

PATH = "/2/httpapi"


class Analytics(Service):
    name = "analytics"

    def set_up(self):
        self.api_key = secrets.token_hex(16)
        self.events = {}

    def settings(self):
        return {"analytics": {"url": self.url(PATH), "apiKey": self.api_key}}

    def state(self):
        return {"events": list(self.events.values())}

    def refuse(self, refusal):
        return Response.json({"code": refusal.status, "error": refusal.reason}, refusal.status)

    @route("POST", PATH)
    def upload(self, request):
        body = request.json().only("api_key", "events", "options")
        require(body.text("api_key") == self.api_key, "invalid API key")
        events = body.objects("events")
        require(events, "no events")
        for event in events:
            event.text("event_type", r".+")
            event.text("device_id", r".+")
            event.integer("time")
            event.object("event_properties")
            # An event that is sent again counts once.
            self.events.setdefault(event.text("insert_id", r".+"), event.values)
        return Response.json({"code": 200, "events_ingested": len(events)})
