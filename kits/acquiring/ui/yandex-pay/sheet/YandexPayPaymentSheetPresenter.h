#pragma once

#include "kits/acquiring/payments/controller/PaymentController.h"
#include "kits/acquiring/ui/presentation/common-sheet/ICommonSheetPresenter.h"
#include "kits/acquiring/ui/yandex-pay/sheet/IYandexPayPaymentSheetOutput.h"

#include <QString>
#include <memory>
#include <optional>

namespace parvelo::acquiring {

/// Pays with a Yandex Pay token, and shows how it goes in the common sheet, which stays until there is an outcome.
/// Made with `std::make_shared`.
class YandexPayPaymentSheetPresenter final : public ICommonSheetPresenter,
                                             public PaymentControllerDelegate,
                                             public std::enable_shared_from_this<YandexPayPaymentSheetPresenter> {
public:
    YandexPayPaymentSheetPresenter(std::shared_ptr<PaymentController> paymentController,
                                   std::shared_ptr<PaymentControllerUIProvider> paymentControllerUIProvider,
                                   PaymentFlow paymentFlow, QString base64Token,
                                   std::weak_ptr<IYandexPayPaymentSheetOutput> output);

    void viewDidLoad() override;
    void primaryButtonTapped() override;
    void secondaryButtonTapped() override {}
    void viewWasClosed() override;
    [[nodiscard]] bool canDismissView() const override { return m_paymentResult.has_value(); }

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
    std::optional<YandexPayPaymentResult> m_paymentResult;
    /// Set when the host has taken the sheet away: the token may still be charged, so the outcome is waited for.
    std::shared_ptr<YandexPayPaymentSheetPresenter> m_selfUntilOutcome;
};

} // namespace parvelo::acquiring
