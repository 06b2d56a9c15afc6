"""The SMS-code page."""

from html import escape
from pathlib import Path
from string import Template

TEMPLATE = Path(__file__).with_name("page.html")


def sms_page(number, sms_code, attempts_left=None):
    """`number` is a phone's ten digits; `attempts_left` is given after a wrong code."""
    return Template(TEMPLATE.read_text(encoding="utf-8")).substitute(
        phone=f"+7 ({number[:3]}) {number[3:6]}-{number[6:8]}-{number[8:]}",
        length=len(sms_code),
        cells="<span></span>" * len(sms_code),
        sms_code=escape(sms_code),
        error="" if attempts_left is None else f"Неверный код. Осталось попыток: {attempts_left}",
        # A reader says the words as the page comes, and again with the field, where the focus starts.
        described="" if attempts_left is None else ' aria-describedby="error" aria-invalid="true"',
    )
