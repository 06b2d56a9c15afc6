#include "tests/support/flow/Customer.h"

#include "ParveloSDK/Theme/L10n.h"
#include "platform/core/time/ManualClock.h"
#include "tests/support/TestCards.h"
#include "tests/support/flow/Await.h"
#include "tests/support/flow/WebPage.h"

#include <QElapsedTimer>
#include <algorithm>

namespace parvelo::test {

namespace {

using namespace std::chrono_literals;

constexpr int nationalPhoneLength = 10;
constexpr char smsCode[] = "1111";
constexpr char cardExpiry[] = "1239";
constexpr char cardCvc[] = "123";
/// Neither the SMS code nor the issuer's.
constexpr char wrongCode[] = "2222";
constexpr char codeField[] = "#code";
/// A page that comes after a sent one looks the same, but for the mark that the sending leaves on the form.
constexpr char unsentCodeField[] = "form:not([data-sent]) #code";
constexpr char cardNextButton[] = "ButtonsViewNextButtonAccessibility";
constexpr auto moment = 100ms;
constexpr int pollingPace = 5;

/// The real clock needs no help.
void passTime(Seconds span)
{
    if (const auto clock = std::dynamic_pointer_cast<ManualClock>(Clock::current().get()))
        clock->advance(span);
}

} // namespace

Customer::Customer(HostWindow& host)
    : m_host(host)
{
}

void Customer::acceptSchedule()
{
    waitForText(L10n::textPaymentDate());
    // Its spinner, while the schedule reads the order of an earlier payment, takes no tap.
    waitFor("the schedule's button at rest", [this] { return canAcceptSchedule(); });
    tap("schedulePay");
}

bool Customer::canAcceptSchedule() const
{
    const QWidget* pay = m_host.find("schedulePay");
    return pay && pay->isEnabled();
}

void Customer::signIn(const QString& phone)
{
    enterPhone(phone);
    submitPhone();
    enterSmsCode();
    confirmCode();
}

void Customer::enterPhone(const QString& phone)
{
    waitForText(L10n::authTitle());
    tap("SmartFieldsContainer");
    retype(phone.right(nationalPhoneLength));
}

void Customer::submitPhone()
{
    tap(L10n::commonContinue());
}

void Customer::enterSmsCode()
{
    WebPage(m_host).type(codeField, smsCode);
}

void Customer::sendWrongSmsCode()
{
    WebPage page(m_host);
    page.type(unsentCodeField, wrongCode);
    page.click("form:not([data-sent]) #confirm");
}

void Customer::sendWrongChallengeCode()
{
    waitToSee("threeDSWebView");
    sendWrongSmsCode();
}

void Customer::fillScoringForm(const PersonalData& data)
{
    enterPersonalData(data);
    submitScoringForm();
}

void Customer::enterPersonalData(const PersonalData& data)
{
    waitToSee("scoringDone");
    const auto fields = m_host.topViewController()->view()->findChildren<QWidget*>("SmartFieldsContainer");
    m_host.click(*std::ranges::find_if(fields, &QWidget::isVisible));
    finishAnimations();
    for (const QString& text : {data.lastName, data.firstName, data.middleName, data.birthDate}) {
        m_host.type(text);
        tap("SmartFieldsNextButton");
    }
    // The last input has only the screen's own button, which sends the form; Tab leaves the input as it is.
    m_host.type(data.email);
    m_host.press(Qt::Key_Tab);
    finishAnimations();
}

void Customer::submitScoringForm()
{
    tap("scoringDone");
}

void Customer::waitForPaymentStep()
{
    waitFor("the payment step", [this] {
        // The schedule pauses on its clock before it opens the payment step by itself, also beneath the screen that
        // brought the order, which waits there to be covered.
        if (canAcceptSchedule())
            passTime(moment);
        return sees("cardField") || sees("paymentMethodsPopover");
    });
}

void Customer::payWithNewCard(const QString& number)
{
    enterCard(number);
    submitCard();
}

void Customer::openCardField()
{
    waitForPaymentStep();
    if (sees("paymentMethodsPopover"))
        tap(sees("addNewCardButton") ? "addNewCardButton" : L10n::newCard());
    tap("CardInputViewNumberTextFieldAccessibility");
}

void Customer::enterCard(const QString& number)
{
    openCardField();
    retype(number);
    // The field moves on by itself only when the number cannot be any longer.
    if (sees(cardNextButton))
        tap(cardNextButton);
    retype(cardExpiry);
    retype(cardCvc);
}

void Customer::submitCard()
{
    tap("payWithNewCardButton");
}

void Customer::payWithSavedCard()
{
    waitForPaymentStep();
    tap("payWithSavedCardButton");
}

void Customer::payWithWallet()
{
    waitForPaymentStep();
    tap("applePayButton");
}

void Customer::passChallenge()
{
    enterChallengeCode();
    confirmCode();
}

void Customer::enterChallengeCode()
{
    waitToSee("threeDSWebView");
    WebPage(m_host).type(codeField, cards::challengeCode);
}

void Customer::closeChallenge()
{
    waitToSee("threeDSWebView");
    WebPage(m_host).waitForElement(codeField);
    tap("navigationRight");
}

void Customer::confirmCode()
{
    WebPage(m_host).click("#confirm");
}

void Customer::returnToShop(const QString& sheetTitle)
{
    waitForText(sheetTitle);
    tap(L10n::returnToPartner());
}

void Customer::tap(const QString& nameOrText)
{
    // A customer waits for a greyed control to take a tap, as for one that is not there yet.
    waitFor('"' + nameOrText + "\" taking a tap", [&] { return sees(nameOrText) && takesATap(nameOrText); });
    m_host.click(nameOrText);
    finishAnimations();
}

void Customer::waitForText(const QString& fragment)
{
    waitFor('"' + fragment + '"', [&] { return m_host.shows(fragment); });
}

void Customer::waitOutPolling(const QString& fragment)
{
    QElapsedTimer realTime;
    realTime.start();
    waitFor('"' + fragment + '"', [&] {
        passTime(std::chrono::milliseconds(realTime.restart()) * pollingPace);
        return m_host.shows(fragment);
    });
}

void Customer::waitFor(const QString& what, const std::function<bool()>& condition)
{
    await(m_host, what, condition);
}

bool Customer::sees(const QString& nameOrText) const
{
    const QWidget* named = m_host.find(nameOrText);
    const QWidget* widget = named ? named : m_host.findText(nameOrText);
    return m_host.rootViewController()->topmostPresentedViewController()->view()->isAncestorOf(widget);
}

bool Customer::takesATap(const QString& nameOrText) const
{
    const QWidget* named = m_host.find(nameOrText);
    const QWidget* widget = named ? named : m_host.findText(nameOrText);
    return widget && widget->isEnabled();
}

void Customer::waitToSee(const QString& nameOrText)
{
    waitFor('"' + nameOrText + '"', [&] { return sees(nameOrText); });
}

void Customer::retype(const QString& text)
{
    m_host.press(Qt::Key_A, Qt::ControlModifier);
    m_host.type(text);
    finishAnimations();
}

} // namespace parvelo::test
