/*
 * Slides the scan and next buttons in and out at the right edge. updateButtons() sets the two
 * RevealProgress targets, whose steps call buttonsDidMove(), which fits the view's width to the
 * button that reaches furthest in and places both again.
 */
#include "kits/design/card-field/BRMCardFieldButtonsView.h"

#include <algorithm>
#include <utility>

namespace parvelo::design {

namespace {

constexpr QSize buttonSize(32, 44);
// Puts a hidden button 16 beyond the right edge: its left side is at width + 48 - 32.
constexpr int hiddenPosition = -48;
constexpr int shortestCardNumber = 13;

} // namespace

BRMCardFieldButtonsView::BRMCardFieldButtonsView(std::shared_ptr<const BRMCardInfo> cardInfo, QWidget* parent)
    : View(parent)
    , m_cardInfo(std::move(cardInfo))
{
    m_scanButton->setAccessibleName(QStringLiteral("Сканировать карту"));
    m_nextButton->setAccessibleName(QStringLiteral("Далее"));
    buttonsDidMove();
}

void BRMCardFieldButtonsView::apply(const BRMCardFieldConfig& config)
{
    m_nextButton->setImage(config.nextButtonImage);
    m_scanButton->setImage(config.scanCardImage);
    m_isCollapseAllowed = config.secureModeEnabled || config.extendedModeEnabled;
    m_rightIconMargin = config.rightIconMargin;
    buttonsDidMove();
}

void BRMCardFieldButtonsView::updateButtons(bool expanded, bool animated)
{
    const bool canMoveOn = m_isCollapseAllowed && m_cardInfo->plainNumber().size() >= shortestCardNumber;
    m_scan.setRevealed(expanded && !canMoveOn && isScanAllowed, animated);
    m_next.setRevealed(expanded && canMoveOn, animated);
}

void BRMCardFieldButtonsView::layoutSubviews()
{
    place(*m_scanButton, m_scan);
    place(*m_nextButton, m_next);
}

int BRMCardFieldButtonsView::position(const RevealProgress& progress) const
{
    return progress.between(hiddenPosition, m_rightIconMargin);
}

void BRMCardFieldButtonsView::place(ui::Button& button, const RevealProgress& progress)
{
    const QPoint origin(width() - position(progress) - buttonSize.width(), (height() - buttonSize.height()) / 2);
    button.setGeometry({origin, buttonSize});
    button.setVisible(progress.isInSight());
    // A button still sliding can be seen but not pressed.
    button.setUserInteractionEnabled(progress.isRevealed());
}

void BRMCardFieldButtonsView::buttonsDidMove()
{
    // A button revealed at a margin of 16 needs 16 + 32 = 48. With both hidden the sum is -16,
    // which becomes 0.
    const int reach = std::max(position(m_scan), position(m_next)) + buttonSize.width();
    setFixedWidth(std::max(0, reach));
    // Needed even if the width stays the same, since the buttons may have moved within it.
    layoutSubviews();
}

} // namespace parvelo::design
