#include "platform/net/transport/Connection.h"

#include "platform/core/CHandle.h"
#include "platform/core/TransportError.h"
#include "platform/net/transport/Exchange.h"
#include "platform/net/transport/Transfer.h"

#include <QScopeGuard>
#include <algorithm>
#include <curl/curl.h>
#include <poll.h>
#include <stop_token>

namespace parvelo::net {

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

/// Below the time after which servers and routers commonly drop an idle connection.
constexpr auto longestIdleTime = 30s;
constexpr milliseconds longestWait = 1min;

int millisecondsUntil(Transfer::TimePoint deadline)
{
    const auto remaining = std::chrono::ceil<milliseconds>(deadline - steady_clock::now());
    return static_cast<int>(std::clamp(remaining, 0ms, longestWait).count());
}

Result<CURLcode> driveToEnd(CURLM* multi, Transfer& transfer)
{
    const std::stop_callback wakeOnCancel(transfer.cancellation(), [multi] { curl_multi_wakeup(multi); });
    while (true) {
        if (const auto running = transfer.mayContinue(); !running)
            return std::unexpected(running.error());

        int count = 0;
        if (const CURLMcode status = curl_multi_perform(multi, &count); status != CURLM_OK)
            return std::unexpected(TransportError{TransportErrorCode::unknown, curl_multi_strerror(status)});
        if (const CURLMsg* done = curl_multi_info_read(multi, &count))
            return done->data.result;
        curl_multi_poll(multi, nullptr, 0, millisecondsUntil(transfer.deadline()), nullptr);
    }
}

} // namespace

/// libcurl keeps open sockets in the multi handle, from one easy handle to the next.
struct Connection::Driver {
    CHandle<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
};

Connection::Connection()
    : m_driver(std::make_unique<Driver>())
{
}

Connection::~Connection() = default;

Result<void> Connection::run(Exchange& exchange, Transfer& transfer)
{
    m_socket = CURL_SOCKET_BAD;
    CURLM* multi = m_driver->multi.get();
    if (const CURLMcode status = curl_multi_add_handle(multi, exchange.handle()); status != CURLM_OK)
        return std::unexpected(TransportError{TransportErrorCode::unknown, curl_multi_strerror(status)});
    const auto detach = qScopeGuard([&] { curl_multi_remove_handle(multi, exchange.handle()); });

    const Result<CURLcode> code = driveToEnd(multi, transfer);
    if (!code)
        return std::unexpected(code.error());
    if (*code != CURLE_OK)
        return std::unexpected(exchange.errorFor(*code));

    curl_easy_getinfo(exchange.handle(), CURLINFO_ACTIVESOCKET, &m_socket);
    m_lastUsed = steady_clock::now();
    return {};
}

bool Connection::isReusable() const
{
    if (m_socket == CURL_SOCKET_BAD || steady_clock::now() - m_lastUsed > longestIdleTime)
        return false;

    // Anything to read between two exchanges is the server's goodbye, which libcurl would take for a sign of life.
    pollfd socket{.fd = m_socket, .events = POLLIN};
    return poll(&socket, 1, 0) == 0;
}

} // namespace parvelo::net
