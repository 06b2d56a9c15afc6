#pragma once

#include "ParveloSDK/Model/ParveloSettings.h"
#include "kits/acquiring/api/payment/PaymentJournal.h"
#include "kits/acquiring/api/payment/PaymentSourceData.h"
#include "platform/core/time/Clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <chrono>
#include <optional>

namespace parvelo {

struct ParveloPaymentConfiguration;
struct BRKOrderStatusResponse;

/// What paid a payment, as the records file names it: the file outlives any order of the kinds in code.
enum class PaymentKind {
    cardNumber,
    savedCard,
    parentPayment,
    applePay,
    yandexPay,
};

[[nodiscard]] PaymentKind paymentKindOf(const acquiring::PaymentSourceData& source);
/// The name that the file keeps.
[[nodiscard]] QString paymentKindCode(PaymentKind kind);
[[nodiscard]] std::optional<PaymentKind> paymentKindNamed(const QString& code);

/// How long the settled mark of an order whose money was taken holds it: longer than a backend takes to hear of a
/// payment, which may come by the acquirer's notification minutes or hours after it.
inline constexpr std::chrono::hours settledMarkLifetime{24};

/// The latest moment at which a paying request may still reach the acquirer.
struct PayingDeadline {
    /// On the wall clock, which is all that a later start of the machine can judge it by.
    QDateTime wallTime;
    /// On the machine's clock, which no setting of the wall clock moves. None in a record of an older release.
    std::optional<BootTime> bootTime;
    /// When the paying request that the deadline counts from went, on the same start's machine clock: the earliest
    /// moment at which the acquirer can have opened a challenge that its answer brought. None where no such request of
    /// this start is known, and in a record of an older release.
    std::optional<std::chrono::milliseconds> requestSinceBoot;

    bool operator==(const PayingDeadline&) const = default;
};

/// What the SDK keeps of a payment that it has started at the acquirer, from before the acquirer opens it until the
/// backend has heard how it ended or it is known to have taken no money. A payment that took the money stays a while
/// longer as a settled mark of its order. It holds no secret: the customer is kept as a digest, and of the card only
/// what kind of source paid and, for a card typed in, its number masked as the backend's report shows it.
struct PaymentRecord {
    /// The longest that what was sent for a payment may still reach the acquirer after it went: the life of a
    /// challenge under the longest request time-out that the settings allow, which is longer than any paying window.
    /// A deadline further ahead is a wrong clock's.
    static constexpr std::chrono::milliseconds longestWait =
        std::chrono::ceil<std::chrono::milliseconds>(acquiring::challengeLife(ParveloSettings::longestRequestTimeout));

    /// The partner and its id of the order.
    QString orderKey;
    /// A digest of the host's and the backend's ids of the customer.
    QByteArray customer;
    /// The order's id at the backend, to which the payment is reported.
    QString appId;
    /// None until the acquirer has opened the payment. Nothing that could pay it is sent before it is in the file.
    std::optional<QString> paymentId;
    /// Until when what was sent for the payment may still reach the acquirer: noted as the request that could pay the
    /// payment goes, for its paying window, and again as the acquirer opens the payment's challenge, for the
    /// challenge's life. None before the request has gone, once its answer has been read with no challenge, and in a
    /// record of an older release that had none.
    std::optional<PayingDeadline> payingDeadline;
    /// The acquirer's terminal, which is asked for the payment's state.
    QString terminalKey;
    QString publicKey;
    PaymentKind kind = PaymentKind::cardNumber;
    /// When the payment was found to have taken the money and its end was reported, or the backend held the order as
    /// paid: the record then stays as a mark of the order, so that no start on this machine pays it again, however
    /// slowly the backend learns of the payment. None while the payment runs, and in a record of an older release.
    std::optional<QDateTime> settledAt;
    /// The masked number of a card typed in, which the report of a payment found to have taken the money names, as an
    /// answer read would have, so that the backend saves the card. None for any other source, and in a record of an
    /// older release.
    std::optional<QString> maskedPan;

    /// A source of that kind without any of its data, which is all that a report of the payment needs.
    [[nodiscard]] acquiring::PaymentSourceData blankSource() const;

    /// Whether the record tells of a payment that the acquirer has opened, for which something that pays may have
    /// gone, and which nobody here has heard is final: the order's money may still move by it. A record without an
    /// id tells of nothing sent; a settled mark, of an end that has been heard.
    [[nodiscard]] bool isPaymentUnsettled() const;

    /// Whether a paying request sent for the payment may still reach the acquirer at the clock's present moment.
    /// While the machine stays up, that is judged on its clock alone; after it has started again, on the wall clock,
    /// and never for longer than the machine has been up short of the longest window.
    [[nodiscard]] bool isPayingRequestUnderWay(const Clock& clock) const;
    /// How long from the clock's present moment what was sent for the payment (its paying request, or the issuer's
    /// result of a bank page that the customer closed) may still reach the acquirer, as `isPayingRequestUnderWay`
    /// judges it: none when nothing was noted, zero once that has passed.
    [[nodiscard]] std::optional<Seconds> arrivalTimeLeft(const Clock& clock) const;
    /// `arrivalTimeLeft` as the customer is told it: that of a challenge of that life counted from when its paying
    /// request went, rather than from when the answer that opened it was read, however long that answer travelled,
    /// and never more than `arrivalTimeLeft`. As `arrivalTimeLeft` where the deadline keeps no moment of its request.
    [[nodiscard]] std::optional<Seconds> timeLeftToTell(const Clock& clock, Seconds challengeLife) const;

    bool operator==(const PaymentRecord&) const = default;
};

/// The deadline of a paying request that may reach the acquirer until `wallTime` by the clock's wall time, told on
/// both of its clocks. One further ahead than the longest window is taken as that window.
[[nodiscard]] PayingDeadline payingDeadlineAt(const QDateTime& wallTime, const Clock& clock);

/// The key under which an order's record is kept.
[[nodiscard]] QString paymentRecordOrderKey(const ParveloPaymentConfiguration& configuration);

/// Who pays the order: the host's customer as the backend knows them.
[[nodiscard]] QByteArray paymentRecordCustomer(const ParveloPaymentConfiguration& configuration,
                                               const BRKOrderStatusResponse& order);

} // namespace parvelo
