/*
 * Makes the validator for a text rule by visiting its variant and letting overload resolution pick
 * the matching `validatorFor`.
 */
#include "kits/smart-fields/validation/text/TextValidatorsFactory.h"

#include "kits/smart-fields/validation/text/DateMaskValidator.h"
#include "kits/smart-fields/validation/text/IntStringValidator.h"
#include "kits/smart-fields/validation/text/RegexValidator.h"
#include "kits/smart-fields/validation/text/TextLengthValidator.h"

#include <memory>

namespace parvelo::fields {

namespace {

ValidatorPtr<QString> validatorFor(const TextValidationType::Length& rule)
{
    // A missing minimum becomes 0, which each length satisfies, while a missing maximum is passed
    // on as absent.
    return std::make_shared<TextLengthValidator>(rule.min.value_or(0), rule.max);
}

ValidatorPtr<QString> validatorFor(const TextValidationType::Regex& rule)
{
    return std::make_shared<RegexValidator>(rule.pattern);
}

ValidatorPtr<QString> validatorFor(const TextValidationType::DateMask& rule)
{
    return std::make_shared<DateMaskValidator>(rule.format);
}

ValidatorPtr<QString> validatorFor(const TextValidationType::IntRange& rule)
{
    return std::make_shared<IntStringValidator>(rule.min, rule.max);
}

} // namespace

ValidatorPtr<QString> TextValidatorsFactory::makeValidator(const TextValidationType& type) const
{
    // Each alternative of the variant needs its own `validatorFor` overload; adding one without it
    // fails to compile here.
    return std::visit([](const auto& rule) { return validatorFor(rule); }, type.rule);
}

} // namespace parvelo::fields
