/*
 * Puts together a shop window, a sandbox and a simulated customer, and drives whole purchases
 * through them for the probes. A purchase is started first; a buying method then walks its screens
 * and calls the visitor along the way. The coordinator's callback stores the result, which the
 * last step waits for and checks.
 */
#include "benchmarks/probes/Shop.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Parvelo.h"
#include "ParveloSDK/Theme/L10n.h"
#include "benchmarks/measure/ShopFront.h"
#include "tests/support/TestCards.h"
#include "tests/support/flow/SampleOrder.h"
#include "tests/support/flow/StoredSignIn.h"

#include <stdexcept>
#include <utility>

namespace parvelo::benchmarks {

Shop::Shop()
    : settings(ParveloSettings::load(sandbox.settingsFile()).value())
{
    // Needs the settings that the initialiser list loaded from the sandbox's file, so the sandbox
    // has to be constructed before them.
    Parvelo::shared().configure(settings);
    addShopFront(*host.widget());
    test::finishAnimations();
}

void Shop::rememberCustomer()
{
    CommonDIContext earlierFlow(test::sampleConfiguration(), settings);
    test::storeSignIn(earlierFlow, sandbox, test::phones::scored);
    // Uses the same phone as the stored sign-in, so that the card belongs to the customer who is
    // signed in.
    sandbox.call("backend", "save_card", {{"phone", test::phones::scored}, {"number", test::cards::approved}});
}

void Shop::startPurchase()
{
    startPurchase(test::sampleConfiguration().order);
}

void Shop::startPurchase(ParveloPaymentConfiguration::Order order)
{
    ParveloPaymentConfiguration configuration = test::sampleConfiguration();
    configuration.order = std::move(order);
    // Replaces the id even of an order passed in: the first purchase is "benchmark-1", the next
    // "benchmark-2", so repeated purchases in one shop stay distinct.
    configuration.order.id = QString("benchmark-%1").arg(++m_orderCount);
    // Otherwise the success of an earlier purchase would satisfy the wait for this one.
    m_result.reset();
    m_coordinator = std::make_unique<ParveloPaymentCoordinator>(configuration, host.widget());
    m_coordinator->onFinish = [this](ParveloPaymentCoordinatorResult result) { m_result = result; };
    m_coordinator->start();
}

void Shop::buyAsNewCustomer(const ScreenVisitor& visit)
{
    customer.waitForText(L10n::textPaymentDate());
    visit("schedule");
    customer.acceptSchedule();
    customer.enterPhone(test::phones::newCustomer);
    // Visited after filling in but before submitting, so the work that a submission sets off
    // counts towards the next screen: submitting the phone falls to "SMS code".
    visit("phone");
    customer.submitPhone();
    customer.enterSmsCode();
    visit("SMS code");
    customer.confirmCode();
    customer.enterPersonalData();
    visit("personal data");
    customer.submitScoringForm();
    customer.enterCard(test::cards::challengeV2);
    visit("card");
    customer.submitCard();
    customer.enterChallengeCode();
    visit("3-D Secure");
    customer.confirmCode();
    customer.waitForText(L10n::orderPaidTitle());
    visit("result");
    customer.returnToShop(L10n::orderPaidTitle());
    waitForSuccess();
}

void Shop::buyWithSavedCard(const ScreenVisitor& visit)
{
    customer.acceptSchedule();
    customer.waitForPaymentStep();
    visit("payment methods");
    customer.payWithSavedCard();
    customer.returnToShop(L10n::orderPaidTitle());
    waitForSuccess();
    visit("result");
}

void Shop::waitForSuccess()
{
    customer.waitFor("the result", [this] { return m_result.has_value(); });
    // The wait ends on whatever result comes, so a result other than success is turned into an
    // exception here.
    if (m_result != ParveloPaymentCoordinatorResult::success)
        throw std::runtime_error("The purchase did not succeed");
}

} // namespace parvelo::benchmarks
