"""The backend's endpoints."""

import uuid

from sandbox import Response, Service, action, require, route
from sandbox.services.backend import messages
from sandbox.services.backend.customers import Customer, national_number
from sandbox.services.backend.notifications import Notifier
from sandbox.services.backend.order import CONFLICT, Order
from sandbox.tokens import TokenRegistry

API = "/api/bnpl/sdk/v1"


class Backend(Service):
    name = "backend"
    default_switches = {
        "profile": None,
        "scoringPolls": 0,
        "rejectionInfo": {"code": "rejected"},
        "stageAfterPayment": "paid",
        "maxPaymentAttempts": 5,
        "personalInfoUpdate": False,
    }

    def set_up(self):
        self.tokens = TokenRegistry()
        self.customers = {}
        self.orders = {}
        #: The application of each partner order, by the partner's id of it.
        self.applications = {}
        self.notifier = Notifier(self._network.lock, self.authority.trust_file)

    def state(self):
        return {
            "orders": {
                app_id: {**order.status(), "partnerOrderId": order.partner_order_id, "payment": order.payment}
                for app_id, order in self.orders.items()
            },
            "notifications": self.notifier.deliveries,
        }

    def refuse(self, refusal):
        body = {"message": refusal.reason, "code": f"E-{refusal.status}"}
        if isinstance(refusal, messages.PartnerDataError):
            body["errorDetailCode"] = refusal.detail_code
        if isinstance(refusal, messages.HeldOrder):
            body["code"] = refusal.code
        return Response.json(body, refusal.status).with_header("X-Correlation-Id", str(uuid.uuid4()))

    @route("POST", f"{API}/register_link")
    def register_link(self, request):
        require(request.header("Authorization") is None, "a link is registered without credentials")
        return Response.json({"link": self.peer("sso").register_link(messages.read_link(request.json()))})

    @route("GET", f"{API}/userinfo")
    def user_info(self, request):
        contact = self._signed_in(request).contact
        first_name = contact["fio"]["firstName"] if contact else None
        return Response.json({"first_name": first_name, "personal_info_update": self.switches["personalInfoUpdate"]})

    @route("POST", f"{API}/create")
    def create(self, request):
        customer = self._signed_in(request)
        new_order = messages.read_create(request.json())
        order = self.applications.get(new_order.partner_order_id)
        if order is not None and order.customer is not customer:
            self._hand_over(order)
            order = self._open(customer, new_order)
        elif order is None or (order.amount != new_order.amount and not self._may_be_paid(order)):
            # A payment notified later must still find its application, whatever the amount now.
            order = self._open(customer, new_order)
        order.settle_by_notification()
        self._tell_partner(order)
        return self._status(order)

    @route("POST", f"{API}/resume")
    def resume(self, request):
        order, _ = self._order(request)
        order.resume()
        order.settle_by_notification()
        self._tell_partner(order)
        return self._status(order)

    @route("POST", f"{API}/fill")
    def fill(self, request):
        order, body = self._order(request, "values", "actions")
        if order.stage == "canceled":
            # As for an application that has given way to another customer's: its status says that it is over.
            return self._status(order)
        if "payment" in body.object("values"):
            self._fill_payment(order, body)
        else:
            self._fill_contact(order, body)
        self._tell_partner(order)
        return self._status(order)

    @route("POST", f"{API}/complete")
    def complete(self, request):
        order, body = self._order(request, "stage")
        order.complete(body.one_of("stage", "filling", "payment"))
        self._tell_partner(order)
        return self._status(order)

    @action
    def mint_token(self, phone):
        return self.tokens.issue(phone)

    @action
    def revoke_tokens(self):
        self.tokens.revoke_all()

    @action
    def set_stage(self, app_id, stage):
        self.orders[app_id].stage = stage
        self._tell_partner(self.orders[app_id])

    @action
    def save_card(self, phone, number):
        """Gives a customer a card that the acquiring service will charge."""
        customer = self._customer(phone)
        card = self.peer("acquiring").save_card(customer.key, number)
        customer.save_card(card["Pan"], str(card["RebillId"]), str(card["CardId"]))

    @action
    def pay_first_part(self, app_id, number):
        """Has the acquiring service take the first part from a card, as a client would, and gives the payment's id."""
        order = self.orders[app_id]
        return self.peer("acquiring").pay(app_id, order.first_part_kopecks, order.customer.key, number)

    @action
    def open_first_payment(self, app_id):
        """Has the acquiring service open a payment of the first part, as a client's Init does, and gives its id."""
        order = self.orders[app_id]
        return self.peer("acquiring").open(app_id, order.first_part_kopecks, order.customer.key)

    def payment_notified(self, acquired):
        """The acquirer's word that a payment has taken money, which comes whatever became of the client."""
        if order := self.orders.get(acquired.order_id):
            order.note_payment(acquired)
            self._tell_partner(order)

    def _tell_partner(self, order):
        """Sends the order's payment outcome to its notification address, once for each outcome."""
        outcome = order.outcome()
        if outcome is None or outcome == order.told_outcome or not order.notification_url:
            return
        order.told_outcome = outcome
        stage, payment_id = outcome
        body = {"orderId": order.partner_order_id, "appId": order.app_id, "stage": stage, "paymentId": payment_id}
        self.notifier.send(order.notification_url, body)

    def _may_be_paid(self, order):
        return order.is_paid or self.peer("acquiring").may_take_money(order.app_id)

    def _hand_over(self, order):
        """Another customer's application holds the order only while it is paid or a payment of it is open at the
        acquirer. Otherwise the newer application takes the order, and the older one can no longer be paid."""
        acquiring = self.peer("acquiring")
        if order.is_paid or order.stage == "paid" or acquiring.keeps_money_for(order.app_id):
            raise messages.HeldOrder(messages.ORDER_PAID, "another customer has paid this order")
        if acquiring.is_paying(order.app_id):
            raise messages.HeldOrder(messages.ORDER_BEING_PAID, "another customer's payment of this order is open")
        if order.stage not in ("rejected", "canceled"):
            order.stage = "canceled"
        acquiring.close_order(order.app_id)

    def _open(self, customer, new_order):
        app_id = f"order-{len(self.orders) + 1}"
        order = Order(app_id, customer, new_order, self.switches)
        self.orders[app_id] = order
        self.applications[new_order.partner_order_id] = order
        return order

    @staticmethod
    def _fill_contact(order, body):
        require(body.array("actions") == ["scoring"], "personal data is sent for scoring")
        values = body.object("values").only("contact", "juicyScore")
        messages.check_juicy_score(values.object("juicyScore"))
        order.start_scoring(messages.read_contact(values.object("contact")))

    def _fill_payment(self, order, body):
        values = body.only("id", "values").object("values").only("payment", "demoFlow")
        payment = messages.read_payment(values.object("payment"))
        demo_flow = values.one_of("demoFlow", *messages.FILL_DEMO_FLOWS, optional=True)
        acquired = self.peer("acquiring").payments
        if payment["operationType"] in messages.SUCCESS_OPERATIONS:
            order.report_success(payment, demo_flow, acquired.get(payment["paymentId"]))
        else:
            order.report_failure(payment.get("paymentId"))

    def _customer(self, phone):
        number = national_number(phone)
        if number not in self.customers:
            self.customers[number] = Customer.first_seen(number, self.switches["profile"])
        return self.customers[number]

    def _signed_in(self, request):
        require(request.require_header("User-Agent").startswith("sdk_iOS_"), "unknown client")
        phone = self.tokens.phone_of(request.bearer_token())
        require(phone, "the token is not valid", 401)
        return self._customer(phone)

    def _order(self, request, *other_members):
        customer = self._signed_in(request)
        body = request.json().only("id", *other_members)
        order = self.orders.get(body.text("id"))
        require(order and order.customer is customer, "no such order", 404)
        return order, body

    def _status(self, order):
        credential = self.peer("acquiring").credential()
        terminal = {"terminal": credential["terminalKey"], "publicKey": credential["publicKey"]}
        return Response.json({**order.status(), **terminal})
