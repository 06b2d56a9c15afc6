/*
 * Sends requests to the ACS and fetches images, giving each handler one answer on the main queue.
 * Both public methods check the address and then share one path, where the response races a
 * deadline. Whichever comes first uses up the handler, and the other then has no effect.
 */
#include "tds/exchange/HttpClient.h"

#include "platform/core/Callback.h"
#include "platform/core/TransportError.h"
#include "platform/core/Url.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <chrono>
#include <memory>

namespace parvelo::tds {

namespace {

// The shorter wait is kept by the deadline in perform, so it runs out well before the session's
// own timeout.
constexpr std::chrono::seconds longestWait{12};
constexpr std::chrono::seconds resourceTimeout{60};
/// Also for error messages, although they are plain JSON.
constexpr auto contentType = "application/jose;charset=UTF-8";

net::HttpSessionConfiguration sessionConfiguration()
{
    auto configuration = net::HttpSessionConfiguration::ephemeral();
    configuration.totalTimeout = resourceTimeout;
    return configuration;
}

HttpAnswer toAnswer(const Result<net::HttpResponse>& response)
{
    if (!response) {
        return {.failureText = response.error().localizedDescription(),
                .isTooLong = response.error().is(TransportError{TransportErrorCode::dataLengthExceedsMaximum})};
    }
    return {.body = response->body};
}

void answerWithNothing(HttpClient::AnswerHandler onAnswer)
{
    // Queued and not called directly, so that the handler does not run inside the caller's own
    // call.
    DispatchQueue::main().async([onAnswer = std::move(onAnswer)] { onAnswer({}); });
}

/// Only touched on the main queue, so that what the handler holds is also released there.
struct PendingRequest {
    HttpClient::AnswerHandler onAnswer;
    WorkItem deadline{};

    void finish(const HttpAnswer& answer)
    {
        // A response may already be queued when the deadline fires, or the reverse, so cancelling
        // alone is not enough and callOnce guards the handler.
        deadline.cancel();
        callOnce(onAnswer, answer);
    }
};

} // namespace

HttpClient::HttpClient(QString acsUrlString)
    : m_session(sessionConfiguration())
    , m_acsUrlString(std::move(acsUrlString))
{
}

void HttpClient::send(const QByteArray& data, AnswerHandler onAnswer)
{
    const auto url = parseUrl(m_acsUrlString);
    if (!url) {
        answerWithNothing(std::move(onAnswer));
        return;
    }
    perform({.url = *url,
             .method = "POST",
             .headers = {{"Content-Type", contentType}},
             .body = data,
             .mostBodyBytes = mostAnswerBytes},
            std::move(onAnswer));
}

void HttpClient::downloadImage(const QUrl& url, AnswerHandler onAnswer)
{
    if (!isSecureWebUrl(url)) {
        answerWithNothing(std::move(onAnswer));
        return;
    }
    perform({.url = url, .mostBodyBytes = net::mostImageBodyBytes}, std::move(onAnswer));
}

void HttpClient::perform(net::HttpRequest request, AnswerHandler onAnswer)
{
    const auto pending = std::make_shared<PendingRequest>(std::move(onAnswer));
    const auto task = m_session.send(std::move(request), [pending](const Result<net::HttpResponse>& response) {
        // The response is converted where it arrives, but the pending request is touched only
        // after the hop to the main queue.
        DispatchQueue::main().async([pending, answer = toAnswer(response)] { pending->finish(answer); });
    });
    // The request holds its deadline, so a strong pointer here would make the two keep each other
    // alive. When perform is called on the main queue, finish cannot run before this assignment
    // and so finds the deadline to cancel.
    pending->deadline = DispatchQueue::main().asyncAfter(longestWait, [weakPending = std::weak_ptr(pending), task] {
        if (const auto overdue = weakPending.lock()) {
            task->cancel();
            overdue->finish({});
        }
    });
}

} // namespace parvelo::tds
