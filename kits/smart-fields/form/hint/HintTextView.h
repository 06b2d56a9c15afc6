#pragma once

#include "kits/smart-fields/form/hint/IHintViewBehavior.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace parvelo::fields {

/// The grey text under a field, which a validation message replaces for a time. It has a background only while it
/// has something to say, as it lies over the next row.
class HintTextView : public ui::ScrollView, public IErrorDisplayable {
public:
    HintTextView(const QString& text, const ui::Color& backgroundColor);

    [[nodiscard]] const QString& text() const { return m_label->text(); }

    void showError(const QString& message) override;
    void hideError() override;

private:
    void display(const QString& text);

    ui::Label* m_label;
    QString m_initialText;
    ui::Color m_textBackgroundColor;
};

} // namespace parvelo::fields
