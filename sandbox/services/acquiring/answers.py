"""The envelope of the API's answers."""

from dataclasses import dataclass

from sandbox import Response

TERMINAL_KEY = "ParveloSandbox"


@dataclass(frozen=True)
class Failure:
    code: int
    message: str


NOT_AUTHENTICATED = Failure(101, "Не пройдена проверка 3-D Secure")
CODE_REQUIRED = Failure(104, "Нужен защитный код карты")
NO_SUCH_CARD = Failure(107, "Карта не найдена")
#: A paying request for a payment that is no longer NEW: the answer tells the payment's state, and nothing is done.
WRONG_STATE = Failure(108, "Платёж уже не ожидает оплаты")
NO_MONEY = Failure(1051, "Недостаточно средств на карте")
WRONG_AMOUNT = Failure(4001, "Сумма не совпадает со списанной")
WRONG_REQUEST = Failure(9999, "Неверные параметры")


def success(members):
    return Response.json({"Success": True, "ErrorCode": "0", "TerminalKey": TERMINAL_KEY, **members})


def failure(reason, members=None, status=200):
    head = {"Success": False, "ErrorCode": str(reason.code), "Message": reason.message, "TerminalKey": TERMINAL_KEY}
    return Response.json({**head, **(members or {})}, status)
