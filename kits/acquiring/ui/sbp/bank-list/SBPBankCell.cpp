/*
 * Lays out one bank row as logo, name and tick. The selected state alone drives the tick, through
 * stateDidChange.
 */
#include "kits/acquiring/ui/sbp/bank-list/SBPBankCell.h"

#include "kits/acquiring/ui/controls/KorvoColors.h"
#include "kits/acquiring/ui/images/ImageAsset.h"

#include <QHBoxLayout>

namespace parvelo::acquiring {

namespace {

// The height less the vertical insets is 56 - 2 * 8 = 40, exactly the logo's height, so these
// values must change together.
constexpr int rowHeight = 56;
constexpr QMargins insets(16, 8, 16, 8);
constexpr int gap = 16;
constexpr QSize tickSize(24, 24);

} // namespace

SBPBankCell::SBPBankCell(const QString& bankName, QWidget* parent)
    : ui::Control(parent)
    , m_bankTitleLabel(new ui::Label(bankName, this))
    , m_logoImageView(new ui::ImageView(this))
    , m_tickImageView(new ui::ImageView(asset::tick24.image(), this))
{
    setAccessibleName(bankName);
    setFixedHeight(rowHeight);
    m_bankTitleLabel->setTextColor(korvo_colors::primaryText());
    m_logoImageView->setFixedSize(logoSize);
    m_tickImageView->setFixedSize(tickSize);
    // Made transparent rather than hidden, the tick keeps its place in the row, and the name does
    // not shift or rewrap when the selection changes.
    m_tickImageView->setAlpha(0);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(insets);
    row->setSpacing(gap);
    row->addWidget(m_logoImageView);
    row->addWidget(m_bankTitleLabel, 1);
    row->addWidget(m_tickImageView);
}

void SBPBankCell::stateDidChange()
{
    m_tickImageView->setAlpha(isSelected() ? 1 : 0);
}

} // namespace parvelo::acquiring
