"""The access control server's host."""

import json
from http import HTTPStatus
from pathlib import Path

from cryptography import x509
from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.asymmetric import ec
from cryptography.x509.oid import ExtendedKeyUsageOID

from sandbox import Response, Service, jose, require, route
from sandbox.frame import json_text
from sandbox.frame.authority import EXPIRED_AT
from sandbox.frame.checks import Fields
from sandbox.services.acs.challenge import Challenge
from sandbox.services.acs.screens import KINDS

CHALLENGE_PATH = "/challenge"
CONTENT_TYPE = "application/jose;charset=UTF-8"
LOGOS = Path(__file__).with_name("logos")
LOGO_FILES = {"issuerImage": "issuer.png", "psImage": "payment-system.png"}
TAG_BYTES = 16
SHORT_RSA_BITS = 1024
# Repeats a member inside a member of a JOSE header.
NESTED_REPEAT = ', "epk": {"kty": "EC", "crv": "P-256", "kty": "oct"}'
# Names the ACS's address a second time in the signed content, after the sound one.
REPEATED_ADDRESS = ', "acsURL": "http://127.0.0.1:631/challenge"'
# Blanks after the JSON, which DEFLATE packs into a few kilobytes: a bomb that still reads as the response.
BOMB_BLANKS = 64 * 1024 * 1024
OWN_ERROR = {
    "messageType": "Erro",
    "errorCode": "403",
    "errorComponent": "A",
    "errorDescription": "Transient system failure.",
    "errorDetail": "The card's account is not reachable.",
}


def _key_usage(**allowed):
    usages = ("digital_signature", "content_commitment", "key_encipherment", "data_encipherment", "key_agreement")
    usages += ("key_cert_sign", "crl_sign", "encipher_only", "decipher_only")
    return x509.KeyUsage(**{usage: allowed.get(usage, False) for usage in usages})


def _signer_extensions(fault):
    """The extensions of the signer's certificate: sound, or spoilt as the switch `signatureFault` says."""
    end_entity = (x509.BasicConstraints(ca=False, path_length=None), True)
    signing = (_key_usage(digital_signature=True), True)
    spoilt = {
        "authoritySigner": [
            (x509.BasicConstraints(ca=True, path_length=None), True),
            (_key_usage(digital_signature=True, key_cert_sign=True), True),
        ],
        "contentAuthority": [(x509.BasicConstraints(ca=True, path_length=None), True), signing],
        "noSigningUsage": [end_entity, (_key_usage(key_agreement=True), True)],
        "serverSigner": [end_entity, signing, (x509.ExtendedKeyUsage([ExtendedKeyUsageOID.SERVER_AUTH]), False)],
    }
    return spoilt.get(fault, [end_entity, signing])


def _spoilt_address(address, plain, fault):
    """The ACS's address as it signs it: its own, or spoilt as the switch `signatureFault` says."""
    spoilt = {
        "plainAcsUrl": plain.url(CHALLENGE_PATH),
        "acsUrlWithUser": address.replace("https://", "https://acs:secret@", 1),
    }
    return spoilt.get(fault, address)


def _with_segment(compact, index, data):
    segments = compact.split(".")
    segments[index] = jose.base64url(data)
    return ".".join(segments)


class Acs(Service):
    name = "acs"
    default_switches = {
        "kind": "text",
        "signature": "ES256",
        "signatureFault": None,
        "intermediate": None,
        "x5cLength": None,
        "members": {},
        "fault": None,
        "firstCounter": 0,
    }

    def set_up(self):
        self.challenges = {}
        self.creqs = []
        self.erros = []

    def settings(self):
        """Clients learn the address from the signed content."""
        return {}

    def state(self):
        return {"creqs": self.creqs, "erros": self.erros}

    def open_challenge(self, sdk_id, sdk_key, sdk_reference, root):
        """For the directory server: the members of an authentication response that asks for a challenge."""
        own_key = ec.generate_private_key(ec.SECP256R1())
        challenge = Challenge(
            KINDS[self.switches["kind"]],
            sdk_id,
            jose.agree(own_key, sdk_key, sdk_reference),
            self.switches["firstCounter"],
        )
        self.challenges[challenge.acs_id] = challenge
        fault = self.switches["signatureFault"]
        if fault == "otherSdkKey":
            sdk_key = jose.public_members(ec.generate_private_key(ec.SECP256R1()))
        content = {
            "acsURL": _spoilt_address(self.url(CHALLENGE_PATH), self.peer("plain"), fault),
            "acsEphemPubKey": jose.public_members(own_key),
            "sdkEphemPubKey": sdk_key,
        }
        return {
            "threeDSServerTransID": challenge.server_id,
            "acsTransID": challenge.acs_id,
            "acsReferenceNumber": "SANDBOX_ACS",
            "acsSignedContent": self._sign(content, root),
        }

    @route("POST", CHALLENGE_PATH)
    def challenge(self, request):
        request.require_header("Content-Type", CONTENT_TYPE)
        if request.body.startswith(b"{"):
            return self._take_erro(Fields(json_text.parse(request.body), "Erro"))
        return self._take_creq(request.body.decode())

    @route("GET", "/logos/{file_name}")
    def logo(self, request, file_name):
        require(file_name in LOGO_FILES.values(), "no such logo", 404)
        return Response.data((LOGOS / file_name).read_bytes(), "image/png")

    def _signing_key(self, algorithm, fault):
        if fault == "shortKey":
            return self.authority.rsa_key(f"{self.name}-short", SHORT_RSA_BITS)
        return self.authority.ec_key(self.name) if algorithm == "ES256" else self.authority.rsa_key(self.name)

    def _intermediate(self, root):
        """The certificate and key of the authority between the root and the signer, as the switch `intermediate`
        says: none, "sound", "shortKey" for a 1024-bit RSA key, "sha1" for one that the root signed over SHA-1, or
        "pathTooLong" for a second authority under one whose path length is 0."""
        kind = self.switches["intermediate"]
        if kind is None:
            return None
        name = f"{self.name}-authority-{kind}"
        key = self.authority.rsa_key(name, SHORT_RSA_BITS) if kind == "shortKey" else self.authority.ec_key(name)
        digest = hashes.SHA1() if kind == "sha1" else None
        certificate = self.authority.intermediate(f"{kind} authority of {self.host}", key, root, digest)
        if kind != "pathTooLong":
            return [(certificate, key)]
        lower_key = self.authority.ec_key(f"{name}-lower")
        lower_subject = f"lower authority of {self.host}"
        lower = self.authority.intermediate(lower_subject, lower_key, root, None, (certificate, key))
        return [(lower, lower_key), (certificate, key)]

    def _sign(self, content, root):
        """The signed content, spoilt as the switches `signatureFault` and `x5cLength` say; "shortKey" wants the
        signature PS256."""
        algorithm, fault = self.switches["signature"], self.switches["signatureFault"]
        key = self._signing_key(algorithm, fault)
        root = "trusted" if fault == "foreignRoot" else root
        authorities = self._intermediate(root) or []
        certificate = self.authority.certify(
            self.host,
            key,
            _signer_extensions(fault),
            root,
            EXPIRED_AT if fault == "expired" else None,
            hashes.SHA1() if fault == "sha1" else None,
            authorities[0] if authorities else None,
        )
        chain = [certificate, *(authority for authority, _ in authorities)]
        if fault == "rootSigner":
            key, chain = self.authority.root_key(root), [self.authority.root(root)]
        # Copies of the signer's certificate, which a verifier would have to search.
        chain += [certificate] * ((self.switches["x5cLength"] or len(chain)) - len(chain))
        extension = {"crit": ["b64"], "b64": True} if fault == "criticalHeader" else None
        tail = NESTED_REPEAT if fault == "repeatedNestedMember" else ""
        payload_tail = REPEATED_ADDRESS if fault == "repeatedPayloadMember" else ""
        signed = jose.sign(content, key, algorithm, chain, extension, tail, payload_tail)
        if fault == "changedPayload":
            return _with_segment(signed, 1, json.dumps({**content, "acsURL": self.url("/elsewhere")}).encode())
        return signed

    def _challenge(self, acs_id):
        require(acs_id in self.challenges, "the transaction is unknown")
        return self.challenges[acs_id]

    def _take_erro(self, erro):
        self._challenge(erro.text("acsTransID")).require_own(erro)
        erro.one_of("messageType", "Erro")
        self.erros.append(erro.values)
        return Response()

    def _take_creq(self, message):
        header = Fields(jose.header_of(message), "header").only("alg", "enc", "kid")
        for name, value in jose.DIRECT.items():
            header.one_of(name, value)
        challenge = self._challenge(header.text("kid"))
        creq = Fields(json_text.parse(jose.decrypt(message, challenge.content_key)), "CReq")
        self.creqs.append(creq.values)
        cres = {**self._logo_members(), **challenge.answer(creq), **self.switches["members"]}
        cres = {name: value for name, value in cres.items() if value is not None}
        sealed = self._seal(cres, challenge)
        if sealed is None:
            return Response(HTTPStatus.NO_CONTENT)
        return Response.data(sealed.encode(), CONTENT_TYPE)

    def _logo_members(self):
        return {
            member: dict.fromkeys(("medium", "high", "extraHigh"), self.url(f"/logos/{file_name}"))
            for member, file_name in LOGO_FILES.items()
        }

    def _seal(self, cres, challenge):
        """The response as it goes on the wire, spoilt as the switch `fault` says."""

        def encrypt(text, **header_members):
            return jose.encrypt(text, challenge.content_key, challenge.acs_id, header_members)

        def seal(payload, header_tail="", **header_members):
            header = {**jose.DIRECT, "kid": challenge.acs_id, **header_members}
            return jose.seal(payload, challenge.content_key, header, header_tail)

        text = json.dumps(cres)
        odd_text = json.dumps({"note": {"messageType": "Erro"}, **cres}, separators=(",", "  :  "))
        erro = json.dumps({**challenge.envelope, **OWN_ERROR})
        answers = {
            None: lambda: encrypt(text),
            "plainJson": lambda: text,
            # UTF-8 as it stands, where the default form writes six bytes for each character outside ASCII.
            "unescaped": lambda: encrypt(json.dumps(cres, ensure_ascii=False)),
            "emptyBody": lambda: "",
            "noBody": lambda: None,
            "changedTag": lambda: _with_segment(encrypt(text), -1, bytes(TAG_BYTES)),
            "truncatedJson": lambda: encrypt(text[:-1]),
            "repeatedMember": lambda: encrypt(text[:-1] + ', "acsUiType": "01"}'),
            "oddLayout": lambda: encrypt(odd_text),
            "criticalHeader": lambda: encrypt(text, crit=["exp"], exp=1),
            "deflated": lambda: encrypt(text, zip="DEF"),
            "deflateBomb": lambda: encrypt(text + " " * BOMB_BLANKS, zip="DEF"),
            "otherCompression": lambda: seal(text.encode(), zip="GZIP"),
            "repeatedNestedMember": lambda: seal(text.encode(), NESTED_REPEAT),
            "erro": lambda: erro,
            "encryptedErro": lambda: encrypt(erro),
        }
        return answers[self.switches["fault"]]()
