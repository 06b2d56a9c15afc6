#include "ParveloSDK/Workflows/Scoring/ScoringTOSView.h"

#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Theme/ProductPalette.h"
#include "kits/design/layout/Pinning.h"
#include "platform/ui/controls/Label.h"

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
{
    setAccessibleName(L10n::parveloContract());

    m_label->setNumberOfLines(0);
    m_label->setTextAlignment(ui::TextAlignment::center);
    m_label->setFont(ui::systemFont(fontSize));
    m_label->setTextColor(ProductPalette::hintText);
    m_label->setAttributedText(makeTermsText());
    design::pinToSuperview(*m_label, textMargins);
}

void ScoringTOSView::setAlignedLeft(bool isAlignedLeft)
{
    m_label->setTextAlignment(isAlignedLeft ? ui::TextAlignment::left : ui::TextAlignment::center);
}

} // namespace parvelo
