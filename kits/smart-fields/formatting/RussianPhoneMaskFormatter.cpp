#include "kits/smart-fields/formatting/RussianPhoneMaskFormatter.h"

#include "kits/smart-fields/formatting/CharacterSet.h"

#include <QChar>

namespace parvelo::fields {

namespace {

constexpr int domesticNumberLength = 11;
constexpr auto domesticPrefix = "8";
constexpr auto countryCode = "+7";

/// "8 (912) 345-67-89" becomes "+79123456789"; whatever is no whole domestic number stays as it is.
QString normalized(const QString& text)
{
    const CharacterSet numbers([](char32_t scalar) { return QChar::isNumber(scalar); });
    const QString digits = numbers.filter(text);
    const bool isDomestic = text.startsWith(domesticPrefix) && digits.size() == domesticNumberLength;
    return isDomestic ? countryCode + digits.mid(1) : text;
}

} // namespace

bool RussianPhoneMaskFormatter::textInput(ui::TextView& textView, ui::TextRange range, const QString& replacement)
{
    const QString masked = maskedString(normalized(replacement));
    if (!maskEditor().isTextConfirmMask(masked, mask())) {
        return PredefinedMaskFormatter::textInput(textView, range, replacement);
    }
    replaceWholeText(textView, masked);
    return false;
}

} // namespace parvelo::fields
