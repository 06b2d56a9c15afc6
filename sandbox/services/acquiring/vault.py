"""The cards that customers have saved."""

from dataclasses import dataclass

from sandbox.services.acquiring.test_cards import Card

FIRST_CARD_ID = 5001
FIRST_REBILL_ID = 145001
ACTIVE = "A"
DELETED = "D"


@dataclass
class SavedCard:
    customer_key: str
    card: Card
    card_id: str
    rebill_id: str
    status: str = ACTIVE

    def describe(self):
        return {
            "Pan": self.card.masked,
            "CardId": self.card_id,
            "Status": self.status,
            "RebillId": self.rebill_id,
            "ExpDate": self.card.expiry,
        }


class Vault:
    def __init__(self):
        self.cards = []

    def save(self, customer_key, card):
        """A card that the customer has saved already keeps its ids."""
        saved = self._find(lambda known: (known.customer_key, known.card) == (customer_key, card))
        if saved is None:
            index = len(self.cards)
            saved = SavedCard(customer_key, card, str(FIRST_CARD_ID + index), str(FIRST_REBILL_ID + index))
            self.cards.append(saved)
        return saved

    def of_customer(self, customer_key):
        """The deleted ones too."""
        return [saved for saved in self.cards if saved.customer_key == customer_key]

    def by_card_id(self, card_id):
        return self._find(lambda saved: saved.card_id == card_id)

    def by_rebill_id(self, rebill_id):
        return self._find(lambda saved: saved.rebill_id == rebill_id)

    def _find(self, fits):
        return next((saved for saved in self.cards if saved.status == ACTIVE and fits(saved)), None)
