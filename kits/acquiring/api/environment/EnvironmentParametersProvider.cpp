/*
 * Gathers the kit's and the device's details into a JSON object. The language is fixed at
 * construction, while the device is asked on each call.
 */
#include "kits/acquiring/api/environment/EnvironmentParametersProvider.h"

#include "kits/acquiring/api/environment/DeviceInfoProvider.h"
#include "kits/acquiring/api/request/APIParameterKey.h"

namespace parvelo::acquiring {

namespace {

// Sent as "sdk_version", so it has to follow the kit's release.
constexpr char kitVersion[] = "2.19.0";

} // namespace

EnvironmentParametersProvider::EnvironmentParametersProvider(std::optional<AcquiringSdkLanguage> language)
    : m_language(language)
{
}

Json::Object EnvironmentParametersProvider::environmentParameters() const
{
    Json::Object parameters{
        {"connection_type", "mobile_sdk"},
        {"sdk_version", kitVersion},
        {"software_version", DeviceInfoProvider::systemVersion()},
        {"device_model", DeviceInfoProvider::model()},
    };
    // Without a language the key is left out altogether, not sent as null.
    parameters.setIfPresent(APIParameterKey::language, m_language);
    return parameters;
}

} // namespace parvelo::acquiring
