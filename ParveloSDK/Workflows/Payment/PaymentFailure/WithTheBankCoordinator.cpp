/*
 * Shows a sheet saying that the order's payment is still with the bank, with the minutes left of
 * the challenge where they can be named. `viewController` asks `withTheBankMinutes` for that
 * figure and picks the text by it; the main button and closing the sheet both finish without a
 * result.
 */
#include "ParveloSDK/Workflows/Payment/PaymentFailure/WithTheBankCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Theme/SDKImages.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionSheet.h"
#include "kits/acquiring/api/payment/PaymentJournal.h"

#include <chrono>
#include <utility>

namespace parvelo {

std::optional<std::int64_t> withTheBankMinutes(Seconds timeLeft, Seconds requestTimeout)
{
    // The paying window is taken off first, as it is no part of the challenge's own life. With 700
    // s left and a window of 100 s, 600 s remain and 10 is returned; 59 s, zero or a negative rest
    // gives none.
    const Seconds challengeLeft = timeLeft - acquiring::payingWindow(requestTimeout);
    const std::int64_t minutes = std::chrono::floor<std::chrono::minutes>(challengeLeft).count();
    return minutes >= 1 ? std::optional(minutes) : std::nullopt;
}

WithTheBankCoordinator::WithTheBankCoordinator(std::shared_ptr<CommonDIContext> di, QString paymentId,
                                               std::optional<Seconds> timeLeft)
    : m_di(std::move(di))
    , m_paymentId(std::move(paymentId))
    , m_timeLeft(timeLeft)
{
}

std::shared_ptr<ui::ViewController> WithTheBankCoordinator::viewController()
{
    // Past the life noted for it, the challenge is the acquirer's to end: no time is named then.
    const std::optional<std::int64_t> minutes =
        m_timeLeft ? withTheBankMinutes(*m_timeLeft, m_di->settings().requestTimeout) : std::nullopt;
    const DoubleActionSheet sheet{
        .image = SDKImages::paymentWaiting(),
        .title = L10n::withTheBankTitle(),
        .text = minutes ? L10n::withTheBankText(*minutes) : L10n::withTheBankUntilItAnswersText(),
        .primary = {L10n::returnToPartner(), [this] { finish(std::nullopt); }},
        .onClose = [this] { finish(std::nullopt); },
    };
    return makeSheet(*m_di, weak_from_this(), sheet);
}

} // namespace parvelo
