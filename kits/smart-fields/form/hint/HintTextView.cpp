#include "kits/smart-fields/form/hint/HintTextView.h"

#include "kits/design/layout/Column.h"
#include "kits/smart-fields/form/input/FieldPalette.h"
#include "platform/ui/drawing/Font.h"

#include <QVBoxLayout>

namespace parvelo::fields {

namespace {

constexpr int fontSize = 15;
constexpr QMargins textInsets(0, 16, 0, 16);

} // namespace

HintTextView::HintTextView(const QString& text, const ui::Color& backgroundColor)
    : m_label(new ui::Label)
    , m_initialText(text)
    , m_textBackgroundColor(backgroundColor)
{
    setObjectName(QStringLiteral("SmartFieldsHintTextView"));
    setScrollEnabled(false);
    setShowsScrollIndicator(false);
    m_label->setFont(ui::systemFont(fontSize));
    m_label->setTextColor(ui::Color::rgb(palette::secondaryText));
    m_label->setNumberOfLines(0);

    design::makeColumn(contentView(), textInsets)->addWidget(m_label);
    display(text);
}

/// In the colour of every field's error, so that it does not read as a hint.
void HintTextView::showError(const QString& message)
{
    m_label->setTextColor(ui::Color::rgb(palette::error));
    display(message);
}

void HintTextView::hideError()
{
    m_label->setTextColor(ui::Color::rgb(palette::secondaryText));
    display(m_initialText);
}

void HintTextView::display(const QString& text)
{
    m_label->setText(text);
    contentView()->setBackgroundColor(text.isEmpty() ? ui::Color() : m_textBackgroundColor);
    layoutIfNeeded();
}

} // namespace parvelo::fields
