#pragma once

#include "ParveloSDK/Model/Partner/Validation.h"
#include "ParveloSDK/Model/Settings/ServiceSettings.h"

#include <QString>

namespace parvelo {

/// What stands in for the partner's configuration while there is none.
struct DefaultConfig {
    Validation validation;
    QString sdkMainIcons;
    QString sdkCardIcons;
    QString parveloContract;
    QString supportChat;

    [[nodiscard]] static DefaultConfig standard(const ConfigurationSettings& settings);
};

} // namespace parvelo
