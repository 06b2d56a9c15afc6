#include "kits/acquiring/ui/card-input/views/PaymentCardView.h"

#include "kits/acquiring/ui/controls/KorvoColors.h"

#include <QHBoxLayout>

namespace parvelo::acquiring {

namespace {

constexpr int iconSide = 40;
constexpr int spacing = 16;

} // namespace

PaymentCardView::PaymentCardView(QWidget* parent)
    : View(parent)
{
    m_iconView->setFixedSize(iconSide, iconSide);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(spacing);
    row->addWidget(m_iconView);
    for (ui::Label* label : {m_panLabel, m_validThruLabel}) {
        label->setTextColor(korvo_colors::primaryText());
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(label, 1);
    }
}

void PaymentCardView::configure(const Configuration& configuration)
{
    m_panLabel->setText(configuration.pan);
    m_validThruLabel->setText(configuration.validThru);
    m_iconView->setImage(configuration.icon);
}

void PaymentCardView::prepareForReuse()
{
    configure({});
}

} // namespace parvelo::acquiring
