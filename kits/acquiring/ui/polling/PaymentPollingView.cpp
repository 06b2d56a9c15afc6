#include "kits/acquiring/ui/polling/PaymentPollingView.h"

#include "kits/design/layout/Pinning.h"

namespace parvelo::acquiring {

namespace {

void place(QWidget* view, QPointer<QWidget>& slot, QWidget* container)
{
    if (slot) {
        slot->setParent(nullptr);
    }
    slot = view;
    view->setParent(container);
    design::followSuperviewSize(*view);
    view->show();
}

} // namespace

PaymentPollingView::PaymentPollingView(QWidget* parent)
    : ui::View(parent)
    , m_contentContainer(new ui::View(this))
    , m_loadingContainer(new ui::View(this))
{
    design::followSuperviewSize(*m_contentContainer);
    design::followSuperviewSize(*m_loadingContainer);
}

void PaymentPollingView::setContentView(QWidget* view)
{
    place(view, m_contentView, m_contentContainer);
}

void PaymentPollingView::setLoadingView(QWidget* view)
{
    place(view, m_loadingView, m_loadingContainer);
}

void PaymentPollingView::setLoading(bool isLoading)
{
    m_loadingContainer->setVisible(isLoading);
    m_contentContainer->setUserInteractionEnabled(!isLoading);
}

} // namespace parvelo::acquiring
