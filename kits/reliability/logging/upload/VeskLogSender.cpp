/*
 * Turns a batch into one compressed POST request and reports its outcome to the caller, the
 * metrics and the stored sending time. send() builds the request and keeps the running task in
 * `m_dataTask`; the response handler passes through finishRequest(), which clears the task,
 * classifies the answer and records it before the completion runs. The guarded task is also what
 * isSending() looks at, so it has to be set and cleared in step with the request.
 */
#include "kits/reliability/logging/upload/VeskLogSender.h"

#include "kits/reliability/logging/upload/LoggerEvents.h"
#include "kits/reliability/logging/upload/UploadDiagnostics.h"
#include "kits/reliability/logging/upload/VeskLogSenderError.h"
#include "kits/reliability/metrics/MetricsRegistry.h"
#include "kits/reliability/values/StrictJson.h"
#include "kits/reliability/values/ValueText.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Url.h"
#include "platform/core/time/Clock.h"
#include "platform/core/time/Dates.h"

#include <chrono>
#include <utility>

namespace parvelo::reliability {

namespace {

using ErrorType = LoggerLogsSendingFailParameters::ErrortypeValues;

constexpr std::chrono::seconds requestTimeout{60};

constexpr int statusRequestTimeout = 408;
constexpr int statusTooManyRequests = 429;
constexpr int firstServerErrorStatus = 500;
constexpr int lastServerErrorStatus = 599;

void debugLog(const QString& message, const LogMetadata& metadata = {})
{
    // The site is named explicitly; the default argument would record this line for every message.
    logUploadDiagnostic(message, metadata, LogSite::named("debugLog(message:metadata:)"));
}

// The result can be shorter than the batch, or empty. Of three objects with one that strict JSON
// refuses, two are sent and one is written to the debug log.
Json::Array validObjects(const LogBatch& batch)
{
    Json::Array objects;
    for (const UploadObject& object : batch) {
        if (auto json = strictJson(object)) {
            objects.push_back(*std::move(json));
        } else {
            debugLog("Log was not send to Vesk, because it cannot be cast to valid json", {{"log", valueText(object)}});
        }
    }
    return objects;
}

Result<void> outcomeOf(const Result<net::HttpResponse>& response)
{
    if (!response) {
        return std::unexpected(response.error());
    }
    // This test must come before the general one: 429 is unsuccessful too and would otherwise be
    // reported as invalidStatusCode.
    if (response->statusCode == statusTooManyRequests) {
        return std::unexpected(VeskLogSenderError::requestRateLimitExceeded);
    }
    if (!response->isSuccessful()) {
        return std::unexpected(VeskLogSenderError::invalidStatusCode);
    }
    return {};
}

// Sorts a failure for the metrics only; the caller gets the error from outcomeOf(). For example,
// 503 counts as a server error and 404 as other. An empty status equals no number, so it also ends
// as other.
ErrorType errorTypeOf(std::optional<int> status)
{
    if (status == statusTooManyRequests) {
        return ErrorType::valueToomanyrequests;
    }
    if (status == statusRequestTimeout) {
        return ErrorType::valueTimeout;
    }
    const bool isServerError = status && *status >= firstServerErrorStatus && *status <= lastServerErrorStatus;
    return isServerError ? ErrorType::valueServererror : ErrorType::valueOther;
}

/// A transfer that broke off may still have brought a status.
std::optional<int> statusOf(const Result<net::HttpResponse>& response, const net::HttpTask* task)
{
    if (response) {
        return response->statusCode;
    }
    return task ? task->statusCode() : std::nullopt;
}

} // namespace

QUrl VeskLogSender::endpoint(const QUrl& baseUrl)
{
    return appendingPathComponent(baseUrl, "front-logs/logs");
}

VeskLogSender::VeskLogSender(QUrl url, std::shared_ptr<net::IHttpSession> session,
                             std::shared_ptr<const IGzipCompressor> compressor, const QString& id)
    : m_url(std::move(url))
    , m_session(std::move(session))
    , m_compressor(std::move(compressor))
    , m_lastSendingKey("com.brenmar.logger." + id + ".lastSendingTimestamp")
{
}

bool VeskLogSender::isSending() const
{
    return m_dataTask.get() != nullptr;
}

double VeskLogSender::lastSendingTimestamp() const
{
    // Reads 0 until a first success has been recorded under this sender's key.
    return m_defaults->number(m_lastSendingKey).value_or(0);
}

void VeskLogSender::send(const LogBatch& batch, Completion<void> completion)
{
    // An empty batch completes at once as a success, with no request, no metric and no new sending
    // time.
    if (batch.empty()) {
        debugLog(noLogsToSend);
        completion({});
        return;
    }
    const auto request = makeRequest(batch);
    // When no request could be made, the caller gets the error within this call, and neither the
    // task nor the metrics are touched.
    if (!request) {
        completion(std::unexpected(request.error()));
        return;
    }
    // The size is captured by value because `batch` is only a reference and may be gone when the
    // response comes. The raw `this` relies on the ifAlive() wrapper below, which is why a
    // shared_ptr must own the sender.
    const auto onResponse = [this, batchSize = std::ssize(batch),
                             completion](const Result<net::HttpResponse>& response) {
        completion(finishRequest(response, batchSize));
    };
    // Started under the lock, so that a quick answer cannot clear the task before it is stored.
    m_dataTask.with([&](auto& task) { task = m_session->send(*request, ifAlive(weak_from_this(), onResponse)); });
}

Result<net::HttpRequest> VeskLogSender::makeRequest(const LogBatch& batch) const
{
    return mapValue(m_compressor->compress(Json(validObjects(batch)).serialize()), [this](const QByteArray& body) {
        return net::HttpRequest{
            .url = m_url,
            .method = "POST",
            .headers = {{"Content-Type", "application/gzip"}, {"Content-Encoding", "gzip"}},
            .body = body,
            .timeout = requestTimeout,
        };
    });
}

Result<void> VeskLogSender::finishRequest(const Result<net::HttpResponse>& response, std::int64_t batchSize)
{
    // Taking the task out first makes isSending() false before the completion runs, so the
    // completion can start the next batch. The local pointer keeps the task available for
    // statusOf() below.
    const auto task = m_dataTask.exchange(nullptr);
    Result<void> outcome = outcomeOf(response);
    if (outcome) {
        // Only an accepted batch moves the sending time; a failure leaves the earlier value.
        m_defaults->set(m_lastSendingKey, secondsSinceEpoch(Clock::current()->now()).count());
        MetricsRegistry::shared()->log(LoggerLogsSendingSuccessParameters{batchSize}.event());
    } else {
        // If the transfer failed but the task had already seen a 503, the metric says server
        // error, while the caller still gets the transfer's own error.
        const ErrorType errorType = errorTypeOf(statusOf(response, task.get()));
        MetricsRegistry::shared()->log(LoggerLogsSendingFailParameters{batchSize, errorType}.event());
    }
    return outcome;
}

} // namespace parvelo::reliability
