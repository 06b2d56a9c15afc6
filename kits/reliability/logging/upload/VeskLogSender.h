#pragma once

#include "kits/reliability/logging/upload/IGzipCompressor.h"
#include "kits/reliability/logging/upload/ILogSender.h"
#include "platform/core/Guarded.h"
#include "platform/net/IHttpSession.h"
#include "platform/store/UserDefaults.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace parvelo::reliability {

/// Posts a batch as a gzip-compressed JSON array, and records how each request ended in the metrics
/// registry. Must be owned by a `shared_ptr`.
class VeskLogSender final : public ILogSender, public std::enable_shared_from_this<VeskLogSender> {
public:
    /// The upload address below the log-collection service's root.
    [[nodiscard]] static QUrl endpoint(const QUrl& baseUrl);

    /// `id` tells apart the last sending times of several senders.
    VeskLogSender(QUrl url, std::shared_ptr<net::IHttpSession> session,
                  std::shared_ptr<const IGzipCompressor> compressor, const QString& id = "VeskLogSender");

    [[nodiscard]] bool isSending() const override;
    [[nodiscard]] double lastSendingTimestamp() const override;
    /// Objects that JSON cannot hold are left out, and the rest is sent.
    void send(const LogBatch& batch, Completion<void> completion) override;

private:
    [[nodiscard]] Result<net::HttpRequest> makeRequest(const LogBatch& batch) const;
    [[nodiscard]] Result<void> finishRequest(const Result<net::HttpResponse>& response, std::int64_t batchSize);

    const QUrl m_url;
    const std::shared_ptr<net::IHttpSession> m_session;
    const std::shared_ptr<const IGzipCompressor> m_compressor;
    const std::shared_ptr<store::UserDefaults> m_defaults = store::UserDefaults::standard();
    const QString m_lastSendingKey;
    Guarded<std::shared_ptr<net::HttpTask>> m_dataTask;
};

} // namespace parvelo::reliability
