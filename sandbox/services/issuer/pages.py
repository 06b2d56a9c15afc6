"""The issuer's HTML."""

from html import escape
from pathlib import Path

from sandbox import Response
from sandbox.services.issuer.challenge import ATTEMPTS, CODE

STYLE_FILE = Path(__file__).with_name("style.css")


#: A browser sends a form as often as it is clicked and follows only the last answer, which for a code that the first
#: sending used up is an error. Banks' pages send it once.
_SEND_ONCE = """<script>
  document.forms[0].addEventListener("submit", event => {
    if (event.target.dataset.sent)
      event.preventDefault();
    event.target.dataset.sent = "yes";
  });
</script>"""


def _page(title, content):
    return Response.html(
        f"""<!DOCTYPE html>
<html lang="ru">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{title}</title>
<link rel="icon" href="data:,">
<style>{STYLE_FILE.read_text()}</style>
</head>
<body>
<header><span class="bank">Тестовый банк</span><span class="badge">3-D Secure</span></header>
<main><h1>{title}</h1>{content}</main>
</body>
</html>"""
    )


def _roubles(kopecks):
    whole = f"{kopecks // 100:,}".replace(",", "&nbsp;")
    return f"{whole},{kopecks % 100:02}&nbsp;₽"


def challenge_page(challenge, added_markup=""):
    """`added_markup` goes at the end of the page's body, as it stands."""
    is_payment = challenge.amount is not None
    amount = f"<div><dt>Сумма</dt><dd>{_roubles(challenge.amount)}</dd></div>" if is_payment else ""
    is_retry = challenge.attempts_left < ATTEMPTS
    # A reader says the words as the page comes, and again with the field, where the focus starts.
    error = (
        f'<p id="error" role="alert">Неверный код. Осталось попыток: {challenge.attempts_left}</p>' if is_retry else ""
    )
    described = ' aria-describedby="error" aria-invalid="true"' if is_retry else ""
    return _page(
        "Подтвердите платёж" if is_payment else "Подтвердите карту",
        f"""<p>Мы отправили код в СМС. Никому его не сообщайте.</p>
<dl>{amount}<div><dt>Карта</dt><dd>•• {challenge.last_digits}</dd></div></dl>
<form method="post" action="/challenges/{challenge.acs_id}">
<label for="code">Код из СМС</label>
<input id="code" name="code" inputmode="numeric" autocomplete="off" maxlength="{len(CODE)}" required autofocus{described}>
{error}
<button id="confirm">Подтвердить</button>
</form>
<a id="cancel" href="/cancel.do">Отменить</a>
<p class="hint">Это тестовая страница: подойдёт код {CODE}</p>
{_SEND_ONCE}
{added_markup}""",
    )


def forwarding_page(url, fields):
    """Posts a form as soon as it is shown."""
    inputs = "".join(f'<input type="hidden" name="{name}" value="{escape(value)}">' for name, value in fields.items())
    form = f'<form method="post" action="{escape(url)}">{inputs}</form>'
    return _page("Подождите немного", f"{form}<script>document.forms[0].submit()</script>")


def cancelled_page():
    return _page("Подтверждение отменено", "<p>Деньги не списаны.</p>")
