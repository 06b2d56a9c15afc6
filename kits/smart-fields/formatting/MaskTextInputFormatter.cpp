/*
 * Passes the current mask to the mask editor on every call, so a mask set later applies from the
 * next call on.
 */
#include "kits/smart-fields/formatting/MaskTextInputFormatter.h"

#include <utility>

namespace parvelo::fields {

MaskTextInputFormatter::MaskTextInputFormatter(QString mask)
    : m_mask(std::move(mask))
{
}

void MaskTextInputFormatter::setMask(QString mask)
{
    // Text already in a view is not masked anew here.
    m_mask = std::move(mask);
}

QString MaskTextInputFormatter::maskedString(const QString& text) const
{
    return m_maskEditor.maskedStringFromString(text, m_mask);
}

bool MaskTextInputFormatter::textInput(ui::TextView& textView, ui::TextRange range, const QString& replacement)
{
    return m_maskEditor.shouldChangeCharactersInRange(range, replacement, textView, m_mask);
}

} // namespace parvelo::fields
