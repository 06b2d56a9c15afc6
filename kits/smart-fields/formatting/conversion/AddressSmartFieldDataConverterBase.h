#pragma once

#include "kits/smart-fields/formatting/conversion/TextSmartFieldDataConverterBase.h"

#include <QString>

namespace parvelo::fields {

/// Ends the text with a space, so that the customer can type on.
template <ITextConvertable Model>
class AddressSmartFieldDataConverterBase : public TextSmartFieldDataConverterBase<Model> {
public:
    [[nodiscard]] QString convertToRaw(const Model& model) const override { return textOf(model) + ' '; }
};

} // namespace parvelo::fields
