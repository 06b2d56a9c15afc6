#pragma once

#include "kits/smart-fields/formatting/PredefinedMaskFormatter.h"

#include <QString>
#include <optional>

namespace parvelo::fields {

/// Formats a Russian phone number. A number is taken as people write it: pasted with spaces, brackets or dashes,
/// or typed with "+7" or the domestic "8" in front. A whole number inserted at once replaces whatever the view holds.
class RussianPhoneMaskFormatter : public PredefinedMaskFormatter {
public:
    using PredefinedMaskFormatter::PredefinedMaskFormatter;

    bool textInput(ui::TextView& textView, ui::TextRange range, const QString& replacement) override;

private:
    /// The ten digits after the country code, when the edit completes a number written with its prefix.
    [[nodiscard]] std::optional<QString> prefixedNumber(const QString& text, ui::TextRange range,
                                                        const QString& typed) const;
};

} // namespace parvelo::fields
