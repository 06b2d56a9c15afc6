#pragma once

#include "kits/acquiring/api/sbp/SBPBank.h"
#include "kits/acquiring/ui/sbp/services/SBPErrors.h"
#include "platform/core/Result.h"

#include <QUrl>
#include <functional>

namespace parvelo::acquiring {

class SBPApplicationOpener {
public:
    virtual ~SBPApplicationOpener() = default;

    /// Opens the link under the bank's URL scheme. After a failure nothing is opened and the completion is not called.
    [[nodiscard]] virtual Result<void, SBPLinkError> openSBPUrl(const QUrl& url, const SBPBank& bank,
                                                                std::function<void(bool opened)> completion) = 0;
};

} // namespace parvelo::acquiring
