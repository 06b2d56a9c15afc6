/*
 * Declares a form row whose texts its owner sets through the accessors, and whose state is set
 * through `InputViewStatus`, so that code knowing only that interface can mark an error.
 */
#pragma once

#include "kits/acquiring/ui/controls/InputViewStatus.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Separator.h"
#include "platform/ui/text/TextField.h"

namespace parvelo::acquiring {

/// An underlined text field with a hint above it and a status text below.
class TextFieldTableViewCell final : public ui::View, public InputViewStatus {
public:
    explicit TextFieldTableViewCell(QWidget* parent = nullptr);

    [[nodiscard]] ui::Label* labelHint() const { return m_labelHint; }
    [[nodiscard]] ui::TextField* textField() const { return m_textField; }
    [[nodiscard]] ui::Label* labelStatus() const { return m_labelStatus; }

    // Replaces the text colours of hint, field and status, so colours set through the accessors
    // last only until the next call.
    void setStatus(InputFieldStatus status, const std::optional<QString>& statusText) override;

private:
    ui::Label* m_labelHint;
    ui::TextField* m_textField;
    ui::Separator* m_viewSeparator;
    ui::Label* m_labelStatus;
};

} // namespace parvelo::acquiring
