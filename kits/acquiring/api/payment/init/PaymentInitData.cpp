#include "kits/acquiring/api/payment/init/PaymentInitData.h"

#include "kits/acquiring/api/request/APIParameterKey.h"
#include "platform/core/time/Dates.h"

namespace parvelo::acquiring {

namespace {

constexpr char repeatedAttemptRecurringType[] = "12";

/// The merchant's entries win over the kit's.
std::optional<std::map<QString, QString>> formData(const PaymentOptions& options, bool isCharge)
{
    if (!isCharge && !options.failedPaymentId && !options.paymentData) {
        return std::nullopt;
    }
    auto entries = options.paymentData.value_or(std::map<QString, QString>());
    if (isCharge) {
        entries.try_emplace("chargeFlag", "true");
    }
    if (options.failedPaymentId) {
        entries.try_emplace("failMapiSessionId", *options.failedPaymentId);
        entries.try_emplace("recurringType", repeatedAttemptRecurringType);
    }
    return entries;
}

Json dateJson(const QDateTime& date)
{
    return date.isValid() ? Json(formatIso8601(date)) : Json();
}

} // namespace

PaymentInitData PaymentInitData::fromPaymentOptions(const PaymentOptions& options, bool isCharge)
{
    const OrderOptions& order = options.orderOptions;
    return {
        .amount = order.amount,
        .orderId = order.orderId,
        .customerKey = options.customerOptions ? std::optional(options.customerOptions->customerKey) : std::nullopt,
        .description = order.description,
        .savingAsParentPayment = order.savingAsParentPayment,
        .paymentFormData = formData(options, isCharge),
        .receipt = order.receipt,
        .shops = order.shops,
        .receipts = order.receipts,
    };
}

Json::Object PaymentInitData::toJson() const
{
    Json::Object json{{APIParameterKey::amount, amount}, {APIParameterKey::orderId, orderId}};
    json.setIfPresent(APIParameterKey::customerKey, customerKey);
    json.setIfPresent(APIParameterKey::payType, payType);
    json.setIfPresent(APIParameterKey::description, description);
    if (redirectDueDate) {
        json.set(APIParameterKey::redirectDueDate, dateJson(*redirectDueDate));
    }
    if (savingAsParentPayment.value_or(false)) {
        json.set(APIParameterKey::recurrent, "Y");
    }
    json.setIfPresent(APIParameterKey::receipt, receipt);
    json.setIfPresent(APIParameterKey::shops, shops);
    json.setIfPresent(APIParameterKey::receipts, receipts);
    json.setIfPresent(APIParameterKey::data, paymentFormData);
    json.setIfPresent(APIParameterKey::successURL, successURL);
    json.setIfPresent(APIParameterKey::failURL, failURL);
    return json;
}

} // namespace parvelo::acquiring
