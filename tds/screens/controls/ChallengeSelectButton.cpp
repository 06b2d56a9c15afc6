/*
 * Builds an option row whose mark and accessible role follow its style. The checked state lives
 * only in the button's selected flag; setChecked changes flag and image together, so code that
 * calls setSelected directly would leave the wrong mark.
 */
#include "tds/screens/controls/ChallengeSelectButton.h"

#include "platform/ui/controls/Accessibility.h"
#include "platform/ui/drawing/SystemColors.h"
#include "tds/screens/ChallengeImages.h"
#include "tds/screens/controls/WrappedTitle.h"

#include <utility>

namespace parvelo::tds {

namespace {

constexpr int gapAfterMark = 12;

ui::Image markOf(ChallengeSelectButton::Style style, bool checked)
{
    if (style == ChallengeSelectButton::Style::radio) {
        return challengeImage(checked ? "CheckedCheckbox" : "UncheckedCheckbox");
    }
    return challengeImage(checked ? "CheckedSquareCheckbox" : "UncheckedSquareCheckbox");
}

} // namespace

ChallengeSelectButton::ChallengeSelectButton(Style style, QString key, const QString& title)
    : Button(title)
    , m_style(style)
    , m_key(std::move(key))
{
    ui::setAccessibleRole(*this, style == Style::radio ? QAccessible::RadioButton : QAccessible::CheckBox);
    setTitleColor(ui::colors::label());
    setContentAlignment(ui::TextAlignment::left);
    setImageSpacing(gapAfterMark);
    // An option that is cut short could be mistaken for another, so a long one takes more lines.
    setNumberOfLines(0);
    // Gives the row its first mark, which it would otherwise lack until someone checks it. This
    // reads m_style, already set by the initializer list.
    setChecked(false);
}

int ChallengeSelectButton::heightForWidth(int width) const
{
    // A title of two or more lines adds 16 to the button's own height, and one line adds nothing.
    return heightWithWrappedTitle(Button::heightForWidth(width), titleLineCount(width));
}

void ChallengeSelectButton::setChecked(bool checked)
{
    setSelected(checked);
    setImage(markOf(m_style, checked));
}

} // namespace parvelo::tds
