#pragma once

#include "kits/acquiring/api/sbp/SBPBank.h"
#include "platform/ui/application/UrlOpener.h"

#include <memory>

namespace parvelo::acquiring {

/// A bank's application counts as installed when the desktop has a handler for its URL scheme.
class SBPBankAppAvailabilityChecker final {
public:
    explicit SBPBankAppAvailabilityChecker(std::shared_ptr<ui::UrlOpener> application);

    [[nodiscard]] bool bankAppAvailable(const SBPBank& bank) const;

private:
    std::shared_ptr<ui::UrlOpener> m_application;
};

} // namespace parvelo::acquiring
