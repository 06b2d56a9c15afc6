#pragma once

#include "kits/acquiring/ui/presentation/CustomViewLoadable.h"
#include "kits/acquiring/ui/presentation/common-sheet/CommonSheetView.h"
#include "kits/acquiring/ui/presentation/common-sheet/ICommonSheetPresenter.h"
#include "kits/acquiring/ui/presentation/pullable/PullableContainerContent.h"
#include <memory>

namespace parvelo::acquiring {

/// The progress and the outcome of a payment, as the content of a pullable container.
class CommonSheetViewController final : public CustomViewLoadable<CommonSheetView, PullableContainerContent>,
                                        public ICommonSheetView {
public:
    explicit CommonSheetViewController(std::shared_ptr<ICommonSheetPresenter> presenter);

    void update(const CommonSheetState& state) override;
    void close() override;

    [[nodiscard]] int contentHeight() override;
    void pullableContainerDidCloseByUserInteraction() override;
    [[nodiscard]] bool pullableContainerShouldCloseOnDownDragging() override;
    [[nodiscard]] bool pullableContainerShouldCloseOnDimmingViewTap() override;

private:
    void loadView() override;
    void viewDidLoad() override;

    void reportClosed();

    std::shared_ptr<ICommonSheetPresenter> m_presenter;
    bool m_hasReportedClosed = false;
    Subscription m_dismissal;
};

} // namespace parvelo::acquiring
