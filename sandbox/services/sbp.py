"""The operator of the Faster Payments System: the banks that take part, and their logos."""

import struct
import zlib

from sandbox import Response, Service, require, route

# A bank's URL scheme, its name, and the colour of its logo.
BANKS = {
    "bank100000000001": ("Северный банк", (47, 128, 237)),
    "bank100000000002": ("Бренмар Банк", (255, 221, 45)),
    "bank100000000003": ("Речной кредит", (39, 174, 96)),
    "bank100000000004": ("Бренмар Бизнес", (51, 51, 51)),
    "bank100000000005": ("Степной банк", (235, 87, 87)),
}
LOGO_SIDE = 120
WHITE = (255, 255, 255)


class Sbp(Service):
    name = "sbp"

    def settings(self):
        """The purchase flow pays by card only, so its settings do not name this host."""
        return {}

    @route("GET", "/proxyapp/c2bmembers.json")
    def members(self, request):
        banks = [
            {"bankName": name, "logoURL": self.url(f"/proxyapp/logo/{schema}"), "schema": schema}
            for schema, (name, _) in BANKS.items()
        ]
        without_application = {"bankName": "Банк без приложения"}
        return Response.json({"version": "1.0", "dictionary": [banks[0], without_application, *banks[1:]]})

    @route("GET", "/proxyapp/logo/{schema}")
    def logo(self, request, schema):
        require(schema in BANKS, f"there is no bank {schema}", 404)
        return Response.data(_logo_png(BANKS[schema][1]), "image/png")


def _logo_png(colour):
    """A white diamond on a coloured square."""
    middle = LOGO_SIDE // 2

    def row(y):
        pixels = (WHITE if abs(x - middle) + abs(y - middle) < middle // 2 else colour for x in range(LOGO_SIDE))
        return b"\0" + b"".join(map(bytes, pixels))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = chunk(b"IHDR", struct.pack(">IIBBBBB", LOGO_SIDE, LOGO_SIDE, 8, 2, 0, 0, 0))
    picture = chunk(b"IDAT", zlib.compress(b"".join(map(row, range(LOGO_SIDE)))))
    return b"\x89PNG\r\n\x1a\n" + header + picture + chunk(b"IEND", b"")
