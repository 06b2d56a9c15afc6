#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace parvelo::ui {
class ViewController;
}

namespace parvelo::acquiring {

/// The merchant's own alerts.
class AcquiringAlertViewProtocol {
public:
    virtual ~AcquiringAlertViewProtocol() = default;

    /// The alert, which the kit presents; none to have the kit show its own.
    [[nodiscard]] virtual std::shared_ptr<ui::ViewController>
    presentAlertView(const QString& title, const std::optional<QString>& message,
                     std::function<void()> dismissCompletion) = 0;
};

} // namespace parvelo::acquiring
