#pragma once

#include "platform/core/Result.h"
#include "platform/core/time/Seconds.h"
#include "tds-wrapper/CertificateState.h"
#include "tds-wrapper/TDSWrapperError.h"
#include "tds/ThreeDS2Service.h"
#include "tds/customization/UiCustomization.h"

#include <functional>
#include <memory>
#include <vector>

namespace parvelo::net {
class IHttpSession;
}

namespace parvelo::store {
class UserDefaults;
}

namespace parvelo::tds_wrapper {

class CertificatesManager;

/// An initialised 3-D Secure SDK that takes the directory servers' certificates from your deployment's folder, or from
/// later downloads. Building it cannot fail, downloads nothing and shows nothing. Use it on the main thread.
class TDSWrapper {
public:
    struct SDKConfiguration {
        /// The look of the challenge screens; null for the standard one.
        std::shared_ptr<tds::UiCustomization> uiCustomization{};
        QString locale = QStringLiteral("ru_RU");
    };

    /// The two never see each other's certificates.
    enum class Environment {
        /// Reads "CertificatesPayload.json".
        production,
        /// Reads "TestCertificatesPayload.json".
        test,
    };

    struct WrapperConfiguration {
        Environment environment = Environment::production;
        /// Holds the environment's payload file and the PEM files that it lists. May be empty.
        QString certificatesFolder{};
        /// Of each download.
        Seconds requestsTimeout{15};
        /// For the downloads; null for one that keeps no cookies.
        std::shared_ptr<net::IHttpSession> session{};
        /// Keeps the downloads; null for the application's.
        std::shared_ptr<store::UserDefaults> userDefaults{};
    };

    TDSWrapper(const SDKConfiguration& sdkConfiguration, const WrapperConfiguration& wrapperConfiguration);

    [[nodiscard]] QString sdkVersion() const;
    /// What the SDK noticed about the device as it was initialised.
    [[nodiscard]] const std::vector<tds::Warning>& warnings() const;

    /// Fails with a `TDSWrapperError` when the directory server has no usable pair of certificates.
    [[nodiscard]] Result<std::shared_ptr<tds::Transaction>> createTransaction(const QString& directoryServerID,
                                                                              const QString& messageVersion) const;

    /// Every certificate in use, expired ones included.
    [[nodiscard]] std::vector<CertificateState> checkCertificates() const;

    /// Downloads, checks and stores certificates, then calls back once, on the main thread, with the requests that
    /// failed.
    void update(const std::vector<CertificateUpdatingRequest>& requests,
                std::function<void(const UpdateFailures&)> completion) const;

private:
    std::shared_ptr<const CertificatesManager> m_certificatesManager;
    tds::ThreeDS2Service m_tdsService;
};

} // namespace parvelo::tds_wrapper
