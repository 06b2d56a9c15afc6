/*
 * Turns a model into the look and the accessibility state of one row, then lays the row out by
 * hand. The kind of right view decides three things at once: the image, the role told to assistive
 * technology and whether the row counts as selected. Layout depends on the result, because the
 * description starts further left when no icon shows.
 */
#include "ParveloSDK/Workflows/Payment/PaymentMethods/UI/PaymentMethodsCardView.h"

#include "ParveloSDK/Theme/ProductPalette.h"
#include "ParveloSDK/Theme/SDKImages.h"
#include "kits/design/images/ImageBinding.h"
#include "platform/ui/controls/Accessibility.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace parvelo {

namespace {

using RightViewType = PaymentMethodsCardView::Model::RightViewType;

constexpr int iconWidth = 40;
constexpr int gap = 16;
constexpr int descriptionTop = 18;
constexpr int rightSlotSize = 22;

std::optional<ui::Image> rightImage(RightViewType type)
{
    switch (type) {
    case RightViewType::none: return std::nullopt;
    case RightViewType::checkmark: return SDKImages::paymentCheckox();
    case RightViewType::disclosureIndicator: return SDKImages::disclosureIndicator();
    }
    // The switch has no default, so the compiler can warn when a new kind lacks a case; reaching
    // this line is undefined behaviour.
    std::unreachable();
}

} // namespace

PaymentMethodsCardView::PaymentMethodsCardView(QWidget* parent)
    : Control(parent)
    , m_iconView(new design::ScalyImageView(this))
    , m_descriptionLabel(new ui::Label(this))
    , m_rightImageView(new ui::ImageView(this))
{
    m_descriptionLabel->setTextColor(ProductPalette::primaryText);
}

void PaymentMethodsCardView::configure(const Model& model)
{
    design::setImage(*m_iconView, model.iconResolver);
    m_descriptionLabel->setText(model.description);
    m_rightImageView->setImage(rightImage(model.rightViewType));
    setAccessibleName(model.description);
    // A method that the tick can mark is one of a choice; the one with an arrow leads on to a screen of its own.
    const bool leadsOn = model.rightViewType == RightViewType::disclosureIndicator;
    ui::setAccessibleRole(*this, leadsOn ? QAccessible::Button : QAccessible::RadioButton);
    setSelected(model.rightViewType == RightViewType::checkmark);
    // The description's left edge depends on the icon and its height on the text, so old frames
    // may no longer fit.
    setNeedsLayout();
}

void PaymentMethodsCardView::layoutSubviews()
{
    const int iconHeight = m_iconView->heightForWidth(iconWidth);
    m_iconView->setGeometry(0, (height() - iconHeight) / 2, iconWidth, iconHeight);

    // A logo that cannot be loaded is hidden, and the description takes its place.
    const int descriptionLeft = m_iconView->isVisibleTo(this) ? iconWidth + gap : 0;
    // The right slot is set aside even when it is empty, so the text keeps its width when the tick
    // moves to another row. At a width of 300 the text gets 300 - 56 - 16 - 22 = 206 with an icon
    // and 262 without.
    const int descriptionWidth = width() - descriptionLeft - gap - rightSlotSize;
    m_descriptionLabel->setGeometry(descriptionLeft, descriptionTop, descriptionWidth,
                                    m_descriptionLabel->sizeHint().height());

    // An image narrower than the slot keeps its width and sits flush with the right edge; a wider
    // one is held to 22.
    const int imageWidth = std::min(m_rightImageView->image().size().width(), rightSlotSize);
    m_rightImageView->setGeometry(width() - imageWidth, (height() - rightSlotSize) / 2, imageWidth, rightSlotSize);
}

} // namespace parvelo
