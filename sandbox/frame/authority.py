"""Keys and certificates, made when first asked for and kept in the sandbox's folder."""

import base64
import hashlib
import threading
from dataclasses import dataclass
from datetime import datetime, timedelta

from cryptography import x509
from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.asymmetric import ec, rsa
from cryptography.hazmat.primitives.serialization import (
    Encoding,
    NoEncryption,
    PrivateFormat,
    PublicFormat,
    load_pem_private_key,
)
from cryptography.x509.oid import ExtendedKeyUsageOID, NameOID

from sandbox.frame.files import write_atomically

RSA_BITS = 2048
RSA_EXPONENT = 65537

# Wide enough for a test that sets its clock to another year.
VALID_FROM = datetime(2000, 1, 1)
VALID_FOR = timedelta(days=30 * 365)
EXPIRED_AT = datetime(2001, 1, 1)


@dataclass(frozen=True)
class Recipe:
    """How one kind of server certificate differs from the host's real one."""

    root: str = "trusted"
    key: str = "real"
    subject: str | None = None
    expires: datetime | None = None
    appends_real: bool = False


RECIPES = {
    "trusted": Recipe(),
    "otherKey": Recipe(key="other"),
    "wrongHost": Recipe(subject="elsewhere.example"),
    "expired": Recipe(expires=EXPIRED_AT),
    "unknownRoot": Recipe(root="unknown", key="unknown"),
    "privateRoot": Recipe(root="private", key="private"),
    "forged": Recipe(key="forged", appends_real=True),
}


def certificate_pem(certificate):
    return certificate.public_bytes(Encoding.PEM).decode()


def spki_pin(key):
    """Base64 of the SHA-256 of a private key's SubjectPublicKeyInfo."""
    spki = key.public_key().public_bytes(Encoding.DER, PublicFormat.SubjectPublicKeyInfo)
    return base64.b64encode(hashlib.sha256(spki).digest()).decode()


def _private_pem(key):
    return key.private_bytes(Encoding.PEM, PrivateFormat.PKCS8, NoEncryption())


def _name(text):
    return x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, text)])


def _root_name(root):
    return f"Parvelo sandbox {root} root"


class Authority:
    """The sandbox's certificate authorities: "trusted", "private" and "unknown"."""

    def __init__(self, folder):
        self._folder = folder
        self._keys = {}
        self._lock = threading.RLock()
        self.root("trusted")
        self.trust_file = folder / "root-trusted.pem"

    def ec_key(self, name):
        """The P-256 key of that name."""
        return self._key(f"{name}.ec.key", lambda: ec.generate_private_key(ec.SECP256R1()))

    def rsa_key(self, name, bits=RSA_BITS):
        """The RSA key of that name. Making one is slow, so no service asks for it while starting."""
        return self._key(f"{name}.rsa.key", lambda: rsa.generate_private_key(RSA_EXPONENT, bits))

    def root_key(self, root):
        return self.ec_key(f"root-{root}")

    def root(self, root):
        """The self-signed certificate of that authority."""
        return self._certificate(f"root-{root}.pem", lambda: self._make_root(root))

    def issue(self, subject, key, root="trusted", expires=None, digest=None, issuer=None):
        """A new end-entity certificate of a server for a private key's public half, signed over SHA-256 unless told
        otherwise, by the root or by an `issuer` pair of an intermediate certificate and its key."""
        extensions = [
            (x509.BasicConstraints(ca=False, path_length=None), True),
            (x509.SubjectAlternativeName([x509.DNSName(subject)]), False),
            (x509.ExtendedKeyUsage([ExtendedKeyUsageOID.SERVER_AUTH]), False),
        ]
        return self.certify(subject, key, extensions, root, expires, digest, issuer)

    def certify(self, subject, key, extensions, root="trusted", expires=None, digest=None, issuer=None):
        """A new certificate with exactly these pairs of an extension and its criticality, signed as `issue` says."""
        builder = self._builder(subject, key, root, expires, issuer[0].subject if issuer else None)
        for extension, critical in extensions:
            builder = builder.add_extension(extension, critical=critical)
        return builder.sign(issuer[1] if issuer else self.root_key(root), digest or hashes.SHA256())

    def intermediate(self, subject, key, root="trusted", digest=None, issuer=None, path_length=0):
        """A new certificate authority under the root, or under an `issuer` pair, for a private key's public half,
        signed over SHA-256 unless told otherwise."""
        constraints = x509.BasicConstraints(ca=True, path_length=path_length)
        return self.certify(subject, key, [(constraints, True)], root, None, digest, issuer)

    def server_key(self, host, kind="trusted"):
        return self.ec_key(f"{host}-{RECIPES[kind].key}")

    def server_chain(self, host, kind="trusted"):
        """The certificates that the host presents, its own first."""
        recipe = RECIPES[kind]
        key = self.server_key(host, kind)
        leaf = self._certificate(
            f"{host}-{kind}.pem", lambda: self.issue(recipe.subject or host, key, recipe.root, recipe.expires)
        )
        return [leaf, *self.server_chain(host)] if recipe.appends_real else [leaf]

    def server_file(self, host, kind):
        """A file with the host's key and chain, as `ssl` wants them."""
        chain = "".join(map(certificate_pem, self.server_chain(host, kind)))
        path = self._folder / f"{host}-{kind}.identity"
        write_atomically(path, _private_pem(self.server_key(host, kind)) + chain.encode())
        return path

    def _builder(self, subject, key, root, expires=None, issuer_name=None):
        return x509.CertificateBuilder(
            issuer_name=issuer_name or _name(_root_name(root)),
            subject_name=_name(subject),
            public_key=key.public_key(),
            serial_number=x509.random_serial_number(),
            not_valid_before=VALID_FROM,
            not_valid_after=expires or datetime.now() + VALID_FOR,
        )

    def _make_root(self, root):
        key = self.root_key(root)
        builder = self._builder(_root_name(root), key, root)
        builder = builder.add_extension(x509.BasicConstraints(ca=True, path_length=None), critical=True)
        return builder.sign(key, hashes.SHA256())

    def _key(self, file_name, make):
        with self._lock:
            if file_name not in self._keys:
                self._keys[file_name] = self._load_or_make_key(self._folder / file_name, make)
            return self._keys[file_name]

    @staticmethod
    def _load_or_make_key(path, make):
        if path.exists():
            return load_pem_private_key(path.read_bytes(), password=None)
        key = make()
        write_atomically(path, _private_pem(key))
        return key

    def _certificate(self, file_name, make):
        path = self._folder / file_name
        with self._lock:
            if not path.exists():
                write_atomically(path, make().public_bytes(Encoding.PEM))
            return x509.load_pem_x509_certificate(path.read_bytes())
