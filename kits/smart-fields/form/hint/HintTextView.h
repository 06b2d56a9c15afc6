#pragma once

#include "kits/smart-fields/form/hint/IHintViewBehavior.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/scrolling/ScrollView.h"

class QVBoxLayout;

namespace parvelo::fields {

/// The grey text under a field, which a validation message in the colour of an error replaces for a time. While it
/// has nothing to say it has neither background nor height.
class HintTextView : public ui::ScrollView, public IErrorDisplayable {
public:
    HintTextView(const QString& text, const ui::Color& backgroundColor);

    [[nodiscard]] const QString& text() const { return m_label->text(); }

    void showError(const QString& message) override;
    void hideError() override;

private:
    void display(const QString& text);

    ui::Label* m_label;
    QVBoxLayout* m_column;
    QString m_initialText;
    ui::Color m_textBackgroundColor;
};

} // namespace parvelo::fields
