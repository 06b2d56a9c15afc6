#include "kits/acquiring/ui/presentation/common-sheet/CommonSheetViewController.h"

#include "kits/acquiring/ui/presentation/AfterDismissal.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include <utility>

namespace parvelo::acquiring {

CommonSheetViewController::CommonSheetViewController(std::shared_ptr<ICommonSheetPresenter> presenter)
    : m_presenter(std::move(presenter))
{
}

void CommonSheetViewController::update(const CommonSheetState& state)
{
    customView()->crossFadeTo(state);
}

void CommonSheetViewController::close()
{
    dismissFromPresenter(true, [this, self = shared_from_this()] { reportClosed(); });
}

int CommonSheetViewController::contentHeight()
{
    return view()->heightForWidth(view()->width());
}

void CommonSheetViewController::pullableContainerDidCloseByUserInteraction()
{
    reportClosed();
}

bool CommonSheetViewController::pullableContainerShouldCloseOnDownDragging()
{
    return m_presenter->canDismissView();
}

bool CommonSheetViewController::pullableContainerShouldCloseOnDimmingViewTap()
{
    return m_presenter->canDismissView();
}

void CommonSheetViewController::loadView()
{
    setView(new CommonSheetView({
        .primaryButtonTapped = ifAlive(weak_from_this(), [this] { m_presenter->primaryButtonTapped(); }),
        .secondaryButtonTapped = ifAlive(weak_from_this(), [this] { m_presenter->secondaryButtonTapped(); }),
        .contentHeightChanged =
            ifAlive(weak_from_this(), [this] { callIfSet(pullableContainerContentHeightDidChange, *this); }),
    }));
}

void CommonSheetViewController::viewDidLoad()
{
    // A sheet that the host takes away has closed too.
    m_dismissal = afterDismissal(*this, [this] { reportClosed(); });
    m_presenter->viewDidLoad();
}

void CommonSheetViewController::reportClosed()
{
    if (!std::exchange(m_hasReportedClosed, true)) {
        m_presenter->viewWasClosed();
    }
}

} // namespace parvelo::acquiring
