#include "kits/acquiring/ui/payment-sheet/payment/SheetCardPayment.h"

#include "kits/acquiring/ui/payment-sheet/AcquiringUIError.h"

#include <utility>

namespace parvelo::acquiring {

namespace {

constexpr char messageVersion[] = "1.0";
/// The acquirer wants the payment to be opened anew.
constexpr int restartErrorCode = 106;

} // namespace

SheetCardPayment::SheetCardPayment(std::shared_ptr<PaymentSheetSession> session, PayController payController,
                                   SheetAuthorizer authorizer)
    : m_session(std::move(session))
    , m_payController(std::move(payController))
    , m_authorizer(std::move(authorizer))
{
}

void SheetCardPayment::startPayment(const PaymentInitData& paymentData,
                                    Completion<PaymentStatusResponse> completion) const
{
    m_session->paymentInitResponseData.reset();
    if (const auto paymentId = openPaymentId()) {
        finishAuthorize(*paymentId, std::move(completion));
        return;
    }
    const auto hasSheetStayed = [session = m_session, paying = m_session->acquiringView] {
        const auto shown = session->acquiringView.lock();
        return shown && shown == paying.lock();
    };
    paymentInit(paymentData, [*this, hasSheetStayed,
                              completion = std::move(completion)](const Result<PaymentInitResponse>& response) {
        if (!response) {
            completion(std::unexpected(response.error()));
        } else if (!hasSheetStayed()) {
            // The sheet it was opened on has gone, and with it the card: another sheet's card must not pay for it.
            completion(std::unexpected(AcquiringUIError::noSheet));
        } else {
            finishAuthorize(response->paymentId, completion);
        }
    });
}

void SheetCardPayment::paymentInit(const PaymentInitData& paymentData, Completion<PaymentInitResponse> completion) const
{
    if (const auto sheet = m_session->acquiringView.lock()) {
        const bool isRecurrent = paymentData.savingAsParentPayment.value_or(false);
        sheet->changedStatus(view_status::InitWaiting{});
        sheet->setPaymentType(isRecurrent ? PaymentType::recurrent : PaymentType::standard);
    }
    m_payController.initPayment(paymentData, std::move(completion));
}

void SheetCardPayment::finishAuthorize(std::int64_t paymentId, Completion<PaymentStatusResponse> completion) const
{
    const auto data = finishData(paymentId);
    if (!data) {
        completion(std::unexpected(data.error()));
        return;
    }
    const auto onCancel = [session = m_session, completion] {
        session->cancelPayment();
        completion(session->cancelledResponse());
    };
    const auto onRefusal = [*this, completion](const Error& error) { restartOrFail(error, completion); };
    m_authorizer.finishAuthorize(*data, messageVersion, {std::move(completion), onCancel, onRefusal});
}

std::optional<std::int64_t> SheetCardPayment::openPaymentId() const
{
    const auto& configuration = m_session->acquiringConfiguration;
    const auto* id =
        configuration ? std::get_if<AcquiringConfiguration::PaymentId>(&configuration->paymentStage) : nullptr;
    return id ? std::optional(id->value) : std::nullopt;
}

Result<PaymentFinishData> SheetCardPayment::finishData(std::int64_t paymentId) const
{
    const auto sheet = m_session->acquiringView.lock();
    if (!sheet) {
        return std::unexpected(AcquiringUIError::noSheet);
    }
    const auto source = sheet->cardRequisites();
    if (!source) {
        return std::unexpected(AcquiringUIError::noCardData);
    }
    const auto email = sheet->infoEmail();
    return PaymentFinishData{
        .paymentId = paymentId, .paymentSource = *source, .sendEmail = email.has_value(), .infoEmail = email};
}

void SheetCardPayment::restartOrFail(const Error& error, const Completion<PaymentStatusResponse>& completion) const
{
    const auto restartData = m_session->startPaymentInitData;
    if (error.code() != restartErrorCode || !restartData || !m_mayRestart) {
        completion(std::unexpected(error));
        return;
    }
    SheetCardPayment lastAttempt = *this;
    lastAttempt.m_mayRestart = false;
    lastAttempt.startPayment(*restartData, completion);
}

} // namespace parvelo::acquiring
