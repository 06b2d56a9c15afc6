#pragma once

#include "platform/core/Error.h"

#include <QString>

#include <utility>

namespace parvelo::acquiring {

/// Why a configuration gives no acquiring core.
struct AcquiringSdkError {
    enum class Kind { publicKey, url };

    Kind kind = Kind::url;
    /// The configured text, for `publicKey`.
    QString publicKeyText{};

    [[nodiscard]] static AcquiringSdkError publicKey(QString text) { return {Kind::publicKey, std::move(text)}; }
    [[nodiscard]] static AcquiringSdkError url() { return {Kind::url}; }

    [[nodiscard]] ErrorInfo errorInfo() const;

    bool operator==(const AcquiringSdkError&) const = default;
};

} // namespace parvelo::acquiring
