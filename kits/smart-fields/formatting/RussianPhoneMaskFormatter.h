#pragma once

#include "kits/smart-fields/formatting/PredefinedMaskFormatter.h"

#include <QString>

namespace parvelo::fields {

/// Formats a Russian phone number. A whole number inserted at once, also in the domestic form that starts with "8",
/// replaces whatever the view holds.
class RussianPhoneMaskFormatter : public PredefinedMaskFormatter {
public:
    using PredefinedMaskFormatter::PredefinedMaskFormatter;

    bool textInput(ui::TextView& textView, ui::TextRange range, const QString& replacement) override;
};

} // namespace parvelo::fields
