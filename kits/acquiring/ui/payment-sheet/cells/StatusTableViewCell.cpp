/*
 * Puts a spinner, a status text and a button in one centred column, with the spinner alone to be
 * seen at first. The owner switches between them through the accessors and hears of taps on the
 * button.
 */
#include "kits/acquiring/ui/payment-sheet/cells/StatusTableViewCell.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "kits/acquiring/ui/payment-sheet/cells/CellMetrics.h"
#include "platform/core/Callback.h"

#include <QVBoxLayout>

namespace parvelo::acquiring {

namespace {

// The insets alone take 88 + 88 = 176 of the height, so even a lone spinner makes a tall row.
constexpr int verticalInset = 88;
constexpr int itemGap = 16;

} // namespace

StatusTableViewCell::StatusTableViewCell(QWidget* parent)
    : View(parent)
    , m_activityIndicator(new ui::ActivityIndicator(ui::ActivityIndicator::Style::large, this))
    , m_labelStatus(new ui::Label(this))
    , m_buttonUpdate(new ui::Button(KorvoUILocalizable::buttonUpdate(), this))
{
    m_activityIndicator->startAnimating();
    m_labelStatus->setNumberOfLines(0);
    m_labelStatus->setTextAlignment(ui::TextAlignment::center);
    // Hidden items take no room in the layout, nor do the gaps beside them.
    m_labelStatus->hide();
    m_buttonUpdate->onTap = [this] { callIfSet(onButtonTouch); };
    m_buttonUpdate->hide();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(cellSideInset, verticalInset, cellSideInset, verticalInset);
    column->setSpacing(itemGap);
    // The alignment keeps the spinner at its own width. The label below has none and fills the
    // row, so its text is centred by the label itself.
    column->addWidget(m_activityIndicator, 0, Qt::AlignHCenter);
    column->addWidget(m_labelStatus);
    column->addWidget(m_buttonUpdate, 0, Qt::AlignHCenter);
}

} // namespace parvelo::acquiring
