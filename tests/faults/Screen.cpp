#include "tests/faults/Screen.h"

#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/Auth/SMSCode/AuthSMSCodeViewController.h"
#include "ParveloSDK/Workflows/Contract/ParveloContractViewController.h"

#include <algorithm>
#include <vector>

namespace parvelo::test {

namespace {

struct Look {
    Screen screen;
    /// An object name or a text that no other screen has.
    QString mark;
    QString mainButton;
};

const std::vector<Look>& looks()
{
    using enum Screen;
    static const std::vector<Look> all{
        // A paid order's schedule, which leads back to the shop, is looked for before any other.
        {paid, L10n::textPaymentDatePaid(), L10n::returnToPartner()},
        {schedule, "schedulePay", "schedulePay"},
        {phone, L10n::authTitle(), L10n::commonContinue()},
        {scoringForm, "scoringDone", "scoringDone"},
        {paymentMethods, "paymentMethodsPopover", "payWithSavedCardButton"},
        {newCard, "cardField", "payWithNewCardButton"},
        {paymentProgress, "paymentSpinner", {}},
        {closeAlert, L10n::alertPaymentInProgressTitle(), L10n::alertPaymentInProgressClose()},
        {challenge, "threeDSWebView", {}},
        {paid, L10n::orderPaidTitle(), L10n::returnToPartner()},
        {pending, L10n::orderPrepaidTitle(), L10n::returnToPartner()},
        {cancelled, L10n::errorCancelTitle(), L10n::returnToPartner()},
        {anotherCustomers, L10n::errorOtherCustomerTitle(), L10n::returnToPartner()},
        {paidByAnotherCustomer, L10n::errorPaidByOtherCustomerTitle(), L10n::returnToPartner()},
        {withTheBank, L10n::withTheBankTitle(), L10n::returnToPartner()},
        {paymentsUnchecked, L10n::paymentsUncheckedTitle(), L10n::returnToPartner()},
        {deviceCannotPay, L10n::deviceCannotPayTitle(), L10n::returnToPartner()},
        {inAnotherWindow, L10n::inAnotherWindowTitle(), L10n::returnToPartner()},
        {paymentOpen, L10n::paymentOpenTitle(), L10n::errorChoosePaymentMethod()},
        // Looked for before the other failed payments, whose button it shares.
        {bankPageClosed, L10n::errorBankPageClosedTitle(), L10n::errorChoosePaymentMethod()},
        {paymentFailed, L10n::errorChoosePaymentMethod(), L10n::errorChoosePaymentMethod()},
        {signInFailed, L10n::errorAuthTitle(), L10n::errorAuthNewNumber()},
        {somethingWrong, L10n::errorTryAgain(), L10n::errorTryAgain()},
        {rejected, "rejectionInfoBox", L10n::returnToPartner()},
        // Looked for after the sheet that offers a retry, which has the same title.
        {terminalError, L10n::errorTitle(), L10n::returnToPartner()},
    };
    return all;
}

} // namespace

Screen screenOf(const HostWindow& host)
{
    const auto top = host.topViewController();
    if (top == host.rootViewController())
        return Screen::shop;
    if (std::dynamic_pointer_cast<AuthSMSCodeViewController>(top))
        return Screen::smsCode;
    if (std::dynamic_pointer_cast<ParveloContractViewController>(top))
        return Screen::contract;
    const auto look = std::ranges::find_if(looks(), [&](const Look& each) { return findOnTop(host, each.mark); });
    return look == looks().end() ? Screen::waiting : look->screen;
}

QString mainButtonOf(Screen screen)
{
    const auto look = std::ranges::find(looks(), screen, &Look::screen);
    return look == looks().end() ? QString() : look->mainButton;
}

QWidget* findOnTop(const HostWindow& host, const QString& nameOrText)
{
    QWidget* named = host.find(nameOrText);
    QWidget* widget = named ? named : host.findText(nameOrText);
    return host.rootViewController()->topmostPresentedViewController()->view()->isAncestorOf(widget) ? widget : nullptr;
}

} // namespace parvelo::test
