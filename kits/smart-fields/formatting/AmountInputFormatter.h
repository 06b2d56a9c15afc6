/*
 * Adapts a number editor to the formatter interface, so that a text field can use it for single
 * edits. The editor is shared and is called without a null check, so one must be given.
 */
#pragma once

#include "kits/design/editing/IBRMNumberEditor.h"
#include "kits/smart-fields/formatting/ITextInputFormatter.h"

#include <QString>
#include <memory>

namespace parvelo::fields {

/// Leaves every edit to an amount editor.
class AmountInputFormatter : public ITextInputFormatter {
public:
    explicit AmountInputFormatter(std::shared_ptr<design::IBRMNumberEditor> numberEditor);

    bool textInput(ui::TextView& textView, ui::TextRange range, const QString& replacement) override;

private:
    std::shared_ptr<design::IBRMNumberEditor> m_numberEditor;
};

} // namespace parvelo::fields
