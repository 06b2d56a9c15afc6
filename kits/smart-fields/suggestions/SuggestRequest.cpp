/*
 * Builds suggestion addresses and sends the requests. An answer passes through `payloadOf`, which
 * turns it into either the payload or an error, and then reaches the caller's completion; the
 * caller meanwhile holds a cancel handle.
 */
#include "kits/smart-fields/suggestions/SuggestRequest.h"

#include <memory>

namespace parvelo::fields {

namespace {

// Adapts an HTTP task to the handle that providers keep, and shares ownership of the task.
class CancellableTask : public BRMCancellable {
public:
    explicit CancellableTask(std::shared_ptr<net::HttpTask> task)
        : m_task(std::move(task))
    {
    }

    void cancel() override { m_task->cancel(); }

private:
    std::shared_ptr<net::HttpTask> m_task;
};

// A transport error is passed on as it is; an unreadable document and one without a payload both
// become `parsing`.
Result<Json> payloadOf(const Result<net::HttpResponse>& response)
{
    if (!response) {
        return std::unexpected(response.error());
    }
    const auto document = Json::parse(response->body.value_or(QByteArray()));
    const Json* payload = document ? document->find("payload") : nullptr;
    if (!payload) {
        return std::unexpected(ServiceError::parsing);
    }
    // Returns a copy, because the pointer leads into the local document.
    return *payload;
}

} // namespace

std::optional<QUrl> makeSuggestUrl(const SuggestionsSession& session, const QString& path, QueryItems query)
{
    if (!session.http || !isSecureWebUrl(session.baseUrl)) {
        return std::nullopt;
    }
    // An item with an empty string is dropped just like one without a value.
    std::erase_if(query, [](const QueryItem& item) { return !item.value || item.value->isEmpty(); });
    return withQueryItems(appendingPathComponent(session.baseUrl, path), query);
}

CancellablePtr requestPayload(net::IHttpSession& http, const QUrl& url, Completion<Json> completion)
{
    net::HttpRequest request;
    request.url = url;
    auto task =
        http.send(std::move(request), [completion = std::move(completion)](const Result<net::HttpResponse>& response) {
            completion(payloadOf(response));
        });
    return std::make_shared<CancellableTask>(std::move(task));
}

} // namespace parvelo::fields
