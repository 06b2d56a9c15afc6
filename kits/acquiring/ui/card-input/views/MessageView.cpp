#include "kits/acquiring/ui/card-input/views/MessageView.h"

#include "kits/acquiring/ui/controls/KorvoColors.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"

#include <QVBoxLayout>

namespace parvelo::acquiring {

namespace {

constexpr int sideMargin = 42;
constexpr int spacing = 24;
constexpr int liftAboveCentre = 24;

} // namespace

MessageView::MessageView(const Style& style, QWidget* parent)
    : View(parent)
{
    auto* largeImageView = new ui::ImageView(this);
    largeImageView->setImage(style.largeImage);

    auto* messageLabel = new ui::Label(style.message, this);
    messageLabel->setNumberOfLines(0);
    messageLabel->setTextAlignment(ui::TextAlignment::center);
    messageLabel->setTextColor(korvo_colors::primaryText());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(sideMargin, 0, sideMargin, 2 * liftAboveCentre);
    column->setSpacing(spacing);
    column->addStretch(1);
    column->addWidget(largeImageView);
    column->addWidget(messageLabel);
    column->addStretch(1);
}

} // namespace parvelo::acquiring
