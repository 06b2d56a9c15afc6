#include "kits/smart-fields/form/hint/HintTextView.h"

#include "kits/design/layout/Column.h"
#include "kits/smart-fields/form/input/FieldPalette.h"
#include "platform/ui/drawing/Font.h"

#include <QVBoxLayout>

namespace parvelo::fields {

namespace {

constexpr int fontSize = 15;
/// The text stands in room of its own between its field and the next row, each of which has room around its text.
constexpr QMargins textInsets(0, 8, 0, 8);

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

    m_column = design::makeColumn(contentView());
    m_column->addWidget(m_label);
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

/// A hint with nothing to say takes no room, so that the form need not make any for it.
void HintTextView::display(const QString& text)
{
    m_label->setText(text);
    m_label->setHidden(text.isEmpty());
    m_column->setContentsMargins(text.isEmpty() ? QMargins() : textInsets);
    contentView()->setBackgroundColor(text.isEmpty() ? ui::Color() : m_textBackgroundColor);
    layoutIfNeeded();
}

} // namespace parvelo::fields
