#pragma once

#include "platform/ui/screens/ViewController.h"

#include <functional>

namespace parvelo::acquiring {

/// The base of the screens that ask for a confirmation: a close button, and a notice when the customer leaves.
class ConfirmViewController : public ui::ViewController {
public:
    std::function<void()> onCancel;
    /// Clear it before taking the screen away for any reason other than a cancellation.
    bool needOnCancelNotification = true;

protected:
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

    /// The close button's action: takes the screen away and calls `onCancel`.
    virtual void closeViewColtroller();
};

} // namespace parvelo::acquiring
