"""The list of a customer's cards, and adding and removing one."""

import uuid
from dataclasses import dataclass

from sandbox import Response, require, route
from sandbox.services.acquiring import answers
from sandbox.services.acquiring.terminal import terminal_call
from sandbox.services.acquiring.test_cards import Card, Outcome
from sandbox.services.acquiring.vault import DELETED


@dataclass
class Attachment:
    """A card on its way from AddCard into the vault."""

    request_key: str
    customer_key: str
    check_type: str
    #: Only a 3-D Secure check has one.
    payment_id: str | None
    status: str = "NEW"
    card: Card | None = None

    def members(self):
        return {"RequestKey": self.request_key, "CustomerKey": self.customer_key, "Status": self.status}


class CardCalls:
    @route("POST", "/v2/GetCardList")
    def get_card_list(self, request):
        customer_key = terminal_call(request, "CustomerKey").text("CustomerKey")
        return Response.json([saved.describe() for saved in self.vault.of_customer(customer_key)])

    @route("POST", "/v2/RemoveCard")
    def remove_card(self, request):
        body = terminal_call(request, "CardId", "CustomerKey")
        saved = self.vault.by_card_id(body.text("CardId"))
        if saved is None or saved.customer_key != body.text("CustomerKey"):
            return answers.failure(answers.NO_SUCH_CARD)
        saved.status = DELETED
        return answers.success({"CardId": saved.card_id, "Status": saved.status})

    @route("POST", "/v2/AddCard")
    def add_card(self, request):
        body = terminal_call(request, "CheckType", "CustomerKey")
        check_type = body.one_of("CheckType", "NO", "3DS", "HOLD", "3DSHOLD")
        payment_id = self.new_payment_id() if "3DS" in check_type else None
        attachment = Attachment(str(uuid.uuid4()), body.text("CustomerKey", ".+"), check_type, payment_id)
        self.attachments[attachment.request_key] = attachment
        return answers.success({**attachment.members(), **({"PaymentId": int(payment_id)} if payment_id else {})})

    @route("POST", "/v2/AttachCard")
    def attach_card(self, request):
        body = terminal_call(request, "RequestKey", "CardData", "DATA")
        attachment = self._attachment(body, "NEW")
        attachment.card = self.terminal.card(self.terminal.card_text(body))
        if attachment.card is None or attachment.card.behaviour.outcome is Outcome.DECLINED:
            attachment.status = "REJECTED"
            return answers.success(attachment.members())
        if attachment.payment_id and attachment.card.behaviour.is_challenged:
            return self._challenge_holder(attachment, body)
        if "HOLD" in attachment.check_type:
            attachment.status = "LOOP_CHECKING"
            return answers.success(attachment.members())
        return self._attach(attachment)

    @route("POST", "/v2/SubmitRandomAmount")
    def submit_random_amount(self, request):
        body = terminal_call(request, "Amount", "RequestKey")
        attachment = self._attachment(body, "LOOP_CHECKING")
        if body.integer("Amount") != self.switches["heldAmount"]:
            return answers.failure(answers.WRONG_AMOUNT)
        return self._attach(attachment)

    def _attachment(self, body, status):
        attachment = self.attachments.get(body.text("RequestKey"))
        require(attachment, "the request key is unknown")
        require(attachment.status == status, f"the card check is {attachment.status}, not {status}")
        return attachment

    def _challenge_holder(self, attachment, body):
        def on_result(passed):
            if passed:
                return self._attach(attachment)
            attachment.status = "REJECTED"
            return answers.failure(answers.NOT_AUTHENTICATED, attachment.members())

        challenge = self.start_challenge(attachment.payment_id, attachment.card, None, body, on_result)
        attachment.status = "3DSHOLD" if "HOLD" in attachment.check_type else "3DS_CHECKING"
        return answers.success({**attachment.members(), **challenge})

    def _attach(self, attachment):
        saved = self.vault.save(attachment.customer_key, attachment.card)
        attachment.status = "COMPLETED"
        return answers.success({**attachment.members(), "CardId": saved.card_id, "RebillId": saved.rebill_id})
