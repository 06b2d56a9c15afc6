#pragma once

#include <QString>

namespace parvelo::acquiring {

/// The device as the acquiring API and the issuers are told about it, read anew each time.
class DeviceInfoProvider {
public:
    /// The hardware identifier, such as "x86_64".
    [[nodiscard]] static QString model();
    /// The product's name.
    [[nodiscard]] static QString localizedModel();
    [[nodiscard]] static QString systemName();
    [[nodiscard]] static QString systemVersion();
};

} // namespace parvelo::acquiring
