#pragma once

#include <QString>

namespace parvelo {

class ISSOFingerprintService {
public:
    virtual ~ISSOFingerprintService() = default;

    /// The device and the host application as the JSON text that every token request carries.
    [[nodiscard]] virtual QString fingerprint() const = 0;
};

} // namespace parvelo
