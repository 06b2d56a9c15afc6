/*
 * Records how a controller under test ends its payments, so that a test can compare each ending
 * with one short string. The four delegate callbacks keep the state or error they are given and go
 * through record, which checks the thread and the screen before it appends to outcomes. The two
 * provider methods give the controller its web view and the place to present a challenge. The
 * options at the end are the order that such payments are made for.
 */
#pragma once

#include "kits/acquiring/payments/controller/PaymentController.h"
#include "platform/core/Callback.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/web/WebView.h"

#include <gtest/gtest.h>

namespace parvelo::acquiring {

/// The delegate and the UI provider of a controller under test.
class PaymentOwner final : public PaymentControllerDelegate, public PaymentControllerUIProvider {
public:
    web::WebView* webViewForThreeDSMethod() override { return &hiddenWebView; }
    std::shared_ptr<ui::ViewController> viewControllerForPresentation() override { return presenter; }

    void paymentControllerDidFinish(IPaymentController&, const PaymentProcess&,
                                    const GetPaymentStatePayload& finalState, const std::optional<QString>& card,
                                    const std::optional<QString>& rebill) override
    {
        state = finalState;
        record("finished " + wireName(state.status), card, rebill);
    }

    void paymentControllerDidCancel(IPaymentController&, const PaymentProcess&, const std::optional<QString>& card,
                                    const std::optional<QString>& rebill) override
    {
        record("cancelled", card, rebill);
    }

    void paymentControllerDidFail(IPaymentController&, const Error& failure, const std::optional<QString>& card,
                                  const std::optional<QString>& rebill) override
    {
        error = failure;
        // The number is the error's own code, so an error with code 1051 is recorded as "failed
        // 1051".
        record(QString("failed %1").arg(failure.code()), card, rebill);
    }

    void paymentControllerDidLeaveUnsettled(IPaymentController&, const GetPaymentStatePayload& lastState,
                                            const Error& failure) override
    {
        state = lastState;
        error = failure;
        record("unsettled " + wireName(state.status), std::nullopt, std::nullopt);
    }

    web::WebView hiddenWebView;
    std::shared_ptr<ui::ViewController> presenter;
    std::function<void()> onNextOutcome;

    QStringList outcomes;
    GetPaymentStatePayload state;
    // Set by a failure or an unsettled end and left alone by a finish or a cancel, so it can still
    // hold the error of an earlier payment until a test resets it.
    std::optional<Error> error;
    std::optional<QString> cardId;
    std::optional<QString> rebillId;

private:
    void record(const QString& outcome, const std::optional<QString>& card, const std::optional<QString>& rebill)
    {
        EXPECT_TRUE(isMainThread());
        // With no presenter there is nothing that could still be shown, and the check passes.
        EXPECT_FALSE(presenter && presenter->presentedViewController()) << "The challenge still shows";
        outcomes << outcome;
        cardId = card;
        rebillId = rebill;
        // Runs last, so that the hook already finds the outcome and both ids stored.
        callOnce(onNextOutcome);
    }
};

[[nodiscard]] inline PaymentOptions sampleOptions()
{
    // Scripted answers in the payment tests repeat this order id and this amount of 1999, so a
    // change here has to be made there too.
    return {
        .orderOptions = {.orderId = "order-1", .amount = 1999},
        .customerOptions = CustomerOptions{"customer-1", "anna@example.com"},
        .paymentData = std::map<QString, QString>{{"paymentApp", "SDK"}},
    };
}

} // namespace parvelo::acquiring
