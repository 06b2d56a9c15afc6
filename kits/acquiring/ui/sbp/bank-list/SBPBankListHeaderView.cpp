/*
 * Stacks a bold title over a smaller, secondary-coloured subtitle. Both labels start without text,
 * and the owner fills them through the accessors.
 */
#include "kits/acquiring/ui/sbp/bank-list/SBPBankListHeaderView.h"

#include "kits/acquiring/ui/controls/KorvoColors.h"
#include "platform/ui/drawing/Font.h"

#include <QVBoxLayout>

namespace parvelo::acquiring {

namespace {

constexpr int titleFontSize = 22;
constexpr int subtitleFontSize = 13;
constexpr QMargins insets(16, 12, 16, 12);
constexpr int gap = 4;

} // namespace

SBPBankListHeaderView::SBPBankListHeaderView(QWidget* parent)
    : ui::View(parent)
    , m_titleLabel(new ui::Label(this))
    , m_subtitleLabel(new ui::Label(this))
{
    m_titleLabel->setFont(ui::systemFont(titleFontSize, ui::FontWeight::bold));
    m_subtitleLabel->setFont(ui::systemFont(subtitleFontSize));
    m_subtitleLabel->setTextColor(korvo_colors::secondaryText());
    // Applies to the subtitle alone; the title keeps the label's default line setting.
    m_subtitleLabel->setNumberOfLines(0);

    // Installed on this view, the layout sizes the header from its labels, with 12 above and below
    // them and 4 between.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(insets);
    column->setSpacing(gap);
    column->addWidget(m_titleLabel);
    column->addWidget(m_subtitleLabel);
}

} // namespace parvelo::acquiring
