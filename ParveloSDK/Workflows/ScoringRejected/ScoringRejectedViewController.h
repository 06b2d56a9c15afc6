#pragma once

#include "ParveloSDK/Workflows/ScoringRejected/IScoringRejectedPresenter.h"
#include "platform/ui/screens/ViewController.h"

#include <functional>
#include <memory>

namespace parvelo {

/// Shows a rejection: an image, two texts, a note and up to two actions.
class ScoringRejectedViewController final : public ui::ViewController {
public:
    explicit ScoringRejectedViewController(std::shared_ptr<IScoringRejectedPresenter> presenter);

    std::function<void()> onClose;

private:
    void viewDidLoad() override;

    std::shared_ptr<IScoringRejectedPresenter> m_presenter;
};

} // namespace parvelo
