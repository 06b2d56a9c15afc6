#include "kits/acquiring/ui/presentation/pullable/PullableContainerHeader.h"

#include "kits/acquiring/ui/controls/KorvoColors.h"

namespace parvelo::acquiring {

namespace {

constexpr QSize notchSize(32, 5);

} // namespace

PullableContainerHeader::PullableContainerHeader(QWidget* parent)
    : View(parent)
    , m_notchView(new View(this))
{
    setUserInteractionEnabled(false);
    m_notchView->setBackgroundColor(korvo_colors::handle());
    m_notchView->setCornerRadius(notchSize.height() / 2.0);
}

void PullableContainerHeader::layoutSubviews()
{
    const QSize margin = (size() - notchSize) / 2;
    m_notchView->setGeometry({QPoint(margin.width(), margin.height()), notchSize});
}

} // namespace parvelo::acquiring
