/*
 * Turns the description of a date rule into a validator by visiting its variant, with one lambda
 * for each alternative.
 */
#include "kits/smart-fields/validation/date/DateValidatorsFactory.h"

#include "kits/smart-fields/validation/date/AgeDateValidator.h"
#include "kits/smart-fields/validation/date/DateIntervalValidator.h"
#include "kits/smart-fields/validation/date/DeviceCurrentDateProvider.h"
#include "kits/smart-fields/validation/date/TimeDirectionValidator.h"
#include "platform/core/Overloaded.h"

namespace parvelo::fields {

ValidatorPtr<QDateTime>
DateValidatorsFactory::makeValidator(const DateValidationType& type,
                                     const std::shared_ptr<ICurrentDateProvider>& currentDateProvider) const
{
    // Replaces the validator's message even when the description has none, so a custom validator
    // must not pass through here.
    const auto withMessage = [&](ValidatorPtr<QDateTime> validator) {
        validator->errorDescription = type.errorDescription;
        return validator;
    };
    const Overloaded make{
        [&](const DateValidationType::Age& age) {
            // The shared pointer becomes a weak one here, so the caller has to keep the provider
            // alive for it to be used.
            return withMessage(std::make_shared<AgeDateValidator>(currentDateProvider, age.min, age.max));
        },
        [&](TimeDirection direction) {
            // The temporary provider is enough, since the constructor reads the present from it
            // and keeps no reference.
            return withMessage(std::make_shared<TimeDirectionValidator>(direction, DeviceCurrentDateProvider()));
        },
        [&](const DateInterval& interval) { return withMessage(std::make_shared<DateIntervalValidator>(interval)); },
        [](const ValidatorPtr<QDateTime>& custom) { return custom; },
    };
    return std::visit(make, type.rule);
}

} // namespace parvelo::fields
