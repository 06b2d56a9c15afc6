#pragma once

#include "platform/net/IHttpSession.h"

#include <QUrl>
#include <memory>

namespace parvelo::fields {

/// The way to the suggestion backend. Without a session or an address, nothing is asked and nothing suggested.
struct SuggestionsSession {
    std::shared_ptr<net::IHttpSession> http{};
    QUrl baseUrl{};
};

} // namespace parvelo::fields
