/*
 * Reports the customer's leaving through `onCancel`, either from the close button or when the
 * screen disappears with its flag still set.
 */
#include "kits/acquiring/payments/threeds/ConfirmViewController.h"

#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/navigation/BarButtonItem.h"
#include "platform/ui/navigation/NavigationController.h"

namespace parvelo::acquiring {

void ConfirmViewController::viewDidLoad()
{
    const auto onClose = ifAlive(weak_from_this(), [this] { closeViewColtroller(); });
    navigationItem().setRightBarButtonItem(ui::BarButtonItem::close(onClose));
}

void ConfirmViewController::viewDidDisappear(bool /*animated*/)
{
    if (needOnCancelNotification) {
        callIfSet(onCancel);
    }
}

void ConfirmViewController::closeViewColtroller()
{
    // Cleared before the screen goes, or `viewDidDisappear` would call `onCancel` a second time.
    needOnCancelNotification = false;
    // Holding `self` keeps the screen alive until the notice has run, even if its container lets
    // go of it first.
    const auto notify = [this, self = shared_from_this()] { callIfSet(onCancel); };
    const auto navigation = navigationController();
    if (navigation && !presentingViewController()) {
        navigation->popViewController(true);
        notify();
    } else {
        dismissFromPresenter(true, notify);
    }
}

} // namespace parvelo::acquiring
