"""The listening socket of one service, with what it has seen and what it has been told to do."""

import contextlib
import socket
import ssl
import threading
import traceback
from dataclasses import dataclass

from sandbox.frame.checks import Refusal, require
from sandbox.frame.connection import Connection
from sandbox.frame.request import Request
from sandbox.frame.response import Response
from sandbox.frame.script import Scripts

LOOPBACK = "127.0.0.1"


@dataclass
class Exchange:
    request: Request
    status: int = 0
    refusal: str = ""


@dataclass
class Traffic:
    connections: int = 0
    handshakes: int = 0
    received_bytes: int = 0


class Host:
    def __init__(self, network, service_class):
        self.listener = socket.create_server((LOOPBACK, 0))
        self.service = service_class(network, self.listener.getsockname()[1])
        self.scripts = Scripts()
        self.exchanges = []
        self.traffic = Traffic()
        self._authority = network.authority
        self._lock = network.lock
        self._certificate = "trusted"
        self._context = None
        self._streams = set()

    def accept(self):
        with contextlib.suppress(ConnectionError):
            stream, address = self.listener.accept()
            threading.Thread(target=self._serve, args=(stream, address), daemon=True).start()

    def present(self, certificate):
        """Changes the certificate and closes the connections that were made under the old one."""
        self._certificate = certificate
        self._context = None
        for stream in self._streams:
            with contextlib.suppress(OSError):
                # The TLS socket's own shutdown would pull its state from under the thread that reads it.
                socket.socket.shutdown(stream, socket.SHUT_RDWR)

    def count_received(self, count):
        with self._lock:
            self.traffic.received_bytes += count

    def answer(self, request):
        """Records the request; returns the response, if there is one, and the script that says how to send it."""
        with self._lock:
            exchange = Exchange(request)
            self.exchanges.append(exchange)
            script = self.scripts.take(request)
        if script.held and script.late:
            script.released.wait()
        with self._lock:
            if script.drop == "beforeHandling":
                return None, script
            response = script.response or self._ask_service(exchange)
            exchange.status = response.status
            return response, script

    def _ask_service(self, exchange):
        request = exchange.request
        try:
            name = request.require_header("Host").partition(":")[0]
            require(name in (self.service.host, LOOPBACK, "localhost"), f"this is not {name}", 421)
            return self.service.handle(request)
        except Refusal as refusal:
            exchange.refusal = refusal.reason
            return self.service.refuse(refusal)
        except Exception as error:
            traceback.print_exc()
            exchange.refusal = f"the service failed: {error!r}"
            return Response.text(exchange.refusal, 500)

    def _serve(self, plain, address):
        # A client may refuse the certificate or hang up at any point.
        with contextlib.suppress(OSError), plain, self._open(plain) as stream:
            if self.service.secure:
                stream.do_handshake()
                with self._lock:
                    self.traffic.handshakes += 1
            Connection(stream, address, self)

    @contextlib.contextmanager
    def _open(self, stream):
        stream.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        with self._lock:
            self.traffic.connections += 1
            if self.service.secure:
                stream = self._tls_context().wrap_socket(stream, server_side=True, do_handshake_on_connect=False)
            self._streams.add(stream)
        try:
            yield stream
        finally:
            with self._lock:
                self._streams.remove(stream)
            stream.close()

    def _tls_context(self):
        if self._context is None:
            self._context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            self._context.load_cert_chain(self._authority.server_file(self.service.host, self._certificate))
        return self._context
