/*
 * Holds the number without spaces and derives its display forms on request, so a change of number,
 * mask provider or shouldMaskBin shows in the next call.
 */
#include "kits/design/card-field/BRMCardInfo.h"

#include "kits/design/card-field/BRMCardNumberUtils.h"
#include "kits/design/editing/BRMMaskEditor.h"

namespace parvelo::design {

namespace {

constexpr int shownDigits = 4;
constexpr QChar hiddenDigit = BRMCardNumberUtils::hiddenDigit;

} // namespace

void BRMCardInfo::set(const QString& number, const QString& newDate, const QString& newCvc)
{
    setPlainNumber(number);
    date = newDate;
    cvc = newCvc;
}

void BRMCardInfo::setPlainNumber(const QString& number)
{
    m_plainNumber = QString(number).remove(u' ');
}

bool BRMCardInfo::isMasked() const
{
    return m_plainNumber.contains(hiddenDigit);
}

QString BRMCardInfo::formattedNumber() const
{
    const bool hidesBin = isMasked() && shouldMaskBin;
    const QString text = hidesBin ? lastDigits().rightJustified(m_plainNumber.size(), hiddenDigit) : m_plainNumber;
    // The mask comes from the real number, not from the text shown. "220012******3456" becomes
    // "************3456", whose leading "*" is no supported prefix and would lose the grouping
    // under the built-in rules.
    return BRMMaskEditor().maskedStringFromString(text, maskFor(m_plainNumber));
}

QString BRMCardInfo::lastDigits() const
{
    return m_plainNumber.size() > shownDigits ? hiddenDigit + m_plainNumber.right(shownDigits) : QString();
}

QString BRMCardInfo::maskFor(const QString& number) const
{
    return maskProvider ? maskProvider->mask(number) : BRMCardNumberUtils::inputMask(number);
}

} // namespace parvelo::design
