/*
 * Drives one purchase through the SDK's screens in a fixed order, taking a picture at each stop,
 * then checks what the host and the sandbox's servers have recorded. Each step begins on the
 * screen that the step before it left open, so the steps cannot be reordered or run alone. A check
 * that fails throws, which ends the walk.
 */
#include "tests/walkthrough/Walkthrough.h"

#include "ParveloSDK/Parvelo.h"
#include "ParveloSDK/Theme/L10n.h"
#include "tests/support/TestCards.h"

#include <stdexcept>

namespace parvelo::test {

namespace {

void require(bool condition, const QString& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

} // namespace

Walkthrough::Walkthrough(const QString& pictureFolder)
    : m_album(m_host, pictureFolder)
{
}

void Walkthrough::run()
{
    start();
    signIn();
    passScoring();
    pay();
    checkOutcome();
}

void Walkthrough::start()
{
    Parvelo::shared().configure(ParveloSettings::load(m_sandbox.settingsFile()).value());
    // Set before the start, so that no result can be missed; `checkOutcome` reads what is stored
    // here.
    m_coordinator.onFinish = [this](ParveloPaymentCoordinatorResult result) { m_result = result; };
    m_coordinator.start();

    m_customer.waitForText(L10n::textPaymentDate());
    m_album.add("schedule");
    m_customer.tap("itemsHeader");
    m_album.add("order-items");
    m_customer.acceptSchedule();
}

void Walkthrough::signIn()
{
    m_customer.enterPhone(phones::newCustomer);
    m_album.add("phone");
    m_customer.submitPhone();

    m_customer.enterSmsCode();
    m_album.add("sms-code");
    m_customer.confirmCode();
}

void Walkthrough::passScoring()
{
    m_customer.enterPersonalData();
    m_album.add("personal-data");

    // Scripted before the form is sent: the held answer keeps the spinner on the screen until its
    // picture is taken, and the walk goes on only after the release.
    m_sandbox.script("backend", {.path = "/fill", .held = true});
    m_customer.submitScoringForm();
    m_customer.waitForText(L10n::checkData());
    m_album.addMoving("scoring");
    m_sandbox.release("backend");
}

void Walkthrough::pay()
{
    m_customer.enterCard(cards::challengeV2);
    m_album.add("card");

    m_sandbox.script("acquiring", {.path = "/Init", .held = true});
    m_customer.submitCard();
    m_customer.waitForText(L10n::isPaying());
    m_album.addMoving("paying");
    m_sandbox.release("acquiring");

    m_customer.enterChallengeCode();
    m_album.add("3-d-secure");
    m_customer.confirmCode();

    m_customer.waitForText(L10n::orderPaidTitle());
    m_album.add("paid");
    m_customer.returnToShop(L10n::orderPaidTitle());
}

void Walkthrough::checkOutcome()
{
    // The result may come later than the last tap, so it is waited for before it is compared.
    m_customer.waitFor("the result", [this] { return m_result.has_value(); });
    require(m_result == ParveloPaymentCoordinatorResult::success, "The host was not told of a success");
    require(m_sandbox.state("acquiring").value("charges") == 1, "The card was not charged exactly once");
    require(m_sandbox.refusals().isEmpty(), "Requests were refused: " + m_sandbox.refusals().join("; "));
}

} // namespace parvelo::test
