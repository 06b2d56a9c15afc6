#include "kits/acquiring/ui/presentation/pullable/NotchView.h"

#include "kits/acquiring/ui/controls/KorvoColors.h"

namespace parvelo::acquiring {

NotchView::NotchView(QWidget* parent)
    : View(parent)
{
    setBackgroundColor(korvo_colors::handle());
}

void NotchView::layoutSubviews()
{
    setCornerRadius(height() / 2.0);
}

} // namespace parvelo::acquiring
