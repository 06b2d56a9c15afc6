#pragma once

#include "kits/smart-fields/formatting/conversion/SmartFieldDataConverterBase.h"
#include "kits/smart-fields/validation/ValidationContext.h"

#include <memory>

namespace parvelo::fields {

class IHintProvider;

/// What a combined field works with.
template <class Model, class Raw>
struct CombinedFieldContext {
    std::shared_ptr<SmartFieldDataConverterBase<Model, Raw>> converter;
    ValidationContext<Model> validationContext{};
    /// Null for a field without a hint.
    std::shared_ptr<IHintProvider> hintProvider{};
};

} // namespace parvelo::fields
