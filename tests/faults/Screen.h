#pragma once

#include "tests/support/HostWindow.h"

#include <QString>

namespace parvelo::test {

/// What a customer can have in front of them.
enum class Screen {
    shop,
    /// The schedule before it has loaded, or anything else that offers nothing to do.
    waiting,
    schedule,
    phone,
    smsCode,
    scoringForm,
    contract,
    paymentMethods,
    newCard,
    paymentProgress,
    closeAlert,
    challenge,
    paid,
    pending,
    cancelled,
    rejected,
    /// Another customer pays the order.
    anotherCustomers,
    /// Another customer has paid the order.
    paidByAnotherCustomer,
    /// The customer cancelled an app-based challenge, and the order can be paid again.
    bankPageClosed,
    /// The paying request's answer was lost with the payment still open: paying again finishes it.
    paymentOpen,
    /// The order's payment is with the bank, whose result may still come.
    withTheBank,
    /// Whether an earlier payment of the order took the money cannot be checked, so none starts.
    paymentsUnchecked,
    /// The payment's record cannot be written on this device, whatever is tried, so nothing can be paid from it.
    deviceCannotPay,
    /// Another purchase of the application, in another window, pays the order.
    inAnotherWindow,
    paymentFailed,
    signInFailed,
    somethingWrong,
    /// An error that offers no retry.
    terminalError,
};

/// Tells the top screen by its looks.
[[nodiscard]] Screen screenOf(const HostWindow& host);

/// The object name or title of the button that leads on; empty for a web page and where there is nothing to do.
[[nodiscard]] QString mainButtonOf(Screen screen);

/// The top screen's widget with this object name or text, or none.
[[nodiscard]] QWidget* findOnTop(const HostWindow& host, const QString& nameOrText);

} // namespace parvelo::test
