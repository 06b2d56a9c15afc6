/*
 * Turns typed text into a decimal by handing it to the number editor, once its full stops match
 * the configured separator.
 */
#include "kits/smart-fields/formatting/conversion/DecimalSmartFieldDataConverterBase.h"

#include <utility>

namespace parvelo::fields {

DecimalSmartFieldDataConverterBase::DecimalSmartFieldDataConverterBase(
    std::shared_ptr<design::IBRMNumberEditor> numberEditor, QString decimalSeparator)
    : m_numberEditor(std::move(numberEditor))
    , m_decimalSeparator(std::move(decimalSeparator))
{
}

std::optional<Decimal> DecimalSmartFieldDataConverterBase::convertToModel(const QString& text) const
{
    // Works on a copy, since the caller's text is const. With "," as separator, "12.5" reaches the
    // editor as "12,5".
    return m_numberEditor->rawValueFor(QString(text).replace('.', m_decimalSeparator));
}

} // namespace parvelo::fields
