#pragma once

#include "platform/core/Result.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/transport/ResponseReader.h"

#include <memory>
#include <optional>

namespace parvelo::net {

class Transfer;

/// One request to one URL and its answer, as a libcurl easy handle that a `Connection` runs.
class Exchange {
public:
    enum class Extent { wholeRequest, handshakeOnly };

    Exchange(HttpRequest request, Extent extent, Transfer& transfer);
    ~Exchange();
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    /// The `CURL*`.
    [[nodiscard]] void* handle() const;

    [[nodiscard]] HttpResponse response() const;

    /// Why the exchange failed, given the `CURLcode` it ended with.
    [[nodiscard]] Error errorFor(int curlCode) const;

private:
    struct Handles;
    struct Callbacks;

    void configureConnection();
    void configureTls();
    void configureMethod();
    void configureHeaders();
    void configureCallbacks();

    /// Keeps the reason of a refusal, which libcurl would report only as an aborted callback.
    bool allows(const Result<void>& verdict);
    Result<void> claimAttempt();

    const HttpRequest m_request;
    Transfer& m_transfer;
    std::unique_ptr<Handles> m_handles;
    ResponseReader m_reader;
    std::optional<Error> m_refusal;
    qint64 m_uploadedBytes = 0;
    bool m_wasSent = false;
};

} // namespace parvelo::net
