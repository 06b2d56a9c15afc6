"""The endpoints of single sign-on."""

import base64
import hmac
import json
import secrets
from urllib.parse import quote, urlencode

from sandbox import Response, Service, action, require, route
from sandbox.frame import json_text
from sandbox.frame.checks import Fields, Refusal
from sandbox.services.backend.customers import national_number
from sandbox.services.sso.conversation import Conversation, base64url
from sandbox.services.sso.page import sms_page

REDIRECT_URI = "bnplsdk://auth/callback"
CLIENT_FIELDS = ("grant_type", "client_id", "vendor", "client_version", "device_id", "fingerprint")


class GrantRefusal(Refusal):
    """A well-formed request for a grant that does not hold."""


class SingleSignOn(Service):
    name = "sso"
    default_switches = {
        "smsCode": "1111",
        #: Opening a link counts as entering the right code.
        "skipSmsStep": False,
        #: An error code, such as "access_denied", with which the SMS step ends instead of a grant.
        "callbackError": None,
        "expiresIn": 3600,
    }

    def set_up(self):
        self.conversations = {}
        self.codes = {}
        self.refresh_tokens = {}
        self.signing_key = secrets.token_bytes()

    def settings(self):
        return {self.name: {"baseUrl": self.url("/auth")}}

    def state(self):
        return {"refreshTokens": list(self.refresh_tokens)}

    def refuse(self, refusal):
        error = "invalid_grant" if isinstance(refusal, GrantRefusal) else "invalid_request"
        return self._error({"error": error, "error_description": refusal.reason}, refusal.status)

    @action
    def register_link(self, link):
        """The address of a personal sign-in page, for a link's phone, client id and code challenge."""
        conversation_id = secrets.token_urlsafe()
        self.conversations[conversation_id] = self._conversation(link)
        return self.url(f"/auth/sms/{conversation_id}")

    @action
    def pass_sms_step(self, link):
        """What the page would give for that link, without a browser."""
        conversation = self._conversation(link)
        return {"code": self._issue_code(conversation), "cookies": conversation.cookies}

    @action
    def mint_refresh_token(self, phone, token=None):
        token = token or f"refresh-{secrets.token_urlsafe(18)}"
        self.refresh_tokens[token] = phone
        return token

    @action
    def revoke_refresh_tokens(self):
        self.refresh_tokens.clear()

    @route("GET POST", "/auth/sms/{conversation_id}")
    def sms_step(self, request, conversation_id):
        conversation = self.conversations.get(conversation_id)
        if conversation is None:
            return self._callback(error="conversation_not_found")
        number, sms_code = national_number(conversation.phone), self.switches["smsCode"]
        if request.method == "GET" and not self.switches["skipSmsStep"]:
            return Response.html(sms_page(number, sms_code))
        if request.method == "POST" and request.form().text("code") != sms_code:
            conversation.attempts_left -= 1
            if conversation.attempts_left:
                return Response.html(sms_page(number, sms_code, conversation.attempts_left))
        return self._end_sms_step(self.conversations.pop(conversation_id))

    @route("POST", "/auth/token")
    def token(self, request):
        form = request.form()
        self._check_client(request, form)
        if form.one_of("grant_type", "authorization_code", "refresh_token") == "authorization_code":
            return self._exchange_code(request, form)
        phone = self.refresh_tokens.pop(form.only(*CLIENT_FIELDS, "refresh_token").text("refresh_token"), None)
        if phone is None:
            return self._error({"error": "invalid_grant", "error_message": "Сессия истекла", "need_new_auth": True})
        return self._tokens(phone)

    def _end_sms_step(self, conversation):
        if not conversation.attempts_left:
            return self._callback(error="limit_exceeded", error_description="Слишком много неверных кодов")
        if self.switches["callbackError"]:
            return self._callback(error=self.switches["callbackError"])
        response = self._callback(code=self._issue_code(conversation), session_state=conversation.session_state)
        for name, value in conversation.cookies.items():
            response.with_cookie(name, value)
        return response

    def _exchange_code(self, request, form):
        form.only(*CLIENT_FIELDS, "code", "code_verifier", "redirect_uri").one_of("redirect_uri", REDIRECT_URI)
        code_verifier = form.text("code_verifier", r"[A-Za-z0-9._~-]{43,128}")
        conversation = self.codes.pop(form.text("code"), None)
        if conversation is None or conversation.client_id != form.text("client_id"):
            raise GrantRefusal("the code is unknown, spent or another client's")
        if not conversation.is_proved_by(code_verifier):
            raise GrantRefusal("the code verifier does not match the challenge")
        if request.cookies() != conversation.cookies:
            raise GrantRefusal("the cookies are not those of the SMS step")
        return self._tokens(conversation.phone)

    def _check_client(self, request, form):
        client_id = form.text("client_id")
        require(client_id in self.peer("configuration").client_ids(), f"unknown client {client_id}", 401)
        request.require_header("Authorization", "Basic " + base64.b64encode(f"{client_id}:".encode()).decode())
        form.one_of("vendor", "bnpl_sdk_ios")
        form.text("client_version", r"\d+(\.\d+)*")
        form.text("device_id", r"_|[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}")
        fingerprint = Fields(json_text.parse(form.text("fingerprint").encode()), "fingerprint")
        fingerprint.one_of("root_flag", "true", "false")
        fingerprint.integer("clientTimezone")

    def _issue_code(self, conversation):
        code = secrets.token_urlsafe()
        self.codes[code] = conversation
        return code

    def _tokens(self, phone):
        return Response.json(
            {
                "token_type": "Bearer",
                "access_token": self.peer("backend").tokens.issue(phone),
                "expires_in": self.switches["expiresIn"],
                "id_token": self._id_token(phone),
                "refresh_token": self.mint_refresh_token(phone),
            }
        )

    def _id_token(self, phone):
        parts = {"alg": "HS256", "typ": "JWT"}, {"iss": self.url("/auth"), "sub": f"sso-{national_number(phone)}"}
        content = ".".join(base64url(json.dumps(part).encode()) for part in parts)
        return f"{content}.{base64url(hmac.digest(self.signing_key, content.encode(), 'sha256'))}"

    @staticmethod
    def _conversation(link):
        return Conversation(link["phone"], link["client_id"], link["code_challenge"])

    @staticmethod
    def _callback(**query):
        return Response.redirect(f"{REDIRECT_URI}?{urlencode(query, quote_via=quote)}")

    @staticmethod
    def _error(body, status=400):
        return Response.json(body, status).with_header("X-Trace-Id", secrets.token_hex(8))
