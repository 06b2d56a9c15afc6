/*
 * Drives the sheet for one Yandex Pay payment: loading the view shows progress and starts the
 * payment, and the controller's finish, cancel or fail call stores the outcome and then updates or
 * closes the sheet. The output is told only when the sheet has closed and the outcome is known, in
 * whichever order these happen. m_paymentResult records the outcome, and m_selfUntilOutcome marks
 * a close that came first.
 */
#include "kits/acquiring/ui/yandex-pay/sheet/YandexPayPaymentSheetPresenter.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"

#include <utility>

namespace parvelo::acquiring {

namespace {

// Sets no button title, unlike the two end states, as the sheet has to wait for an outcome.
CommonSheetState processingState()
{
    return {
        .status = CommonSheetState::Status::processing,
        .title = KorvoUILocalizable::commonSheetProcessingTitle(),
        .description = KorvoUILocalizable::commonSheetProcessingDescription(),
    };
}

CommonSheetState paidState()
{
    return {
        .status = CommonSheetState::Status::succeeded,
        .title = KorvoUILocalizable::commonSheetPaidTitle(),
        .primaryButtonTitle = KorvoUILocalizable::commonSheetPaidPrimaryButton(),
    };
}

CommonSheetState failedState()
{
    return {
        .status = CommonSheetState::Status::failed,
        .title = KorvoUILocalizable::yandexSheetFailedTitle(),
        .description = KorvoUILocalizable::yandexSheetFailedDescription(),
        .primaryButtonTitle = KorvoUILocalizable::yandexSheetFailedPrimaryButton(),
    };
}

} // namespace

YandexPayPaymentSheetPresenter::YandexPayPaymentSheetPresenter(
    std::shared_ptr<PaymentController> paymentController,
    std::shared_ptr<PaymentControllerUIProvider> paymentControllerUIProvider, PaymentFlow paymentFlow,
    QString base64Token, std::weak_ptr<IYandexPayPaymentSheetOutput> output)
    : m_paymentControllerUIProvider(std::move(paymentControllerUIProvider))
    , m_paymentController(std::move(paymentController))
    , m_paymentFlow(std::move(paymentFlow))
    , m_base64Token(std::move(base64Token))
    , m_output(std::move(output))
{
}

void YandexPayPaymentSheetPresenter::viewDidLoad()
{
    // Shown before the payment starts, so that an outcome given during perform is not covered by
    // the processing state.
    show(processingState());
    m_paymentController->perform(m_paymentFlow, payment_source::YandexPay{m_base64Token});
}

void YandexPayPaymentSheetPresenter::primaryButtonTapped()
{
    // Only asks the sheet to close; the output hears the result from viewWasClosed.
    closeView();
}

void YandexPayPaymentSheetPresenter::viewWasClosed()
{
    if (!m_paymentResult) {
        // Closed before the outcome: the presenter holds itself, and with it the controller and
        // the UI provider, so that the payment can still report. setOutcome ends this cycle.
        m_selfUntilOutcome = shared_from_this();
    } else if (const auto output = m_output.lock()) {
        output->yandexPayPaymentSheetDidComplete(*m_paymentResult);
    }
}

void YandexPayPaymentSheetPresenter::paymentControllerDidFinish(IPaymentController&, const PaymentProcess&,
                                                                const GetPaymentStatePayload& state,
                                                                const std::optional<QString>&,
                                                                const std::optional<QString>&)
{
    // The identifiers and the amount come from the final payment state, not from the payment flow
    // passed in.
    setOutcome(
        yandex_pay_result::Succeeded{{.paymentId = state.paymentId, .orderId = state.orderId, .amount = state.amount}});
    show(paidState());
}

void YandexPayPaymentSheetPresenter::paymentControllerDidCancel(IPaymentController&, const PaymentProcess&,
                                                                const std::optional<QString>&,
                                                                const std::optional<QString>&)
{
    // Must come before closeView, or viewWasClosed would find no result and wait for an outcome
    // that has already come.
    setOutcome(yandex_pay_result::Cancelled{});
    closeView();
}

void YandexPayPaymentSheetPresenter::paymentControllerDidFail(IPaymentController&, const Error& error,
                                                              const std::optional<QString>&,
                                                              const std::optional<QString>&)
{
    // The error is kept for the output; the sheet shows only fixed texts.
    setOutcome(yandex_pay_result::Failed{error});
    show(failedState());
}

void YandexPayPaymentSheetPresenter::setOutcome(YandexPayPaymentResult result)
{
    // Stored first, because viewWasClosed reads it below and canDismissView allows dismissal from
    // here on.
    m_paymentResult = std::move(result);
    // The payment controller holds its delegate for the length of this call.
    if (std::exchange(m_selfUntilOutcome, nullptr)) {
        // Repeats the close that came too early. If the sheet was taken away while processing and
        // the payment then finishes, the first viewWasClosed kept the presenter alive and this
        // second one reports Succeeded.
        viewWasClosed();
    }
}

void YandexPayPaymentSheetPresenter::show(const CommonSheetState& state)
{
    // The sheet may be gone when a late outcome comes, and then there is nothing to update.
    if (const auto sheet = view.lock()) {
        sheet->update(state);
    }
}

void YandexPayPaymentSheetPresenter::closeView()
{
    if (const auto sheet = view.lock()) {
        sheet->close();
    }
}

} // namespace parvelo::acquiring
