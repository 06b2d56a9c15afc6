#include "platform/ui/text/MaskedTextFieldDelegate.h"

#include "platform/core/Callback.h"

#include <QPointer>

namespace parvelo::ui {

MaskedTextFieldDelegate::MaskedTextFieldDelegate(const QString& format)
    : m_mask(Mask::of(format))
{
}

void MaskedTextFieldDelegate::attach(TextInput& field)
{
    field.delegate.shouldChange = ifAlive(m_lifetime, [this, &field](TextRange range, const QString& replacement) {
        changeCharacters(field, range, replacement);
        return false;
    });
}

void MaskedTextFieldDelegate::setMaskFormat(const QString& format)
{
    m_mask = Mask::of(format);
}

void MaskedTextFieldDelegate::put(const QString& text, TextInput& field)
{
    show({text, static_cast<int>(text.size())}, m_autocomplete, field);
}

void MaskedTextFieldDelegate::changeCharacters(TextInput& field, TextRange range, const QString& replacement)
{
    if (range.isEmpty() && replacement.isEmpty()) {
        show({field.text(), field.caretPosition()}, false, field);
        return;
    }
    const QString text = QString(field.text()).replace(range.location, range.length, replacement);
    // Completing after a deletion would bring back the literal that was just deleted.
    const bool autocomplete = m_autocomplete && !replacement.isEmpty();
    show({text, range.location + static_cast<int>(replacement.size())}, autocomplete, field);
}

Mask MaskedTextFieldDelegate::pickMask(const CaretString&, bool) const
{
    return m_mask;
}

void MaskedTextFieldDelegate::show(const CaretString& text, bool autocomplete, TextInput& field)
{
    const MaskResult result = pickMask(text, autocomplete).apply(text, autocomplete);
    const auto report = onFillMask;
    const QPointer liveField(&field);
    field.setText(result.formatted.text);
    if (liveField) {
        field.setCaretPosition(result.formatted.caret);
    }
    if (liveField) {
        callIfSet(report, field, result.isComplete, result.extractedValue);
    }
}

} // namespace parvelo::ui
