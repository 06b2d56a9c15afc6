/*
 * Sends requests over the shared session and passes each answer through `validated` before the
 * completion sees it. Transport failures, unsuccessful statuses and missing bodies become a
 * `NetworkError`, so whoever receives a response can rely on its body being set. A
 * `NetworkRequest` is first built into an `HttpRequest` and then takes the same path.
 */
#include "kits/acquiring/api/client/NetworkClient.h"

#include "kits/acquiring/api/errors/NetworkError.h"
#include "kits/acquiring/api/request/KorvoCoreURLRequestBuilder.h"
#include "platform/net/HttpTask.h"

#include <utility>

namespace parvelo::acquiring {

namespace {

constexpr int noContentStatus = 204;

// Presents the session's task as a `Cancellable`. It shares ownership of the task, so `cancel` has
// a task to act on for as long as the caller keeps this object.
class NetworkDataTask final : public Cancellable {
public:
    explicit NetworkDataTask(std::shared_ptr<net::HttpTask> dataTask)
        : m_dataTask(std::move(dataTask))
    {
    }

    void cancel() override { m_dataTask->cancel(); }

private:
    std::shared_ptr<net::HttpTask> m_dataTask;
};

Result<net::HttpResponse> validated(Result<net::HttpResponse> answer)
{
    if (!answer) {
        return std::unexpected(NetworkError::transportError(answer.error()));
    }
    // The status is judged before the body: a 404 ends here as `serverError(404)`, whether or not
    // it has one.
    if (!answer->isSuccessful()) {
        return std::unexpected(NetworkError::serverError(answer->statusCode));
    }
    // This has to come before the check for a missing body. A 204 without a body passes with an
    // empty one, while a 200 without a body fails with `emptyResponse`.
    if (answer->statusCode == noContentStatus) {
        // This status announces that the body is empty, so none is missing.
        answer->body = QByteArray();
    }
    if (!answer->body) {
        return std::unexpected(NetworkError::emptyResponse());
    }
    return answer;
}

} // namespace

NetworkClient::NetworkClient(std::shared_ptr<net::IHttpSession> session)
    : m_session(std::move(session))
{
}

std::shared_ptr<Cancellable> NetworkClient::performRequest(net::HttpRequest request,
                                                           Completion<net::HttpResponse> completion) const
{
    auto onAnswer = [completion = std::move(completion)](Result<net::HttpResponse> answer) {
        completion(validated(std::move(answer)));
    };
    return std::make_shared<NetworkDataTask>(m_session->send(std::move(request), std::move(onAnswer)));
}

std::shared_ptr<Cancellable> NetworkClient::performRequest(const NetworkRequest& request,
                                                           Completion<net::HttpResponse> completion) const
{
    auto urlRequest = KorvoCoreURLRequestBuilder::build(request);
    if (!urlRequest) {
        completion(std::unexpected(NetworkError::failedToCreateRequest(urlRequest.error())));
        // No task was started, so there is nothing that a cancel could reach.
        return std::make_shared<EmptyCancellable>();
    }
    return performRequest(*std::move(urlRequest), std::move(completion));
}

} // namespace parvelo::acquiring
