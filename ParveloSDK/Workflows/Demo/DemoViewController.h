#pragma once

#include "ParveloSDK/Model/DemoFlowState.h"
#include "platform/ui/screens/ViewController.h"

#include <functional>

namespace parvelo {

/// Offers the scripted outcomes of the demo, one button each.
class DemoViewController : public ui::ViewController {
public:
    struct Navigation {
        std::function<void(DemoFlowState)> onStartDemoFlow;
        std::function<void()> onClose;
    };

    Navigation navigation;

protected:
    void viewDidLoad() override;

private:
    [[nodiscard]] ui::View* makeButton(const QString& title, DemoFlowState state);
};

} // namespace parvelo
