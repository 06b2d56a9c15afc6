/*
 * Places a wrapping title beside an arrow at the right. One inset sets both the arrow's position
 * and the title's right margin, so setArrowInset changes the two together.
 */
#include "tds/screens/controls/ShowInfoButtonButton.h"

#include "platform/ui/drawing/Font.h"
#include "platform/ui/drawing/SystemColors.h"
#include "tds/screens/controls/WrappedTitle.h"

namespace parvelo::tds {

namespace {

constexpr int arrowSide = 15;
constexpr int gapBeforeArrow = 8;
constexpr int fontSize = 15;

} // namespace

ShowInfoButtonButton::ShowInfoButtonButton()
    : ChallengeButton(Style::plain, {})
    , m_arrow(new ui::ImageView(this))
{
    setFont(ui::systemFont(fontSize, ui::FontWeight::medium));
    setTitleColor(ui::colors::label());
    setContentAlignment(ui::TextAlignment::left);
    // A long question wraps: shrunk to fit one line it would be too small to read.
    setNumberOfLines(0);
    setArrowInset(0);
}

int ShowInfoButtonButton::heightForWidth(int width) const
{
    return heightWithWrappedTitle(ChallengeButton::heightForWidth(width), titleLineCount(width));
}

void ShowInfoButtonButton::setArrow(const ui::Image& image)
{
    m_arrow->setImage(image);
}

void ShowInfoButtonButton::applyRightImageInset()
{
    // Assigning rightImageInset has no effect until this runs. An unset value counts as 0, and 7.6
    // is rounded to 8.
    setArrowInset(qRound(rightImageInset.value_or(0)));
}

void ShowInfoButtonButton::layoutSubviews()
{
    m_arrow->setGeometry(width() - arrowSide - m_arrowInset, 0, arrowSide, height());
}

void ShowInfoButtonButton::setArrowInset(int inset)
{
    m_arrowInset = inset;
    // An inset of 10 reserves 33 at the right: 8 for the gap, 15 for the arrow and 10 beyond it.
    // layoutSubviews relies on the same sum.
    setContentInsets({0, 0, gapBeforeArrow + arrowSide + inset, 0});
    layoutSubviews();
}

} // namespace parvelo::tds
