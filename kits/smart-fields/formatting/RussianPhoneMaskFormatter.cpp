#include "kits/smart-fields/formatting/RussianPhoneMaskFormatter.h"

namespace parvelo::fields {

namespace {

constexpr int localNumberLength = 10;
constexpr auto countryCode = "+7";
/// What people write before the ten digits: the country code without its plus, or the domestic trunk prefix.
constexpr auto prefixDigits = "78";
/// No operator code starts with it, so as a number's first digit it can only be the country code typed again.
constexpr QChar countryDigit = u'7';

/// The ASCII digits of a text, whatever script they were written in.
QString digitsOf(const QString& text)
{
    QString digits;
    for (const QChar character : text) {
        if (character.isDigit()) {
            digits += QChar(u'0' + character.digitValue());
        }
    }
    return digits;
}

bool startsWithPrefix(const QString& digits)
{
    return digits.size() == localNumberLength + 1 && QString(prefixDigits).contains(digits.front());
}

/// What a pasted text means as a phone number: its digits, whatever spaces, brackets or dashes they come with, and
/// without the "+7" or the "8" that stands before a whole number.
QString pastedDigits(const QString& text)
{
    const QString digits = digitsOf(text);
    const bool hasCountryCode = text.trimmed().startsWith(countryCode);
    return hasCountryCode || startsWithPrefix(digits) ? digits.mid(1) : digits;
}

} // namespace

bool RussianPhoneMaskFormatter::textInput(ui::TextView& textView, ui::TextRange range, const QString& replacement)
{
    const bool isPaste = replacement.size() > 1;
    const QString inserted = isPaste ? pastedDigits(replacement) : replacement;
    const QString text = textView.text();
    const bool isInsertion = range.isEmpty() && !inserted.isEmpty();
    if (isInsertion && inserted == countryDigit && maskEditor().rawStringFromString(text, mask()).isEmpty()) {
        return false;
    }
    const QString masked = maskedString(prefixedNumber(text, range, inserted).value_or(inserted));
    if (maskEditor().isTextConfirmMask(masked, mask())) {
        replaceWholeText(textView, masked);
        return false;
    }
    return PredefinedMaskFormatter::textInput(textView, range, inserted);
}

std::optional<QString> RussianPhoneMaskFormatter::prefixedNumber(const QString& text, ui::TextRange range,
                                                                 const QString& typed) const
{
    const bool isTypedAtEnd = range.isEmpty() && range.location == text.size() && typed.size() == 1;
    const QString digits = maskEditor().rawStringFromString(text, mask()) + typed;
    if (isTypedAtEnd && startsWithPrefix(digits)) {
        return digits.mid(1);
    }
    return std::nullopt;
}

} // namespace parvelo::fields
