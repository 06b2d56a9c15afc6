#pragma once

#include "kits/smart-fields/suggestions/BRMCancellable.h"
#include "kits/smart-fields/suggestions/ServiceError.h"
#include "kits/smart-fields/suggestions/SuggestionsSession.h"
#include "platform/core/Result.h"
#include "platform/core/Url.h"
#include "platform/core/json/JsonReader.h"

#include <QString>
#include <QUrl>
#include <optional>
#include <utility>
#include <vector>

namespace parvelo::fields {

/// The address of an endpoint, with those query items that have a value; nothing if the backend is not set.
[[nodiscard]] std::optional<QUrl> makeSuggestUrl(const SuggestionsSession& session, const QString& path,
                                                 QueryItems query);

/// Gets the "payload" of an answer, whatever its status. Completes on the session's queue.
CancellablePtr requestPayload(net::IHttpSession& http, const QUrl& url, Completion<Json> completion);

/// Gets a payload that is a list of items. Without an address it completes at once with an empty list and returns null.
template <class Item>
CancellablePtr requestSuggests(const SuggestionsSession& session, const std::optional<QUrl>& url,
                               Completion<std::vector<Item>> completion)
{
    using Items = std::vector<Item>;
    if (!url) {
        completion(Items());
        return nullptr;
    }
    return requestPayload(*session.http, *url, [completion = std::move(completion)](const Result<Json>& payload) {
        if (!payload) {
            completion(std::unexpected(payload.error()));
            return;
        }
        completion(
            mapError(decodeJson<Items>(*payload), [](const JsonError&) { return Error(ServiceError::parsing); }));
    });
}

} // namespace parvelo::fields
