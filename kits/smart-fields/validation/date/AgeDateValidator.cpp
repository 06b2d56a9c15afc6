/*
 * Turns two ages into an interval of dates, counted back from the provider's present in the
 * provider's calendar, and tests the date against it at each validation.
 */
#include "kits/smart-fields/validation/date/AgeDateValidator.h"

#include "kits/smart-fields/validation/date/DateInterval.h"
#include "kits/smart-fields/validation/date/DeviceCurrentDateProvider.h"

#include <optional>
#include <utility>

namespace parvelo::fields {

namespace {

/// Further back than this the calendar's arithmetic overflows.
constexpr std::uint64_t maxCountableYears = 1'000'000;

std::optional<QDateTime> yearsAgo(std::uint64_t years, const ICurrentDateProvider& provider)
{
    // Must precede the cast below, so that the number of years fits an `int`.
    if (years > maxCountableYears) {
        return std::nullopt;
    }
    QDateTime moment = provider.currentDate();
    moment.setDate(moment.date().addYears(-static_cast<int>(years), provider.calendar()));
    return moment.isValid() ? std::optional(moment) : std::nullopt;
}

} // namespace

AgeDateValidator::AgeDateValidator(std::weak_ptr<ICurrentDateProvider> currentDateProvider, std::uint64_t minAge,
                                   std::uint64_t maxAge)
    : m_currentDateProvider(std::move(currentDateProvider))
    , m_minAge(minAge)
    , m_maxAge(maxAge)
{
}

ValidationResult AgeDateValidator::validate(const QDateTime& date) const
{
    // The locked pointer keeps the provider alive until both bounds are computed.
    auto provider = m_currentDateProvider.lock();
    if (!provider) {
        provider = std::make_shared<DeviceCurrentDateProvider>();
    }
    // The greater age gives the earlier bound: for ages 18 to 65 at noon on 10 May 2024, dates
    // from noon on 10 May 1959 to noon on 10 May 2006 pass.
    const DateInterval allowed{
        .start = yearsAgo(m_maxAge, *provider).value_or(distantPast()),
        .end = yearsAgo(m_minAge, *provider).value_or(distantFuture()),
    };
    return validIf(allowed.contains(date));
}

} // namespace parvelo::fields
