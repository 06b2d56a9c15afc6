"""The customers, and the test phone numbers that decide how their orders go."""

import re
from dataclasses import dataclass, field

PHONE_DIGITS = 10
PROFILES = {
    "9000000001": "new",
    "9000000002": "autofill",
    "9000000003": "scored",
    "9000000004": "rejected",
    "9000000005": "staysInPayment",
    "9000000006": "slowScoring",
}
KNOWN_CONTACT = {
    "fio": {"firstName": "Анна", "lastName": "Смирнова", "middleName": "Сергеевна"},
    "birthDate": "1990-05-10",
    "email": "anna.smirnova@example.com",
}
PAYMENT_SYSTEMS = {
    "2": ("МИР", "mir.png"),
    "4": ("VISA", "visa.png"),
    "5": ("MasterCard", "mastercard.png"),
    "6": ("MAESTRO", "maestro.png"),
}


def national_number(phone):
    """The ten digits that identify a phone, however it was typed."""
    return re.sub(r"\D", "", phone)[-PHONE_DIGITS:]


@dataclass
class Customer:
    number: str
    profile: str
    #: As a fill carries it; None until the backend knows the customer.
    contact: dict | None = None
    is_scored: bool = False
    cards: list = field(default_factory=list)

    @classmethod
    def first_seen(cls, number, profile=None):
        profile = profile or PROFILES.get(number, "new")
        is_scored = profile in ("scored", "staysInPayment")
        contact = KNOWN_CONTACT if is_scored or profile == "autofill" else None
        return cls(number, profile, contact, is_scored)

    @property
    def key(self):
        return f"customer-{self.number}"

    def autofill(self):
        if self.contact is None:
            return None
        fio = self.contact["fio"]
        names = {"first_name": fio["firstName"], "last_name": fio["lastName"], "middle_name": fio.get("middleName")}
        return {"contact": {"fio": names, "birth_date": self.contact["birthDate"], "email": self.contact["email"]}}

    def save_card(self, pan, rebill_id, card_id=None):
        """The card becomes the first of the list, in place of an earlier entry for its number."""
        pan = pan.replace(" ", "")
        system, logo = PAYMENT_SYSTEMS.get(pan[:1], (None, None))
        card = {
            "id": card_id or f"card-{rebill_id}",
            "rebillId": rebill_id,
            "pan": pan,
            "paymentSystem": system,
            "logoFile": logo,
        }
        self.cards = [card, *(saved for saved in self.cards if saved["pan"] != pan)]
