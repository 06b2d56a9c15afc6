/*
 * Separates the making of text validators from its interface, so that callers can be given another
 * factory; the implementation has no state, and its result depends on the description alone.
 */
#pragma once

#include "kits/smart-fields/validation/SmartFieldValidator.h"
#include "kits/smart-fields/validation/text/TextValidationType.h"

#include <QString>

namespace parvelo::fields {

class ITextValidatorsFactory {
public:
    virtual ~ITextValidatorsFactory() = default;

    /// A new validator without a message.
    [[nodiscard]] virtual ValidatorPtr<QString> makeValidator(const TextValidationType& type) const = 0;
};

class TextValidatorsFactory : public ITextValidatorsFactory {
public:
    [[nodiscard]] ValidatorPtr<QString> makeValidator(const TextValidationType& type) const override;
};

} // namespace parvelo::fields
