/*
 * Takes the Apple Pay service through a payment with a wallet that does nothing by itself.
 * Presenting records the request and the delegate; the test then authorizes, closes the sheet and
 * ends its dismissal as separate steps, waiting for the queues after each. That makes visible at
 * which step the payment data reaches the caller.
 */
#include "ParveloSDK/Services/Wallet/ApplePayService.h"
#include "platform/core/Callback.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <gmock/gmock.h>

namespace parvelo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ManualWallet final : Wallet {
    bool canMakePayments(const WalletCardSupport&) const override { return true; }

    void present(const WalletPaymentRequest& request, std::weak_ptr<WalletDelegate> listener) override
    {
        requests.push_back(request);
        // Held weakly, so the tests' lock() works only while something on the service's side keeps
        // the delegate alive.
        delegate = listener;
    }

    // Keeps the completion instead of running it, so the sheet stays in the middle of closing
    // until endDismissal().
    void dismiss(std::function<void()> completion) override { onDismissed = completion; }

    std::vector<WalletPaymentRequest> requests;
    std::weak_ptr<WalletDelegate> delegate;
    std::function<void()> onDismissed;
};

struct MemoryConfigStorage final : IConfigStorage {
    std::optional<PartnerServerConfig> config() override { return stored; }
    void setConfig(const PartnerServerConfig& config) override { stored = config; }

    std::optional<PartnerServerConfig> stored = PartnerServerConfig{.merchantId = "m-1", .isApplePayAvailable = true};
};

class ApplePayServiceTest : public testing::Test {
protected:
    void present()
    {
        // 125050 kopecks are 1250.50 roubles. The callback also checks that it runs on the main
        // thread.
        service->presentPaymentRequest(Decimal::fromKopecks(125050), [this](const QByteArray& data) {
            EXPECT_TRUE(isMainThread());
            received.push_back(data);
        });
    }

    void closeSheet()
    {
        wallet->delegate.lock()->walletDidFinish();
        waitUntilQueuesIdle();
    }

    void endDismissal()
    {
        // Fails here if the service has not asked for the dismissal, before an empty function
        // would be called.
        ASSERT_TRUE(wallet->onDismissed);
        callOnce(wallet->onDismissed);
        waitUntilQueuesIdle();
    }

    std::shared_ptr<ManualWallet> wallet = std::make_shared<ManualWallet>();
    // The override lasts as long as this subscription, and it is set up before `service` is built.
    Subscription installation = Wallet::current().scopedOverride(wallet);
    std::shared_ptr<MemoryConfigStorage> storage = std::make_shared<MemoryConfigStorage>();
    std::shared_ptr<ApplePayService> service = std::make_shared<ApplePayService>(storage);
    std::vector<QByteArray> received;
};

TEST_F(ApplePayServiceTest, NeedsAWalletAndThePartnersLeave)
{
    EXPECT_TRUE(service->canMakePayments());
    installation = {};
    EXPECT_FALSE(ApplePayService(storage).canMakePayments());

    storage->stored->isApplePayAvailable = false;
    EXPECT_FALSE(service->canMakePayments());

    storage->stored.reset();
    EXPECT_FALSE(service->canMakePayments());
    // Without a stored configuration there is no merchant id to put into a request, so the wallet
    // is not reached.
    present();
    EXPECT_THAT(wallet->requests, IsEmpty());
}

TEST_F(ApplePayServiceTest, PaymentDataComesOnceAfterTheSheetAndNeverForACancelledOne)
{
    present();
    EXPECT_EQ(wallet->requests.at(0).merchantIdentifier, "m-1");
    EXPECT_THAT(wallet->requests.at(0).paymentSummaryItems,
                ElementsAre(WalletSummaryItem{"Парвело", Decimal::fromKopecks(125050)}));

    bool showsSuccess = false;
    // Authorizes from a background queue, so the data has to cross over to the main thread.
    DispatchQueue::global().async([&] {
        wallet->delegate.lock()->walletDidAuthorizePayment(
            "token", [&](Result<void> outcome) { showsSuccess = outcome.has_value(); });
    });
    waitUntilQueuesIdle();
    closeSheet();
    EXPECT_TRUE(showsSuccess);
    // Success has been shown and the sheet has finished, but the data is held back until the
    // dismissal ends.
    EXPECT_THAT(received, IsEmpty());
    endDismissal();
    EXPECT_THAT(received, ElementsAre("token"));

    // This sheet closes without an authorization: nothing is delivered for it, and the earlier
    // token does not come again.
    present();
    closeSheet();
    endDismissal();
    EXPECT_THAT(received, ElementsAre("token"));
}

} // namespace
} // namespace parvelo::test
