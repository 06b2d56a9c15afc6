/*
 * Stores the version text given at construction and hands out a copy on request, so the answer
 * stays the same for the object's whole life.
 */
#pragma once

#include "ParveloSDK/Services/Session/ISDKVersionService.h"

#include <QString>
#include <utility>

namespace parvelo {

class SDKVersionService final : public ISDKVersionService {
public:
    explicit SDKVersionService(QString sdkVersion)
        : m_sdkVersion(std::move(sdkVersion))
    {
    }

    [[nodiscard]] QString sdkVersion() const override { return m_sdkVersion; }

private:
    QString m_sdkVersion;
};

} // namespace parvelo
