"""The messages of 3-D Secure version 2: JSON in Base64, in the only field of a form."""

import base64

from sandbox import Fields, Refusal
from sandbox.frame import json_text


def write_message(members):
    return base64.urlsafe_b64encode(json_text.write(members).encode()).decode().rstrip("=")


def read_message(request, name):
    """Takes either alphabet, with or without padding."""
    # Clients do not percent-encode the text, so its "+" is read as a space.
    text = request.form().only(name).text(name).replace(" ", "+").rstrip("=")
    try:
        data = base64.b64decode(text + "=" * (-len(text) % 4), altchars="-_", validate=True)
    except ValueError as error:
        raise Refusal(f"{name} is not Base64") from error
    return Fields(json_text.parse(data), name)
