/*
 * Lays out a scrolling table above a continue button that stays in place. The header is a table
 * row like the banks: each time the rows are set, the same header widget goes in front of them.
 * The button's colours are applied once, in the constructor.
 */
#include "kits/acquiring/ui/sbp/bank-list/SBPBankListView.h"

#include "kits/acquiring/ui/controls/KorvoColors.h"

#include <QVBoxLayout>

namespace parvelo::acquiring {

namespace {

constexpr QRgb disabledTitleColor = 0xC7C9CC;
constexpr QRgb disabledBackgroundColor = 0xF7F7F7;

void applyStyle(BigButton& button, const ButtonStyle& style)
{
    button.setTitleColor(style.titleColor);
    // The disabled colours are fixed here and don't follow the style.
    button.setTitleColor(ui::Color::rgb(disabledTitleColor), ui::ControlState::disabled);
    button.backgroundColors = {
        {ui::ControlState::normal, style.backgroundColor},
        {ui::ControlState::highlighted, style.backgroundColor},
        {ui::ControlState::disabled, ui::Color::rgb(disabledBackgroundColor)},
    };
    button.updateBackgroundColor();
}

} // namespace

SBPBankListView::SBPBankListView(const Style& style, QWidget* parent)
    : ui::View(parent)
    , m_tableView(new TableView(this))
    , m_headerView(new SBPBankListHeaderView)
    , m_continueButton(new BigButton)
    , m_continueButtonContainer(new BigButtonContainer(this))
{
    setBackgroundColor(korvo_colors::background());
    // Even before any bank is known, the header goes into the table as its only row.
    setBankRows({});
    applyStyle(*m_continueButton, style.continueButtonStyle);
    m_continueButtonContainer->setButton(m_continueButton);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    // The stretch of 1 gives the table all the spare height; the button's container keeps its own.
    column->addWidget(m_tableView, 1);
    column->addWidget(m_continueButtonContainer);
}

void SBPBankListView::setBankRows(std::vector<QWidget*> rows)
{
    // Bank i therefore becomes table row i + 1.
    rows.insert(rows.begin(), m_headerView);
    m_tableView->setRows(rows);
}

int SBPBankListView::contentHeight() const
{
    // Measures the table's whole content rather than its visible part, so the result changes with
    // the width.
    return m_tableView->contentView()->heightForWidth(width()) + m_continueButtonContainer->sizeHint().height();
}

} // namespace parvelo::acquiring
