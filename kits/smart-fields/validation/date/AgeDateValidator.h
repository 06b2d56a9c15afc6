#pragma once

#include "kits/smart-fields/validation/SmartFieldValidator.h"
#include "kits/smart-fields/validation/date/ICurrentDateProvider.h"

#include <QDateTime>
#include <cstdint>
#include <memory>

namespace parvelo::fields {

/// Requires a date between `minAge` and `maxAge` years ago, both included. Without a living provider it reads the clock
/// at every validation.
class AgeDateValidator : public SmartFieldValidator<QDateTime> {
public:
    AgeDateValidator(std::weak_ptr<ICurrentDateProvider> currentDateProvider, std::uint64_t minAge,
                     std::uint64_t maxAge);

    [[nodiscard]] ValidationResult validate(const QDateTime& date) const override;

private:
    std::weak_ptr<ICurrentDateProvider> m_currentDateProvider;
    std::uint64_t m_minAge;
    std::uint64_t m_maxAge;
};

} // namespace parvelo::fields
