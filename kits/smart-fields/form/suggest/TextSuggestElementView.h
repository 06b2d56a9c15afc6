#pragma once

#include "kits/design/cells/BRMTableViewContainerCellBase.h"
#include "platform/ui/controls/Label.h"

#include <QString>

namespace parvelo::fields {

/// The content of a suggestion row: a wrapping text with a pressed look.
class TextSuggestElementView : public ui::View {
public:
    using ConfigurationModel = QString;

    explicit TextSuggestElementView(QWidget* parent = nullptr);

    [[nodiscard]] ui::Label* textLabel() const { return m_textLabel; }

    void configure(const QString& text);
    [[nodiscard]] QString reuseId() const;
    void prepareForReuse();
    /// A picked row looks like any other.
    void setSelection(bool /*selected*/) {}

private:
    void setPressed(double amount);

    ui::Label* m_textLabel;
};

using TextSuggestCell = design::BRMTableViewContainerCellBase<TextSuggestElementView>;

} // namespace parvelo::fields
