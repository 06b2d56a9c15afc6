"""The issuer's host."""

from sandbox import Service, require, route
from sandbox.services.issuer import pages
from sandbox.services.issuer.challenge import Challenge
from sandbox.services.issuer.messages import read_message, write_message

METHOD_PATH = "/method"
VERSION_1_PATH = "/v1/challenge"
VERSION_2_PATH = "/v2/challenge"


class Issuer(Service):
    name = "issuer"
    #: `addedMarkup` is laid into every challenge page as it stands, as a hostile bank's page would carry it.
    default_switches = {"addedMarkup": ""}

    def set_up(self):
        self.method_callbacks = {}
        self.challenges = []

    def settings(self):
        """Clients learn the issuer's addresses from the acquirer."""
        return {}

    def state(self):
        return {"challenges": self.challenges}

    def expect_method(self, transaction_id, callback_url):
        """For the acquirer: the address of the method page, which now knows that transaction."""
        self.method_callbacks[transaction_id] = callback_url
        return self.url(METHOD_PATH)

    def open_challenge(self, transaction_id, version, last_digits, amount, callback_url):
        """For the acquirer: a challenge that waits for the card holder's browser."""
        challenge = Challenge(transaction_id, version, last_digits, amount, callback_url)
        challenge.url = self.url(VERSION_1_PATH if challenge.is_version_1 else VERSION_2_PATH)
        self.challenges.append(challenge)
        return challenge

    @route("POST", METHOD_PATH)
    def method(self, request):
        message = read_message(request, "threeDSMethodData")
        transaction_id = message.text("threeDSServerTransID")
        require(transaction_id in self.method_callbacks, "the transaction is unknown")
        callback_url = message.one_of("threeDSMethodNotificationURL", self.method_callbacks[transaction_id])
        notification = write_message({"threeDSServerTransID": transaction_id})
        return pages.forwarding_page(callback_url, {"threeDSMethodData": notification})

    @route("POST", VERSION_1_PATH)
    def version_1(self, request):
        form = request.form().only("PaReq", "MD", "TermUrl")
        challenge = self._open(lambda known: known.is_version_1 and known.transaction_id == form.text("MD"))
        form.one_of("PaReq", challenge.request_text)
        form.one_of("TermUrl", challenge.callback_url)
        return pages.challenge_page(challenge, self.switches["addedMarkup"])

    @route("POST", VERSION_2_PATH)
    def version_2(self, request):
        message = read_message(request, "creq")
        challenge = self._open(lambda known: not known.is_version_1 and known.acs_id == message.text("acsTransID"))
        message.one_of("threeDSServerTransID", challenge.transaction_id)
        message.one_of("messageType", "CReq")
        message.one_of("messageVersion", challenge.version)
        message.text("challengeWindowSize", "0[1-5]")
        return pages.challenge_page(challenge, self.switches["addedMarkup"])

    @route("POST", "/challenges/{acs_id}")
    def check_code(self, request, acs_id):
        challenge = self._open(lambda known: known.acs_id == acs_id)
        challenge.try_code(request.form().text("code"))
        if challenge.status is None:
            return pages.challenge_page(challenge, self.switches["addedMarkup"])
        return pages.forwarding_page(challenge.callback_url, challenge.result_form())

    @route("GET", "/cancel.do")
    def cancel(self, _request):
        return pages.cancelled_page()

    def _open(self, fits):
        challenge = next((known for known in self.challenges if known.status is None and fits(known)), None)
        require(challenge, "no such challenge is open")
        return challenge
