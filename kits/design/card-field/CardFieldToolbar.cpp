/*
 * Lays out a fixed-height bar with one button at its trailing end, whose tap runs the callback
 * given by the owner. BRMCardFieldInputView passes one that ends editing.
 */
#include "kits/design/card-field/CardFieldToolbar.h"

#include "platform/ui/controls/Button.h"

#include <QHBoxLayout>
#include <utility>

namespace parvelo::design {

namespace {

constexpr int barHeight = 44;
constexpr int sideMargin = 16;

} // namespace

CardFieldToolbar::CardFieldToolbar(const BRMCardFieldConfig& config, std::function<void()> onDone)
{
    setFixedHeight(barHeight);
    setBackgroundColor(config.accessoryViewBarTintColor);
    setTintColor(config.accessoryViewTintColor);

    auto* doneButton = new ui::Button(config.doneButtonTitle, this);
    doneButton->setFont(ui::systemFont(ui::defaultFontSize, ui::FontWeight::semibold));
    // The side margin belongs to the button, while the row has none, so the button itself reaches
    // the bar's edge.
    doneButton->setContentInsets({sideMargin, 0, sideMargin, 0});
    doneButton->setFixedHeight(barHeight);
    doneButton->onTap = std::move(onDone);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addStretch();
    row->addWidget(doneButton);
}

} // namespace parvelo::design
