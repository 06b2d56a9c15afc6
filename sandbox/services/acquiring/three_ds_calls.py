"""The version check, and the addresses to which the issuer's pages return."""

import uuid

from sandbox import Response, require, route
from sandbox.services.acquiring import answers
from sandbox.services.acquiring.payment_calls import SOURCE_MEMBERS
from sandbox.services.acquiring.terminal import terminal_call
from sandbox.services.acquiring.test_cards import VERSION_1
from sandbox.services.issuer.messages import read_message

VERSION_1_CALLBACK = "/rest/Submit3DSAuthorization"
VERSION_2_CALLBACK = "/v2/Submit3DSAuthorizationV2"
METHOD_CALLBACK = "/v2/Complete3DSMethodv2"
PAYMENT_SYSTEMS = {"2": "mir", "4": "visa", "5": "mastercard"}
SERVER_ERROR_PAGE = "<!DOCTYPE html><title>500</title><h1>Internal Server Error</h1>"


class ThreeDSCalls:
    @route("POST", "/v2/Check3dsVersion")
    def check_version(self, request):
        body = terminal_call(request, "PaymentId", *SOURCE_MEMBERS)
        payment_id = body.text("PaymentId")
        require(payment_id in self.transaction_ids, f"there is no payment {payment_id}")
        card, _ = self.source_card(body)
        if card is None:
            return answers.failure(answers.NO_SUCH_CARD)
        members = {"Version": card.behaviour.version, "PaymentSystem": PAYMENT_SYSTEMS.get(card.number[0])}
        if card.behaviour.version != VERSION_1:
            members["TdsServerTransID"] = self.transaction_ids[payment_id]
        if card.behaviour.has_method_page:
            members["ThreeDSMethodURL"] = self.peer("issuer").expect_method(
                self.transaction_ids[payment_id], self.url(METHOD_CALLBACK)
            )
        return answers.success(members)

    @route("GET", "/favicon.ico")
    def icon(self, _request):
        """A browser asks for it after showing a callback's answer."""
        return Response(204)

    @route("POST", METHOD_CALLBACK)
    def complete_method(self, request):
        transaction_id = read_message(request, "threeDSMethodData").text("threeDSServerTransID")
        require(transaction_id in self.transaction_ids.values(), "the method was run for an unknown transaction")
        self.completed_methods.append(transaction_id)
        return Response.text("OK")

    @route("POST", VERSION_1_CALLBACK)
    def submit_version_1(self, request):
        form = request.form().only("PaRes", "MD")
        return self._end_challenge(form.text("MD"), form.text("PaRes"))

    @route("POST", VERSION_2_CALLBACK)
    def submit_version_2(self, request):
        result = read_message(request, "cres")
        return self._end_challenge(result.text("threeDSServerTransID"), result.text("transStatus"))

    def new_payment_id(self):
        """Payments and card checks draw on one series, and each gets an id at the 3-D Secure server."""
        payment_id = str(next(self.payment_ids))
        self.transaction_ids[payment_id] = str(uuid.uuid4())
        return payment_id

    def start_challenge(self, payment_id, card, amount, body, on_result):
        """The members that send the client to the issuer. `on_result(passed)` makes the callback's answer."""
        transaction_id = self.transaction_ids[payment_id]
        version = card.behaviour.version
        if card.behaviour.has_method_page:
            self._check_browser(body.object("DATA"))
        callback = self.url(VERSION_1_CALLBACK if version == VERSION_1 else VERSION_2_CALLBACK)
        challenge = self.peer("issuer").open_challenge(transaction_id, version, card.number[-4:], amount, callback)
        self.challenges[transaction_id] = (challenge, on_result)
        if version == VERSION_1:
            return {"ACSUrl": challenge.url, "PaReq": challenge.request_text, "MD": transaction_id}
        return {"ACSUrl": challenge.url, "AcsTransId": challenge.acs_id, "TdsServerTransId": transaction_id}

    def _check_browser(self, data):
        data.one_of("threeDSCompInd", "Y", "N")
        data.one_of("cresCallbackUrl", self.url(VERSION_2_CALLBACK))
        for name in ("javaEnabled", "language", "sdkInterface", "sdkUiType"):
            data.text(name)
        for name in ("colorDepth", "timezone", "screen_height", "screen_width"):
            data.integer(name)

    def _end_challenge(self, transaction_id, claimed_status):
        payment_id = next((known for known, each in self.transaction_ids.items() if each == transaction_id), None)
        if payment_id in self.payments:
            payment = self.payments[payment_id]
            self.end_if_timed_out(payment)
            # A result that comes once the challenge has ended, as at its time-out, is answered as a late paying
            # request is: with the payment's state, and nothing done.
            if transaction_id not in self.challenges and payment.status != "3DS_CHECKING":
                return answers.failure(answers.WRONG_STATE, payment.members())
        require(transaction_id in self.challenges, "no such challenge is open")
        challenge, on_result = self.challenges[transaction_id]
        require(claimed_status == challenge.status, "the result is not the issuer's")
        del self.challenges[transaction_id]
        return self._spoil(on_result(challenge.is_passed))

    def _spoil(self, answer):
        """The callback's answer after the payment has been acted on, as the switch `callbackFault` leaves it."""
        match self.switches["callbackFault"]:
            case None:
                return answer
            case "cutBody":
                return answer.cut()
            case "serverError":
                return Response.html(SERVER_ERROR_PAGE, 500)
            case "emptyBody":
                return Response(200)
            case fault:
                raise LookupError(f"there is no callback fault {fault}")
