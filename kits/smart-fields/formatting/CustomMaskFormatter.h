#pragma once

#include "kits/smart-fields/formatting/CharacterSet.h"
#include "kits/smart-fields/formatting/MaskTextInputFormatter.h"

#include <QString>
#include <utility>
#include <variant>
#include <vector>

namespace parvelo::fields {

/// One step that an inserted text goes through before it meets the mask.
struct CustomMaskFormatterConfiguration {
    enum class Language { latin, cyrillic };
    enum class Capitalization { lower, upper };

    /// Drops the letters of other alphabets; "Ё" and "ё" do not count as Cyrillic.
    [[nodiscard]] static CustomMaskFormatterConfiguration language(Language language) { return {language}; }
    [[nodiscard]] static CustomMaskFormatterConfiguration capitalization(Capitalization wanted) { return {wanted}; }
    [[nodiscard]] static CustomMaskFormatterConfiguration allowCharacters(CharacterSet set) { return {std::move(set)}; }

    std::variant<Language, Capitalization, CharacterSet> step;
};

/// A mask formatter that first filters what is inserted, or changes its case.
class CustomMaskFormatter : public MaskTextInputFormatter {
public:
    CustomMaskFormatter(QString mask, std::vector<CustomMaskFormatterConfiguration> configuration);

    bool textInput(ui::TextView& textView, ui::TextRange range, const QString& replacement) override;

private:
    std::vector<CustomMaskFormatterConfiguration> m_configuration;
};

} // namespace parvelo::fields
