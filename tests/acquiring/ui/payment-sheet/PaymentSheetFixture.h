/*
 * Presents the payment sheet in a test window, types into it and records what comes back, with the
 * sandbox standing in for the acquirer. The constructor hooks the session's completion handler to
 * ownerReports, while outcomes is left for a test's own callbacks. A typical test calls present()
 * or presentReady(), fills the sheet with typeCard(), and then drains a list with settled().
 * Challenge pages are driven by scripts, and awaitPageWith() must succeed before runOnPage() is
 * used, since the page is dereferenced there.
 */
#pragma once

#include "kits/acquiring/ui/AcquiringUISDK.h"
#include "kits/acquiring/ui/payment-sheet/screen/AcquiringPaymentViewController.h"
#include "platform/web/WebView.h"
#include "tests/support/TestCards.h"
#include "tests/support/Wait.h"
#include "tests/support/acquiring/AcquiringHostFixture.h"

#include <QJsonDocument>
#include <gmock/gmock.h>

namespace parvelo::acquiring {

/// A host that drives the facade's screens against the sandbox.
class PaymentSheetFixture : public test::AcquiringHostFixture {
protected:
    using Outcome = Result<PaymentStatusResponse>;

    PaymentSheetFixture()
    {
        kit->session().presentingViewController = window.rootViewController();
        kit->session().onPaymentCompletionHandler = recordingInto(ownerReports);
    }

    void TearDown() override
    {
        // The window goes first and the main loop runs once more, so work queued by its closing is
        // handled before the base fixture is torn down.
        window.destroy();
        test::runMainLoop();
        AcquiringHostFixture::TearDown();
    }

    static PaymentInitData order() { return {.amount = 199900, .orderId = "order-1", .customerKey = customerKey}; }

    static AcquiringViewConfiguration bottomSheet()
    {
        return {.popupStyle = PopUpViewContoller::PopupStyle::bottomSheet};
    }

    /// Notes a status by its wire name and an error by its code.
    static Completion<PaymentStatusResponse> recordingInto(QStringList& log)
    {
        // The list is captured by reference and must outlive the completion. A refusal with code
        // 106 is noted as "error 106".
        return [&log](const Outcome& outcome) {
            log << (outcome ? wireName(outcome->status) : QString("error %1").arg(outcome.error().code()));
        };
    }

    [[nodiscard]] std::shared_ptr<AcquiringPaymentViewController> sheet() const { return shownSheet.lock(); }

    void present(const PaymentSheetRequest& request)
    {
        shownSheet = kit->presentAcquiringPaymentView(window.rootViewController(), request);
        test::finishAnimations();
    }

    void presentReady(const AcquiringViewConfiguration& configuration = bottomSheet())
    {
        present({.configuration = configuration});
        // Sets the status by hand; sheet() is dereferenced, so the presentation must have
        // succeeded.
        sheet()->changedStatus(view_status::Ready{});
        test::runMainLoop();
    }

    void typeCard(const QString& number)
    {
        window.click("cardNumber");
        test::finishAnimations();
        window.type(number);
        // When the expiry field is not there after the number, the right button brings it up.
        // Expiry and code are then typed without a click between them, so the focus has to move on
        // by itself.
        if (!window.find("cardExpDate")) {
            window.click("cardRightButton");
        }
        test::finishAnimations();
        window.type("1230");
        window.type("123");
    }

    void answer(const QString& path, const QJsonObject& body, int times = 1)
    {
        sandbox.script("acquiring",
                       {.path = path, .status = 200, .body = QJsonDocument(body).toJson(), .times = times});
    }

    [[nodiscard]] QJsonObject lastRequest(const QString& path) const
    {
        const auto requests = sandbox.requests("acquiring", path);
        // With no request the empty object makes a lookup yield an undefined value, so a
        // comparison fails instead of reading past the end.
        return requests.empty() ? QJsonObject() : requests.back().json();
    }

    [[nodiscard]] int charges() const { return sandbox.state("acquiring")["charges"].toInt(); }
    [[nodiscard]] bool isHostBare() const { return !window.rootViewController()->presentedViewController(); }
    void tapDimming() { window.clickAt({10, 10}); }

    /// Waits for the first entry, and for whatever else would follow it at once.
    QStringList settled(QStringList& log)
    {
        // EXPECT is used because ASSERT cannot return from a function with a result. On a timeout
        // the test fails and gets an empty list.
        EXPECT_TRUE(settleUntil([&] { return !log.isEmpty(); }));
        test::finishAnimations();
        time.advance(Seconds(0));
        // Taking the entries out lets a test check a second round alone, or prove with IsEmpty
        // that nothing came later.
        return std::exchange(log, {});
    }

    [[nodiscard]] web::WebView* page() const { return window.find<web::WebView>("confirmationWebView"); }

    void awaitPageWith(const QString& selector)
    {
        ASSERT_TRUE(settleUntil([this] { return page() != nullptr; }));
        test::finishAnimations();
        // In JavaScript a missing element makes the whole expression null, so "complete" means
        // both that the element exists and that the page has loaded.
        const QString script = QString("document.querySelector('%1') && document.readyState").arg(selector);
        ASSERT_TRUE(test::waitUntil([&] { return evaluate(script) == "complete"; }));
    }

    void runOnPage(const QString& script)
    {
        page()->evaluateJavaScript(script, [](const auto&) {});
    }

    void passChallenge()
    {
        awaitPageWith("#code");
        runOnPage(QString("document.querySelector('#code').value = '%1'; document.querySelector('#confirm').click()")
                      .arg(test::cards::challengeCode));
    }

    QStringList outcomes;
    QStringList ownerReports;
    std::shared_ptr<AcquiringUISDK> kit =
        std::make_shared<AcquiringUISDK>(sdk, configuration(), UISDKConfiguration(), DefaultStyle());
    // Held weakly, so the fixture does not keep a closed sheet alive and sheet() turns null once
    // its last owner lets go.
    std::weak_ptr<AcquiringPaymentViewController> shownSheet;

private:
    std::optional<QString> evaluate(const QString& script)
    {
        // The state is shared with the callback because an answer may arrive after the wait has
        // given up. The outer optional says whether an answer came, the inner one whether it held
        // text.
        const auto answer = std::make_shared<std::optional<std::optional<QString>>>();
        page()->evaluateJavaScript(script, [answer](std::optional<QString> text) { answer->emplace(text); });
        EXPECT_TRUE(test::waitUntil([&] { return answer->has_value(); }));
        return answer->value_or(std::nullopt);
    }
};

} // namespace parvelo::acquiring
