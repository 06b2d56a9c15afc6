#include "ParveloSDK/Workflows/Payment/PaymentFailure/PaymentsUncheckedCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionSheet.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionViewController.h"
#include "ParveloSDK/Workflows/DoubleAction/RemoteIcons.h"
#include "ParveloSDK/Workflows/Errors/ExternalLinks.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/navigation/NavigationController.h"

#include <utility>

namespace parvelo {

PaymentsUncheckedCoordinator::PaymentsUncheckedCoordinator(std::shared_ptr<CommonDIContext> di)
    : m_di(std::move(di))
{
}

std::shared_ptr<ui::ViewController> PaymentsUncheckedCoordinator::viewController()
{
    const DoubleActionSheet sheet{
        .iconName = SheetIcon::error,
        .title = L10n::paymentsUncheckedTitle(),
        .text = L10n::paymentsUncheckedText(),
        .primary = {L10n::returnToPartner(), [this] { finish(std::nullopt); }},
        // The text sends the customer to the support team, and this is the way there.
        .secondary = SheetAction{L10n::errorCallSupport(), [this] { callSupport(); }},
        .onClose = [this] { finish(std::nullopt); },
    };
    auto navigation = makeSheet(*m_di, weak_from_this(), sheet);
    const auto& stack = std::static_pointer_cast<ui::NavigationController>(navigation)->viewControllers();
    m_screen = std::dynamic_pointer_cast<DoubleActionViewController>(stack.front());
    return navigation;
}

void PaymentsUncheckedCoordinator::callSupport()
{
    // Without a browser nothing would happen at all: the sheet then says where the chat is.
    openSupportChat(*m_di, ifAlive(weak_from_this(), [this](const QString& address) {
        if (const auto screen = m_screen.lock()) {
            screen->setSecondaryTitle(L10n::paymentsUncheckedText() + "\n\n" + L10n::supportChatUnopened(address));
        }
    }));
}

} // namespace parvelo
