/*
 * Drives the payment polling sheet with a hand-moved clock and hand-answered state requests, and
 * checks when it asks, when it stops and what it reports. The fixture presents the sheet over a
 * host window; the tests then play the content, the customer who leaves and returns, and the
 * service. A request waits in the service until a test answers it, and the next one goes out once
 * the clock has moved on. Results gather in a vector, so a second report shows up as a wrong size.
 */
#include "kits/acquiring/ui/images/ImageAsset.h"
#include "kits/acquiring/ui/polling/PaymentPollingSheet.h"
#include "kits/acquiring/ui/polling/PaymentStatePoller.h"
#include "platform/core/TransportError.h"
#include "platform/ui/alerts/AlertController.h"
#include "platform/ui/application/ApplicationActivity.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "tests/acquiring/payments/ScriptedAcquirer.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

namespace parvelo::acquiring {

namespace {

using namespace std::chrono_literals;

constexpr char errorTitle[] = "Не удалось выполнить оплату через СБП";

// Holds each state request with its completion, so a test decides when and how it is answered.
// Polling works on a payment that exists already, so a call to initPayment fails the test.
struct ScriptedService final : KorvoUIPaymentService {
    void initPayment(const PaymentInitData&, Completion<PaymentInitResponse>) override { ADD_FAILURE(); }
    void getPaymentState(const QString& paymentId, Completion<PaymentStatusResponse> completion) override
    {
        states.add(paymentId, std::move(completion));
    }

    ScriptedCalls<QString, PaymentStatusResponse> states;
};

// The cast in scrollView holds because loadView sets a ScrollView as the view.
struct PlainContent final : PaymentPollingContent {
    int contentHeight() override { return 300; }
    ui::ScrollView* scrollView() override { return static_cast<ui::ScrollView*>(view()); }
    void loadView() override { setView(new ui::ScrollView); }
};

struct MerchantAlerts final : AcquiringAlertViewProtocol {
    // The dismiss completion becomes the handler of the OK button, so the sheet hears of the
    // closing when that button is pressed.
    std::shared_ptr<ui::ViewController> presentAlertView(const QString& title, const std::optional<QString>& message,
                                                         std::function<void()> dismissCompletion) override
    {
        auto alert = std::make_shared<ui::AlertController>(title, message.value_or(""));
        alert->addAction({.title = "OK", .handler = std::move(dismissCompletion)});
        return alert;
    }
};

// Answers share order, id and amount, so they differ just by status and success. The id 42 comes
// back as the text "42" in the state request.
PaymentStatusResponse payment(PaymentStatus status, bool success = true)
{
    return PaymentStatusResponse::make(success, 0, std::nullopt, "order-1", 42, 12345, status);
}

class PaymentPollingTest : public testing::Test {
protected:
    void show(const AcquiringViewConfiguration& configuration = {})
    {
        presentPaymentPollingSheet(*host.rootViewController(), content, service, configuration,
                                   [this](const Result<PaymentStatusResponse>& result) { results.push_back(result); });
        settle();
    }

    // Brings the sheet to its first unanswered request. The return has to come last, because one
    // made before didStartPayment starts nothing.
    void startPolling()
    {
        show();
        content->didUpdatePaymentStatusResponse(payment(PaymentStatus::new_));
        content->didStartPayment();
        content->didStartLoading("Ожидаем подтверждения платежа");
        comeBack();
    }

    void comeBack()
    {
        activity->setActive(false);
        activity->setActive(true);
    }

    // The zero step runs work that falls due at once, and the second pass finishes the animations
    // such work begins.
    void settle()
    {
        test::finishAnimations();
        time.advance(0s);
        test::finishAnimations();
    }

    // Needs a waiting request on entry. The five seconds after each failure bring out the next
    // request, so one is waiting again on return while the failure limit is not reached.
    void failRequests(int count)
    {
        for (int failure = 0; failure < count; ++failure) {
            service->states.answer(std::unexpected(TransportError{TransportErrorCode::timedOut}));
            time.advance(5s);
        }
    }

    test::ManualTime time;
    std::shared_ptr<ui::ApplicationActivity> activity = std::make_shared<ui::ApplicationActivity>();
    Subscription activityOverride = ui::ApplicationActivity::current().scopedOverride(activity);
    // Declared ahead of the host and so destroyed after it: the callback can still write here
    // while the window goes down.
    std::vector<Result<PaymentStatusResponse>> results;
    test::HostWindow host;
    std::shared_ptr<ScriptedService> service = std::make_shared<ScriptedService>();
    std::shared_ptr<PlainContent> content = std::make_shared<PlainContent>();
};

TEST_F(PaymentPollingTest, PollsEveryFiveSecondsOnlyOnceTheCustomerIsBackFromPaying)
{
    show();
    content->didUpdatePaymentStatusResponse(payment(PaymentStatus::new_));
    comeBack();
    content->didStartPayment();
    time.advance(60s);
    EXPECT_EQ(service->states.count(), 0U);

    comeBack();
    comeBack();
    ASSERT_EQ(service->states.count(), 1U);
    EXPECT_EQ(service->states.last().data, "42");

    service->states.answer(payment(PaymentStatus::new_));
    // The clock has not moved since the first request, so nothing new may be out at 4999 ms, and
    // the second request must be out at 5001 ms.
    time.advance(4999ms);
    EXPECT_EQ(service->states.count(), 1U);
    time.advance(2ms);
    EXPECT_EQ(service->states.count(), 2U);

    // This status ends the polling with a value, unlike formShowed with a capital S, which the
    // next test counts as pending.
    service->states.answer(payment(PaymentStatus::formshowed));
    comeBack();
    settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].value(), payment(PaymentStatus::formshowed));
    EXPECT_EQ(service->states.count(), 2U);
}

TEST_F(PaymentPollingTest, FifthPendingAnswerExceedsTheLimit)
{
    using enum PaymentStatus;
    startPolling();
    // Pending answers count whichever of these statuses they carry. Four leave the results empty;
    // the fifth brings the error, and the last five seconds bring no sixth request.
    for (const PaymentStatus status : {new_, formShowed, unknown, new_, new_}) {
        EXPECT_TRUE(results.empty());
        service->states.answer(payment(status));
        time.advance(5s);
    }
    ASSERT_EQ(results.size(), 1U);
    EXPECT_TRUE(results[0].error().is(PaymentPollingError::requestLimitExceeded));
    EXPECT_EQ(service->states.count(), 5U);
}

TEST_F(PaymentPollingTest, SixthFailureInARowShowsTheAlertAndFailsWhenItCloses)
{
    startPolling();
    // Five failures, one answer and five more failures use up eleven requests without an alert, so
    // an answer in between starts the failure count afresh. The twelfth request is the sixth
    // failure in a row.
    failRequests(5);
    service->states.answer(payment(PaymentStatus::new_));
    time.advance(5s);
    failRequests(5);
    EXPECT_FALSE(host.shows(errorTitle));

    service->states.answer(std::unexpected(TransportError{TransportErrorCode::timedOut}));
    host.saveScreen("polling-error");
    // The alert is still up after two seconds and gone after three, and the error is reported when
    // it closes.
    time.advance(2s);
    EXPECT_TRUE(host.shows(errorTitle));
    EXPECT_EQ(host.find<ui::ImageView>("alertIcon")->image(), asset::cancel.image());
    EXPECT_TRUE(results.empty());

    time.advance(1s);
    settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_TRUE(results[0].error().is<TransportError>());
    EXPECT_EQ(service->states.count(), 12U);
}

TEST_F(PaymentPollingTest, ClosingMidRoundCancelsOnceAndEndsEverything)
{
    startPolling();
    host.clickAt({10, 10});
    settle();
    // An answer, an alert and a return now reach a sheet that has closed. None of them may add a
    // result, a request or an alert.
    service->states.answer(payment(PaymentStatus::new_));
    content->showAlert(errorTitle, std::nullopt, Error("late", 1));
    comeBack();
    time.advance(60s);

    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].value(), payment(PaymentStatus::cancelled, false));
    EXPECT_EQ(service->states.count(), 1U);
    EXPECT_FALSE(host.shows(errorTitle));
}

TEST_F(PaymentPollingTest, SheetTakenAwayByTheHostIsACancellation)
{
    show();
    host.rootViewController()->dismiss(true);
    settle();
    ASSERT_EQ(results.size(), 1U);
    // The sheet was told of no payment yet, so the order is empty and the id and amount are zero.
    EXPECT_EQ(results[0].value(),
              PaymentStatusResponse::make(false, 0, std::nullopt, "", 0, 0, PaymentStatus::cancelled));
}

TEST_F(PaymentPollingTest, DestroyedWindowIsACancellation)
{
    startPolling();
    host.destroy();
    settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].value().status, PaymentStatus::cancelled);
}

TEST_F(PaymentPollingTest, MerchantsAlertTakesThePlaceOfTheKits)
{
    const auto alerts = std::make_shared<MerchantAlerts>();
    show({.alertViewHelper = alerts});
    content->showAlert("Title", "Description", Error("content", 7));
    settle();
    EXPECT_TRUE(host.shows("Description"));

    host.click("OK");
    settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].error().code(), 7);
}

TEST_F(PaymentPollingTest, SheetIsLowWhileLoadingAndAsHighAsItsContentOtherwise)
{
    show();
    content->didStartLoading("Ждём");
    settle();
    // Loading gives a height of 100 whatever contentHeight says; afterwards the 300 from
    // PlainContent applies.
    EXPECT_EQ(content->view()->height(), 100);
    EXPECT_TRUE(host.shows("Ждём"));

    content->didStopLoading();
    settle();
    EXPECT_EQ(content->view()->height(), 300);
    EXPECT_FALSE(host.shows("Ждём"));
}

} // namespace

} // namespace parvelo::acquiring
