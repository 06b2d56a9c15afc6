#pragma once

#include "tests/support/HostWindow.h"

#include <QString>
#include <functional>

namespace parvelo::test {

struct PersonalData {
    QString lastName = "Соколова";
    QString firstName = "Мария";
    QString middleName = "Андреевна";
    QString birthDate = "07.11.1991";
    QString email = "maria.sokolova@example.com";
};

/// Somebody who buys in the host's window, by mouse and keyboard alone, on the manual clock or the real one.
///
/// A step waits for its screen, acts, and returns without waiting for what follows. When the screen does not come it
/// throws `std::runtime_error` with what is shown instead, which ends a test there.
class Customer {
public:
    explicit Customer(HostWindow& host);

    /// The schedule's main button, once it takes a tap.
    void acceptSchedule();
    /// Whether that button is there and takes a tap, be it beneath a screen that waits to be covered.
    [[nodiscard]] bool canAcceptSchedule() const;

    /// Phone number and SMS code.
    void signIn(const QString& phone);
    void enterPhone(const QString& phone);
    void submitPhone();
    void enterSmsCode();
    /// Sends a wrong code from a page that has not been sent yet, which the one before it then is.
    void sendWrongSmsCode();

    /// Fills in the empty form and sends it.
    void fillScoringForm(const PersonalData& data = {});
    /// Leaves the form filled in and at rest.
    void enterPersonalData(const PersonalData& data = {});
    void submitScoringForm();

    /// Waits for the card screen or the choice of a method, which the schedule opens by itself after a pause.
    void waitForPaymentStep();

    /// Also from the choice of a method, and over a card that was entered before.
    void payWithNewCard(const QString& number);
    void openCardField();
    void enterCard(const QString& number);
    void submitCard();
    void payWithSavedCard();
    void payWithWallet();

    /// The issuer's page, in either version of 3-D Secure.
    void passChallenge();
    void enterChallengeCode();
    void closeChallenge();
    /// Sends a wrong code from the issuer's page, as `sendWrongSmsCode` does from the SMS page.
    void sendWrongChallengeCode();

    /// The button under the code on the SMS page or the issuer's.
    void confirmCode();

    /// Leaves the sheet with this title by its way back to the shop.
    void returnToShop(const QString& sheetTitle);

    /// Waits for a widget of the top screen with this object name or text to take a tap, clicks it and lets the
    /// animations end.
    void tap(const QString& nameOrText);

    void waitForText(const QString& fragment);
    /// The same for a text that comes only as time passes: a manual clock is moved at five times the real pace.
    void waitOutPolling(const QString& fragment);
    void waitFor(const QString& what, const std::function<bool()>& condition);

private:
    [[nodiscard]] bool sees(const QString& nameOrText) const;
    [[nodiscard]] bool takesATap(const QString& nameOrText) const;
    void waitToSee(const QString& nameOrText);
    void retype(const QString& text);

    HostWindow& m_host;
};

} // namespace parvelo::test
