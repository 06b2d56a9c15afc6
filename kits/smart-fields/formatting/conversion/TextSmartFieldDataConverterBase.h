/*
 * Provides the default converter for a field with one text input, resolving both directions
 * through `TextConversion` at compile time. Subclasses replace only the step that differs, usually
 * reading.
 */
#pragma once

#include "kits/smart-fields/formatting/conversion/ITextConvertable.h"
#include "kits/smart-fields/formatting/conversion/SmartFieldDataConverterBase.h"

#include <QString>
#include <optional>

namespace parvelo::fields {

/// Converts a value by its own text conversion.
template <ITextConvertable Model>
class TextSmartFieldDataConverterBase : public SmartFieldDataConverterBase<Model, QString> {
public:
    [[nodiscard]] QString convertToRaw(const Model& model) const override { return textOf(model); }

    [[nodiscard]] std::optional<Model> convertToModel(const QString& text) const override
    {
        // Nullopt means that the type refuses the text. Decimal refuses every text here, so its
        // converter has to override this.
        return valueFromText<Model>(text);
    }

    [[nodiscard]] QString displayText(const Model& model) const override { return textOf(model); }
};

} // namespace parvelo::fields
