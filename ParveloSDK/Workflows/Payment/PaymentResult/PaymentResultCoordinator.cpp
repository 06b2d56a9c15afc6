#include "ParveloSDK/Workflows/Payment/PaymentResult/PaymentResultCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Storage/ConfigStorage.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionSheet.h"
#include "ParveloSDK/Workflows/DoubleAction/RemoteIcons.h"
#include "ParveloSDK/Workflows/Errors/ExternalLinks.h"

#include <algorithm>
#include <utility>

namespace parvelo {

namespace {

struct Message {
    QString iconName;
    QString title;
    QString text;
};

Message paidMessage()
{
    return {SheetIcon::paid, L10n::orderPaidTitle(), L10n::orderPaidText()};
}

Message pendingMessage(const std::optional<PartnerServerConfig>& config)
{
    if (config) {
        const auto& entries = config->pendingScreenConfigs;
        const auto entry =
            std::ranges::find(entries, PendingScreenConfig::PartnersFlow::pay, &PendingScreenConfig::partnersFlow);
        if (entry != entries.end()) {
            return {entry->iconName, entry->title, entry->text};
        }
    }
    return {QString(), L10n::orderPrepaidTitle(), L10n::orderPrepaidText()};
}

} // namespace

PaymentResultCoordinator::PaymentResultCoordinator(std::shared_ptr<CommonDIContext> di, Mode mode)
    : m_di(std::move(di))
    , m_mode(mode)
{
}

std::shared_ptr<ui::ViewController> PaymentResultCoordinator::viewController()
{
    const auto config = m_di->configStorage()->config();
    const Message message = m_mode == Mode::paymentSuccess ? paidMessage() : pendingMessage(config);

    const SheetAction install{L10n::installParvelo(), [this] { handleButton(true); }};
    const SheetAction returnToPartner{L10n::returnToPartner(), [this] { handleButton(false); }};
    const bool isInstallPrimary = config && config->installParveloMainButton;

    const DoubleActionSheet sheet{
        .iconName = message.iconName,
        .title = message.title,
        .text = message.text,
        .primary = isInstallPrimary ? install : returnToPartner,
        .secondary = isInstallPrimary ? returnToPartner : install,
        .onClose = [this] { finish(PaymentResultCoordinatorResult::closed); },
    };
    return makeSheet(*m_di, weak_from_this(), sheet);
}

void PaymentResultCoordinator::handleButton(bool opensParveloApp)
{
    if (!opensParveloApp) {
        finish(PaymentResultCoordinatorResult::closed);
        return;
    }
    if (const auto config = m_di->configStorage()->config()) {
        openExternalLink(config->parveloUrl);
    }
    finish(PaymentResultCoordinatorResult::appStoreRequested);
}

} // namespace parvelo
