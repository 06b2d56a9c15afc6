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
{
    setAccessibleName(L10n::parveloContract());

    auto* tosLabel = new ui::Label(this);
    tosLabel->setNumberOfLines(0);
    tosLabel->setTextAlignment(ui::TextAlignment::center);
    tosLabel->setFont(ui::systemFont(fontSize));
    tosLabel->setTextColor(ProductPalette::hintText);
    tosLabel->setAttributedText(makeTermsText());
    design::pinToSuperview(*tosLabel, textMargins);
}

} // namespace parvelo
