#pragma once

#include "platform/core/Error.h"

#include <QString>

#include <utility>

namespace parvelo::acquiring {

/// Why a configuration gives no acquiring core.
struct AcquiringSdkError {
    enum class Kind { publicKey, url, trustedRootCertificate };

    Kind kind = Kind::url;
    /// The configured text, for `publicKey`.
    QString publicKeyText{};
    /// Which of the configuration's `trustedRootCertificates`, for `trustedRootCertificate`.
    qsizetype certificateIndex = 0;

    [[nodiscard]] static AcquiringSdkError publicKey(QString text) { return {Kind::publicKey, std::move(text)}; }
    /// The API host or the configuration host gives no address.
    [[nodiscard]] static AcquiringSdkError url() { return {Kind::url}; }
    /// The certificate is not PEM, or a block of it does not parse.
    [[nodiscard]] static AcquiringSdkError trustedRootCertificate(qsizetype index)
    {
        return {.kind = Kind::trustedRootCertificate, .certificateIndex = index};
    }

    /// Names the field at fault, for the developer.
    [[nodiscard]] QString description() const;

    [[nodiscard]] ErrorInfo errorInfo() const;

    bool operator==(const AcquiringSdkError&) const = default;
};

} // namespace parvelo::acquiring
