/*
 * Shows the sheet for a refused sign-in and tells its starter how to go on. The single sign-on's
 * error code decides the text, the second button and that button's result together, through one
 * shared test, so the three cannot disagree. Closing ends the whole flow, while the other ways out
 * give an empty result, except that an exceeded code limit asks for a new code. Showing the sheet
 * also reports it to analytics and notes the shown code with its cause.
 */
#include "ParveloSDK/Workflows/Auth/AuthErrorCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Services/SSO/SSOErrorType.h"
#include "ParveloSDK/Telemetry/ParveloGeneratedAnalyticsService.h"
#include "ParveloSDK/Telemetry/ShownErrorCode.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionViewController.h"
#include "ParveloSDK/Workflows/DoubleAction/RemoteIcons.h"
#include "ParveloSDK/Workflows/Errors/ErrorText.h"
#include "ParveloSDK/Workflows/Errors/ExternalLinks.h"
#include "platform/core/Lifetime.h"

#include <QStringList>
#include <utility>

namespace parvelo {

namespace {

/// Too many wrong codes is the one refusal that the customer can mend, by asking for a new code for the same number.
bool isCodeLimitExceeded(const std::optional<QString>& ssoErrorCode)
{
    // A missing code counts as not exceeded, which leads to the offer of another number.
    return ssoErrorCode && fromWireName<SSOErrorType::Kind>(*ssoErrorCode) == SSOErrorType::Kind::limitExceeded;
}

} // namespace

AuthErrorCoordinator::AuthErrorCoordinator(std::optional<Error> error, std::optional<QString> ssoErrorCode,
                                           std::shared_ptr<CommonDIContext> di)
    : m_error(std::move(error))
    , m_ssoErrorCode(std::move(ssoErrorCode))
    , m_di(std::move(di))
{
}

std::shared_ptr<ui::ViewController> AuthErrorCoordinator::viewController()
{
    m_di->analyticsService()->errorAuthScreenShown(m_di->partnerPaymentConfig().partner.id,
                                                   m_ssoErrorCode.value_or(QString()));
    // This wording is for developers and goes only into the note below; the customer reads text()
    // instead.
    QString cause =
        m_error ? describeForDeveloper(*m_error, m_di->settings()) : QStringLiteral("the sign-in was refused");
    if (m_ssoErrorCode) {
        cause += ", with the single sign-on's error " + *m_ssoErrorCode;
    }
    m_di->shownErrorCode()->note(shownCodeOf(m_error), cause);
    auto screen = std::make_shared<DoubleActionViewController>(DoubleActionViewModel{
        .imageResolver = mainIconResolver(*m_di, SheetIcon::noAccess),
        .primaryTitle = L10n::errorAuthTitle(),
        .secondaryTitle = text(),
        .primaryActionButtonTitle = L10n::errorCallSupport(),
        .secondaryActionButtonTitle =
            isCodeLimitExceeded(m_ssoErrorCode) ? L10n::errorAuthNewCode() : L10n::errorAuthNewNumber(),
    });
    // Kept because callSupportTapped() needs the screen after this method has returned.
    m_screen = screen;
    screen->onClose = ifAlive(weak_from_this(), [this] { closeTapped(); });
    screen->onPrimaryActionTap = ifAlive(weak_from_this(), [this] { callSupportTapped(); });
    screen->onSecondaryActionTap = ifAlive(weak_from_this(), [this] { changePhoneTapped(); });
    return screen;
}

QString AuthErrorCoordinator::text() const
{
    // The cause comes first and says what to do; the codes that the support asks for come last, each on its own line.
    const bool limitExceeded = isCodeLimitExceeded(m_ssoErrorCode);
    // With a shown code and another sign-on error the sheet has three lines: the general text, the
    // shown code, the sign-on code. With neither code it has one.
    QStringList lines{limitExceeded ? L10n::errorAuthLimitExceeded() : L10n::errorAuthText()};
    if (const auto code = shownCodeOf(m_error)) {
        lines.append(L10n::commonErrorCode(*code));
    }
    // The limit's own code is left out, since the first line already names that cause.
    if (m_ssoErrorCode && !limitExceeded) {
        lines.append(*m_ssoErrorCode);
    }
    return lines.join(u'\n');
}

void AuthErrorCoordinator::closeTapped()
{
    reportClosed(BRMAAuth::no);
    // AuthCoordinator turns this into a terminal error, so closing leaves the sign-in and not just
    // the sheet.
    finish(AuthErrorCoordinatorResult::terminateSDK);
}

void AuthErrorCoordinator::callSupportTapped()
{
    reportClosed(BRMAAuth::yes);
    // The sheet goes once the chat is open; where nothing opens it, it stays and says where the chat is.
    openSupportChat(*m_di, m_screen, ifAlive(weak_from_this(), [this] { finish(std::nullopt); }));
}

void AuthErrorCoordinator::changePhoneTapped()
{
    m_di->analyticsService()->changePhoneButton(m_di->partnerPaymentConfig().partner.id);
    m_di->shownErrorCode()->noteRetried();
    // Both results return the customer to the phone screen; requestNewCode also makes
    // AuthCoordinator continue with the last number, while nullopt leaves the customer there to
    // enter one.
    finish(isCodeLimitExceeded(m_ssoErrorCode) ? std::optional(AuthErrorCoordinatorResult::requestNewCode)
                                               : std::nullopt);
}

void AuthErrorCoordinator::reportClosed(BRMAAuth callSupport)
{
    // Shared by the close and support buttons, so that their reports differ only in the
    // callSupport value.
    m_di->analyticsService()->sdkClosed(m_di->partnerPaymentConfig().partner.id, BRMAScreen::errorAuthScreen,
                                        {.callSupport = callSupport});
}

} // namespace parvelo
