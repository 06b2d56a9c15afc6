#include "ParveloSDK/Services/Acquiring/AcquiringPaymentData.h"

#include "ParveloSDK/Model/Order/FirstPayment.h"
#include "ParveloSDK/Services/Orders/Payment/FirstPaymentCodes.h"

#include <map>

namespace parvelo {

using namespace acquiring;

namespace {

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
        {"hookVersion", FirstPaymentCodes::hookVersion},
        {"paymentApp", FirstPaymentCodes::paymentApp},
        {"operationType", wireName(FirstPaymentCodes::operationType(source))},
        {"deviceId", deviceId},
        {"firstPayment", "sdk"},
    };
    if (const auto cardType = FirstPaymentCodes::cardType(source)) {
        data.emplace("cardType", wireName(*cardType));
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
        .savingAsParentPayment = !FirstPaymentCodes::isRecurrent(paymentSource),
    };
    return {
        .orderOptions = orderOptions,
        .customerOptions = CustomerOptions{order.customerKey.value_or(QString()), customerEmail},
        .paymentData = extraData(paymentSource, order.appId, phone, customerEmail, deviceId),
    };
}

} // namespace parvelo
