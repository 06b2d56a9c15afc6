#pragma once

#include "ParveloSDK/Services/AntiFraud/IJuicyScoreService.h"
#include "platform/core/Replaceable.h"

#include <QString>

class QWidget;

namespace parvelo {

/// The anti-fraud vendor's client, which collects device signals and turns them into a session id.
///
/// The SDK ships none: this one collects nothing and answers "no id" at once. A host that has the vendor's library
/// derives from it and installs it with `AntiFraudClient::current().set(...)` before a purchase starts. Every purchase
/// configures it anew and asks it for one id.
class AntiFraudClient {
public:
    struct Configuration {
        bool collectsGeolocation = false;
        bool collectsMacAddress = false;
        bool collectsDeviceHash = false;
        /// The prefix of the SDK's Qt resources.
        QString resourceBundle{};
        QString apiKey{};
        /// The regional domain label of the vendor's servers.
        QString domain{};
        bool collectsHostName = false;
        bool detectsActiveCall = false;

        bool operator==(const Configuration&) const = default;
    };

    virtual ~AntiFraudClient() = default;

    [[nodiscard]] static Replaceable<AntiFraudClient>& current();

    virtual void configure(const Configuration&) {}
    virtual void setCollectsDeviceUuid(bool) {}
    virtual void setDebugMode(bool) {}
    virtual void startPortCollection() {}

    /// Hands over a screen's root view, for the client to watch how the customer uses it. Called on the main thread.
    virtual void configureView(QWidget&) {}

    /// Called on a background queue, which it must not block. Call the completion once, on any thread.
    virtual void requestSessionId(IJuicyScoreService::SessionIdCompletion completion);
};

} // namespace parvelo
