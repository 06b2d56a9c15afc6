#include "kits/acquiring/ui/presentation/pullable/PullableContainerHeader.h"

#include "kits/acquiring/ui/presentation/pullable/NotchView.h"

namespace parvelo::acquiring {

namespace {

constexpr QSize notchSize(32, 5);

} // namespace

PullableContainerHeader::PullableContainerHeader(QWidget* parent)
    : View(parent)
    , m_notchView(new NotchView(this))
{
    setUserInteractionEnabled(false);
}

void PullableContainerHeader::layoutSubviews()
{
    const QSize margin = (size() - notchSize) / 2;
    m_notchView->setGeometry({QPoint(margin.width(), margin.height()), notchSize});
}

} // namespace parvelo::acquiring
