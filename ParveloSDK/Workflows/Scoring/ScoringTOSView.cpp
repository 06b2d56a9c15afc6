#include "ParveloSDK/Workflows/Scoring/ScoringTOSView.h"

#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Theme/ProductPalette.h"
#include "platform/ui/controls/Label.h"

#include <QVBoxLayout>

namespace parvelo {

namespace {

constexpr QMargins textMargins(16, 16, 16, 20);
constexpr int fontSize = 13;

ui::AttributedText makeTermsText()
{
    ui::AttributedText text{.text = L10n::parveloContract()};
    text.highlight(L10n::parveloContractHighlightedPart(), {.color = ProductPalette::link});
    return text;
}

} // namespace

ScoringTOSView::ScoringTOSView(QWidget* parent)
    : Control(parent)
    , m_label(new ui::Label(this))
    , m_frame(new QVBoxLayout(this))
{
    setAccessibleName(L10n::parveloContract());

    m_label->setNumberOfLines(0);
    m_label->setTextAlignment(ui::TextAlignment::center);
    m_label->setFont(ui::systemFont(fontSize));
    m_label->setTextColor(ProductPalette::hintText);
    m_label->setAttributedText(makeTermsText());
    m_frame->setContentsMargins(textMargins);
    m_frame->addWidget(m_label);
}

void ScoringTOSView::setRightClearance(int width)
{
    m_frame->setContentsMargins(textMargins + QMargins(0, 0, width, 0));
    // Text beside a button reads from its left edge.
    m_label->setTextAlignment(width > 0 ? ui::TextAlignment::left : ui::TextAlignment::center);
    updateGeometry();
}

} // namespace parvelo
