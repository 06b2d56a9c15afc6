#include "kits/design/spinners/ActivityIndicatorView.h"

namespace parvelo::design {

ActivityIndicatorView::ActivityIndicatorView(const Style& style, QWidget* parent)
    : CircleSpinner(style, QStringLiteral("ActivityIndicatorView"), parent)
{
}

} // namespace parvelo::design
