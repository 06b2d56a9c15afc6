"""HTTP/1.1 on one accepted connection."""

import io
import time
from http import HTTPStatus
from http.server import BaseHTTPRequestHandler

from sandbox.frame.request import Request

BODILESS_STATUSES = (HTTPStatus.NO_CONTENT, HTTPStatus.NOT_MODIFIED)
#: How much of a body each chunk carries, when an answer says it is chunked.
CHUNK_SIZE = 64 * 1024


class CountingReader(io.RawIOBase):
    def __init__(self, stream, on_received):
        self._stream = stream
        self._on_received = on_received

    def readable(self):
        return True

    def readinto(self, buffer):
        count = self._stream.recv_into(buffer)
        self._on_received(count)
        return count


class Connection(BaseHTTPRequestHandler):
    """Serves the connection from its constructor; `self.server` is the `Host`."""

    protocol_version = "HTTP/1.1"

    def setup(self):
        super().setup()
        self.rfile.close()
        self.rfile = io.BufferedReader(CountingReader(self.connection, self.server.count_received))

    def log_message(self, *_):
        """Requests are recorded by the host instead."""

    def exchange(self):
        response, script = self.server.answer(self._read_request())
        if script.held:
            script.released.wait()
        time.sleep(script.delay_seconds)
        if script.drop != "never" or (response and response.is_cut):
            self.close_connection = True
        if script.drop in ("never", "midBody"):
            self._send(response, script)

    do_GET = do_HEAD = do_POST = do_PUT = do_PATCH = do_DELETE = do_OPTIONS = exchange

    def _read_request(self):
        # `self.path` would hide a doubled leading slash.
        path, _, query = self.requestline.split()[1].partition("?")
        return Request(self.command, path, query, self.headers.items(), self._read_body())

    def _read_body(self):
        if self.headers.get("Transfer-Encoding") != "chunked":
            return self.rfile.read(int(self.headers.get("Content-Length", 0)))
        body = b""
        while size := int(self.rfile.readline(), 16):
            body += self.rfile.read(size)
            self.rfile.readline()
        self.rfile.readline()
        return body

    def _send(self, response, script):
        may_have_body = response.status not in BODILESS_STATUSES
        is_chunked = any(name.lower() == "transfer-encoding" and value == "chunked" for name, value in response.headers)
        self.send_response_only(response.status)
        for name, value in response.headers:
            self.send_header(name, value)
        if may_have_body and not is_chunked:
            self.send_header("Content-Length", len(response.body))
        self.end_headers()
        if may_have_body and self.command != "HEAD":
            self._send_body(response, script, is_chunked)

    def _send_body(self, response, script, is_chunked):
        body = response.body
        is_cut = script.drop == "midBody" or response.is_cut
        if is_cut:
            body = body[: len(body) // 2]
        if is_chunked:
            self._send_chunks(body, is_cut)
        elif not script.trickle_seconds:
            self.wfile.write(body)
        else:
            for byte in body:
                self.wfile.write(bytes([byte]))
                time.sleep(script.trickle_seconds)

    def _send_chunks(self, body, is_cut):
        for start in range(0, len(body), CHUNK_SIZE):
            chunk = body[start : start + CHUNK_SIZE]
            self.wfile.write(b"%x\r\n%s\r\n" % (len(chunk), chunk))
        if not is_cut:
            self.wfile.write(b"0\r\n\r\n")
