#pragma once

#include "kits/acquiring/payments/controller/PaymentController.h"
#include "kits/acquiring/ui/presentation/common-sheet/ICommonSheetPresenter.h"
#include "kits/acquiring/ui/yandex-pay/sheet/IYandexPayPaymentSheetOutput.h"

#include <QString>
#include <memory>

namespace parvelo::acquiring {

/// Pays with a Yandex Pay token, and shows how it goes in the common sheet, which stays until there is an outcome.
class YandexPayPaymentSheetPresenter final : public ICommonSheetPresenter, public PaymentControllerDelegate {
public:
    YandexPayPaymentSheetPresenter(std::shared_ptr<PaymentController> paymentController,
                                   std::shared_ptr<PaymentControllerUIProvider> paymentControllerUIProvider,
                                   PaymentFlow paymentFlow, QString base64Token,
                                   std::weak_ptr<IYandexPayPaymentSheetOutput> output);

    void viewDidLoad() override;
    void primaryButtonTapped() override;
    void secondaryButtonTapped() override {}
    void viewWasClosed() override;
    [[nodiscard]] bool canDismissView() const override { return m_canDismissView; }

    void paymentControllerDidFinish(IPaymentController& controller, const PaymentProcess& process,
                                    const GetPaymentStatePayload& state, const std::optional<QString>& cardId,
                                    const std::optional<QString>& rebillId) override;
    void paymentControllerDidCancel(IPaymentController& controller, const PaymentProcess& process,
                                    const std::optional<QString>& cardId,
                                    const std::optional<QString>& rebillId) override;
    void paymentControllerDidFail(IPaymentController& controller, const Error& error,
                                  const std::optional<QString>& cardId,
                                  const std::optional<QString>& rebillId) override;

    std::weak_ptr<ICommonSheetView> view;

private:
    void setOutcome(YandexPayPaymentResult result);
    void show(const CommonSheetState& state);
    void closeView();

    /// The payment controller holds it only weakly.
    std::shared_ptr<PaymentControllerUIProvider> m_paymentControllerUIProvider;
    std::shared_ptr<PaymentController> m_paymentController;
    PaymentFlow m_paymentFlow;
    QString m_base64Token;
    std::weak_ptr<IYandexPayPaymentSheetOutput> m_output;
    YandexPayPaymentResult m_paymentResult = yandex_pay_result::Cancelled{};
    bool m_canDismissView = false;
};

} // namespace parvelo::acquiring
