#pragma once

#include "platform/core/Error.h"
#include "tds-wrapper/CertificateUpdatingRequest.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace parvelo::tds_wrapper {

/// Why the directory servers' certificates could not be had.
struct TDSWrapperError {
    enum class Code {
        /// A directory server's two certificates declare different algorithms.
        internalError = 1,
        /// A download failed, or brought something other than the certificate asked for.
        networkError = 21,
        couldNotFindCertificate = 22,
        certificateDataIsCorrupted = 23,
    };

    Code code = Code::internalError;
    QString message{};
    std::vector<Error> underlyingErrors{};

    [[nodiscard]] static std::optional<Code> codeFromRawValue(int rawValue);

    [[nodiscard]] ErrorInfo errorInfo() const;
};

/// The requests of an update that failed.
using UpdateFailures = std::map<CertificateUpdatingRequest, TDSWrapperError>;

} // namespace parvelo::tds_wrapper
