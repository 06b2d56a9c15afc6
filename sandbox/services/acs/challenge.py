"""One challenge, from the first request to the verdict."""

import uuid

from sandbox import require
from sandbox.services.acs import screens

VERSION = "2.1.0"
ATTEMPTS = 3


class Challenge:
    def __init__(self, kind, sdk_id, content_key, first_counter=0):
        self.kind = kind
        self.content_key = content_key
        self.acs_id = str(uuid.uuid4())
        self.server_id = str(uuid.uuid4())
        self.envelope = {
            "threeDSServerTransID": self.server_id,
            "acsTransID": self.acs_id,
            "sdkTransID": sdk_id,
            "messageVersion": VERSION,
        }
        self._first_counter = first_counter
        self._counter = first_counter
        self._attempts_left = ATTEMPTS

    def require_own(self, message):
        for name, value in self.envelope.items():
            message.one_of(name, value)

    def answer(self, creq):
        self.require_own(creq)
        creq.one_of("messageType", "CReq")
        counter = creq.one_of("sdkCounterStoA", f"{self._counter:03}")
        step = self._step(creq)
        self._counter += 1
        return {
            **self.envelope,
            "messageType": "CRes",
            "acsCounterAtoS": counter,
            "challengeCompletionInd": "Y" if "transStatus" in step else "N",
            **step,
        }

    def _step(self, creq):
        actions = set(creq.values) - {*self.envelope, "messageType", "sdkCounterStoA"}
        is_first = self._counter == self._first_counter
        require(len(actions) == (0 if is_first else 1), "the first request carries no action, and every other one")
        if not actions:
            return self.kind.members()
        if creq.one_of("challengeCancel", "01", optional=True):
            return {"transStatus": "N"}
        if creq.one_of("resendChallenge", "Y", optional=True):
            return self.kind.members(screens.CODE_RESENT)
        return self._judge(creq)

    def _judge(self, creq):
        read = creq.boolean if self.kind is screens.OUT_OF_BAND else creq.text
        if read(self.kind.answer_member) in self.kind.right_answers:
            return {"transStatus": "Y"}
        self._attempts_left -= 1
        if self._attempts_left == 0:
            return {"transStatus": "N"}
        return self.kind.members(screens.WRONG_ANSWER, is_warning=True)
