#pragma once

#include "kits/acquiring/ui/cards/data/CardListDataProvider.h"
#include "kits/acquiring/ui/configuration/AcquiringPaymentStageConfiguration.h"
#include "kits/acquiring/ui/pay-app/BrenmarPayController.h"
#include "kits/acquiring/ui/payment-sheet/payment/PayController.h"
#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/DispatchGroup.h"

#include <cstdint>
#include <memory>

namespace parvelo::acquiring {

class AcquiringPaymentControllerDelegate {
public:
    virtual ~AcquiringPaymentControllerDelegate() = default;

    virtual void brenmarPayStatusDidChange(const GetBrenmarPayStatusResponse::Status& status) = 0;
    virtual void cardListDidLoad(const CardListStatus& status) = 0;
    /// The pay-app status and the cards have both been reported, whether or not they could be loaded.
    virtual void paymentSheetDidBecomeReady() = 0;
    virtual void initDidFinish(const Result<std::int64_t>& paymentId) = 0;
};

class BrenmarPayDelegate {
public:
    virtual ~BrenmarPayDelegate() = default;

    /// The pay-app status could not be loaded.
    virtual void brenmarPayIsNotAvailable() = 0;
};

/// Gathers what one payment sheet needs before the customer can pay, and gets it a payment id when they do. It lives on
/// the main queue, and reports nothing once it is gone.
class AcquiringPaymentController {
public:
    /// Without a card provider no cards are loaded.
    AcquiringPaymentController(AcquiringPaymentStageConfiguration stageConfiguration,
                               std::shared_ptr<BrenmarPayController> brenmarPayController, PayController payController,
                               std::shared_ptr<CardListDataProvider> cardListDataProvider);

    /// Loads the pay-app status and the saved cards.
    void checkBrenmarPayAvailability();
    /// The id of a payment that is open already is reported within the call.
    void performInitRequest();

    std::weak_ptr<AcquiringPaymentControllerDelegate> delegate;
    std::weak_ptr<BrenmarPayDelegate> brenmarPayDelegate;

private:
    void loadBrenmarPayStatus(const DispatchGroup& group);
    void loadCards(const DispatchGroup& group);
    void reportBrenmarPayStatus(const Result<GetBrenmarPayStatusResponse::Status>& status) const;
    void reportCards() const;
    void reportReadiness() const;
    void reportInit(const Result<std::int64_t>& paymentId) const;

    AcquiringPaymentStageConfiguration m_stageConfiguration;
    std::shared_ptr<BrenmarPayController> m_brenmarPayController;
    PayController m_payController;
    std::shared_ptr<CardListDataProvider> m_cardListDataProvider;
    Lifetime m_lifetime;
};

} // namespace parvelo::acquiring
