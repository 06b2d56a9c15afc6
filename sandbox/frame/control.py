"""The commands of the test fixture: one JSON object per line each way."""

import base64
import json
import traceback

from sandbox.frame import json_text
from sandbox.frame.authority import certificate_pem, spki_pin
from sandbox.frame.response import Response
from sandbox.frame.script import Script


def _describe(exchange):
    request = exchange.request
    return {
        "method": request.method,
        "path": request.path,
        "query": request.query_text,
        "headers": request.headers,
        "body": base64.b64encode(request.body).decode(),
        "status": exchange.status,
        "refusal": exchange.refusal,
    }


class Control:
    """`{"command": "x", ...}` calls `on_x` with the other members and is answered with "result" or "error"."""

    def __init__(self, network):
        self._network = network
        self._authority = network.authority
        self._host = network.host

    def serve(self, commands, answers):
        for line in commands:
            answers.buffer.write(self._run(line).encode() + b"\n")
            answers.flush()

    def _run(self, line):
        try:
            arguments = json.loads(line)
            command = getattr(self, f"on_{arguments.pop('command')}")
            with self._network.lock:
                return json_text.write({"result": command(**arguments)})
        except Exception:
            return json_text.write({"error": traceback.format_exc()})

    def on_describe(self):
        origins = {name: host.service.origin for name, host in self._network.hosts.items()}
        return {"trustFile": str(self._authority.trust_file), "origins": origins}

    def on_settings(self):
        return self._network.settings()

    def on_write_settings(self):
        return str(self._network.write_settings())

    def on_requests(self, service):
        return [_describe(exchange) for exchange in self._host(service).exchanges]

    def on_refusals(self):
        return [
            f"{name}: {exchange.request.method} {exchange.request.path}: {exchange.refusal}"
            for name, host in self._network.hosts.items()
            for exchange in host.exchanges
            if exchange.refusal
        ]

    def on_traffic(self, service):
        return self._host(service).traffic

    def on_script(self, service, status, headers, body, **script):
        response = Response(status, base64.b64decode(body), headers) if status else None
        self._host(service).scripts.add(Script(response=response, **script))

    def on_release(self, service):
        self._host(service).scripts.release()

    def on_clear_scripts(self, service):
        self._host(service).scripts.clear()

    def on_state(self, service):
        return self._host(service).service.state()

    def on_set_switch(self, service, name, value):
        switches = self._host(service).service.switches
        if name not in switches:
            raise LookupError(f"{service} has no switch {name}")
        switches[name] = value

    def on_call(self, service, action, arguments):
        method = getattr(self._host(service).service, action)
        if not getattr(method, "is_action", False):
            raise LookupError(f"{action} is not an action of {service}")
        return method(**arguments)

    def on_present(self, service, certificate):
        self._host(service).present(certificate)

    def on_pin(self, service, certificate):
        return spki_pin(self._authority.server_key(self._host(service).service.host, certificate))

    def on_chain(self, service, certificate):
        chain = self._authority.server_chain(self._host(service).service.host, certificate)
        return "".join(map(certificate_pem, chain))

    def on_root(self, root):
        return {"pem": certificate_pem(self._authority.root(root)), "pin": spki_pin(self._authority.root_key(root))}
