/*
 * Lays out a rounded box with an icon on the left and a note on the right. The note's text is set
 * from outside, through the label.
 */
#include "ParveloSDK/Workflows/ScoringRejected/ScoringRejectedInfoBox.h"

#include "ParveloSDK/Theme/ProductPalette.h"
#include "ParveloSDK/Theme/SDKImages.h"
#include "platform/ui/controls/ImageView.h"

#include <QBoxLayout>

namespace parvelo {

namespace {

constexpr double boxRadius = 20;
constexpr QMargins iconMargins(18, 18, 14, 18);
// The left margin is zero because the icon's right margin of 14 already separates the two.
constexpr QMargins textMargins(0, 16, 16, 16);
constexpr int fontSize = 15;

} // namespace

ScoringRejectedInfoBox::ScoringRejectedInfoBox(QWidget* parent)
    : View(parent)
    , m_informationLabel(new ui::Label)
{
    setCornerRadius(boxRadius);
    setBackgroundColor(ProductPalette::infoBoxBackground);

    m_informationLabel->setNumberOfLines(0);
    m_informationLabel->setFont(ui::systemFont(fontSize));
    m_informationLabel->setTextColor(ProductPalette::primaryText);
    m_informationLabel->setContentsMargins(textMargins);

    auto* iconImageView = new ui::ImageView(SDKImages::infoBox());
    iconImageView->setFixedSize(iconImageView->sizeHint());
    auto* iconColumn = new QVBoxLayout;
    iconColumn->setContentsMargins(iconMargins);
    // Aligned to the top, so the icon stays by the first line when the note grows.
    iconColumn->addWidget(iconImageView, 0, Qt::AlignTop);

    // Installing the layout also makes the box the parent of the icon and the label, which were
    // created without one.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addLayout(iconColumn);
    row->addWidget(m_informationLabel, 1);
}

} // namespace parvelo
