/*
 * Lays a translucent sheet in the background colour over the parent, with a spinner in the middle.
 * The spinner starts here and is not stopped, so owners need only show and hide the view.
 */
#include "kits/acquiring/ui/controls/WaitingView.h"

#include "kits/acquiring/ui/controls/KorvoColors.h"
#include "kits/design/layout/Pinning.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include <QVBoxLayout>

namespace parvelo::acquiring {

namespace {

constexpr double veilAlpha = 0.75;

} // namespace

WaitingView::WaitingView(QWidget* parent)
    : View(parent)
{
    setObjectName("viewWaiting");
    setBackgroundColor(korvo_colors::background().withAlpha(veilAlpha));
    design::followSuperviewSize(*this);
    // An explicit hide keeps Qt from showing the veil along with its parent.
    hide();

    auto* spinner = new ui::ActivityIndicator(ui::ActivityIndicator::Style::large, this);
    spinner->startAnimating();
    (new QVBoxLayout(this))->addWidget(spinner, 0, Qt::AlignCenter);
}

} // namespace parvelo::acquiring
