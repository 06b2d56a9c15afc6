/*
 * Builds a row of one button in the default style's big-button colours and passes its taps on to
 * the owner's handler.
 */
#include "kits/acquiring/ui/payment-sheet/cells/ButtonTableViewCell.h"

#include "kits/acquiring/ui/configuration/KorvoUIStyle.h"
#include "kits/acquiring/ui/payment-sheet/cells/CellMetrics.h"
#include "platform/core/Callback.h"
#include "platform/ui/drawing/SystemColors.h"

#include <QVBoxLayout>

namespace parvelo::acquiring {

namespace {

constexpr int verticalInset = 7;
// With the insets of 7 above and below, the row comes to 7 + 50 + 7 = 64.
constexpr int buttonHeight = 50;
constexpr double buttonCornerRadius = 4;
constexpr double buttonBorderWidth = 1;

} // namespace

ButtonTableViewCell::ButtonTableViewCell(QWidget* parent)
    : View(parent)
    , m_buttonAction(new ui::Button(this))
{
    // Read once, here. Other colours are set on the button itself, through `buttonAction()`.
    const ButtonStyle colors = DefaultStyle().bigButtonStyle;
    m_buttonAction->setBackgroundColor(colors.backgroundColor);
    m_buttonAction->setTintColor(colors.titleColor);
    m_buttonAction->setCornerRadius(buttonCornerRadius);
    m_buttonAction->setBorder(buttonBorderWidth, ui::colors::systemBackground());
    m_buttonAction->setFixedHeight(buttonHeight);
    // `onButtonTouch` is looked up at the tap, not now, so the owner may set or replace it at any
    // time after construction.
    m_buttonAction->onTap = [this] { callIfSet(onButtonTouch); };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(cellSideInset, verticalInset, cellSideInset, verticalInset);
    column->addWidget(m_buttonAction);
}

} // namespace parvelo::acquiring
