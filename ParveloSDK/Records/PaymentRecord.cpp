#include "ParveloSDK/Records/PaymentRecord.h"

#include "ParveloSDK/Model/Order/BRKOrderStatusResponse.h"
#include "ParveloSDK/Model/ParveloPaymentConfiguration.h"
#include "platform/core/Overloaded.h"
#include "platform/crypto/Digest.h"

#include <algorithm>
#include <array>
#include <utility>

namespace parvelo {

namespace {

namespace payment_source = acquiring::payment_source;
using std::chrono::milliseconds;

/// Keeps the parts of a key apart: neither id can hold it.
constexpr char separator = '\n';

constexpr std::array<std::pair<PaymentKind, const char*>, 5> kindCodes{{
    {PaymentKind::cardNumber, "cardNumber"},
    {PaymentKind::savedCard, "savedCard"},
    {PaymentKind::parentPayment, "parentPayment"},
    {PaymentKind::applePay, "applePay"},
    {PaymentKind::yandexPay, "yandexPay"},
}};

} // namespace

PaymentKind paymentKindOf(const acquiring::PaymentSourceData& source)
{
    const Overloaded kind{
        [](const payment_source::CardNumber&) { return PaymentKind::cardNumber; },
        [](const payment_source::SavedCard&) { return PaymentKind::savedCard; },
        [](const payment_source::ParentPayment&) { return PaymentKind::parentPayment; },
        [](const payment_source::ApplePay&) { return PaymentKind::applePay; },
        [](const payment_source::YandexPay&) { return PaymentKind::yandexPay; },
    };
    return std::visit(kind, source);
}

QString paymentKindCode(PaymentKind kind)
{
    const auto* found = std::ranges::find(kindCodes, kind, &std::pair<PaymentKind, const char*>::first);
    return QString::fromLatin1(found->second);
}

std::optional<PaymentKind> paymentKindNamed(const QString& code)
{
    const auto* found = std::ranges::find_if(kindCodes, [&](const auto& each) { return code == each.second; });
    return found == kindCodes.end() ? std::nullopt : std::optional(found->first);
}

acquiring::PaymentSourceData PaymentRecord::blankSource() const
{
    switch (kind) {
    case PaymentKind::cardNumber: return payment_source::CardNumber{};
    case PaymentKind::savedCard: return payment_source::SavedCard{};
    case PaymentKind::parentPayment: return payment_source::ParentPayment{};
    case PaymentKind::applePay: return payment_source::ApplePay{};
    case PaymentKind::yandexPay: return payment_source::YandexPay{};
    }
    std::unreachable();
}

bool PaymentRecord::isPaymentUnsettled() const
{
    return paymentId && !settledAt;
}

bool PaymentRecord::isPayingRequestUnderWay(const Clock& clock) const
{
    if (!paymentId || !payingDeadline) {
        return false;
    }
    const BootTime now = clock.bootTime();
    const std::optional<BootTime>& noted = payingDeadline->bootTime;
    const bool isThisStart = noted && noted->bootId == now.bootId;
    // A deadline further ahead than any cannot have been noted on this clock: the wall clock's is all there is then.
    if (isThisStart && noted->sinceBoot - now.sinceBoot <= longestWait) {
        return now.sinceBoot <= noted->sinceBoot;
    }
    // Another start of the machine has come between: at least as long as this one has lasted has passed since.
    if (noted && !isThisStart && now.sinceBoot >= longestWait) {
        return false;
    }
    // Within the window of a start of the machine, only the wall clock is left to judge by: one that was set forward
    // meanwhile takes the deadline for passed too early, which nothing on this machine can tell.
    const qint64 ahead = clock.now().msecsTo(payingDeadline->wallTime);
    if (ahead < 0) {
        return false;
    }
    // A deadline further ahead than any is a wrong clock's, which can keep the order no longer than the window since
    // the machine's start.
    return ahead <= longestWait.count() || now.sinceBoot < longestWait;
}

std::optional<Seconds> PaymentRecord::arrivalTimeLeft(const Clock& clock) const
{
    if (!paymentId || !payingDeadline) {
        return std::nullopt;
    }
    if (!isPayingRequestUnderWay(clock)) {
        return Seconds::zero();
    }
    const BootTime now = clock.bootTime();
    const std::optional<BootTime>& noted = payingDeadline->bootTime;
    if (noted && noted->bootId == now.bootId && noted->sinceBoot - now.sinceBoot <= longestWait) {
        return noted->sinceBoot - now.sinceBoot;
    }
    // Judged on the wall clock, never for longer than the longest window.
    const std::chrono::milliseconds ahead{clock.now().msecsTo(payingDeadline->wallTime)};
    return std::min<Seconds>(ahead, longestWait);
}

std::optional<Seconds> PaymentRecord::timeLeftToTell(const Clock& clock, Seconds challengeLife) const
{
    const std::optional<Seconds> left = arrivalTimeLeft(clock);
    if (!left || !payingDeadline->bootTime || !payingDeadline->requestSinceBoot) {
        return left;
    }
    // Both moments are of the start that noted them, on its machine's clock: how much later than the request's going
    // the life was counted from is the answer's travel, however the wall clock was set meanwhile.
    const Seconds fromRequest = payingDeadline->bootTime->sinceBoot - *payingDeadline->requestSinceBoot;
    const Seconds travel = std::max(fromRequest - challengeLife, Seconds::zero());
    return std::max(*left - travel, Seconds::zero());
}

PayingDeadline payingDeadlineAt(const QDateTime& wallTime, const Clock& clock)
{
    const QDateTime wallNow = clock.now();
    const BootTime bootNow = clock.bootTime();
    const milliseconds left = std::min(milliseconds(wallNow.msecsTo(wallTime)), PaymentRecord::longestWait);
    return {
        .wallTime = wallNow.addMSecs(left.count()),
        .bootTime = BootTime{.bootId = bootNow.bootId, .sinceBoot = bootNow.sinceBoot + left},
    };
}

QString paymentRecordOrderKey(const ParveloPaymentConfiguration& configuration)
{
    return configuration.partner.id + separator + configuration.order.id;
}

QByteArray paymentRecordCustomer(const ParveloPaymentConfiguration& configuration, const BRKOrderStatusResponse& order)
{
    const QString customer = configuration.customer.id + separator + order.customerKey.value_or(QString());
    return crypto::sha256(customer.toUtf8());
}

} // namespace parvelo
