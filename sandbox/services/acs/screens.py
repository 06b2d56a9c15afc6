"""The five kinds of challenge: what each shows, and the answer that passes it."""

from dataclasses import dataclass
from html import escape
from pathlib import Path

from sandbox import jose

CODE = "1234"
#: Spelt so that no line breaks inside them.
AMOUNT = "2\u00a0500\u00a0₽"
PHONE = "+7\u00a0900\u00a0•••\u00a0••\u00a001"
PAGE = Path(__file__).with_name("page.html")
STYLE = Path(__file__).parents[1] / "issuer/style.css"
WRONG_ANSWER = "Ответ не подошёл. Проверьте его и попробуйте ещё раз."
CODE_RESENT = f"Мы отправили новый код на номер {PHONE}."
HELP = {
    "whyInfoLabel": "Зачем это нужно?",
    "whyInfoText": "Так банк проверяет, что картой платите именно вы, и защищает ваши деньги от мошенников.",
    "expandInfoLabel": "Нужна помощь?",
    "expandInfoText": "Позвоните в банк по номеру, указанному на обороте карты. Мы отвечаем круглосуточно.",
}


@dataclass(frozen=True)
class Kind:
    ui_type: str
    #: The member of a request that carries the answer, and the values of it that pass.
    answer_member: str
    right_answers: tuple
    texts: dict

    def members(self, notice=None, is_warning=False):
        """The screen's part of a response. A notice takes the place of the usual text."""
        if self is HTML:
            return {
                "acsUiType": self.ui_type,
                "acsHTML": _page(notice or self.texts["text"]),
                "acsHTMLRefresh": _page(self.texts["refreshText"]),
            }
        return {
            "acsUiType": self.ui_type,
            **self.texts,
            **HELP,
            "challengeInfoText": notice or self.texts["challengeInfoText"],
            "challengeInfoTextIndicator": "Y" if is_warning else "N",
        }


def _page(text):
    page = PAGE.read_text(encoding="utf-8").format(style=STYLE.read_text(encoding="utf-8"), text=escape(text))
    return jose.base64url(page.encode())


TEXT = Kind(
    "01",
    "challengeDataEntry",
    (CODE,),
    {
        "challengeInfoHeader": "Подтвердите покупку",
        "challengeInfoText": f"Мы отправили код на номер {PHONE}. Введите его, чтобы оплатить {AMOUNT}.",
        "challengeInfoLabel": "Код из СМС",
        "submitAuthenticationLabel": "Подтвердить",
        "resendInformationLabel": "Отправить код ещё раз",
    },
)
SINGLE_SELECT = Kind(
    "02",
    "challengeDataEntry",
    ("kazan",),
    {
        "challengeInfoHeader": "Контрольный вопрос",
        "challengeInfoText": f"Чтобы оплатить {AMOUNT}, укажите город, в котором вы получили карту.",
        "challengeInfoLabel": "Выберите один вариант",
        "challengeSelectInfo": [{"moscow": "Москва"}, {"kazan": "Казань"}, {"perm": "Пермь"}],
        "submitAuthenticationLabel": "Далее",
    },
)
MULTI_SELECT = Kind(
    "03",
    "challengeDataEntry",
    ("card,deposit", "deposit,card"),
    {
        "challengeInfoHeader": "Контрольный вопрос",
        "challengeInfoText": f"Чтобы оплатить {AMOUNT}, отметьте продукты банка, которыми вы пользуетесь.",
        "challengeInfoLabel": "Выберите все подходящие",
        "challengeSelectInfo": [{"card": "Дебетовая карта"}, {"loan": "Кредит"}, {"deposit": "Вклад"}],
        "submitAuthenticationLabel": "Далее",
    },
)
OUT_OF_BAND = Kind(
    "04",
    "oobContinue",
    (True,),
    {
        "challengeInfoHeader": "Подтвердите в приложении",
        "challengeInfoText": f"Откройте приложение банка, подтвердите покупку на {AMOUNT} и вернитесь сюда.",
        "challengeAddInfo": "Если вы уже подтвердили покупку, нажмите «Продолжить».",
        "oobContinueLabel": "Продолжить",
    },
)
HTML = Kind(
    "05",
    "challengeHTMLDataEntry",
    (f"code={CODE}",),
    {"text": TEXT.texts["challengeInfoText"], "refreshText": "С возвращением! Введите код, чтобы завершить покупку."},
)

KINDS = {"text": TEXT, "singleSelect": SINGLE_SELECT, "multiSelect": MULTI_SELECT, "oob": OUT_OF_BAND, "html": HTML}
