#pragma once

#include "kits/acquiring/ui/presentation/pullable/PullableContainerContent.h"
#include "platform/ui/controls/Label.h"

namespace parvelo::acquiring {

/// A spinner above one line of status.
class LoadingViewController final : public PullableContainerContent {
public:
    /// Loads the view.
    [[nodiscard]] ui::Label* statusLabel();

    [[nodiscard]] int contentHeight() override;

private:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    ui::Label* m_statusLabel = nullptr;
};

} // namespace parvelo::acquiring
