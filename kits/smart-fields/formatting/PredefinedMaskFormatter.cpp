#include "kits/smart-fields/formatting/PredefinedMaskFormatter.h"

#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <QPointer>
#include <utility>

namespace parvelo::fields {

PredefinedMaskFormatter::PredefinedMaskFormatter(QString mask, QString predefinedMask)
    : MaskTextInputFormatter(std::move(mask))
    , m_predefinedMask(std::move(predefinedMask))
{
}

bool PredefinedMaskFormatter::textInput(ui::TextView& textView, ui::TextRange range, const QString& replacement)
{
    // The editor reports its change, and the report may destroy the view and this formatter with it.
    const QPointer liveView(&textView);
    const QString predefinedText = m_predefinedMask;
    const bool shouldChange = MaskTextInputFormatter::textInput(textView, range, replacement);
    if (liveView && textView.text().isEmpty()) {
        replaceWholeText(textView, predefinedText);
    }
    return shouldChange;
}

void PredefinedMaskFormatter::replaceWholeText(ui::TextView& textView, const QString& text)
{
    // Queued, so that it comes after any caret move that the mask editor has queued for the text before.
    DispatchQueue::main().async(
        ifAlive(&textView, [view = &textView] { view->setCaretPosition(static_cast<int>(view->text().size())); }));
    textView.setText(text);
}

} // namespace parvelo::fields
