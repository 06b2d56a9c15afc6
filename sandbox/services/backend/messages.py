"""Strict readers of the request bodies."""

from dataclasses import dataclass
from decimal import Decimal

from sandbox import Refusal, require

DATE = r"\d{4}-\d{2}-\d{2}"
MASKED_PAN = r"(\d ?){6}[* ]+[\d ]{4}"
LINK_FIELDS = ("code_challenge", "phone", "client_id", "device_id", "vendor", "client_version")
SUCCESS_OPERATIONS = ("first-pay", "recurrent-first-pay")
FAILURE_OPERATIONS = ("fail-first-pay", "fail-recurrent-first-pay")
CREATE_DEMO_FLOWS = ("payment-success", "payment-fail", "reject")
FILL_DEMO_FLOWS = (*CREATE_DEMO_FLOWS, "payment-pending")
#: The most that one sum may be: its kopecks fit a signed 64-bit integer, as the acquirer's amounts do.
MOST_KOPECKS = 2**63 - 1


class PartnerDataError(Refusal):
    """A mistake in the merchant's data, which the answer names by its detail code."""

    def __init__(self, detail_code, reason):
        super().__init__(reason)
        self.detail_code = detail_code


#: The codes of a refusal to another customer, which say whether the order is paid or a payment of it is open.
ORDER_PAID = "ORDER_PAID"
ORDER_BEING_PAID = "ORDER_BEING_PAID"


class HeldOrder(Refusal):
    """The order is another customer's, who has paid it or is paying it."""

    def __init__(self, code, reason):
        super().__init__(reason, 409)
        self.code = code


@dataclass
class NewOrder:
    partner_order_id: str
    #: What is left to pay in parts.
    amount: Decimal
    demo_flow: str | None
    #: Where the partner's server hears of the payment's outcome.
    notification_url: str | None


def read_link(body):
    body.only(*LINK_FIELDS)
    body.one_of("vendor", "bnpl_sdk_ios")
    return {name: body.text(name, r".+") for name in LINK_FIELDS}


def read_create(body):
    body.only("order", "client_info", "mcc", "notification_url", "values")
    body.text("mcc", r"-?(0|[1-9]\d*)")
    notification_url = body.text("notification_url", optional=True)
    client = body.object("client_info").only("first_name", "last_name", "middle_name", "birthdate", "email")
    client.text("birthdate", DATE, optional=True)
    values = body.object("values").only("juicyScore", "demoFlow")
    check_juicy_score(values.object("juicyScore"))
    order = body.object("order").only("id", "amount", "prepaid_amount", "items")
    demo_flow = values.one_of("demoFlow", *CREATE_DEMO_FLOWS, optional=True)
    return NewOrder(order.text("id"), _amount_due(order), demo_flow, notification_url)


def check_juicy_score(values):
    values.only("session_id", "time_local", "time_zone", "deviceid")
    values.text("time_local", r"\d{2}\.\d{2}\.\d{4} \d{2}:\d{2}:\d{2}")
    values.text("time_zone", r"[+-]\d{1,2}")
    values.text("deviceid", r"[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}", optional=True)


def read_contact(contact):
    contact.only("fio", "birthDate", "email")
    fio = contact.object("fio").only("firstName", "lastName", "middleName")
    fio.text("firstName", r".+")
    fio.text("lastName", r".+")
    contact.text("birthDate", DATE)
    contact.text("email", r".+@.+")
    return contact.values


def read_payment(payment):
    common = ("paymentId", "cardType", "operationType", "hookVersion", "paymentApp")
    payment.one_of("hookVersion", "3")
    payment.one_of("paymentApp", "SDK")
    payment.one_of("cardType", "AP", optional=True)
    if payment.one_of("operationType", *SUCCESS_OPERATIONS, *FAILURE_OPERATIONS) in FAILURE_OPERATIONS:
        return payment.only(*common).values
    payment.only(*common, "maskedPan", "rebillId", "cardId", "setDefault")
    payment.text("paymentId")
    payment.text("maskedPan", MASKED_PAN, optional=True)
    payment.boolean("setDefault")
    return payment.values


def _amount_due(order):
    items = [item.only("name", "quantity", "price", "sku") for item in order.objects("items")]
    require(all(item.text("name") for item in items), "an item has no name")
    amount = _sum(order, "amount")
    due = amount - _sum(order, "prepaid_amount")
    if due < 1:
        raise PartnerDataError("LESS_THAN_RUBLE", "less than a rouble is left to pay")
    if not items:
        raise PartnerDataError("HAVE_ITEMS_DIFFERENCE", "the order has no items")
    if sum(item.number("price") * item.integer("quantity") for item in items) != amount:
        raise PartnerDataError("HAVE_SUM_DIFFERENCE", "the items do not add up to the amount")
    return due


def _sum(fields, name):
    value = fields.number(name)
    require(abs(value) * 100 <= MOST_KOPECKS, f"the {name.replace('_', ' ')} is more than the backend takes")
    return value
