#pragma once

#include "kits/acquiring/ui/presentation/CustomViewLoadable.h"
#include "kits/acquiring/ui/presentation/pullable/DimmingPresentationController.h"
#include "kits/acquiring/ui/presentation/pullable/PullableContainerContent.h"
#include "kits/acquiring/ui/presentation/pullable/PullableContainerDragHandler.h"
#include "kits/acquiring/ui/presentation/pullable/PullableContainerView.h"
#include <QMargins>
#include <memory>
#include <vector>

namespace parvelo::acquiring {

/// A bottom sheet that is as high as its content asks, and that a drag or a tap outside closes. Present it like any
/// other controller.
class PullableContainerViewController final : public CustomViewLoadable<PullableContainerView>,
                                              public DimmingPresentationControllerDelegate,
                                              private PullableContainerDragControllerDelegate {
public:
    explicit PullableContainerViewController(std::shared_ptr<PullableContainerContent> content);

    [[nodiscard]] const std::shared_ptr<PullableContainerContent>& content() const { return m_content; }

    /// The sheet stays below the top inset, and its content above the bottom one.
    void setSafeAreaInsets(const QMargins& insets);

    [[nodiscard]] ui::ModalPresentationStyle modalPresentationStyle() const override;
    [[nodiscard]] std::shared_ptr<ui::TransitioningDelegate> transitioningDelegate() override;

private:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    [[nodiscard]] int maximumContentHeight() override;
    [[nodiscard]] bool shouldCloseOnDownDragging() override;
    void layoutForDragHeight(int height, bool animated) override;
    void closeByUserInteraction() override;

    [[nodiscard]] bool dimmingPresentationControllerShouldDismissOnTap() override;
    void dimmingPresentationControllerDidDismissByTap() override;

    void contentHeightDidChange();
    void updateContentHeight();
    void reportClosing();

    std::shared_ptr<PullableContainerContent> m_content;
    QMargins m_safeAreaInsets;
    QSize m_cachedViewSize;
    PullableContainerDragController m_dragController{*this};
    std::vector<std::unique_ptr<PullableContainerDragHandler>> m_dragHandlers;
};

} // namespace parvelo::acquiring
