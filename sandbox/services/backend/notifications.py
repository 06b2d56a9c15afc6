"""The backend's word to the partner's server of an order's payment outcome, sent to the order's "notification_url"."""

import ipaddress
import json
import ssl
import threading
import time
import urllib.error
import urllib.request
from urllib.parse import urlsplit

#: The pauses before the second, third and fourth attempt; after the fourth the backend gives up.
RETRY_PAUSES_SECONDS = (0.5, 2, 5)
TIMEOUT_SECONDS = 5
LOOPBACK_NAMES = ("localhost",)


def _is_loopback(host):
    if host in LOOPBACK_NAMES or host.endswith(".localhost"):
        return True
    try:
        return ipaddress.ip_address(host).is_loopback
    except ValueError:
        return False


def refusal_of(url):
    """Why the backend would not send to this address, or None: https, or http on loopback only."""
    parts = urlsplit(url)
    if parts.scheme not in ("http", "https") or not parts.hostname:
        return "not an http or https address"
    if parts.scheme == "http" and not _is_loopback(parts.hostname):
        return "plain http outside loopback"
    return None


class _NoRedirects(urllib.request.HTTPRedirectHandler):
    """A redirect is no delivery: the partner's server answers the address it gave."""

    def redirect_request(self, *_arguments, **_keywords):
        return None


class Notifier:
    """Sends each notification on a thread of its own, so that no request of the sandbox waits for the partner's
    server, and tries again a few times while that server fails. `deliveries` holds every notification with its
    attempts, oldest first; it changes only under the network's lock."""

    def __init__(self, lock, trust_file):
        self.deliveries = []
        self._lock = lock
        self._trust_file = trust_file

    def send(self, url, body):
        delivery = {"url": url, "body": body, "attempts": [], "delivered": False}
        self.deliveries.append(delivery)
        refusal = refusal_of(url)
        if refusal:
            delivery["attempts"].append({"error": refusal})
            return
        threading.Thread(target=self._deliver, args=(delivery,), daemon=True).start()

    def _deliver(self, delivery):
        for pause in (0, *RETRY_PAUSES_SECONDS):
            time.sleep(pause)
            attempt = self._attempt(delivery["url"], delivery["body"])
            with self._lock:
                delivery["attempts"].append(attempt)
                if attempt.get("status", 0) // 100 == 2:
                    delivery["delivered"] = True
                    return

    def _attempt(self, url, body):
        context = ssl.create_default_context(cafile=str(self._trust_file))
        opener = urllib.request.build_opener(
            urllib.request.ProxyHandler({}), urllib.request.HTTPSHandler(context=context), _NoRedirects()
        )
        request = urllib.request.Request(
            url,
            data=json.dumps(body).encode(),
            headers={"Content-Type": "application/json"},
            method="POST",
        )
        try:
            with opener.open(request, timeout=TIMEOUT_SECONDS) as answer:
                return {"status": answer.status}
        except urllib.error.HTTPError as error:
            return {"status": error.code}
        except (OSError, ValueError) as error:
            return {"error": str(error)}
