#include "kits/acquiring/ui/presentation/pop-up/PopUpView.h"

#include "kits/acquiring/ui/controls/KorvoColors.h"

namespace parvelo::acquiring {

namespace {

constexpr int headHeight = 20;
constexpr int pinchTop = 8;
constexpr QSize pinchSize(36, 4);
constexpr double pinchCornerRadius = 2;

} // namespace

PopUpView::PopUpView(QWidget* parent)
    : View(parent)
    , m_headPinchView(new View(this))
    , m_tableView(new TableView(this))
    , m_viewWaiting(new WaitingView(this))
{
    setBackgroundColor(korvo_colors::background());
    m_headPinchView->setBackgroundColor(korvo_colors::handle());
    m_headPinchView->setCornerRadius(pinchCornerRadius);
}

void PopUpView::hideHandle()
{
    m_headPinchView->hide();
    setNeedsLayout();
}

void PopUpView::layoutSubviews()
{
    m_headPinchView->setGeometry({QPoint((width() - pinchSize.width()) / 2, pinchTop), pinchSize});
    m_tableView->setGeometry(rect().adjusted(0, m_headPinchView->isHidden() ? 0 : headHeight, 0, 0));
}

} // namespace parvelo::acquiring
