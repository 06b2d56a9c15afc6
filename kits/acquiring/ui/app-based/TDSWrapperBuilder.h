#pragma once

#include "kits/acquiring/api/configuration/AcquiringSdkEnvironment.h"
#include "kits/acquiring/api/configuration/AcquiringSdkLanguage.h"
#include "tds-wrapper/TDSWrapper.h"

#include <memory>
#include <optional>

namespace parvelo::acquiring {

/// Sets the 3-D Secure SDK up in the kit's language and look.
struct TDSWrapperBuilder {
    AcquiringSdkEnvironment::Kind env = AcquiringSdkEnvironment::Kind::prod;
    std::optional<AcquiringSdkLanguage> language;
    QString certificatesFolder;

    [[nodiscard]] static std::shared_ptr<tds::UiCustomization> uiCustomization();

    [[nodiscard]] tds_wrapper::TDSWrapper build() const;
};

} // namespace parvelo::acquiring
