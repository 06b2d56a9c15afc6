"""The five kinds of challenge: what each shows, and the answer that passes it."""

from dataclasses import dataclass
from html import escape
from pathlib import Path

from sandbox import jose

CODE = "1234"
PAGE = Path(__file__).with_name("page.html")
STYLE = Path(__file__).parents[1] / "issuer/style.css"
WRONG_ANSWER = "Ответ не подошёл. Проверьте его и попробуйте ещё раз."
CODE_RESENT = "Мы отправили новый код на номер +7 900 ***-**-01."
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
        "challengeInfoText": "Мы отправили код на номер +7 900 ***-**-01. Введите его, чтобы оплатить 2 500 ₽.",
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
        "challengeInfoText": "Чтобы оплатить 2 500 ₽, укажите город, в котором вы получили карту.",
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
        "challengeInfoText": "Чтобы оплатить 2 500 ₽, отметьте продукты банка, которыми вы пользуетесь.",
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
        "challengeInfoText": "Откройте приложение банка, подтвердите покупку на 2 500 ₽ и вернитесь сюда.",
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
