#pragma once

#include "kits/smart-fields/form/suggest/ISFSuggestCoordinatorInput.h"

#include <QString>
#include <optional>

namespace parvelo::fields {

/// The coordinator of a field without suggestions.
class SFEmptySuggestCoordinator : public ISFSuggestCoordinatorInput {
public:
    void setCurrentData(const std::optional<QString>& /*text*/, bool /*isUserEnteredValue*/) override {}
    void reloadSuggests(const std::optional<QString>& /*text*/) override {}
    void hideSuggests() override {}
};

} // namespace parvelo::fields
