"""Init, FinishAuthorize, Charge and GetState."""

from datetime import datetime

from sandbox import require, route
from sandbox.services.acquiring import answers
from sandbox.services.acquiring.payment import Payment
from sandbox.services.acquiring.terminal import check_environment, terminal_call
from sandbox.services.acquiring.test_cards import WALLET_CARD, Outcome

INIT_MEMBERS = (
    "Amount OrderId CustomerKey PayType Description RedirectDueDate Recurrent Receipt Shops Receipts DATA "
    "SuccessURL FailURL"
).split()
SOURCE_MEMBERS = ("CardData", "EncryptedPaymentData", "Route", "Source")
SLOW_BANK_POLLS = 2
#: How long a 3-D Secure challenge may wait for the card holder, as the issuer's challenge screens allow.
CHALLENGE_TIMEOUT_SECONDS = 300
#: How long a payment that nobody pays stays NEW when its Init names no RedirectDueDate, as acquirers keep one.
DEFAULT_PAYMENT_LIFE_SECONDS = 24 * 60 * 60


class PaymentCalls:
    @route("POST", "/v2/Init")
    def init(self, request):
        body = terminal_call(request, *INIT_MEMBERS)
        require(body.integer("Amount") > 0, "the amount must be positive")
        check_environment(body.object("DATA"))
        order_id = body.text("OrderId", ".+")
        require(order_id not in self.closed_orders, f"the order {order_id} is closed")
        payment = Payment(
            payment_id=self.new_payment_id(),
            order_id=order_id,
            amount=body.integer("Amount"),
            customer_key=body.text("CustomerKey", optional=True),
            is_recurrent=body.one_of("Recurrent", "Y", optional=True) is not None,
            data=body.object("DATA").values,
            expires_at=self.expiry(body.text("RedirectDueDate", optional=True)),
        )
        self.payments[payment.payment_id] = payment
        return answers.success(payment.members())

    @route("POST", "/v2/FinishAuthorize")
    def finish_authorize(self, request):
        body = terminal_call(request, "PaymentId", "SendEmail", "InfoEmail", "IP", "DATA", *SOURCE_MEMBERS)
        payment = self.payable_payment(body)
        if payment.status != "NEW":
            return answers.failure(answers.WRONG_STATE, payment.members())
        require(body.boolean("SendEmail") == ("InfoEmail" in body), "SendEmail must tell whether there is an InfoEmail")
        check_environment(body.object("DATA"))
        payment.card, payment.card_text = self.source_card(body)
        if payment.card is None:
            return self._reject(payment, answers.NO_SUCH_CARD)
        if not payment.card.behaviour.is_challenged:
            return self._authorize(payment)
        challenge = self.start_challenge(
            payment.payment_id, payment.card, payment.amount, body, lambda passed: self._authenticated(payment, passed)
        )
        payment.status = "3DS_CHECKING"
        payment.challenge_began = self.now()
        return answers.success({**payment.members(), **challenge})

    @route("POST", "/v2/Charge")
    def charge(self, request):
        body = terminal_call(request, "PaymentId", "RebillId")
        payment = self.payable_payment(body)
        if payment.status != "NEW":
            return answers.failure(answers.WRONG_STATE, payment.members())
        payment.saved_card = self.vault.by_rebill_id(body.text("RebillId", r"\d+"))
        if payment.saved_card is None:
            return self._reject(payment, answers.NO_SUCH_CARD)
        payment.card = payment.saved_card.card
        if payment.card.behaviour.outcome is Outcome.NEEDS_CODE:
            return self._reject(payment, answers.CODE_REQUIRED)
        return self._authorize(payment)

    @route("POST", "/v2/GetState")
    def get_state(self, request):
        payment = self.known_payment(terminal_call(request, "PaymentId").text("PaymentId"))
        if payment.polls_left is not None:
            payment.polls_left -= 1
            if payment.polls_left == 0:
                self.take_money(payment)
        return answers.success(payment.members())

    def known_payment(self, payment_id):
        require(payment_id in self.payments, f"there is no payment {payment_id}")
        payment = self.payments[payment_id]
        self.end_if_timed_out(payment)
        return payment

    def expiry(self, due_date=None):
        """The moment, on the acquirer's clock, at which a payment opened now ends unless it has been paid: its
        RedirectDueDate, a date and time with its zone, or else the acquirer's default life."""
        if due_date is None:
            return self.now() + DEFAULT_PAYMENT_LIFE_SECONDS
        try:
            due = datetime.fromisoformat(due_date)
        except ValueError:
            due = None
        require(due is not None and due.tzinfo is not None, "RedirectDueDate must be a date and time with its zone")
        return self.now() + (due.timestamp() - self.wall_time())

    def end_if_timed_out(self, payment):
        """A payment that has waited past its time ends without the money: one that nobody paid by its due date as
        DEADLINE_EXPIRED, and one whose challenge nobody completed within its time-out as REJECTED."""
        if payment.status == "NEW" and payment.expires_at is not None and self.now() >= payment.expires_at:
            payment.status = "DEADLINE_EXPIRED"
        if payment.status == "3DS_CHECKING" and payment.challenge_began is not None:
            if self.now() - payment.challenge_began >= CHALLENGE_TIMEOUT_SECONDS:
                self.challenges.pop(self.transaction_ids[payment.payment_id], None)
                payment.status = "REJECTED"
                payment.challenge_began = None

    def payable_payment(self, body):
        """The payment that a paying request names. The acquirer acts on one paying request per payment: one that
        comes once the payment has left NEW, as a late first request or a retry does, is answered with the payment's
        state and changes nothing."""
        return self.known_payment(body.text("PaymentId"))

    def source_card(self, body):
        """The card that a call pays with, and its decrypted text unless a wallet stands for it."""
        if "EncryptedPaymentData" not in body:
            text = self.terminal.card_text(body)
            return self.terminal.card(text), text
        require("CardData" not in body, "a call names either a card or a wallet")
        body.text("EncryptedPaymentData", ".+")
        body.one_of("Route", "ACQ")
        body.one_of("Source", "ApplePay", "YandexPay")
        return WALLET_CARD, None

    def take_money(self, payment):
        """Charges the payment and notifies the terminal's owner, the order backend, of it."""
        payment.status = self.switches["paidStatus"]
        payment.charges += 1
        payment.polls_left = None
        payment.challenge_began = None
        if payment.is_recurrent and payment.customer_key and payment.card:
            payment.saved_card = self.vault.save(payment.customer_key, payment.card)
        self.notify(payment)

    def _authenticated(self, payment, passed):
        payment.challenge_began = None
        return self._authorize(payment) if passed else self._reject(payment, answers.NOT_AUTHENTICATED)

    def _authorize(self, payment):
        match payment.card.behaviour.outcome:
            case Outcome.NO_MONEY:
                return self._reject(payment, answers.NO_MONEY)
            case Outcome.DECLINED:
                payment.status = "REJECTED"
            case Outcome.SLOW:
                payment.status = "AUTHORIZING"
                payment.polls_left = SLOW_BANK_POLLS
            case Outcome.STUCK:
                payment.status = "AUTHORIZING"
            case _:
                self.take_money(payment)
        saved = payment.saved_card
        ids = {"CardId": saved.card_id, "RebillId": saved.rebill_id} if saved else {}
        return answers.success({**payment.members(), **ids})

    @staticmethod
    def _reject(payment, reason):
        payment.status = "REJECTED"
        return answers.failure(reason, payment.members())
