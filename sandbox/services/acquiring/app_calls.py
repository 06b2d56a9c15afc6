"""The calls for payments made in another application: SBP, the pay app and Yandex Pay."""

import subprocess

from sandbox import require, route
from sandbox.services.acquiring import answers
from sandbox.services.acquiring.terminal import terminal_call

YANDEX_PAY = {
    "MerchantId": "sandbox-merchant",
    "MerchantName": "Parvelo Sandbox",
    "MerchantOrigin": "https://shop.example",
    "ShowcaseId": "sandbox-showcase",
}


class AppCalls:
    @route("POST", "/v2/GetQr")
    def get_qr(self, request):
        body = terminal_call(request, "PaymentId", "DataType")
        payment = self.known_payment(body.text("PaymentId"))
        require(payment.status == "NEW", f"the payment is {payment.status} already: a QR code is asked for an unpaid one")
        link = self.peer("sbp").url(f"/pay/{payment.payment_id}?sum={payment.amount}&cur=RUB")
        data = link if body.one_of("DataType", "PAYLOAD", "IMAGE") == "PAYLOAD" else _qr_svg(link)
        return answers.success({"OrderId": payment.order_id, "PaymentId": int(payment.payment_id), "Data": data})

    @route("GET", "/v2/BrenmarPay/terminals/{terminal_key}/status")
    def pay_app_status(self, request, terminal_key):
        require(terminal_key == answers.TERMINAL_KEY, f"there is no terminal {terminal_key}")
        version = self.switches["payAppVersion"]
        return answers.success({"Params": {"Allowed": True, "Version": version} if version else {"Allowed": False}})

    @route("GET", "/v2/BrenmarPay/transactions/{payment_id}/versions/{version}/link")
    def pay_app_link(self, request, payment_id, version):
        self.known_payment(payment_id)
        require(version == self.switches["payAppVersion"], f"the terminal does not use version {version}")
        return answers.success({"Params": {"RedirectUrl": f"brenmarbank://pay/{payment_id}"}})

    @route("POST", "/v2/GetTerminalPayMethods")
    def terminal_pay_methods(self, request):
        terminal_call(request)
        methods = [{"PayMethod": "SBP", "Params": {}}]
        if self.switches["yandexPay"]:
            methods.append({"PayMethod": "YandexPay", "Params": YANDEX_PAY})
        return answers.success({"TerminalInfo": {"Paymethods": methods}})


def _qr_svg(text):
    return subprocess.run(["qrencode", "-t", "SVG", "-o", "-", text], capture_output=True, check=True, text=True).stdout
