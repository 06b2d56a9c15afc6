/*
 * Shows four payment system logos side by side in the middle of a row, in a fixed order.
 */
#include "kits/acquiring/ui/payment-sheet/cells/PSLogoTableViewCell.h"

#include "kits/acquiring/ui/images/ImageAsset.h"
#include "kits/acquiring/ui/payment-sheet/cells/CellMetrics.h"
#include "platform/ui/controls/ImageView.h"

#include <QHBoxLayout>

namespace parvelo::acquiring {

namespace {

constexpr int verticalInset = 16;
constexpr int logoGap = 12;

} // namespace

PSLogoTableViewCell::PSLogoTableViewCell(QWidget* parent)
    : View(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(cellSideInset, verticalInset, cellSideInset, verticalInset);
    row->setSpacing(logoGap);
    // This stretch and the one after the logos share the spare width equally, which keeps the
    // group centred. Without them the logos would be spread over the row.
    row->addStretch();
    for (const ImageAsset& logo : {asset::mirLogo, asset::visaLogo, asset::mcLogo, asset::unionPayLogo}) {
        row->addWidget(new ui::ImageView(logo.image(), this));
    }
    row->addStretch();
}

} // namespace parvelo::acquiring
