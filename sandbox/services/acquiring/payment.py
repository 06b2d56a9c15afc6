"""One payment's way from NEW to its end."""

from dataclasses import dataclass

from sandbox.services.acquiring.test_cards import Card
from sandbox.services.acquiring.vault import SavedCard


@dataclass
class Payment:
    payment_id: str
    order_id: str
    #: In kopecks.
    amount: int
    customer_key: str | None
    #: Whether the card is to be saved once it has paid.
    is_recurrent: bool
    data: dict
    status: str = "NEW"
    card: Card | None = None
    card_text: str | None = None
    saved_card: SavedCard | None = None
    #: How often the money was taken.
    charges: int = 0
    #: How many more GetState calls it takes a slow bank to answer; None when nothing is under way.
    polls_left: int | None = None
    #: When its 3-D Secure challenge began, on the acquirer's clock; None when it has none open.
    challenge_began: float | None = None
    #: When, on the acquirer's clock, it ends as DEADLINE_EXPIRED if it is still NEW: nobody has paid it by then.
    expires_at: float | None = None

    @property
    def is_paid(self):
        return self.charges > 0

    @property
    def keeps_money(self):
        """Paid, and not handed back."""
        return self.is_paid and self.status not in ("REVERSED", "REFUNDED")

    def members(self):
        """What every answer about the payment holds."""
        return {"PaymentId": self.payment_id, "OrderId": self.order_id, "Amount": self.amount, "Status": self.status}

    def describe(self):
        return {
            "orderId": self.order_id,
            "amount": self.amount,
            "customerKey": self.customer_key,
            "data": self.data,
            "status": self.status,
            "cardText": self.card_text,
            "charges": self.charges,
        }
