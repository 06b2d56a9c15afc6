/*
 * Reduces an edit to its digits and passes it to the mask editor with the masks before and after
 * it. The current number mask is read from the shared card data, so that data must still hold the
 * old number while an edit is being decided.
 */
#include "kits/design/card-field/CardInputFormatter.h"

#include "platform/core/text/Digits.h"

#include <utility>

namespace parvelo::design {

CardInputFormatter::CardInputFormatter(std::shared_ptr<const BRMCardInfo> cardInfo)
    : m_cardInfo(std::move(cardInfo))
{
}

QString CardInputFormatter::cardNumberMask() const
{
    return m_cardInfo->maskFor(m_cardInfo->plainNumber());
}

QString CardInputFormatter::formatNumber(const QString& number) const
{
    return m_maskEditor.maskedStringFromString(number, m_cardInfo->maskFor(number));
}

bool CardInputFormatter::shouldChangeNumber(ui::TextInput& input, ui::TextRange range, const QString& replacement) const
{
    // The number is worked out as if the edit had been made, because one more digit can change the
    // mask, as the 17th of a MIR number does.
    const QString newNumber = digitsOnly(QString(input.text()).replace(range.location, range.length, replacement));
    return editDigits(input, range, replacement, cardNumberMask(), m_cardInfo->maskFor(newNumber));
}

bool CardInputFormatter::shouldChangeDate(ui::TextInput& input, ui::TextRange range, const QString& replacement) const
{
    const QString dateMask = QStringLiteral("__/__");
    return editDigits(input, range, replacement, dateMask, dateMask);
}

bool CardInputFormatter::shouldChangeCvc(ui::TextInput& input, ui::TextRange range, const QString& replacement) const
{
    return editDigits(input, range, replacement, cvcMask, cvcMask);
}

bool CardInputFormatter::editDigits(ui::TextInput& input, ui::TextRange range, const QString& replacement,
                                    const QString& currentMask, const QString& newMask) const
{
    const QString digits = digitsOnly(replacement);
    // Text without digits is refused, but an empty replacement is a deletion and goes on.
    if (digits.isEmpty() && !replacement.isEmpty()) {
        return false;
    }
    const bool isLeftToInput = m_maskEditor.shouldChangeCharactersInRange(range, digits, input, currentMask, newMask);
    // True lets the input insert the replacement as it stands, so "12a" must give false even if
    // the editor would accept "12".
    return isLeftToInput && digits == replacement;
}

} // namespace parvelo::design
