#pragma once

#include "kits/acquiring/api/payment/PaymentSourceData.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <chrono>
#include <optional>

namespace parvelo {

struct ParveloPaymentConfiguration;
struct BRKOrderStatusResponse;

/// How long the settled mark of an order whose money was taken holds it: longer than a backend takes to hear of a
/// payment, which may come by the acquirer's notification minutes or hours after it.
inline constexpr std::chrono::hours settledMarkLifetime{24};

/// What the SDK keeps of a payment that it has started at the acquirer, from before the acquirer opens it until the
/// backend has heard how it ended or it is known to have taken no money. A payment that took the money stays a while
/// longer as a settled mark of its order. It holds no secret: the customer is kept as a digest, and of the card only
/// what kind of source paid.
struct PaymentRecord {
    /// The partner and its id of the order.
    QString orderKey;
    /// A digest of the host's and the backend's ids of the customer.
    QByteArray customer;
    /// The order's id at the backend, to which the payment is reported.
    QString appId;
    /// None until the acquirer has opened the payment. Nothing that could pay it is sent before it is in the file.
    std::optional<QString> paymentId;
    /// Noted as the request that could pay the payment goes: the latest moment at which it may still reach the
    /// acquirer. None before it has gone, once its answer has been read, and in a record of an older release.
    std::optional<QDateTime> payingDeadline;
    /// The acquirer's terminal, which is asked for the payment's state.
    QString terminalKey;
    QString publicKey;
    /// The index of the alternative of `acquiring::PaymentSourceData` that pays.
    int sourceKind = 0;
    /// When the payment was found to have taken the money and its end was reported, or the backend held the order as
    /// paid: the record then stays as a mark of the order, so that no start on this machine pays it again, however
    /// slowly the backend learns of the payment. None while the payment runs, and in a record of an older release.
    std::optional<QDateTime> settledAt;

    /// A source of that kind without any of its data, which is all that a report of the payment needs.
    [[nodiscard]] acquiring::PaymentSourceData blankSource() const;

    /// Whether a paying request sent for the payment may still reach the acquirer at that moment.
    [[nodiscard]] bool isPayingRequestUnderWay(const QDateTime& now) const;

    /// Whether the record is a settled mark that still holds its order at that moment.
    [[nodiscard]] bool isSettledMark(const QDateTime& now) const;

    bool operator==(const PaymentRecord&) const = default;
};

/// The key under which an order's record is kept.
[[nodiscard]] QString paymentRecordOrderKey(const ParveloPaymentConfiguration& configuration);

/// Who pays the order: the host's customer as the backend knows them.
[[nodiscard]] QByteArray paymentRecordCustomer(const ParveloPaymentConfiguration& configuration,
                                               const BRKOrderStatusResponse& order);

} // namespace parvelo
