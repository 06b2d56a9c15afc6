#include "ParveloSDK/Services/Acquiring/AcquiringPaymentData.h"

#include "ParveloSDK/Model/Order/FirstPayment.h"

#include <map>

namespace parvelo {

using namespace acquiring;

namespace {

bool isStoredCard(const PaymentSourceData& source)
{
    return std::holds_alternative<payment_source::SavedCard>(source)
           || std::holds_alternative<payment_source::ParentPayment>(source);
}

std::int64_t firstPaymentKopecks(const BRKOrderStatusResponse& order)
{
    return firstPaymentAmount(order.paymentInfo).value_or(Decimal()).toKopecks().value_or(0);
}

std::optional<QString> contactEmail(const BRKOrderStatusResponse& order)
{
    return order.values.contact ? order.values.contact->email : std::nullopt;
}

std::map<QString, QString> extraData(const PaymentSourceData& source, const QString& orderId,
                                     const std::optional<QString>& phone, const std::optional<QString>& email,
                                     const QString& deviceId)
{
    std::map<QString, QString> data{
        {"orderId", orderId},
        {"setDefault", "true"},
        {"hookVersion", "3"},
        {"paymentApp", "SDK"},
        {"operationType", isStoredCard(source) ? "recurrent-first-pay" : "first-pay"},
        {"deviceId", deviceId},
        {"firstPayment", "sdk"},
    };
    if (std::holds_alternative<payment_source::ApplePay>(source)) {
        data.emplace("cardType", "AP");
    }
    if (email) {
        data.emplace("Email", *email);
    }
    if (phone) {
        data.emplace("Phone", *phone);
    }
    return data;
}

} // namespace

PaymentOptions makeAcquiringPaymentData(const PaymentSourceData& paymentSource, const OrderStatus& orderStatus,
                                        const std::optional<QString>& phone, const std::optional<QString>& email,
                                        const QString& deviceId)
{
    const BRKOrderStatusResponse& order = orderStatus.orderStatusResponse;
    const std::optional<QString> customerEmail = email ? email : contactEmail(order);
    const OrderOptions orderOptions{
        .orderId = order.appId,
        .amount = firstPaymentKopecks(order),
        .savingAsParentPayment = !isStoredCard(paymentSource),
    };
    return {
        .orderOptions = orderOptions,
        .customerOptions = CustomerOptions{order.customerKey.value_or(QString()), customerEmail},
        .paymentData = extraData(paymentSource, order.appId, phone, customerEmail, deviceId),
    };
}

} // namespace parvelo
