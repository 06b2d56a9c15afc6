/*
 * Hands each edit to the number editor and returns its answer unchanged; true lets the field apply
 * the edit itself, false means it must not.
 */
#include "kits/smart-fields/formatting/AmountInputFormatter.h"

#include <utility>

namespace parvelo::fields {

AmountInputFormatter::AmountInputFormatter(std::shared_ptr<design::IBRMNumberEditor> numberEditor)
    : m_numberEditor(std::move(numberEditor))
{
}

bool AmountInputFormatter::textInput(ui::TextView& textView, ui::TextRange range, const QString& replacement)
{
    return m_numberEditor->shouldChangeCharactersIn(textView, range, replacement);
}

} // namespace parvelo::fields
