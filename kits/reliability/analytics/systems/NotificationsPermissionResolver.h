#pragma once

#include "platform/core/Replaceable.h"

#include <functional>

namespace parvelo::reliability {

/// Tells whether the user allows alert notifications. Linux asks for no such permission, so the standard answer is no.
class NotificationsPermissionResolver {
public:
    virtual ~NotificationsPermissionResolver() = default;

    [[nodiscard]] static Replaceable<NotificationsPermissionResolver>& current();

    /// Answers once, on any thread.
    virtual void resolve(std::function<void(bool isAlertEnabled)> completion) const;
};

} // namespace parvelo::reliability
