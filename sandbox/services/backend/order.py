"""An order and its stages: filling, then payment or rejected, then paid or canceled."""

from datetime import date, timedelta
from decimal import ROUND_DOWN, Decimal

from sandbox import require

PARTS = 4
PART_INTERVAL = timedelta(weeks=2)
KOPECK = Decimal("0.01")
CONFLICT = 409


def schedule(amount, start):
    """Equal parts two weeks apart; the last takes the remainder."""
    part = (amount / PARTS).quantize(KOPECK, ROUND_DOWN)
    amounts = [part] * (PARTS - 1) + [amount - part * (PARTS - 1)]
    return [
        {"no": index + 1, "date": (start + index * PART_INTERVAL).isoformat(), "amountStr": f"{value:.2f}"}
        for index, value in enumerate(amounts)
    ]


class Order:
    def __init__(self, app_id, customer, new_order, switches):
        self.app_id = app_id
        self.customer = customer
        self.partner_order_id = new_order.partner_order_id
        self.amount = new_order.amount
        self.parts = schedule(new_order.amount, date.today())
        self.scoring = None
        self.payment = None
        #: The id of the payment that the acquirer has notified of, while it has not settled the order.
        self.notified_payment = None
        self.failed_payments = 0
        #: The id of the last payment that the client reported as failed, of those reported with one.
        self.failed_payment = None
        self.notification_url = new_order.notification_url
        #: The outcome that the partner has been told of.
        self.told_outcome = None
        self._switches = switches
        self._demo_flow = new_order.demo_flow
        self._pending_polls = 0
        self.stage = "filling"
        if customer.is_scored:
            self.scoring = self._verdict()
            self._finish_filling()

    @property
    def first_part_kopecks(self):
        return int(Decimal(self.parts[0]["amountStr"]) / KOPECK)

    @property
    def is_paid(self):
        return self.payment is not None or self.notified_payment is not None

    def start_scoring(self, contact):
        self._require_stage("filling")
        self.customer.contact = contact
        self._pending_polls = self._switches["scoringPolls"] or int(self.customer.profile == "slowScoring")
        self.scoring = "pending" if self._pending_polls else self._verdict()

    def resume(self):
        if self.scoring == "pending":
            self._pending_polls -= 1
            self.scoring = "pending" if self._pending_polls else self._verdict()

    def report_success(self, payment, demo_flow, acquired):
        """`acquired` is the acquirer's record of the payment; a demo has none."""
        self._require_stage("payment")
        require(demo_flow or self._is_paid_by(acquired), "the acquirer has not taken this order's first part", CONFLICT)
        require(
            self.payment is None or self.payment["paymentId"] == payment["paymentId"],
            "the order has been paid for twice",
            CONFLICT,
        )
        self.payment = payment
        self._demo_flow = demo_flow
        if not demo_flow and payment.get("maskedPan") and (card := acquired.saved_card):
            self.customer.save_card(payment["maskedPan"], str(card.rebill_id), str(card.card_id))

    def report_failure(self, payment_id):
        """The acquirer's notification outweighs the report: the client may only have lost the answer, and the id with
        it. Before the notification the backend knows of no money, and the order stays open."""
        if self.stage != "payment":
            return
        self.failed_payment = payment_id or self.failed_payment
        if self.notified_payment is not None:
            self.payment = {"paymentId": self.notified_payment}
            self.stage = "paid"
            return
        self.failed_payments += 1
        if self.failed_payments >= self._switches["maxPaymentAttempts"]:
            self.stage = "canceled"

    def note_payment(self, acquired):
        """The acquirer's notification, which comes after the client's own report would have."""
        if self.notified_payment is None and self._is_paid_by(acquired):
            self.notified_payment = acquired.payment_id

    def settle_by_notification(self):
        """An order read again after its payment was notified is settled, whether or not the client reported it."""
        if self.stage != "payment" or self.notified_payment is None:
            return
        self.payment = self.payment or {"paymentId": self.notified_payment}
        self.stage = self._stage_after_payment()

    def outcome(self):
        """The payment outcome that the partner is to hear of, as its stage and the payment's id, or None while there is
        none: paid once the backend knows that the first part is taken (the acquirer's notification tells it before the
        order is read again), or cancelled after too many failed payments."""
        if self.stage == "paid":
            return "paid", self.payment and str(self.payment["paymentId"])
        if self.stage == "payment" and self.notified_payment is not None and self._stage_after_payment() == "paid":
            return "paid", self.notified_payment
        if self.stage == "canceled" and self.failed_payments >= self._switches["maxPaymentAttempts"]:
            return "canceled", self.failed_payment and str(self.failed_payment)
        return None

    def complete(self, stage):
        self._require_stage(stage)
        if stage == "filling":
            require(self.scoring not in (None, "pending"), "scoring has no result yet", CONFLICT)
            self._finish_filling()
        else:
            require(self.payment, "no payment has been reported", CONFLICT)
            self.stage = self._stage_after_payment()

    def status(self):
        is_rejected = self.stage == "rejected"
        contact = self.customer.contact if self.scoring else None
        return {
            "app_id": self.app_id,
            "stage": self.stage,
            "customerKey": self.customer.key,
            "autofill": self.customer.autofill(),
            "scoring": {"status": self.scoring} if self.scoring else None,
            "paymentInfo": self.parts,
            "cards": self.customer.cards,
            "values": {"contact": {**(contact or {}), "mobilePhone": f"+7{self.customer.number}"}},
            "rejectionInfo": self._switches["rejectionInfo"] if is_rejected else None,
            "options": {"paymentAttemptNumber": self.failed_payments},
        }

    def _is_paid_by(self, acquired):
        if acquired is None or not acquired.is_paid:
            return False
        return acquired.order_id == self.app_id and acquired.amount == self.first_part_kopecks

    def _verdict(self):
        return "rejected" if self.customer.profile == "rejected" or self._demo_flow == "reject" else "approved"

    def _finish_filling(self):
        is_approved = self.scoring == "approved"
        self.stage = "payment" if is_approved else "rejected"
        self.customer.is_scored = self.customer.is_scored or is_approved

    def _stage_after_payment(self):
        if self._demo_flow == "reject":
            return "rejected"
        if self._demo_flow == "payment-pending" or self.customer.profile == "staysInPayment":
            return "payment"
        return self._switches["stageAfterPayment"]

    def _require_stage(self, stage):
        require(self.stage == stage, f"the order is in stage {self.stage}, not {stage}", CONFLICT)
