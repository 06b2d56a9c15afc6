"""The card numbers that choose what happens to a payment."""

from dataclasses import dataclass
from enum import Enum, auto

VERSION_1 = "1.0.0"
VERSION_2 = "2.2.0"


class Outcome(Enum):
    APPROVED = auto()
    NO_MONEY = auto()
    DECLINED = auto()
    SLOW = auto()
    STUCK = auto()
    #: Approved when its security code is given, so never by Charge.
    NEEDS_CODE = auto()


@dataclass(frozen=True)
class Behaviour:
    outcome: Outcome = Outcome.APPROVED
    version: str = VERSION_1
    has_method_page: bool = False
    is_challenged: bool = False


TEST_CARDS = {
    "2200000000000004": Behaviour(),
    "2200000000000012": Behaviour(is_challenged=True),
    "2200000000000020": Behaviour(version=VERSION_2, has_method_page=True, is_challenged=True),
    "2200000000000038": Behaviour(version=VERSION_2, has_method_page=True),
    "2200000000000046": Behaviour(version=VERSION_2, is_challenged=True),
    "2200000000000053": Behaviour(Outcome.NO_MONEY),
    "2200000000000061": Behaviour(Outcome.DECLINED),
    "2200000000000079": Behaviour(Outcome.SLOW),
    "2200000000000087": Behaviour(Outcome.STUCK),
    "2200000000000095": Behaviour(Outcome.NEEDS_CODE),
    "2200000000000103": Behaviour(Outcome.DECLINED, version=VERSION_2, is_challenged=True),
}


@dataclass(frozen=True)
class Card:
    number: str
    expiry: str

    @property
    def behaviour(self):
        return TEST_CARDS.get(self.number, Behaviour())

    @property
    def masked(self):
        return f"{self.number[:6]}{'*' * (len(self.number) - 10)}{self.number[-4:]}"


#: What a wallet's token stands for.
WALLET_CARD = Card("2200000000000004", "1230")
