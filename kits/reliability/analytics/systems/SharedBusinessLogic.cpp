/*
 * Keeps the last known alert permission in the user defaults and compares it with the current
 * resolver's answer. One path stores the answer silently; the other waits, asks, and on a
 * difference reports an event before it stores the new value.
 */
#include "kits/reliability/analytics/systems/SharedBusinessLogic.h"

#include "kits/reliability/analytics/systems/NotificationsPermissionResolver.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <utility>

namespace parvelo::reliability {

namespace {

/// Misspelt as it is stored.
constexpr auto alertSettingKey = "kBRMAnaltyicsAlertSettingUserDefaults";
constexpr Seconds reportDelay{1};

} // namespace

SharedBusinessLogic::SharedBusinessLogic(std::shared_ptr<store::UserDefaults> userDefaults)
    : m_userDefaults(std::move(userDefaults))
{
}

void SharedBusinessLogic::saveUserNotificationSettings()
{
    NotificationsPermissionResolver::current()->resolve(
        [defaults = m_userDefaults](bool isAlertEnabled) { defaults->set(alertSettingKey, isAlertEnabled); });
}

void SharedBusinessLogic::logUserNotificationSettingsIfChanged()
{
    // The captured pointer keeps this object alive through the delay and until the answer arrives.
    DispatchQueue::global().asyncAfter(reportDelay, [self = shared_from_this()] {
        NotificationsPermissionResolver::current()->resolve(
            [self](bool isAlertEnabled) { self->reportIfChanged(isAlertEnabled); });
    });
}

void SharedBusinessLogic::reportIfChanged(bool isAlertEnabled)
{
    // A permission that was never stored counts as denied, so a first answer of true is reported
    // and a first answer of false is not.
    if (isAlertEnabled == m_userDefaults->boolean(alertSettingKey).value_or(false))
        return;
    if (const auto facade = analytics())
        facade->logEvent("Push_Settings_Changed", AnalyticsParameters{{"pushEnabled", isAlertEnabled}});
    m_userDefaults->set(alertSettingKey, isAlertEnabled);
}

} // namespace parvelo::reliability
