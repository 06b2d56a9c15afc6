/*
 * Joins a mask and its editor behind the interfaces for masking a given text and for deciding on
 * edits. Subclasses adjust an edit in their own textInput and then call this one to apply the
 * mask.
 */
#pragma once

#include "kits/design/editing/BRMMaskEditor.h"
#include "kits/smart-fields/formatting/FormatterContext.h"
#include "kits/smart-fields/formatting/IMaskFormatter.h"

#include <QString>

namespace parvelo::fields {

/// Leaves every edit to the mask editor.
class MaskTextInputFormatter : public IMaskedTextInputFormatter, public IMaskFormatter {
public:
    explicit MaskTextInputFormatter(QString mask);

    // A reference to the member, so it shows the new mask after setMask.
    [[nodiscard]] const QString& mask() const override { return m_mask; }
    void setMask(QString mask);

    [[nodiscard]] const design::IBRMMaskEditor& maskEditor() const { return m_maskEditor; }

    [[nodiscard]] QString maskedString(const QString& text) const override;
    bool textInput(ui::TextView& textView, ui::TextRange range, const QString& replacement) override;

private:
    design::BRMMaskEditor m_maskEditor;
    QString m_mask;
};

} // namespace parvelo::fields
