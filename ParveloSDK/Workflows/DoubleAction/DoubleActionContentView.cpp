/*
 * Measures and places a picture with up to two centred texts below it. The measuring methods and
 * `layoutSubviews` share `imageSize`, `gapAbove` and `textsHeight`, so the height that is asked
 * for and the height that is used agree. The texts keep their full height, and the picture alone
 * gives way when room is short.
 */
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionContentView.h"

#include "ParveloSDK/Theme/ProductPalette.h"
#include "platform/ui/drawing/Font.h"

#include <algorithm>

namespace parvelo {

namespace {

constexpr int imageTop = 20;
constexpr double maximumImageShare = 0.6;
/// A picture is not shrunk below this height, so that it can still be made out; a smaller one keeps its own.
constexpr int smallestVisibleImageHeight = 64;
constexpr int imageToText = 20;
constexpr int titleToText = 8;
constexpr int titleFontSize = 17;
constexpr int textFontSize = 15;

ui::Label* makeLabel(int fontSize, const QColor& color, QWidget* parent)
{
    auto* label = new ui::Label(parent);
    label->setNumberOfLines(0);
    label->setTextAlignment(ui::TextAlignment::center);
    label->setFont(ui::systemFont(fontSize));
    label->setTextColor(color);
    return label;
}

void showText(ui::Label& label, const std::optional<QString>& text)
{
    label.setText(text.value_or(QString()));
    // Hiding is what takes the label out of the sums, since `textsHeight` and `layoutSubviews`
    // pass over hidden labels.
    label.setHidden(!text);
}

} // namespace

DoubleActionContentView::DoubleActionContentView(QWidget* parent)
    : View(parent)
    , m_mainImageView(new design::ScalyImageView(this))
    , m_primaryLabel(makeLabel(titleFontSize, ProductPalette::primaryText, this))
    , m_secondaryLabel(makeLabel(textFontSize, ProductPalette::subtitleText, this))
{
    m_mainImageView->setObjectName("sheetImage");
    m_primaryLabel->setObjectName("sheetTitle");
    m_secondaryLabel->setObjectName("sheetText");
}

void DoubleActionContentView::configure(const std::optional<QString>& primaryText,
                                        const std::optional<QString>& secondaryText)
{
    showText(*m_primaryLabel, primaryText);
    showText(*m_secondaryLabel, secondaryText);
    // Both calls are needed: this one places the labels anew inside the view, the next tells the
    // parent's layout that the wanted height may have changed.
    setNeedsLayout();
    updateGeometry();
}

int DoubleActionContentView::heightForWidth(int width) const
{
    return imageTop + imageSize(width).height() + textsHeight(width);
}

int DoubleActionContentView::smallestHeightForWidth(int width) const
{
    return imageTop + smallestImageHeight(width) + textsHeight(width);
}

void DoubleActionContentView::layoutSubviews()
{
    const QSize image = imageSize(width());
    // The picture gets what the texts leave. With a picture of 120 and texts of 90, the view wants
    // 20 + 120 + 90 = 230; given 200, the picture shrinks to 90. Given 150, only 40 would be left,
    // so it stops at 64 and the texts run past the bottom. The lower bound cannot exceed the upper
    // one, as `std::clamp` requires, because `smallestImageHeight` is capped by the picture's own
    // height.
    const int imageHeight =
        std::clamp(height() - imageTop - textsHeight(width()), smallestImageHeight(width()), image.height());
    m_mainImageView->setGeometry((width() - image.width()) / 2, imageTop, image.width(), imageHeight);

    int top = imageTop + imageHeight;
    for (ui::Label* label : {m_primaryLabel, m_secondaryLabel}) {
        if (!label->isHidden()) {
            top += gapAbove(label);
            label->setGeometry(0, top, width(), label->heightForWidth(width()));
            top += label->height();
        }
    }

    // The image arrives late, and changes the height that the parent has to give.
    if (height() != heightForWidth(width())) {
        updateGeometry();
    }
}

QSize DoubleActionContentView::imageSize(int width) const
{
    // The picture keeps its own width up to 60 % of the view's: in a width of 300, one 240 wide is
    // cut to 180, and one 100 wide stays at 100.
    const int imageWidth = std::min(m_mainImageView->sizeHint().width(), static_cast<int>(width * maximumImageShare));
    return {imageWidth, m_mainImageView->heightForWidth(imageWidth)};
}

int DoubleActionContentView::smallestImageHeight(int width) const
{
    return std::min(imageSize(width).height(), smallestVisibleImageHeight);
}

int DoubleActionContentView::gapAbove(const ui::Label* label) const
{
    // The small gap applies only beneath a visible title. A text without a title stands directly
    // under the picture and takes the larger gap.
    const bool followsTitle = label == m_secondaryLabel && !m_primaryLabel->isHidden();
    return followsTitle ? titleToText : imageToText;
}

int DoubleActionContentView::textsHeight(int width) const
{
    int total = 0;
    for (const ui::Label* label : {m_primaryLabel, m_secondaryLabel}) {
        // `isHidden` rather than `isVisible`, because a label whose window is not shown yet is not
        // visible but must still be measured. A title 22 high and a text 40 high give 20 + 22 + 8
        // + 40 = 90.
        if (!label->isHidden()) {
            total += gapAbove(label) + label->heightForWidth(width);
        }
    }
    return total;
}

} // namespace parvelo
