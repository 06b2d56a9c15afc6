/*
 * Picks the process that can pay from a given source and hands it everything it needs in one
 * context. A parent payment gets a charge, a Yandex Pay token its own process, and every other
 * source falls through to the card process. The factory only builds: the caller has to start what
 * it gets back, and the services are shared between the processes.
 */
#include "kits/acquiring/payments/process/PaymentFactory.h"

#include "kits/acquiring/payments/process/CardPaymentProcess.h"
#include "kits/acquiring/payments/process/ChargePaymentProcess.h"
#include "kits/acquiring/payments/process/YandexPayPaymentProcess.h"

namespace parvelo::acquiring {

PaymentFactory::PaymentFactory(std::shared_ptr<IAcquiringPaymentsService> paymentsService,
                               std::shared_ptr<IAcquiringThreeDSService> threeDsService, Seconds payingWindow)
    : m_paymentsService(std::move(paymentsService))
    , m_threeDsService(std::move(threeDsService))
    , m_payingWindow(payingWindow)
{
}

std::shared_ptr<PaymentProcess> PaymentFactory::createPayment(const PaymentSourceData& paymentSource,
                                                              const PaymentFlow& paymentFlow,
                                                              std::weak_ptr<PaymentProcessDelegate> paymentDelegate,
                                                              PaymentJournalRef journal) const
{
    // The values are positional, so their order must match the fields of the context. The last one
    // adds the paying window to the challenge time-out: with 300 s and 60 s, for example, it would
    // be 360 s.
    PaymentProcessContext context{m_paymentsService,
                                  paymentSource,
                                  paymentFlow,
                                  std::move(paymentDelegate),
                                  std::move(journal),
                                  m_payingWindow,
                                  challengeTimeout + m_payingWindow};
    // The branches test the `paymentSource` parameter and not the context, which is moved into
    // whichever process is built.
    if (std::holds_alternative<payment_source::ParentPayment>(paymentSource)) {
        return std::make_shared<ChargePaymentProcess>(std::move(context));
    }
    if (std::holds_alternative<payment_source::YandexPay>(paymentSource)) {
        return std::make_shared<YandexPayPaymentProcess>(std::move(context),
                                                         m_threeDsService->threeDSFacade().buildDeviceInfoProvider());
    }
    return std::make_shared<CardPaymentProcess>(std::move(context), m_threeDsService);
}

} // namespace parvelo::acquiring
