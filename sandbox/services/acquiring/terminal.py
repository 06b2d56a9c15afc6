"""The merchant's terminal: its keys, and what every call made under it must look like."""

import base64
import re

from cryptography.hazmat.primitives.asymmetric.padding import PKCS1v15
from cryptography.hazmat.primitives.serialization import Encoding, PublicFormat

from sandbox import Refusal, require
from sandbox.services.acquiring.answers import TERMINAL_KEY
from sandbox.services.acquiring.test_cards import Card

TYPED_CARD = re.compile(r"PAN=(\d{13,28});ExpDate=((?:0[1-9]|1[0-2])\d\d);CVV=\d{3,4}")
SAVED_CARD = re.compile(r"(?:CVV=\d{3,4};)?CardId=(\d+)")
ENVIRONMENT_KEYS = ("sdk_version", "software_version", "device_model")


def terminal_call(request, *names):
    """The body of a call that names the terminal and otherwise has only these members."""
    body = request.json().only("TerminalKey", "Token", *names)
    body.one_of("TerminalKey", TERMINAL_KEY)
    return body


def check_environment(data):
    data.one_of("connection_type", "mobile_sdk")
    for name in ENVIRONMENT_KEYS:
        data.text(name)


class Terminal:
    def __init__(self, authority, vault):
        self._authority = authority
        self._vault = vault

    def public_key(self):
        der = self._key().public_key().public_bytes(Encoding.DER, PublicFormat.SubjectPublicKeyInfo)
        return base64.b64encode(der).decode()

    def card_text(self, body):
        """The decrypted "CardData"."""
        try:
            return self._key().decrypt(base64.b64decode(body.text("CardData"), validate=True), PKCS1v15()).decode()
        except ValueError as error:
            raise Refusal("CardData cannot be decrypted") from error

    def card(self, text):
        """The card that decrypted card data names; None for a card id that is not in use."""
        if typed := TYPED_CARD.fullmatch(text):
            return Card(*typed.groups())
        reference = SAVED_CARD.fullmatch(text)
        require(reference, "CardData is not a card")
        saved = self._vault.by_card_id(reference[1])
        return saved and saved.card

    def _key(self):
        return self._authority.rsa_key("terminal")
