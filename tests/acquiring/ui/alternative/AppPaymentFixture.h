#pragma once

#include "kits/acquiring/ui/AcquiringUISDK.h"
#include "platform/ui/application/ApplicationActivity.h"
#include "tests/acquiring/api/AcquiringFixture.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include "tests/support/RecordingUrlOpener.h"

#include <chrono>

namespace parvelo::acquiring {

/// A merchant's window with the kit's facade over the sandbox, and a customer who can leave for another application.
class AppPaymentFixture : public AcquiringFixture {
protected:
    static constexpr char paymentId[] = "700001";
    static constexpr char waitingText[] = "Ожидаем подтверждения платежа";

    [[nodiscard]] std::shared_ptr<AcquiringUISDK> makeKit(UISDKConfiguration settings = {})
    {
        AcquiringSdkConfiguration core = configuration();
        core.sbpMembersBaseURL = QUrl(sandbox.url("sbp"));
        settings.sbpOperatorURL = QUrl("https://operator.example");
        settings.brenmarBankAppStoreURL = QUrl("https://store.example/app");
        return AcquiringUISDK::make(core, settings, DefaultStyle()).value();
    }

    [[nodiscard]] static AcquiringPaymentStageConfiguration newPayment()
    {
        return {payment_stage::Init{{.amount = 12345, .orderId = "order-1", .paymentFormData = {{{"Shop", "7"}}}}}};
    }

    /// Waits for the network while animations run, without letting the clock go further than they need, and
    /// then until no animation runs.
    [[nodiscard]] static bool eventually(const std::function<bool()>& condition)
    {
        return test::settleUntil(condition);
    }

    [[nodiscard]] bool comesToShow(const QString& text)
    {
        return eventually([&] { return host.shows(text); });
    }

    [[nodiscard]] bool isHostUncovered() const { return host.topViewController() == host.rootViewController(); }

    /// The one result, which must come after the screens have gone.
    [[nodiscard]] Result<PaymentStatusResponse> outcome()
    {
        EXPECT_TRUE(eventually([this] { return results.count() > 0; }));
        EXPECT_TRUE(isHostUncovered());
        time.advance(std::chrono::seconds(30));
        EXPECT_EQ(results.count(), 1U);
        return results.wait();
    }

    void payInOtherApplication()
    {
        activity->setActive(false);
        sandbox.call("acquiring", "settle", {{"payment_id", paymentId}, {"status", "CONFIRMED"}});
        activity->setActive(true);
    }

    test::ManualTime time;
    test::RecordingUrlOpener opener;
    std::shared_ptr<ui::ApplicationActivity> activity = std::make_shared<ui::ApplicationActivity>();
    Subscription activityOverride = ui::ApplicationActivity::current().scopedOverride(activity);
    Answers<PaymentStatusResponse> results;
    test::HostWindow host;
    std::shared_ptr<AcquiringUISDK> kit = makeKit();
};

/// A desktop that lists a handler for these schemes but cannot start any.
class BrokenLauncher final : public ui::UrlOpener {
public:
    explicit BrokenLauncher(QStringList schemes)
        : m_schemes(std::move(schemes))
    {
    }

private:
    bool hasHandler(const QUrl& url) const override { return m_schemes.contains(url.scheme()); }
    bool launch(const QUrl&) override { return false; }

    QStringList m_schemes;
};

} // namespace parvelo::acquiring
