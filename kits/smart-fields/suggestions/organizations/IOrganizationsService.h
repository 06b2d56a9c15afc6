#pragma once

#include "kits/smart-fields/suggestions/BRMCancellable.h"
#include "platform/core/Result.h"

#include <QString>
#include <vector>

namespace parvelo::fields {

class IOrganizationsService {
public:
    virtual ~IOrganizationsService() = default;

    /// Completes once, on any thread. The handle may be null.
    virtual CancellablePtr suggestOrganizations(const QString& query, Completion<std::vector<QString>> completion) = 0;
};

} // namespace parvelo::fields
