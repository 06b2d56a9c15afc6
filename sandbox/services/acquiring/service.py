"""The acquiring host, and the state that its groups of calls share."""

import itertools
import time

from sandbox import Service, action, require
from sandbox.services.acquiring import answers
from sandbox.services.acquiring.app_calls import AppCalls
from sandbox.services.acquiring.card_calls import CardCalls
from sandbox.services.acquiring.payment import Payment
from sandbox.services.acquiring.payment_calls import PaymentCalls
from sandbox.services.acquiring.terminal import Terminal
from sandbox.services.acquiring.test_cards import Card
from sandbox.services.acquiring.three_ds_calls import ThreeDSCalls
from sandbox.services.acquiring.vault import Vault

FIRST_PAYMENT_ID = 700001
#: The states in which a payment has not yet taken money, but may.
UNDECIDED_STATUSES = ("NEW", "AUTHORIZING", "3DS_CHECKING")
#: The states in which a payment has ended without the money, for good.
ENDED_UNPAID_STATUSES = ("REJECTED", "CANCELLED", "DEADLINE_EXPIRED")
ANY_EXPIRY = "1230"


class Acquiring(PaymentCalls, ThreeDSCalls, CardCalls, AppCalls, Service):
    name = "acquiring"
    default_switches = {
        "paidStatus": "CONFIRMED",
        "heldAmount": 123,
        "payAppVersion": "2.0",
        "yandexPay": True,
        "callbackFault": None,
        "notification": None,
    }

    def set_up(self):
        self.vault = Vault()
        self.terminal = Terminal(self.authority, self.vault)
        self.payment_ids = itertools.count(FIRST_PAYMENT_ID)
        self.payments = {}
        self.attachments = {}
        self.transaction_ids = {}
        self.challenges = {}
        self.completed_methods = []
        #: The payments whose notification the switch `notification` holds back, oldest first.
        self.held_notifications = []
        #: The orders that the backend has closed, by their id.
        self.closed_orders = set()
        #: How far `pass_time` has moved the acquirer's clock ahead of the machine's.
        self.time_passed = 0.0

    def state(self):
        self.end_timed_out()
        return {
            "payments": {payment_id: payment.describe() for payment_id, payment in self.payments.items()},
            "charges": sum(payment.charges for payment in self.payments.values()),
            "cards": [{**saved.describe(), "CustomerKey": saved.customer_key} for saved in self.vault.cards],
            "completedMethods": self.completed_methods,
        }

    def refuse(self, refusal):
        """The API refuses wrong parameters in its envelope, under status 200."""
        status = 200 if refusal.status == 400 else refusal.status
        return answers.failure(answers.WRONG_REQUEST, {"Details": refusal.reason}, status)

    def pay(self, order_id, amount, customer_key, number):
        """For the order backend: a finished payment that saves its card."""
        payment = Payment(self.new_payment_id(), order_id, amount, customer_key, is_recurrent=True, data={})
        payment.card = Card(number, ANY_EXPIRY)
        self.payments[payment.payment_id] = payment
        self.take_money(payment)
        return payment.payment_id

    def open(self, order_id, amount, customer_key):
        """For the order backend: a payment opened as by Init, which nothing has paid yet."""
        payment = Payment(self.new_payment_id(), order_id, amount, customer_key, is_recurrent=True, data={})
        payment.expires_at = self.expiry()
        self.payments[payment.payment_id] = payment
        return payment.payment_id

    def now(self):
        """The acquirer's clock, in seconds: the machine's, and what the tests have passed of it."""
        return time.monotonic() + self.time_passed

    def wall_time(self):
        """The acquirer's date and time, in seconds since the epoch, which a RedirectDueDate is read against."""
        return time.time() + self.time_passed

    def end_timed_out(self):
        """Ends every payment that has waited past its time, as the acquirer does on its own."""
        for payment in self.payments.values():
            self.end_if_timed_out(payment)

    @action
    def pass_time(self, seconds):
        """Moves the acquirer's clock ahead, as the time of a payment's life or a challenge's time-out passes."""
        self.time_passed += float(seconds)
        self.end_timed_out()

    @action
    def credential(self):
        """What the order backend hands to a client that is to pay."""
        return {"terminalKey": answers.TERMINAL_KEY, "publicKey": self.terminal.public_key()}

    @action
    def save_card(self, customer_key, number, expiry=ANY_EXPIRY):
        """Gives a customer a card without a payment."""
        return self.vault.save(customer_key, Card(number, expiry)).describe()

    def keeps_money_for(self, order_id):
        """Whether a payment for the order has taken money that it keeps."""
        return any(payment.order_id == order_id and payment.keeps_money for payment in self.payments.values())

    def is_paying(self, order_id):
        """Whether a payment for the order is open: it may still take money."""
        self.end_timed_out()
        return any(
            payment.order_id == order_id and payment.status in UNDECIDED_STATUSES for payment in self.payments.values()
        )

    def close_order(self, order_id):
        """For the order backend: an order whose application has given way to another, which no payment may open."""
        self.closed_orders.add(order_id)

    def may_take_money(self, order_id):
        """Whether a payment for the order has taken money that it keeps, or may still take some."""
        self.end_timed_out()
        return any(
            payment.order_id == order_id and (payment.keeps_money or payment.status in UNDECIDED_STATUSES)
            for payment in self.payments.values()
        )

    def notify(self, payment):
        """Tells the terminal's owner, the order backend, of a payment that has taken money."""
        if self.switches["notification"] == "late":
            self.held_notifications.append(payment)
        else:
            self.peer("backend").payment_notified(payment)

    @action
    def deliver_notifications(self):
        """Sends the notifications that were held back."""
        held, self.held_notifications = self.held_notifications, []
        for payment in held:
            self.peer("backend").payment_notified(payment)

    @action
    def settle(self, payment_id, status):
        """Ends a payment as if the bank had; a paid status takes the money."""
        payment = self.known_payment(payment_id)
        is_paying = status in ("AUTHORIZED", "CONFIRMED")
        require(not is_paying or payment.status not in ENDED_UNPAID_STATUSES, f"the payment is {payment.status}")
        payment.challenge_began = None
        if is_paying and not payment.is_paid:
            self.take_money(payment)
        payment.status = status
        payment.polls_left = None
