#include "kits/acquiring/api/errors/APIError.h"
#include "kits/acquiring/api/errors/NetworkError.h"
#include "kits/acquiring/payments/process/LostPaymentAnswer.h"
#include "kits/acquiring/payments/threeds/ThreeDSPresentationError.h"
#include "platform/core/TransportError.h"
#include "tests/acquiring/payments/ScriptedPaymentFixture.h"
#include "tests/support/Wait.h"

namespace parvelo::acquiring {
namespace {

using enum PaymentStatus;
using testing::ElementsAre;
using testing::IsEmpty;

const Check3DSVersionPayload withMethod{"2.2.0", "transaction", "https://issuer.localhost:1/method"};
const finish_status::NeedConfirmation3DS2AppBased appChallenge{{"content", "acs", "server", "reference"}};

std::unexpected<Error> refusal(int code)
{
    return std::unexpected<Error>(APIError::failure({.errorCode = code}));
}

class PaymentControllerTest : public ScriptedPaymentFixture {
protected:
    const finish_status::NeedConfirmation3DS browserChallenge{{silentIssuer.url("/acs"), "request", "md"}};

    void showChallenge()
    {
        reachAuthorization();
        authorize(checking3ds, browserChallenge);
        test::finishAnimations();
        ASSERT_TRUE(host.find("threeDSWebView"));
    }
};

TEST_F(PaymentControllerTest, SendsDeviceDataOnlyWhenTheVersionAnswerNamesAMethod)
{
    const std::pair<Check3DSVersionPayload, QString> cases[] = {
        {withMethod, "Y"},
        {{"2.2.0", "transaction", "file:///etc/passwd"}, "N"},
        {{"2.2.0", "transaction", std::nullopt}, "none"},
        {{"2.2.0", std::nullopt, withMethod.threeDSMethodURL}, "none"},
    };
    const auto indicatorAfter = [this](const Check3DSVersionPayload& answer) {
        open(card);
        acquirer->versionChecks.answer(answer);
        const auto& deviceInfo = acquirer->authorizations.last().data.deviceInfo;
        return deviceInfo ? deviceInfo->threeDSCompInd : "none";
    };
    for (const auto& [answer, indicator] : cases) {
        EXPECT_EQ(indicatorAfter(answer), indicator);
    }
    controller->setUIProvider({});
    EXPECT_EQ(indicatorAfter(withMethod), "N");
    EXPECT_EQ(acquirer->authorizations.count(), std::size(cases) + 1);
}

TEST_F(PaymentControllerTest, WalletsGoStraightToAuthorization)
{
    open(payment_source::ApplePay{"token"});
    EXPECT_FALSE(acquirer->authorizations.last().data.deviceInfo);
    EXPECT_EQ(acquirer->authorizations.last().data.infoEmail, "anna@example.com");

    open(payment_source::YandexPay{"token"});
    EXPECT_EQ(acquirer->authorizations.last().data.deviceInfo.value().threeDSCompInd, "N");
    EXPECT_EQ(acquirer->versionChecks.count(), 0u);
}

TEST_F(PaymentControllerTest, AnOpenedPaymentSkipsInit)
{
    controller->performFinishPayment("1", payment_source::ApplePay{"token"}, std::nullopt);
    controller->performFinishPayment("2", parentPayment, std::nullopt);
    controller->performFinishPayment("3", payment_source::YandexPay{"token"}, CustomerOptions{"key", "a@b.ru"});

    EXPECT_EQ(acquirer->inits.count(), 0u);
    EXPECT_EQ(acquirer->versionChecks.last().data.paymentId, "1");
    EXPECT_EQ(acquirer->charges.last().data.paymentId, "2");
    EXPECT_EQ(acquirer->authorizations.last().data.paymentId, "3");
    EXPECT_EQ(acquirer->authorizations.last().data.infoEmail, "a@b.ru");
}

TEST_F(PaymentControllerTest, ReportsCarryTheCardAndTheRebillId)
{
    reachAuthorization(payment_source::SavedCard{"card-9", "123"});
    authorize(confirmed, finish_status::Done{}, "777");
    EXPECT_THAT(outcomes(), ElementsAre("finished CONFIRMED"));
    EXPECT_EQ(owner->cardId, "card-9");
    EXPECT_EQ(owner->rebillId, "777");

    controller->performPayment(sampleOptions(), parentPayment);
    acquirer->inits.answer(refusal(9));
    EXPECT_THAT(outcomes(), ElementsAre("failed 9"));
    EXPECT_EQ(owner->cardId, std::nullopt);
    EXPECT_EQ(owner->rebillId, "555");
}

TEST_F(PaymentControllerTest, AnUnreadableAuthorizationIsLeftToThePolling)
{
    reachAuthorization();
    authorize(unknown, finish_status::Unknown{});
    acquirer->stateRequests.answer(state(confirmed));
    EXPECT_THAT(outcomes(), ElementsAre("finished CONFIRMED"));
}

TEST_F(PaymentControllerTest, APollingThatEndsBeforeTheBankHasDecidedLeavesThePaymentUnsettled)
{
    const auto network = std::unexpected<Error>(TransportError{TransportErrorCode::networkConnectionLost});
    const std::pair<std::vector<Result<GetPaymentStatePayload>>, QString> cases[] = {
        {{state(authorizing), state(checking3ds)}, "unsettled 3DS_CHECKING"},
        {{state(authorizing), network}, "unsettled AUTHORIZING"},
        // The money has been handed back: however the acquirer lists the payment, it has failed.
        {{state(authorizing), state(reversed)}, "failed 1"},
        {{state(confirming), state(refunded)}, "failed 1"},
        {{state(authorizing), state(deadlineExpired)}, "failed 123001"},
        {{state(rejected)}, "failed 123002"},
    };
    for (const auto& [answers, outcome] : cases) {
        makeController({}, static_cast<int>(answers.size()));
        reachAuthorization();
        authorize(authorizing);
        for (const auto& answer : answers) {
            acquirer->stateRequests.answer(answer);
            time.advance(Seconds(3));
        }
        EXPECT_THAT(outcomes(), ElementsAre(outcome));
    }
}

// The answer that would have opened the challenge is lost, so its page never shows: the look that finds the payment in
// the challenge leaves it with the bank at once, and the challenge's life is noted from then, as the answer's reader
// would have noted it, not the paying window of the request.
TEST_F(PaymentControllerTest, AChallengeWhoseOpeningAnswerWasLostIsWithTheBankFromTheLookThatFindsIt)
{
    const Error cut = NetworkError::transportError(TransportError{TransportErrorCode::networkConnectionLost});
    reachAuthorization();
    acquirer->authorizations.answer(std::unexpected(cut));
    acquirer->stateRequests.answer(state(new_));
    time.advance(Seconds(3));
    acquirer->stateRequests.answer(state(checking3ds));
    EXPECT_THAT(outcomes(), ElementsAre("failed 1"));
    EXPECT_TRUE(owner->error.value().is<ChallengeWithTheBankError>());
    time.advance(Seconds(60));
    EXPECT_EQ(acquirer->stateRequests.count(), 2u);
    EXPECT_THAT(outcomes(), IsEmpty());
    EXPECT_EQ(journal->notes, (QStringList{"opened 7", "paying 7 for 45 s", "challenge 7 for 345 s"}));
}

TEST_F(PaymentControllerTest, AChallengePageThatFailsHasTheAcquirerAskedOnceAndLeavesAChallengeWithTheBank)
{
    // Nothing listens there, so the page fails before the issuer could send the customer on to the callback.
    const finish_status::NeedConfirmation3DS unreachable{{"https://issuer.localhost:1/acs", "request", "md"}};
    const std::pair<Result<GetPaymentStatePayload>, QString> cases[] = {
        {state(checking3ds), "failed 1"},
        // The issuer has told the acquirer by a way of its own.
        {state(confirmed), "finished CONFIRMED"},
        {state(rejected), "failed 123002"},
    };
    for (const auto& [answer, outcome] : cases) {
        const std::size_t earlierLooks = acquirer->stateRequests.count();
        reachAuthorization();
        authorize(checking3ds, unreachable);
        ASSERT_TRUE(test::waitUntil([&] {
            test::finishAnimations();
            return acquirer->stateRequests.count() > earlierLooks;
        }));
        EXPECT_EQ(acquirer->stateRequests.last().data.paymentId, "7");
        acquirer->stateRequests.answer(answer);
        test::finishAnimations();

        EXPECT_THAT(outcomes(), ElementsAre(outcome));
        EXPECT_EQ(acquirer->stateRequests.count(), earlierLooks + 1);
        if (outcome == "failed 1") {
            EXPECT_TRUE(owner->error.value().is<ChallengeWithTheBankError>());
        }
        EXPECT_FALSE(host.find("threeDSWebView"));
    }
}

// The issuer may have reached the acquirer all the same: a look-up that fails tells nothing, so the payment is asked
// after as a lost answer would be, and ends unsettled rather than failed when nobody can tell.
TEST_F(PaymentControllerTest, AFailedLookUpAfterAFailedChallengePageLeavesThePaymentUnsettled)
{
    const finish_status::NeedConfirmation3DS unreachable{{"https://issuer.localhost:1/acs", "request", "md"}};
    const auto network = std::unexpected<Error>(TransportError{TransportErrorCode::networkConnectionLost});
    makeController({}, 2);
    reachAuthorization();
    authorize(checking3ds, unreachable);
    ASSERT_TRUE(test::waitUntil([&] {
        test::finishAnimations();
        return acquirer->stateRequests.count() == 1;
    }));
    acquirer->stateRequests.answer(network);
    test::finishAnimations();
    EXPECT_THAT(outcomes(), IsEmpty());

    for (int look = 0; look < 2; ++look) {
        time.advance(Seconds(3));
        ASSERT_EQ(acquirer->stateRequests.count(), static_cast<std::size_t>(look + 2));
        acquirer->stateRequests.answer(network);
    }
    test::finishAnimations();
    EXPECT_THAT(outcomes(), ElementsAre("unsettled 3DS_CHECKING"));
    EXPECT_FALSE(host.find("threeDSWebView"));
}

// The acquirer has opened the challenge, and the issuer may complete it by a way of its own even though it was never
// shown: the acquirer is asked once, and what it says is the outcome, as after a page that did not load.
TEST_F(PaymentControllerTest, AChallengeThatCannotBeShownIsJudgedByTheAcquirer)
{
    const finish_status::NeedConfirmation3DS script{{"javascript:alert(1)", "request", "md"}};
    const std::pair<Result<GetPaymentStatePayload>, QString> answers[] = {
        {state(checking3ds), "failed 1"},
        {state(confirmed), "finished CONFIRMED"},
        {state(rejected), "failed 123002"},
    };
    const auto outcomeOf = [this](const PaymentFinishResponseStatus& challenge,
                                  const Result<GetPaymentStatePayload>& answer) {
        const std::size_t earlierLooks = acquirer->stateRequests.count();
        reachAuthorization();
        authorize(checking3ds, challenge);
        EXPECT_THAT(outcomes(), IsEmpty());
        EXPECT_EQ(acquirer->stateRequests.count(), earlierLooks + 1);
        acquirer->stateRequests.answer(answer);
        const QStringList outcome = outcomes();
        EXPECT_EQ(outcome.size(), 1);
        if (outcome.value(0) == "failed 1") {
            EXPECT_TRUE(std::exchange(owner->error, {}).value().is<ChallengeWithTheBankError>());
        }
        EXPECT_EQ(acquirer->stateRequests.count(), earlierLooks + 1);
        return outcome.value(0);
    };
    for (const auto& [answer, outcome] : answers) {
        EXPECT_EQ(outcomeOf(script, answer), outcome);

        owner->presenter = std::make_shared<ui::ViewController>();
        EXPECT_EQ(outcomeOf(browserChallenge, answer), outcome);
        owner->presenter = nullptr;
        EXPECT_EQ(outcomeOf(browserChallenge, answer), outcome);

        makeController({});
        EXPECT_EQ(outcomeOf(appChallenge, answer), outcome);
        makeController({tdsController, retrySheet});
        owner->presenter = host.rootViewController();
    }
}

TEST_F(PaymentControllerTest, AnAppBasedChallengeEndsOnceAndInKopecks)
{
    reachAuthorization();
    authorize(checking3ds, appChallenge);
    EXPECT_THAT(tdsController->challenges, ElementsAre(appChallenge.data));
    tdsController->completionHandler(PaymentStatusResponse::make(true, 0, {}, "order-1", 7, 1999, confirmed));
    tdsController->cancelHandler();
    EXPECT_THAT(outcomes(), ElementsAre("finished CONFIRMED"));
    EXPECT_EQ(owner->state, state(confirmed));

    reachAuthorization();
    authorize(checking3ds, appChallenge);
    tdsController->cancelHandler();
    EXPECT_THAT(outcomes(), ElementsAre("cancelled"));
}

TEST_F(PaymentControllerTest, AReplacedOrReleasedPaymentSendsAndReportsNothingMore)
{
    controller->performPayment(sampleOptions(), card);
    const auto firstInit = acquirer->inits.last().handle;
    open(card);
    EXPECT_TRUE(firstInit->isCancelled());
    acquirer->inits.answer(0, InitPayload{.paymentId = "6"});
    EXPECT_EQ(acquirer->versionChecks.count(), 1u);

    controller.reset();
    EXPECT_TRUE(acquirer->versionChecks.last().handle->isCancelled());
    acquirer->versionChecks.answer(withMethod);
    EXPECT_EQ(acquirer->authorizations.count(), 0u);
    EXPECT_THAT(outcomes(), IsEmpty());
}

TEST_F(PaymentControllerTest, APaymentCancelledDuringTheMethodStepIsNotAuthorized)
{
    struct Canceller final : PaymentControllerUIProvider {
        web::WebView* webViewForThreeDSMethod() override
        {
            callOnce(cancel);
            return nullptr;
        }
        std::shared_ptr<ui::ViewController> viewControllerForPresentation() override { return nullptr; }
        std::function<void()> cancel;
    };
    const auto canceller = std::make_shared<Canceller>();
    canceller->cancel = [this] { controller->performPayment(sampleOptions(), card); };
    controller->setUIProvider(canceller);

    open(card);
    acquirer->versionChecks.answer(withMethod);
    EXPECT_EQ(acquirer->inits.count(), 2u);
    EXPECT_EQ(acquirer->authorizations.count(), 0u);
}

TEST_F(PaymentControllerTest, OnlyTheLatestPaymentStartsOnceTheChallengeHasGone)
{
    showChallenge();
    controller->performPayment(sampleOptions(), card);
    controller->performPayment(sampleOptions(), parentPayment);
    EXPECT_EQ(acquirer->inits.count(), 1u);

    test::finishAnimations();
    EXPECT_EQ(acquirer->inits.count(), 2u);
    EXPECT_TRUE(acquirer->inits.last().data.paymentFormData.value().contains("chargeFlag"));
    EXPECT_THAT(outcomes(), IsEmpty());

    // A screen that is still coming up goes as well before the next payment starts.
    reachAuthorization();
    authorize(checking3ds, browserChallenge);
    controller->performPayment(sampleOptions(), card);
    EXPECT_EQ(acquirer->inits.count(), 3u);
    test::finishAnimations();
    EXPECT_FALSE(host.find("threeDSWebView"));
    EXPECT_EQ(acquirer->inits.count(), 4u);
    EXPECT_THAT(outcomes(), IsEmpty());
}

TEST_F(PaymentControllerTest, AChallengeDismissedByOthersIsCancelledAndAnOrphanedOneGoes)
{
    showChallenge();
    host.rootViewController()->dismiss(false);
    test::finishAnimations();
    acquirer->stateRequests.answer(state(checking3ds));
    EXPECT_THAT(outcomes(), ElementsAre("failed 1"));

    showChallenge();
    controller.reset();
    test::finishAnimations();
    EXPECT_FALSE(host.find("threeDSWebView"));
    EXPECT_THAT(outcomes(), IsEmpty());
}

TEST_F(PaymentControllerTest, TheLateReportOfAnEarlierPaymentLeavesTheCurrentOneAlone)
{
    reachAuthorization();
    authorize(authorizing);
    showChallenge();
    owner->presenter = nullptr;

    acquirer->stateRequests.answer(state(rejected));
    test::finishAnimations();
    EXPECT_THAT(outcomes(), ElementsAre("failed 123002"));

    host.click("navigationRight");
    test::finishAnimations();
    acquirer->stateRequests.answer(state(checking3ds));
    EXPECT_THAT(outcomes(), ElementsAre("failed 1"));
}

// The issuer may have had the result by a way of its own while the page showed.
TEST_F(PaymentControllerTest, AClosedChallengeHasTheAcquirerAskedOnceAndGoesOnFromWhatItSays)
{
    const auto network = std::unexpected<Error>(TransportError{TransportErrorCode::networkConnectionLost});
    const std::pair<std::vector<Result<GetPaymentStatePayload>>, QString> cases[] = {
        {{state(checking3ds)}, "failed 1"},
        {{state(confirmed)}, "finished CONFIRMED"},
        {{state(rejected)}, "failed 123002"},
        {{state(authorizing), state(confirmed)}, "finished CONFIRMED"},
        // A look that fails tells nothing: the payment is followed as one whose answer was lost.
        {{network, state(confirmed)}, "finished CONFIRMED"},
    };
    for (const auto& [answers, outcome] : cases) {
        const std::size_t earlierLooks = acquirer->stateRequests.count();
        journal->notes.clear();
        showChallenge();
        host.click("navigationRight");
        test::finishAnimations();
        EXPECT_FALSE(host.find("threeDSWebView"));
        for (const auto& answer : answers) {
            ASSERT_EQ(acquirer->stateRequests.count(), earlierLooks + (&answer - answers.data()) + 1);
            acquirer->stateRequests.answer(answer);
            time.advance(Seconds(3));
        }
        EXPECT_THAT(outcomes(), ElementsAre(outcome));
        EXPECT_EQ(acquirer->stateRequests.count(), earlierLooks + answers.size());
        // The challenge's life is noted as it begins, whatever becomes of its page: its five minutes, and the paying
        // window of the request that carries its result, the request's 40 s and a slack of 5 s.
        const QStringList notes{"opened 7", "paying 7 for 45 s", "answered 7", "challenge 7 for 345 s"};
        EXPECT_EQ(journal->notes, notes);
        if (outcome == "failed 1") {
            EXPECT_TRUE(std::exchange(owner->error, {}).value().is<ChallengeWithTheBankError>());
        }
    }
}

// The process goes no further than a note that its journal refuses, and its owner may let it go at that report.
TEST_F(PaymentControllerTest, ANoteThatTheJournalRefusesSendsNothingThatPays)
{
    for (const QString refused : {"opened", "paying"}) {
        journal->refused = refused;
        owner->onNextOutcome = [this] { controller.reset(); };
        open(card);
        if (refused == "paying") {
            acquirer->versionChecks.answer(Check3DSVersionPayload{.version = "2.2.0"});
        }
        EXPECT_THAT(outcomes(), ElementsAre("failed 1"));
        const auto* notNoted = owner->error ? owner->error->as<PaymentNotNotedError>() : nullptr;
        ASSERT_TRUE(notNoted);
        EXPECT_EQ(notNoted->paymentId, "7");
        EXPECT_EQ(acquirer->versionChecks.count(), refused == "paying" ? 1u : 0u);
        EXPECT_EQ(acquirer->authorizations.count(), 0u);
        makeController({tdsController, retrySheet});
        acquirer->versionChecks = {};
    }
}

// The payment's owner alone holds its journal, and with it what guards the order: once the owner lets it go, as a
// purchase that has ended does, nothing more that could pay is sent, whether the payment has been opened or not.
TEST_F(PaymentControllerTest, AJournalThatItsOwnerLetsGoTakesNoNoteAndSoNothingPays)
{
    for (const bool isOpened : {false, true}) {
        journal = std::make_shared<RecordingJournal>();
        const std::weak_ptr<RecordingJournal> noted = journal;
        controller->perform(payment_flow::Full{sampleOptions()}, card, journal);
        if (isOpened) {
            acquirer->inits.answer(InitPayload{.paymentId = "7"});
            EXPECT_THAT(noted.lock()->notes, ElementsAre("opened 7"));
        }
        journal.reset();
        EXPECT_TRUE(noted.expired()) << "The kit holds the journal";
        if (isOpened) {
            acquirer->versionChecks.answer(Check3DSVersionPayload{.version = "2.2.0"});
        } else {
            acquirer->inits.answer(InitPayload{.paymentId = "7"});
        }
        EXPECT_THAT(outcomes(), ElementsAre("failed 1"));
        const auto* notNoted = owner->error ? owner->error->as<PaymentNotNotedError>() : nullptr;
        ASSERT_TRUE(notNoted);
        EXPECT_EQ(notNoted->cause.domain(), journalGone().domain());
        EXPECT_EQ(acquirer->versionChecks.count(), isOpened ? 1u : 0u);
        EXPECT_EQ(acquirer->authorizations.count(), 0u);
        acquirer->versionChecks = {};
    }
}

TEST_F(PaymentControllerTest, TheDelegateMayStartTheNextPaymentOrReleaseTheController)
{
    owner->onNextOutcome = [this] { controller->performPayment(sampleOptions(), parentPayment); };
    reachAuthorization();
    acquirer->authorizations.answer(refusal(1051));

    owner->onNextOutcome = [this] { controller.reset(); };
    acquirer->inits.answer(InitPayload{.paymentId = "8"});
    acquirer->charges.answer(ChargePayload{confirmed, state(confirmed, "8")});
    EXPECT_THAT(outcomes(), ElementsAre("failed 1051", "finished CONFIRMED"));
}

TEST_F(PaymentControllerTest, ASourceThatNoProcessSuitsStartsNothing)
{
    struct NoProcesses final : IPaymentFactory {
        std::shared_ptr<PaymentProcess> createPayment(const PaymentSourceData&, const PaymentFlow&,
                                                      std::weak_ptr<PaymentProcessDelegate>,
                                                      PaymentJournalRef) const override
        {
            return nullptr;
        }
    };
    makeController({tdsController, retrySheet}, 10, std::make_unique<NoProcesses>());
    controller->performPayment(sampleOptions(), card);
    controller->performFinishPayment("7", card, std::nullopt);
    controller.reset();
    EXPECT_EQ(acquirer->inits.count() + acquirer->versionChecks.count(), 0u);
    EXPECT_THAT(outcomes(), IsEmpty());
}

class ChargeRetryTest : public ScriptedPaymentFixture {
protected:
    struct DataSource final : ChargePaymentControllerDataSource {
        std::optional<PaymentOptions> paymentOptionsToRetry(const PaymentProcess&) override { return options; }
        std::optional<QString> customerKeyToRetry(const PaymentProcess&) override { return "asked-key"; }
        std::optional<PaymentOptions> options;
    };

    ChargeRetryTest() { controller->setDataSource(dataSource); }

    std::shared_ptr<DataSource> dataSource = std::make_shared<DataSource>();
};

TEST_F(ChargeRetryTest, RepeatsTheOrderOnceWithTheChosenCard)
{
    open(parentPayment);
    acquirer->charges.answer(refusal(104));
    ASSERT_THAT(retrySheet->offers, ElementsAre("customer-1 555"));

    retrySheet->choose(card);
    retrySheet->choose(card);
    retrySheet->choose(std::nullopt);
    EXPECT_THAT(outcomes(), IsEmpty());
    EXPECT_EQ(acquirer->inits.count(), 2u);
    const PaymentInitData& repeated = acquirer->inits.last().data;
    EXPECT_EQ(repeated.savingAsParentPayment, true);
    EXPECT_EQ(repeated.paymentFormData,
              (std::map<QString, QString>{{"failMapiSessionId", "7"}, {"recurringType", "12"}}));

    // The repeated payment is noted in the same journal before anything that could pay it goes.
    acquirer->inits.answer(InitPayload{.paymentId = "8"});
    EXPECT_EQ(journal->notes.mid(journal->notes.size() - 1), QStringList{"opened 8"});
}

// The sheet that offers the retry keeps no hold of the journal: a retry chosen after its owner has gone pays nothing.
TEST_F(ChargeRetryTest, ARetryChosenOnceTheJournalHasGonePaysNothing)
{
    open(parentPayment);
    acquirer->charges.answer(refusal(104));
    ASSERT_THAT(retrySheet->offers, ElementsAre("customer-1 555"));
    const std::weak_ptr<RecordingJournal> noted = journal;
    journal.reset();
    ASSERT_TRUE(noted.expired());

    retrySheet->choose(card);
    acquirer->inits.answer(InitPayload{.paymentId = "8"});
    EXPECT_THAT(outcomes(), ElementsAre("failed 1"));
    EXPECT_EQ(acquirer->versionChecks.count(), 0u);
}

TEST_F(ChargeRetryTest, AsksTheDataSourceAndReportsAClosedSheetAsCancelled)
{
    dataSource->options = sampleOptions();
    controller->performFinishPayment("7", parentPayment, std::nullopt);
    acquirer->charges.answer(refusal(104));
    ASSERT_THAT(retrySheet->offers, ElementsAre("asked-key 555"));

    retrySheet->choose(std::nullopt);
    EXPECT_THAT(outcomes(), ElementsAre("cancelled"));
}

TEST_F(ChargeRetryTest, IsNotOfferedForOtherCodesOtherSourcesOrAnUnknownOrder)
{
    open(parentPayment);
    acquirer->charges.answer(refusal(1051));
    reachAuthorization();
    acquirer->authorizations.answer(refusal(104));
    controller->performFinishPayment("7", parentPayment, std::nullopt);
    acquirer->charges.answer(refusal(104));

    EXPECT_THAT(outcomes(), ElementsAre("failed 1051", "failed 104", "failed 104"));
    EXPECT_THAT(retrySheet->offers, IsEmpty());
}

} // namespace
} // namespace parvelo::acquiring
