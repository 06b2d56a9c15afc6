/*
 * Places a card view and a remove button side by side and fills both from one configuration.
 * configure() sets the texts, the icon and the tap handler; prepareForReuse() clears the handler,
 * so that a reused view can't ask to delete the card it showed before.
 */
#include "kits/acquiring/ui/cards/list/PaymentCardRemovableView.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "kits/acquiring/ui/images/ImageAsset.h"
#include "kits/design/colors/HexColor.h"
#include <QHBoxLayout>

namespace parvelo::acquiring {

namespace {

constexpr int leadingInset = 16;
constexpr int removeButtonWidth = 48;

} // namespace

PaymentCardRemovableView::PaymentCardRemovableView(QWidget* parent)
    : View(parent)
    , m_paymentCardView(new PaymentCardView(this))
    , m_removeButton(new ui::Button(this))
{
    m_removeButton->setImage(asset::serviceCross.image().asTemplate());
    m_removeButton->setTintColor(design::dynamicColor("#00102438", "#FFFFFF4D"));
    // Expands vertically so that the tap area takes the full height of the row, not just that of
    // the icon.
    m_removeButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_removeButton->setFixedWidth(removeButtonWidth);

    auto* row = new QHBoxLayout(this);
    // Only the left side is inset: the button reaches the right edge, and its width of 48 leaves
    // the room around the cross.
    row->setContentsMargins(leadingInset, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_paymentCardView);
    row->addWidget(m_removeButton);
}

void PaymentCardRemovableView::configure(const Configuration& configuration)
{
    m_paymentCardView->configure({configuration.pan, configuration.validThru, configuration.icon});
    m_removeButton->onTap = configuration.removeHandler;
    // Includes the pan because the crosses of several rows would otherwise all have the same
    // accessible name.
    m_removeButton->setAccessibleName(KorvoUILocalizable::cardListAlertActionDelete() + ' ' + configuration.pan);
}

void PaymentCardRemovableView::prepareForReuse()
{
    m_paymentCardView->prepareForReuse();
    m_removeButton->onTap = nullptr;
}

} // namespace parvelo::acquiring
