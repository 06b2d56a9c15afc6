/*
 * Keeps the SDK's settings: text parameters addressed by group and name, and the certificate files
 * for each directory server. Parameters can be changed at any time, while the certificates are
 * fixed by the constructor.
 */
#include "tds/configuration/ConfigParameters.h"

#include "tds/errors/SdkError.h"

namespace parvelo::tds {

namespace {

constexpr auto defaultGroup = "default";
constexpr auto defaultSdkReferenceNumber = "3DS_LOA_SDK_QVNT_020100_00000";
constexpr auto emptyNameMessage = "Param name can not be empty";

constexpr auto rsaDirectoryServerID = "F070738365";
constexpr auto ecDirectoryServerID = "F170738365";
constexpr auto rootFilename = "rootCa.cer";

// A missing group and the group "default" give the same key, so a value added without a group is
// found under "default" and the other way round.
std::pair<QString, QString> paramKey(const std::optional<QString>& group, const QString& paramName)
{
    return {group.value_or(defaultGroup), paramName};
}

} // namespace

ConfigParameters::ConfigParameters()
    : m_devInfoCerts{
        {rsaDirectoryServerID, {"rsaFimeCert.cer", rootFilename, rsaDirectoryServerID, CertAlgorithm::RSA}},
        {ecDirectoryServerID, {"ecFimeCert.cer", rootFilename, ecDirectoryServerID, CertAlgorithm::EC}},
    }
{
}

// The given certificates replace the two built-in entries and do not add to them.
ConfigParameters::ConfigParameters(DevInfoCerts devInfoCerts)
    : m_devInfoCerts(std::move(devInfoCerts))
{
}

QString ConfigParameters::sdkReferenceNumber() const
{
    // Only the default group is searched; a reference number stored under another group has no
    // effect.
    const auto found = m_params.find(paramKey(std::nullopt, sdkReferenceNumberParam));
    return found == m_params.end() ? defaultSdkReferenceNumber : found->second;
}

Result<void> ConfigParameters::addParam(const std::optional<QString>& group, const QString& paramName,
                                        const std::optional<QString>& paramValue)
{
    if (paramName.isEmpty()) {
        return invalidInput(emptyNameMessage);
    }
    // No value means removal, and removing an absent parameter succeeds. An empty string is a
    // value and is stored.
    if (paramValue) {
        m_params[paramKey(group, paramName)] = *paramValue;
    } else {
        m_params.erase(paramKey(group, paramName));
    }
    return {};
}

Result<std::optional<QString>> ConfigParameters::getParamValue(const std::optional<QString>& group,
                                                               const QString& paramName) const
{
    if (paramName.isEmpty()) {
        return invalidInput(emptyNameMessage);
    }
    // An absent parameter is a success holding `nullopt`; only an empty name is an error.
    const auto found = m_params.find(paramKey(group, paramName));
    return found == m_params.end() ? std::nullopt : std::optional(found->second);
}

Result<std::optional<QString>> ConfigParameters::removeParam(const std::optional<QString>& group,
                                                             const QString& paramName)
{
    // Read before erasing, so that the old value can be returned. With an empty name this holds
    // the error, and the erase finds nothing, as `addParam` refuses such names.
    auto removed = getParamValue(group, paramName);
    m_params.erase(paramKey(group, paramName));
    return removed;
}

} // namespace parvelo::tds
