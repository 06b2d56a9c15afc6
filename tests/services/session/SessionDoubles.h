#pragma once

#include "ParveloSDK/Services/Logging/ILoggingService.h"
#include "ParveloSDK/Services/SSO/ISSONetworkingService.h"
#include "ParveloSDK/Telemetry/IAnalyticsBackend.h"
#include "ParveloSDK/Telemetry/SDKEvent.h"
#include "kits/keychain/IKeychain.h"
#include "platform/core/Guarded.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <QStringList>
#include <map>
#include <vector>

namespace parvelo::test {

/// Records an event by its message and an error by its chain code.
class LogJournal final : public ILoggingService {
public:
    void log(const SDKEvent& event, LogSite site) override { add(event.message, site); }
    void logError(const ParveloChainableError& error, LogSite site) override { add(error.chainCode(), site); }

    Guarded<QStringList> lines;
    /// What each line names as its function.
    Guarded<QStringList> operations;

private:
    void add(const QString& line, const LogSite& site)
    {
        lines.with([&line](QStringList& all) { all << line; });
        operations.with([&site](QStringList& all) { all << site.function.value_or(QString()); });
    }
};

class UserIdRecorder final : public IAnalyticsBackend {
public:
    void logEvent(const QString&, const Json::Object&) override {}
    void setUserId(const std::optional<QString>& id) override { userId.set(id); }
    void setDeviceId(const QString&) override {}

    Guarded<std::optional<QString>> userId;
};

/// A keychain that can be made to refuse changes. Its user does the locking.
class BreakableKeychain final : public keychain::IKeychain {
public:
    using KeychainError = keychain::KeychainError;

    Result<void, KeychainError> set(const QByteArray& data, const QString& key) override
    {
        if (key == stuckKey) {
            return std::unexpected(KeychainError::keychainUnavailable());
        }
        items[key] = data;
        return {};
    }

    Result<QByteArray, KeychainError> data(const QString& key) const override
    {
        if (!items.contains(key)) {
            return std::unexpected(KeychainError::unknown(keychain::status::noSuchItem));
        }
        return items.at(key);
    }

    Result<void, KeychainError> removeValue(const QString& key) override
    {
        if (key == stuckKey) {
            return std::unexpected(KeychainError::keychainUnavailable());
        }
        if (items.erase(key) == 0) {
            return std::unexpected(KeychainError::unknown(keychain::status::noSuchItem));
        }
        return {};
    }

    std::map<QString, QByteArray> items;
    /// The item that can be neither replaced nor deleted.
    QString stuckKey;
};

/// Keeps token requests until the test answers them. Read it only while the queues are idle.
class ManualTokenEndpoint final : public ISSONetworkingService {
public:
    void tokenByCode(const QString& code, const QString&, const std::vector<net::HttpCookie>&,
                     TokenCompletion completion) override
    {
        tokenByRefreshToken(code, std::move(completion));
    }

    void tokenByRefreshToken(const QString& refreshToken, TokenCompletion completion) override
    {
        sent << refreshToken;
        m_completions.push_back(std::move(completion));
    }

    void answer(qsizetype request, const TokenResult& result)
    {
        DispatchQueue::main().async(
            [completion = std::exchange(m_completions.at(request), nullptr), result] { completion(result); });
    }

    /// The code or refresh token of each request.
    QStringList sent;

private:
    std::vector<TokenCompletion> m_completions;
};

} // namespace parvelo::test
