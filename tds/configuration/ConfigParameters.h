#pragma once

#include "platform/core/Result.h"
#include "tds/configuration/DevInfoCert.h"

#include <QString>
#include <map>
#include <optional>

namespace parvelo::tds {

/// The host's configuration: the directory servers' certificate files, and free parameters in named groups.
/// An operation that names no group uses "default"; all of them refuse an empty parameter name.
class ConfigParameters {
public:
    /// By directory server id.
    using DevInfoCerts = std::map<QString, DevInfoCert>;

    /// The parameter of the default group that replaces the built-in SDK reference number.
    static constexpr auto sdkReferenceNumberParam = "sdkReferenceNumber";

    /// Names the files of the two certification directory servers; the application supplies them.
    ConfigParameters();
    explicit ConfigParameters(DevInfoCerts devInfoCerts);

    [[nodiscard]] const DevInfoCerts& devInfoCerts() const { return m_devInfoCerts; }
    [[nodiscard]] QString sdkReferenceNumber() const;

    /// No value removes the parameter.
    Result<void> addParam(const std::optional<QString>& group, const QString& paramName,
                          const std::optional<QString>& paramValue);
    [[nodiscard]] Result<std::optional<QString>> getParamValue(const std::optional<QString>& group,
                                                               const QString& paramName) const;
    /// Gives the value that the parameter had.
    Result<std::optional<QString>> removeParam(const std::optional<QString>& group, const QString& paramName);

private:
    DevInfoCerts m_devInfoCerts;
    /// By group and name.
    std::map<std::pair<QString, QString>, QString> m_params;
};

} // namespace parvelo::tds
