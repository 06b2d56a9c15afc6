"""All the services of one sandbox."""

import importlib
import json
import pkgutil
import selectors
import threading

from sandbox import services
from sandbox.frame.authority import Authority
from sandbox.frame.files import write_atomically
from sandbox.frame.host import Host
from sandbox.frame.service import Service


def find_services():
    """The named `Service` classes that the modules and packages under `sandbox.services` hold."""
    found = {}
    for entry in pkgutil.iter_modules(services.__path__, f"{services.__name__}."):
        for member in vars(importlib.import_module(entry.name)).values():
            if isinstance(member, type) and issubclass(member, Service) and member.name:
                if found.setdefault(member.name, member) is not member:
                    raise ValueError(f"two services are named {member.name}")
    return found


class Network:
    def __init__(self, folder):
        #: Guards every host and service.
        self.lock = threading.RLock()
        self.authority = Authority(folder / "certificates")
        self._settings_file = folder / "settings.json"
        self.hosts = {name: Host(self, service) for name, service in find_services().items()}

    def host(self, name):
        if name not in self.hosts:
            raise LookupError(f"no service is named {name}")
        return self.hosts[name]

    def start(self):
        threading.Thread(target=self._accept_forever, daemon=True).start()

    def settings(self):
        """The shares of all services; several may add to one member."""
        settings = {}
        with self.lock:
            for host in self.hosts.values():
                for name, share in host.service.settings().items():
                    settings.setdefault(name, {}).update(share)
        return settings

    def write_settings(self, path=None):
        """Writes the settings file, by default into the sandbox's folder, and gives its path."""
        path = (path or self._settings_file).absolute()
        write_atomically(path, json.dumps(self.settings(), indent=2).encode())
        return path

    def _accept_forever(self):
        selector = selectors.DefaultSelector()
        for host in self.hosts.values():
            selector.register(host.listener, selectors.EVENT_READ, host)
        while True:
            for key, _ in selector.select():
                key.data.accept()
