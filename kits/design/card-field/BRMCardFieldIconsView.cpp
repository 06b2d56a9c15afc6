/*
 * Fits a strip of icons to what it currently shows. The setters store an image and, when it
 * differs from the stored one, hand over to updateIconsLayout(), as apply() does with a new
 * configuration. That step works out the width from the stored images, reports it, then animates
 * the width and both fades together. The stored images, not those in the image views, are the
 * truth about what should be seen, since an image view may lag behind until its fade ends.
 */
#include "kits/design/card-field/BRMCardFieldIconsView.h"

#include "kits/design/card-field/BRMCardNumberUtils.h"
#include "kits/design/card-field/CardImages.h"
#include "kits/design/card-field/RevealProgress.h"
#include "platform/core/Callback.h"

#include <algorithm>
#include <utility>

namespace parvelo::design {

namespace {

constexpr int flagSide = 24;
constexpr int markWidth = 32;

/// An image that comes fades in, one that goes fades out, and one that gives way to another does so at the end.
void fadeTo(ui::ImageView& view, const std::optional<ui::Image>& image, const ui::Timing& timing)
{
    if (view.image().isNull() || timing.duration == Seconds::zero()) {
        view.setImage(image);
    }
    // A fade that reports that it did not finish changes nothing, so a superseded one cannot bring
    // back an older image.
    ui::animateAlpha(&view, image ? 1 : 0, timing, [&view, image](bool finished) {
        if (finished) {
            view.setImage(image);
        }
    });
}

} // namespace

BRMCardFieldIconsView::BRMCardFieldIconsView(QWidget* parent)
    : View(parent)
{
    m_flagImageView->setContentMode(ui::ContentMode::scaleToFill);
    m_flagImageView->setCornerRadius(flagSide / 2);
    updateIconsLayout(false);
}

void BRMCardFieldIconsView::apply(const BRMCardFieldConfig& config)
{
    m_config = config;
    m_flagImageView->setBorder(config.flagOutlineWidth, config.flagOutlineColor);
    updateIconsLayout(false);
}

void BRMCardFieldIconsView::showPaymentSystem(BRMCardType type, bool hidden, bool animated)
{
    const auto image = hidden ? std::nullopt : paymentSystemImage(type);
    // The exchange stores the new image and returns the old one, so an unchanged mark starts no
    // layout.
    if (std::exchange(m_paymentImage, image) != image) {
        updateIconsLayout(animated);
    }
}

void BRMCardFieldIconsView::updatePaymentSystem(const BRMCardInfo& cardInfo, bool animated)
{
    showPaymentSystem(BRMCardNumberUtils::cardType(cardInfo.plainNumber()), !m_config.showCardType, animated);
}

void BRMCardFieldIconsView::setFlagImage(const std::optional<ui::Image>& image, bool animated)
{
    if (std::exchange(m_flagImage, image) != image) {
        updateIconsLayout(animated);
    }
}

void BRMCardFieldIconsView::layoutSubviews()
{
    m_flagImageView->setGeometry(m_config.fromLeftToIconMargin, (height() - flagSide) / 2, flagSide, flagSide);
    // The mark hangs on the right edge, so it travels with the animated width. Standing alone it
    // starts at fromLeftToIconMargin, where the flag would be.
    m_paymentImageView->setGeometry(width() - markWidth, 0, markWidth, height());
}

int BRMCardFieldIconsView::iconsWidth() const
{
    if (m_flagImage && m_paymentImage) {
        return m_config.fromLeftToIconMargin + flagSide + m_config.betweenIconsMargin + markWidth;
    }
    if (m_flagImage || m_paymentImage) {
        return m_config.fromLeftToIconMargin + (m_flagImage ? flagSide : markWidth);
    }
    // BRMCardFieldInputView insets its number by fromIconsToNumberFieldMargin, so that part is
    // taken off here: 16 and 12 leave 4, while 8 and 12 give 0 rather than a negative width.
    return std::max(0, m_config.fromLeftToNumberFieldMargin - m_config.fromIconsToNumberFieldMargin);
}

void BRMCardFieldIconsView::updateIconsLayout(bool animated)
{
    const int newWidth = iconsWidth();
    // The listener gets the final width before the animation starts, even if it equals the present
    // one.
    callIfSet(iconsViewDidUpdateOffset, newWidth);

    const ui::Timing timing = animated ? cardFieldTiming : ui::Timing{};
    const auto takeWidth = [this](double value) { setFixedWidth(qRound(value)); };
    ui::discardAnimations(this);
    ui::animateValue(this, QStringLiteral("width"), width(), newWidth, timing, takeWidth);
    fadeTo(*m_flagImageView, m_flagImage, timing);
    fadeTo(*m_paymentImageView, m_paymentImage, timing);
    setNeedsLayout();
}

} // namespace parvelo::design
