"""The 3-D Secure flavour of JOSE, on `jwcrypto` and `cryptography`. The former is slow to load, so it loads late."""

import base64
import json
import os

from cryptography.hazmat.primitives import hashes, hmac, padding
from cryptography.hazmat.primitives.asymmetric import ec
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
from cryptography.hazmat.primitives.kdf.concatkdf import ConcatKDFHash
from cryptography.hazmat.primitives.serialization import Encoding

from sandbox.frame.checks import Refusal

KEY_BITS = 256
DIRECT = {"alg": "dir", "enc": "A128CBC-HS256"}


def base64url(data):
    return base64.urlsafe_b64encode(data).decode().rstrip("=")


def der_base64(certificate):
    return base64.b64encode(certificate.public_bytes(Encoding.DER)).decode()


def header_of(compact):
    try:
        return json.loads(base64.urlsafe_b64decode(compact.partition(".")[0] + "=="))
    except ValueError as error:
        raise Refusal("not a compact JOSE message") from error


def to_jwk(key):
    from jwcrypto.jwk import JWK

    return JWK.from_pyca(key)


def public_members(key):
    members = to_jwk(key).export_public(as_dict=True)
    return {name: members[name] for name in ("kty", "crv", "x", "y")}


def agree(private_key, peer_members, party_v):
    """ECDH and the Concat KDF with an empty AlgorithmID and PartyUInfo."""
    from jwcrypto.jwk import JWK

    secret = private_key.exchange(ec.ECDH(), JWK(**peer_members).get_op_key("verify"))
    fields = (b"", b"", party_v.encode())
    other_info = b"".join(len(field).to_bytes(4, "big") + field for field in fields) + KEY_BITS.to_bytes(4, "big")
    return JWK(kty="oct", k=base64url(ConcatKDFHash(hashes.SHA256(), KEY_BITS // 8, other_info).derive(secret)))


def encrypt(text, key, key_id, header_members=None):
    from jwcrypto.jwe import JWE

    message = JWE(text.encode(), json.dumps({**DIRECT, "kid": key_id, **(header_members or {})}))
    message.add_recipient(key)
    return message.serialize(compact=True)


def seal(payload, key, header, header_tail=""):
    """A128CBC-HS256 under a key of ours and any protected header, with the payload as it is: for the messages that
    jwcrypto refuses to make. `header_tail` is written into the header's text as `sign` says."""
    secret = base64.urlsafe_b64decode(key.export(as_dict=True)["k"] + "==")
    mac_key, encryption_key = secret[: len(secret) // 2], secret[len(secret) // 2 :]
    protected = base64url((json.dumps(header)[:-1] + header_tail + "}").encode())
    vector = os.urandom(algorithms.AES.block_size // 8)
    padder = padding.PKCS7(algorithms.AES.block_size).padder()
    encryptor = Cipher(algorithms.AES(encryption_key), modes.CBC(vector)).encryptor()
    cipher_text = encryptor.update(padder.update(payload) + padder.finalize()) + encryptor.finalize()
    mac = hmac.HMAC(mac_key, hashes.SHA256())
    mac.update(protected.encode() + vector + cipher_text + (len(protected) * 8).to_bytes(8, "big"))
    tag = mac.finalize()[: len(mac_key)]
    return ".".join((protected, "", base64url(vector), base64url(cipher_text), base64url(tag)))


def decrypt(compact, key):
    from jwcrypto.common import JWException
    from jwcrypto.jwe import JWE

    message = JWE()
    try:
        message.deserialize(compact, key)
    except JWException as error:
        raise Refusal("the message cannot be decrypted") from error
    return message.payload


def sign(payload, key, algorithm, chain, header_members=None, header_tail="", payload_tail=""):
    """Over a chain of certificates, the signer's first. `header_tail` and `payload_tail` are written into the header's
    and the payload's text as they are, after their members: for objects that a dictionary cannot hold."""
    from jwcrypto.jws import JWS

    header = {"alg": algorithm, "x5c": [der_base64(certificate) for certificate in chain], **(header_members or {})}
    message = JWS((json.dumps(payload)[:-1] + payload_tail + "}").encode())
    message.add_signature(to_jwk(key), protected=json.dumps(header)[:-1] + header_tail + "}")
    return message.serialize(compact=True)
