#include "kits/smart-fields/form/contract/FieldView.h"

namespace parvelo::fields {

namespace {

/// Wide enough for any text to stay on one line.
constexpr int unlimitedWidth = 100'000;

} // namespace

FieldView::FieldView()
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize FieldView::sizeHint() const
{
    return {0, heightForWidth(unlimitedWidth)};
}

QSize FieldView::minimumSizeHint() const
{
    return sizeHint();
}

bool isExplicitlyHidden(const QWidget& view)
{
    return view.isHidden() && view.testAttribute(Qt::WA_WState_ExplicitShowHide);
}

} // namespace parvelo::fields
