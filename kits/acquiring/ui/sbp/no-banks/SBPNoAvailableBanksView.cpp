/*
 * Builds a column of fixed width with a picture, two texts and two buttons, and centres it in the
 * view. The constructor creates and colours the widgets, then arrange puts them into the layouts,
 * which give them their parents. The picture and the texts are left for the owner of the view to
 * set.
 */
#include "kits/acquiring/ui/sbp/no-banks/SBPNoAvailableBanksView.h"

#include "kits/acquiring/ui/controls/CentredLabel.h"
#include "kits/acquiring/ui/controls/KorvoColors.h"
#include "platform/ui/drawing/Font.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace parvelo::acquiring {

namespace {

constexpr QSize imageSize(220, 220);
constexpr int stackWidth = 290;
constexpr int gapAfterTitle = 8;
constexpr int gapAfterDescription = 24;
constexpr int gapAfterButton = 8;
constexpr int titleFontSize = 17;
constexpr int descriptionFontSize = 15;
constexpr QRgb informationTitleColor = 0x428BF9;

} // namespace

SBPNoAvailableBanksView::SBPNoAvailableBanksView(const Style& style, QWidget* parent)
    : ui::View(parent)
    , m_imageView(new ui::ImageView)
    , m_titleLabel(makeCentredLabel(ui::systemFont(titleFontSize, ui::FontWeight::medium), korvo_colors::primaryText()))
    , m_descriptionLabel(makeCentredLabel(ui::systemFont(descriptionFontSize), korvo_colors::secondaryText()))
    , m_confirmButton(new BigButton)
    , m_informationButton(new BigButton)
{
    setBackgroundColor(korvo_colors::background());
    m_imageView->setFixedSize(imageSize);
    m_confirmButton->setBackgroundColor(style.confirmButtonStyle.backgroundColor);
    m_confirmButton->setTitleColor(style.confirmButtonStyle.titleColor);
    // Only the title's colour is set, so this button keeps the background that BigButton gives it.
    m_informationButton->setTitleColor(ui::Color::rgb(informationTitleColor));
    arrange();
}

void SBPNoAvailableBanksView::arrange()
{
    // An inner view carries the fixed width, so that the outer one can take any width.
    auto* stack = new ui::View(this);
    stack->setFixedWidth(stackWidth);
    auto* column = new QVBoxLayout(stack);
    column->setContentsMargins({});
    column->setSpacing(0);
    // The stretch of 1 gives the picture's cell all the spare height, which pushes the texts and
    // buttons to the bottom. The picture itself stays 220 wide, centred with (290 - 220) / 2 = 35
    // on each side.
    column->addWidget(m_imageView, 1, Qt::AlignCenter);
    column->addWidget(m_titleLabel);
    column->addSpacing(gapAfterTitle);
    column->addWidget(m_descriptionLabel);
    column->addSpacing(gapAfterDescription);
    column->addWidget(m_confirmButton);
    column->addSpacing(gapAfterButton);
    column->addWidget(m_informationButton);
    column->addSpacing(gapAfterButton);

    auto* centring = new QHBoxLayout(this);
    centring->setContentsMargins({});
    // Qt centres a widget of fixed width in a wider cell: a view 400 wide leaves (400 - 290) / 2 =
    // 55 on each side.
    centring->addWidget(stack);
}

} // namespace parvelo::acquiring
