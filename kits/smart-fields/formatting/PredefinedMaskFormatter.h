#pragma once

#include "kits/smart-fields/formatting/MaskTextInputFormatter.h"

#include <QString>

namespace parvelo::fields {

/// A mask formatter that never leaves the view empty: an emptied one shows the predefined text.
class PredefinedMaskFormatter : public MaskTextInputFormatter {
public:
    PredefinedMaskFormatter(QString mask, QString predefinedMask);

    [[nodiscard]] const QString& predefinedMask() const { return m_predefinedMask; }

    bool textInput(ui::TextView& textView, ui::TextRange range, const QString& replacement) override;

protected:
    /// Sets the text without reporting a change, and leaves the caret at its end.
    static void replaceWholeText(ui::TextView& textView, const QString& text);

private:
    QString m_predefinedMask;
};

} // namespace parvelo::fields
