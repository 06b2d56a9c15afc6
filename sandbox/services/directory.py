"""The payment system's directory server. An app only downloads its certificates; the rest is for a merchant's server."""

from sandbox import Response, Service, action, jose, require, route
from sandbox.frame import json_text
from sandbox.frame.authority import certificate_pem
from sandbox.frame.checks import Fields

RSA_SERVER_ID = "F070738365"
EC_SERVER_ID = "F170738365"
ROOT = "private"
LOWER_CASE_UUID = r"[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"


class Directory(Service):
    name = "directory"

    def set_up(self):
        self.device_info = None
        self.issued = {}

    def settings(self):
        return {}

    def state(self):
        return {"deviceInfo": self.device_info}

    @route("GET", "/certificates/{server_id}/{kind}")
    def download_certificate(self, _request, server_id, kind):
        require(kind in ("dsRootCA", "dsPublicKey"), "unknown certificate", 404)
        certificate = self.authority.root(ROOT) if kind == "dsRootCA" else self._encryption_certificate(server_id)
        return Response.text(certificate_pem(certificate))

    @action
    def certificates(self, server_id):
        return {
            "algorithm": "RSA" if server_id == RSA_SERVER_ID else "EC",
            "encryption": jose.der_base64(self._encryption_certificate(server_id)),
            "root": jose.der_base64(self.authority.root(ROOT)),
        }

    @action
    def authenticate(self, server_id, areq):
        """Reads the device information and answers with the ACS's demand for a challenge."""
        areq = Fields(areq, "AReq")
        areq.one_of("messageVersion", "2.1.0")
        areq.text("sdkAppID", LOWER_CASE_UUID.upper())
        self.device_info = json_text.parse(self._decrypt(server_id, areq.text("sdkEncData")))
        return self.peer("acs").open_challenge(
            sdk_id=areq.text("sdkTransID", LOWER_CASE_UUID),
            sdk_key=areq.object("sdkEphemPubKey").only("kty", "crv", "x", "y").values,
            sdk_reference=areq.text("sdkReferenceNumber"),
            root=ROOT,
        )

    def _encryption_certificate(self, server_id):
        if server_id not in self.issued:
            self.issued[server_id] = self.authority.issue(self.host, self._key(server_id), ROOT)
        return self.issued[server_id]

    def _key(self, server_id):
        require(server_id in (RSA_SERVER_ID, EC_SERVER_ID), "unknown directory server")
        return self.authority.rsa_key(self.name) if server_id == RSA_SERVER_ID else self.authority.ec_key(self.name)

    def _decrypt(self, server_id, message):
        key = self._key(server_id)
        header = Fields(jose.header_of(message), "header")
        header.one_of("enc", "A128CBC-HS256")
        if server_id == RSA_SERVER_ID:
            header.only("alg", "enc").one_of("alg", "RSA-OAEP-256")
            return jose.decrypt(message, jose.to_jwk(key))
        header.only("alg", "enc", "epk").one_of("alg", "dir")
        sender = header.object("epk").only("kty", "crv", "x", "y", "kid")
        sender.text("kid", LOWER_CASE_UUID.upper())
        return jose.decrypt(message, jose.agree(key, sender.values, server_id))
