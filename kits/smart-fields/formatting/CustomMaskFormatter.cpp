/*
 * Runs an inserted text through the configured steps and hands what is left to the mask editor
 * through the base class. The type held by each step's variant picks the transformed overload that
 * handles it.
 */
#include "kits/smart-fields/formatting/CustomMaskFormatter.h"

namespace parvelo::fields {

namespace {

using Language = CustomMaskFormatterConfiguration::Language;
using Capitalization = CustomMaskFormatterConfiguration::Capitalization;

constexpr auto latinAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr auto cyrillicAlphabet = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЬЫЪЭЮЯабвгдежзийклмнопрстуфхцчшщьыъэюя";

QString transformed(const QString& text, const CharacterSet& allowed)
{
    return allowed.filter(text);
}

QString transformed(const QString& text, Language language)
{
    const auto alphabet = CharacterSet::of(language == Language::latin ? latinAlphabet : cyrillicAlphabet);
    // Whatever is no letter passes, so for Latin "Aя1" becomes "A1". Marks count as letters here,
    // so a decomposed "й" loses its breve and stays as "и".
    return CharacterSet::letters().inverted().united(alphabet).filter(text);
}

QString transformed(const QString& text, Capitalization capitalization)
{
    return capitalization == Capitalization::lower ? text.toLower() : text.toUpper();
}

} // namespace

CustomMaskFormatter::CustomMaskFormatter(QString mask, std::vector<CustomMaskFormatterConfiguration> configuration)
    : MaskTextInputFormatter(std::move(mask))
    , m_configuration(std::move(configuration))
{
}

bool CustomMaskFormatter::textInput(ui::TextView& textView, ui::TextRange range, const QString& replacement)
{
    QString text = replacement;
    for (const auto& configuration : m_configuration) {
        // Steps build on each other, so their order matters: lowering "ABC" before allowing only
        // "ABC" leaves nothing, the reverse gives "abc".
        text = std::visit([&](const auto& step) { return transformed(text, step); }, configuration.step);
    }
    return MaskTextInputFormatter::textInput(textView, range, text);
}

} // namespace parvelo::fields
