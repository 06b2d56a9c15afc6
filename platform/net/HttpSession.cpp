/*
 * Starts requests and handshakes on background threads and brings their results back to the
 * session's queue. Each call makes a Transfer, which the caller gets as the task handle and the
 * work uses to run, and wraps what is to be done in a function that takes it. One shared template
 * does the rest for both. The session's settings and queue live in a shared context that each
 * transfer is given.
 */
#include "platform/net/HttpSession.h"

#include "platform/core/Callback.h"
#include "platform/net/transport/Fetch.h"
#include "platform/net/transport/SessionContext.h"
#include "platform/net/transport/Transfer.h"
#include "platform/net/transport/TransferThreads.h"

#include <stop_token>
#include <utility>

namespace parvelo::net {

namespace {

/// Runs `perform` on a thread of its own and hands its result to the completion on the session's queue.
template <class T, class Perform>
std::shared_ptr<HttpTask> start(std::shared_ptr<Transfer> transfer, Perform perform, Completion<T> completion)
{
    // The work holds its own reference to the transfer, so it goes on when the caller drops the
    // handle. Once the process has begun to exit, the result is discarded and the completion not
    // called.
    auto work = [transfer, perform, completion = std::move(completion)](std::stop_token processExit) mutable {
        // Stays in force until the work is done. If the exit was requested before this line, the
        // callback runs at once, and the transfer is cancelled before it is performed.
        const std::stop_callback cancelAtExit(processExit, [&] { transfer->cancel(); });
        Result<T> result = perform(*transfer);
        // The queue is taken by value, as nothing after this line goes through the session's
        // context.
        const DispatchQueue queue = transfer->releaseSession()->queue;
        // Mostly the queue is free, and then the answer is handed over on this thread.
        if (!processExit.stop_requested())
            queue.runNowOrAsync(
                [completion = std::move(completion), result = std::move(result)] { callIfSet(completion, result); });
    };
    TransferThreads::shared().start(std::move(work));
    return transfer;
}

} // namespace

HttpSession::HttpSession(HttpSessionConfiguration configuration, std::shared_ptr<ChallengeHandler> challengeHandler)
    : m_context(new SessionContext{std::move(configuration), std::move(challengeHandler)})
{
}

const HttpSessionConfiguration& HttpSession::configuration() const
{
    return m_context->configuration;
}

std::shared_ptr<HttpTask> HttpSession::send(HttpRequest request, Completion<HttpResponse> completion)
{
    // Reads the timeouts before the next statement moves the request away; swapping the two would
    // read from a request already moved from.
    auto transfer = std::make_shared<Transfer>(m_context, request.timeout.value_or(configuration().idleTimeout),
                                               request.totalTimeout);
    auto perform = [request = std::move(request)](Transfer& running) { return fetch(request, running); };
    return start(std::move(transfer), std::move(perform), std::move(completion));
}

std::shared_ptr<HttpTask> HttpSession::probe(const QUrl& url, Completion<void> completion)
{
    auto transfer = std::make_shared<Transfer>(m_context, configuration().idleTimeout);
    // The URL is captured by value, because the work runs on after this call has returned.
    auto perform = [url](Transfer& running) { return shakeHands(url, running); };
    return start(std::move(transfer), std::move(perform), std::move(completion));
}

} // namespace parvelo::net
