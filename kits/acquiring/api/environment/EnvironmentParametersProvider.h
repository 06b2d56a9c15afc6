#pragma once

#include "kits/acquiring/api/configuration/AcquiringSdkLanguage.h"
#include "platform/core/json/Json.h"

#include <optional>

namespace parvelo::acquiring {

/// What Init and FinishAuthorize tell about the kit and the device in their "DATA".
class EnvironmentParametersProvider {
public:
    explicit EnvironmentParametersProvider(std::optional<AcquiringSdkLanguage> language);

    [[nodiscard]] Json::Object environmentParameters() const;

private:
    std::optional<AcquiringSdkLanguage> m_language;
};

} // namespace parvelo::acquiring
