#pragma once

#include "kits/acquiring/api/configuration/AcquiringSdkLanguage.h"
#include "kits/acquiring/api/threeds/ThreeDSDeviceInfo.h"
#include "kits/acquiring/api/threeds/ThreeDSURLBuilder.h"

#include <QString>

#include <optional>

namespace parvelo::acquiring {

class ThreeDSDeviceInfoProvider {
public:
    ThreeDSDeviceInfoProvider(std::optional<AcquiringSdkLanguage> language, ThreeDSURLBuilder urlBuilder);

    /// Reads the screen and the time zone anew, so it belongs on the main thread.
    [[nodiscard]] ThreeDSDeviceInfo createDeviceInfo(const QString& threeDSCompInd) const;

private:
    AcquiringSdkLanguage m_language;
    ThreeDSURLBuilder m_urlBuilder;
};

} // namespace parvelo::acquiring
