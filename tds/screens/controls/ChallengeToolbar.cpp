/*
 * Lays out the bar by hand. The cancel button is placed first, at the right, and the title gets
 * what is left, centred on the whole bar unless it would then run into the button.
 */
#include "tds/screens/controls/ChallengeToolbar.h"

#include "platform/ui/drawing/Font.h"
#include "platform/ui/drawing/SystemColors.h"

#include <algorithm>

namespace parvelo::tds {

namespace {

constexpr int sideMargin = 8;
constexpr int buttonHeight = 36;
constexpr QMargins buttonInsets(12, 0, 12, 0);
constexpr double smallestTitleScale = 0.7;

} // namespace

ChallengeToolbar::ChallengeToolbar(QWidget* parent)
    : View(parent)
    , m_title(new ui::Label("Безопасная оплата", this))
    , m_cancelButton(new ChallengeButton(ChallengeButton::Style::plain, "Отмена"))
    , m_separator(new ui::Separator(this))
{
    setObjectName("toolBar");
    setBackgroundColor(ui::colors::systemBackground());
    m_title->setFont(ui::systemFont(ui::defaultFontSize, ui::FontWeight::semibold));
    m_title->setTextAlignment(ui::TextAlignment::center);
    m_title->setMinimumScaleFactor(smallestTitleScale);
    m_cancelButton->setObjectName("cancelButton");
    // The button's constructor takes no parent, so this call puts it inside the toolbar, which
    // then also deletes it.
    m_cancelButton->setParent(this);
    m_cancelButton->setContentInsets(buttonInsets);
}

void ChallengeToolbar::layoutSubviews()
{
    const int buttonWidth = std::min(m_cancelButton->sizeHint().width(), width() / 2);
    const int buttonLeft = width() - sideMargin - buttonWidth;
    m_cancelButton->setGeometry(buttonLeft, (height() - buttonHeight) / 2, buttonWidth, buttonHeight);

    const int titleEnd = buttonLeft - sideMargin;
    const int titleWidth = std::min(m_title->sizeHint().width(), titleEnd - sideMargin);
    // On a bar 400 wide with a button of 80, titleEnd is 304. A title of 150 is centred at 125;
    // one of 260 would start at 70 and reach 330, so it moves left to 44.
    const int titleLeft = std::min((width() - titleWidth) / 2, titleEnd - titleWidth);
    m_title->setGeometry(titleLeft, 0, titleWidth, height());
    m_separator->setGeometry(0, height() - 1, width(), 1);
}

} // namespace parvelo::tds
