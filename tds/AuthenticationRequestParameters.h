#pragma once

#include "tds/Versions.h"

#include <QString>
#include <utility>

namespace parvelo::tds {

/// What the host's 3-D Secure server needs for its authentication request.
class AuthenticationRequestParameters {
public:
    AuthenticationRequestParameters(QString deviceData, QString sdkTransId, QString sdkAppID, QString sdkReferenceNum,
                                    QString ephemeralPublic)
        : m_deviceData(std::move(deviceData))
        , m_sdkTransId(std::move(sdkTransId))
        , m_sdkAppID(std::move(sdkAppID))
        , m_sdkReferenceNum(std::move(sdkReferenceNum))
        , m_ephemeralPublic(std::move(ephemeralPublic))
    {
    }

    /// A compact JWE that only the directory server can read.
    [[nodiscard]] const QString& getDeviceData() const { return m_deviceData; }
    [[nodiscard]] const QString& getSDKTransactionID() const { return m_sdkTransId; }
    [[nodiscard]] const QString& getSDKAppID() const { return m_sdkAppID; }
    [[nodiscard]] const QString& getSDKReferenceNumber() const { return m_sdkReferenceNum; }
    /// A JWK as JSON text.
    [[nodiscard]] const QString& getSDKEphemeralPublicKey() const { return m_ephemeralPublic; }
    [[nodiscard]] QString getMessageVersion() const { return QString::fromLatin1(protocolVersion); }

private:
    QString m_deviceData;
    QString m_sdkTransId;
    QString m_sdkAppID;
    QString m_sdkReferenceNum;
    QString m_ephemeralPublic;
};

} // namespace parvelo::tds
