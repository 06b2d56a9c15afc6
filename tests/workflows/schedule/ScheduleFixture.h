/*
 * Builds a schedule presenter with its view controller, shows them in the test host, and turns
 * each navigation callback into one string in a shared list. A test opens the screen, acts on it
 * and compares the list, so the order and number of callbacks count too. Opening again replaces
 * the presenter but keeps the list, so a test that opens repeatedly empties it in between.
 */
#pragma once

#include "ParveloSDK/Workflows/Schedule/SchedulePresenter.h"
#include "ParveloSDK/Workflows/Schedule/ScheduleViewController.h"
#include "ParveloSDK/Workflows/Schedule/ScheduleViewModelFactory.h"
#include "tests/support/flow/FlowFixture.h"

namespace parvelo::test {

/// The schedule screen with its presenter, whose outcomes are recorded and open nothing.
class ScheduleFixture : public FlowFixture {
protected:
    void open()
    {
        presenter = std::make_shared<SchedulePresenter>(
            di(), std::make_unique<ScheduleViewModelFactory>(di()->imageResolverFactory()));
        const auto screen = std::make_shared<ScheduleViewController>(presenter);
        // The controller takes the presenter in its constructor, so the link back can only be set
        // afterwards; both links are in place before the screen is presented.
        presenter->view = screen;
        presenter->navigation = recordingNavigation();
        host.present(std::make_shared<GlobalNavigationController>(screen));
    }

    void openLoaded()
    {
        open();
        // A failed assertion leaves only this method, and the calling test carries on.
        ASSERT_TRUE(waitForText("Сегодня"));
    }

    // Returns true at once if an earlier outcome is still listed, so take that out before waiting
    // for the next.
    [[nodiscard]] bool waitForOutcome()
    {
        return waitFor([this] { return !outcomes.isEmpty(); });
    }

    std::shared_ptr<SchedulePresenter> presenter;
    QStringList outcomes;

private:
    SchedulePresenter::Navigation recordingNavigation()
    {
        // The name is captured by value because the returned callback outlives this call.
        const auto plain = [this](QString name) { return [this, name] { outcomes.append(name); }; };
        const auto withOrder = [this](QString name) {
            return [this, name](const OrderStatus& order) {
                outcomes.append(name + " " + order.orderStatusResponse.appId);
            };
        };
        const auto withCode = [this](QString name) {
            return [this, name](const Error& error) {
                // Keeps the part before the first dash: "SCHPE1-X" would be recorded as "error
                // SCHPE1", and a code without a dash stays whole.
                outcomes.append(name + " " + error.as<ParveloChainableError>()->chainCode().section('-', 0, 0));
            };
        };
        // Designated initializers must follow the order in which the structure declares its
        // members.
        return {
            .onAuthRequested =
                [this](const ScheduleAuthRequestedEvent& event) {
                    const QString name = event.launchedFromUserWantingToLogout == BRMAAuth::yes ? "logout" : "auth";
                    // With an order this gives, for example, "logout order-1", without one just
                    // "auth".
                    outcomes.append(event.orderStatus ? name + " " + event.orderStatus->orderStatusResponse.appId
                                                      : name);
                },
            .onFillingRequested = withOrder("filling"),
            .onCanceled = plain("canceled"),
            .onRejected =
                [this](const auto& params) {
                    outcomes.append(params.rejectionInfo ? "rejected" : "rejected without info");
                },
            .onPaymentMethodsRequested = withOrder("methods"),
            .onPayWithNewCardRequested = withOrder("newCard"),
            .onConfigDownloadFailed = [this](const Error&) { outcomes.append("configFailed"); },
            .onTerminalError = plain("terminalError"),
            .onError = withCode("error"),
            .onSDKUnavailable = plain("unavailable"),
            .onClose = plain("close"),
            .onPrematurelyPaid = plain("paid"),
            .onPaymentPending = plain("pending"),
            .onHeldByAnotherCustomer =
                [this](const std::optional<QString>& paymentId, bool isPaid) {
                    // No payment id and a paid order give "anotherCustomer at the backend, paid".
                    outcomes.append("anotherCustomer " + paymentId.value_or("at the backend")
                                    + (isPaid ? ", paid" : ""));
                },
            .onWithTheBank = [this](const QString& paymentId,
                                    std::optional<Seconds>) { outcomes.append("withTheBank " + paymentId); },
            .onPaymentsUnchecked = plain("unchecked"),
            .onInAnotherPurchase = plain("inAnotherPurchase"),
            .onPaidOrderLeft = plain("paidLeft"),
        };
    }
};

} // namespace parvelo::test
