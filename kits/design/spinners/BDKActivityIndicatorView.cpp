#include "kits/design/spinners/BDKActivityIndicatorView.h"

namespace parvelo::design {

BDKActivityIndicatorView::BDKActivityIndicatorView(const Style& style, QWidget* parent)
    : CircleSpinner(style, QStringLiteral("BDKActivityIndicatorView"), parent)
{
}

} // namespace parvelo::design
