/*
 * Builds a column of hint, field, line and status text, and colours all of them from one status.
 * The constructor sets its first look through the same method as later changes, so the rules for
 * colours stand in one place. Each change sets the whole look anew, and nothing of the previous
 * status is left over.
 */
#include "kits/acquiring/ui/payment-sheet/cells/TextFieldTableViewCell.h"

#include "kits/acquiring/ui/controls/KorvoColors.h"
#include "kits/acquiring/ui/payment-sheet/cells/CellMetrics.h"
#include "platform/ui/drawing/Font.h"
#include "platform/ui/drawing/SystemColors.h"

#include <QVBoxLayout>

namespace parvelo::acquiring {

namespace {

constexpr int verticalInset = 4;
constexpr int itemGap = 2;
constexpr int noteFontSize = 13;
// Without a status text and with a line of 1, the row comes to 4 + 16 + 2 + 28 + 2 + 1 + 4 = 57.
constexpr int noteHeight = 16;
constexpr int fieldHeight = 28;
constexpr double hintAlpha = 0.7;

// A status that is neither normal nor an error falls through to light grey.
ui::Color textColorOf(InputFieldStatus status)
{
    if (status == InputFieldStatus::normal) {
        return ui::colors::label();
    }
    return status == InputFieldStatus::error ? ui::colors::systemRed() : ui::colors::lightGray();
}

} // namespace

TextFieldTableViewCell::TextFieldTableViewCell(QWidget* parent)
    : View(parent)
    , m_labelHint(new ui::Label(this))
    , m_textField(new ui::TextField(this))
    , m_viewSeparator(new ui::Separator(this))
    , m_labelStatus(new ui::Label(this))
{
    m_labelHint->setFont(ui::systemFont(noteFontSize));
    m_labelHint->setFixedHeight(noteHeight);
    m_textField->setFixedHeight(fieldHeight);
    m_viewSeparator->setThickness(1);
    m_labelStatus->setFont(ui::systemFont(noteFontSize));
    m_labelStatus->setNumberOfLines(0);
    // Needs all four parts, so it comes after they are made. With no text given, the status label
    // starts hidden.
    setStatus(InputFieldStatus::normal, std::nullopt);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(cellSideInset, verticalInset, cellSideInset, verticalInset);
    column->setSpacing(itemGap);
    column->addWidget(m_labelHint);
    column->addWidget(m_textField);
    column->addWidget(m_viewSeparator);
    column->addWidget(m_labelStatus);
}

void TextFieldTableViewCell::setStatus(InputFieldStatus status, const std::optional<QString>& statusText)
{
    const ui::Color color = textColorOf(status);
    m_textField->setTextColor(color);
    // The disabled grey is used as it is; other colours are thinned to 0.7, so on an error the
    // hint is a paler red than the field.
    m_labelHint->setTextColor(status == InputFieldStatus::disabled ? color : color.withAlpha(hintAlpha));
    // The line changes only for an error; normal and disabled share one colour.
    m_viewSeparator->setColor(status == InputFieldStatus::error ? color : korvo_colors::handle());
    m_labelStatus->setTextColor(color);
    m_labelStatus->setText(statusText.value_or(QString()));
    // What counts is whether a text is given, not whether it has letters: an empty string keeps
    // the label visible, `std::nullopt` takes it away.
    m_labelStatus->setVisible(statusText.has_value());
}

} // namespace parvelo::acquiring
