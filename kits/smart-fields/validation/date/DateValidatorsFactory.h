#pragma once

#include "kits/smart-fields/validation/date/DateValidationType.h"
#include "kits/smart-fields/validation/date/ICurrentDateProvider.h"

#include <QDateTime>
#include <memory>

namespace parvelo::fields {

class IDateValidatorsFactory {
public:
    virtual ~IDateValidatorsFactory() = default;

    /// The provider may be null. It serves the age rules only, which hold it weakly.
    [[nodiscard]] virtual ValidatorPtr<QDateTime>
    makeValidator(const DateValidationType& type,
                  const std::shared_ptr<ICurrentDateProvider>& currentDateProvider) const = 0;
};

class DateValidatorsFactory : public IDateValidatorsFactory {
public:
    [[nodiscard]] ValidatorPtr<QDateTime>
    makeValidator(const DateValidationType& type,
                  const std::shared_ptr<ICurrentDateProvider>& currentDateProvider) const override;
};

} // namespace parvelo::fields
