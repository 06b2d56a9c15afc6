/*
 * Answers whether a stored payment still blocks its order, and builds the order key and customer
 * digest by which records are found and compared.
 */
#include "ParveloSDK/Storage/Records/PaymentRecord.h"

#include "ParveloSDK/Model/Order/BRKOrderStatusResponse.h"
#include "ParveloSDK/Model/ParveloPaymentConfiguration.h"
#include "platform/crypto/Digest.h"

namespace parvelo {

namespace {

namespace payment_source = acquiring::payment_source;

/// Keeps the parts of a key apart: neither id can hold it.
constexpr char separator = '\n';

template <std::size_t... Indices>
acquiring::PaymentSourceData blankSourceOf(int kind, std::index_sequence<Indices...> /*indices*/)
{
    acquiring::PaymentSourceData source;
    // The fold stops at the first index equal to kind, so 2 emplaces the third alternative; a kind
    // outside the range leaves the default-constructed source.
    static_cast<void>(((kind == static_cast<int>(Indices) ? (source.emplace<Indices>(), true) : false) || ...));
    return source;
}

} // namespace

acquiring::PaymentSourceData PaymentRecord::blankSource() const
{
    return blankSourceOf(sourceKind, std::make_index_sequence<std::variant_size_v<acquiring::PaymentSourceData>>());
}

bool PaymentRecord::isPayingRequestUnderWay(const QDateTime& now) const
{
    return paymentId && payingDeadline && now <= *payingDeadline;
}

bool PaymentRecord::isSettledMark(const QDateTime& now) const
{
    // The end is exclusive: a mark settled at 10:00 no longer holds at 10:00 the next day.
    return settledAt && now < settledAt->addSecs(std::chrono::seconds(settledMarkLifetime).count());
}

QString paymentRecordOrderKey(const ParveloPaymentConfiguration& configuration)
{
    return configuration.partner.id + separator + configuration.order.id;
}

QByteArray paymentRecordCustomer(const ParveloPaymentConfiguration& configuration, const BRKOrderStatusResponse& order)
{
    // A missing customerKey hashes like an empty one. Changing this layout stops stored digests
    // from matching.
    const QString customer = configuration.customer.id + separator + order.customerKey.value_or(QString());
    return crypto::sha256(customer.toUtf8());
}

} // namespace parvelo
