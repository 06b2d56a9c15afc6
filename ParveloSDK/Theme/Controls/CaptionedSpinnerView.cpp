/*
 * Stacks the product's spinner over a caption and centres the pair as one block. The layout runs
 * again whenever the caption really changes, because its height depends on the text. The spinner
 * is only placed here, not started.
 */
#include "ParveloSDK/Theme/Controls/CaptionedSpinnerView.h"

#include "ParveloSDK/Theme/ProductPalette.h"
#include "platform/ui/controls/Accessibility.h"

namespace parvelo {

namespace {

constexpr double labelWidthShare = 0.6;
constexpr int spinnerToLabel = 16;
constexpr int fontSize = 17;

} // namespace

CaptionedSpinnerView::CaptionedSpinnerView(const QString& caption, QWidget* parent)
    : View(parent)
    , m_parveloSpinner(new ParveloSpinner(this))
    , m_label(new ui::Label(caption, this))
{
    setBackgroundColor(ProductPalette::background);
    m_label->setNumberOfLines(0);
    m_label->setTextAlignment(ui::TextAlignment::center);
    m_label->setFont(ui::systemFont(fontSize));
    m_label->setTextColor(ProductPalette::primaryText);
}

void CaptionedSpinnerView::setCaption(const QString& caption)
{
    // An unchanged caption returns early, so a repeated call causes neither a new layout nor a new
    // notification.
    if (caption == m_label->text())
        return;
    m_label->setText(caption);
    ui::setAccessibleRole(*m_label, QAccessible::Notification);
    layoutSubviews();
}

// In a 400 by 700 view the label is 240 wide. With the spinner 125 high, the label starts 141
// below the block's top; if it is 20 high, the top is (700 - 141 - 20) / 2 = 269.
void CaptionedSpinnerView::layoutSubviews()
{
    const int labelWidth = static_cast<int>(width() * labelWidthShare);
    const int labelHeight = m_label->heightForWidth(labelWidth);
    const int labelOffset = m_parveloSpinner->height() + spinnerToLabel;
    const int top = (height() - labelOffset - labelHeight) / 2;
    m_parveloSpinner->move((width() - m_parveloSpinner->width()) / 2, top);
    m_label->setGeometry((width() - labelWidth) / 2, top + labelOffset, labelWidth, labelHeight);
}

} // namespace parvelo
