#include "ParveloSDK/Workflows/Schedule/Views/ScheduleItemHeader.h"

#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Theme/ProductPalette.h"
#include "ParveloSDK/Theme/SDKImages.h"
#include "ParveloSDK/Workflows/Schedule/Views/ScheduleStyle.h"
#include "kits/design/images/ImageBinding.h"
#include "platform/ui/animation/Animation.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <limits>

namespace parvelo {

namespace {

/// The units of the order, as the customer counts what they buy: two candles are two items. Quantities that the host
/// got wrong, negative or too large to add, count as none and as the most that can be counted.
std::int64_t unitCount(const std::vector<ScheduleItemViewModel>& items)
{
    std::int64_t count = 0;
    for (const ScheduleItemViewModel& item : items) {
        if (item.quantity > 0 && __builtin_add_overflow(count, item.quantity, &count)) {
            return std::numeric_limits<std::int64_t>::max();
        }
    }
    return count;
}

constexpr int arrowSpacing = 4;
constexpr double openArrowRotation = 90;
constexpr Seconds arrowTurnDuration{0.3};

/// Only East Asian fonts have the wide dot, and a desktop may have none of them.
QString dotSeparator(const QFont& font)
{
    constexpr QChar wideDot = u'・';
    return QFontMetrics(font).inFont(wideDot) ? QString(wideDot) : QString(" · ");
}

} // namespace

ScheduleItemHeader::ScheduleItemHeader(QWidget* parent)
    : Control(parent)
    , m_iconView(new ui::ImageView)
    , m_titleLabel(ScheduleStyle::makeHeadline())
    , m_subtitleLabel(ScheduleStyle::makeCaption(ProductPalette::secondaryText))
    , m_arrowView(new ui::ImageView(SDKImages::disclosureIndicator()))
{
    using namespace ScheduleStyle;
    setObjectName("itemsHeader");

    m_iconView->setObjectName("storeIcon");
    m_iconView->setFixedSize(iconSize, iconSize);
    m_iconView->setCornerRadius(iconSize / 2.0);
    m_arrowView->setFixedSize(m_arrowView->sizeHint());

    auto* texts = new QVBoxLayout;
    texts->setSpacing(captionSpacing);
    texts->addWidget(m_titleLabel);
    texts->addWidget(m_subtitleLabel);

    // The icon's spacing goes with it when the icon is hidden, as it is when it cannot be loaded.
    auto* store = new QHBoxLayout;
    store->setSpacing(iconSpacing);
    store->addWidget(m_iconView, 0, Qt::AlignTop);
    store->addLayout(texts, 1);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(sideInset, rowInset, sideInset, rowInset);
    row->setSpacing(0);
    row->addLayout(store, 1);
    row->addSpacing(arrowSpacing);
    row->addWidget(m_arrowView, 0, Qt::AlignVCenter);
}

void ScheduleItemHeader::configure(const ScheduleDetailsViewModel& model)
{
    if (model.companyIconResolver)
        design::setImage(*m_iconView, model.companyIconResolver);
    m_titleLabel->setText(model.totalAmount);
    const QString itemsCount = L10n::itemsCount(unitCount(model.items));
    m_subtitleLabel->setText(itemsCount + dotSeparator(m_subtitleLabel->font()) + model.companyName);
    // Named with the dot that every font draws, the caption too: a reader would spell out the wide one by its name.
    const QString readCaption = itemsCount + " · " + model.companyName;
    m_subtitleLabel->setAccessibleName(readCaption);
    setAccessibleName(m_titleLabel->text() + ", " + readCaption);
}

void ScheduleItemHeader::setItemsHidden(bool hidden)
{
    const double from = m_arrowView->transform().rotation;
    ui::animateValue(m_arrowView, "rotation", from, hidden ? 0 : openArrowRotation, {arrowTurnDuration},
                     [this](double rotation) { m_arrowView->setTransform({.rotation = rotation}); });
}

} // namespace parvelo
