/*
 * Decides whether a failed charge can be repeated as a card payment, and gathers what that payment
 * needs. The flow of the failed process is asked first and the data source only for what the flow
 * lacks; one missing piece means no retry.
 */
#include "kits/acquiring/payments/controller/ChargeRetry.h"

#include "kits/acquiring/payments/process/FlowCustomer.h"

namespace parvelo::acquiring {

namespace {

constexpr int chargeRefusedCode = 104;

std::optional<PaymentOptions> optionsOf(const PaymentProcess& process, ChargePaymentControllerDataSource& dataSource)
{
    const auto* full = std::get_if<payment_flow::Full>(&process.paymentFlow());
    return full ? full->paymentOptions : dataSource.paymentOptionsToRetry(process);
}

std::optional<QString> customerKeyOf(const PaymentProcess& process, ChargePaymentControllerDataSource& dataSource)
{
    const auto customer = customerOptionsOf(process.paymentFlow());
    return customer ? customer->customerKey : dataSource.customerKeyToRetry(process);
}

} // namespace

std::optional<ChargeRetry> ChargeRetry::after(const Error& error, const PaymentProcess& process,
                                              ChargePaymentControllerDataSource& dataSource)
{
    const auto* parent = std::get_if<payment_source::ParentPayment>(&process.paymentSource());
    // Both must hold: code 104, and a process that was paying from a parent payment, whose
    // rebuidId is read below. Otherwise the data source is not asked.
    if (error.code() != chargeRefusedCode || !parent) {
        return std::nullopt;
    }
    auto options = optionsOf(process, dataSource);
    const auto customerKey = customerKeyOf(process, dataSource);
    if (!options || !customerKey) {
        return std::nullopt;
    }
    options->orderOptions.savingAsParentPayment = true;
    // The refused payment's data is not carried over, but its id goes along as failedPaymentId.
    options->paymentData.reset();
    options->failedPaymentId = process.paymentId();
    return ChargeRetry{*std::move(options), *customerKey, parent->rebuidId.toLongLong()};
}

} // namespace parvelo::acquiring
