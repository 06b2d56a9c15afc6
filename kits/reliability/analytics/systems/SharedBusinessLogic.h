#pragma once

#include "kits/reliability/analytics/IAnalyticsSystem.h"
#include "platform/store/UserDefaults.h"

namespace parvelo::reliability {

/// Reports to its facade when the permission for alert notifications has changed. It takes no events itself.
/// Must be owned by a `shared_ptr`.
class SharedBusinessLogic final : public IAnalyticsSystem, public std::enable_shared_from_this<SharedBusinessLogic> {
public:
    explicit SharedBusinessLogic(std::shared_ptr<store::UserDefaults> userDefaults);

    [[nodiscard]] QString tag() const override { return "SharedBusinessLogic"; }
    void logEvent(const QString&, const std::optional<AnalyticsParameters>&) override {}

    /// Remembers the current permission without reporting it.
    void saveUserNotificationSettings();
    /// A second later, reports and remembers the permission if it is not the remembered one.
    void logUserNotificationSettingsIfChanged();

private:
    void reportIfChanged(bool isAlertEnabled);

    std::shared_ptr<store::UserDefaults> m_userDefaults;
};

} // namespace parvelo::reliability
