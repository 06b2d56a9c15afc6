#pragma once

#include "platform/core/WireName.h"
#include "platform/core/time/Seconds.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <variant>

namespace parvelo::reliability {

struct HTTPRequest {
    enum class Method { get, post, put, patch, delete_ };

    using Fields = std::map<QString, QString>;
    /// Raw text, bytes, or the fields of a form.
    using Body = std::variant<QString, QByteArray, Fields>;

    Method method = Method::get;
    QString baseUrl;
    std::optional<QString> path;
    Fields queryParameters;
    Fields headers;
    std::optional<Body> body;
    Seconds timeoutIntreval;
};

WireNames<HTTPRequest::Method> wireNames(HTTPRequest::Method);

/// Binds to a request the records that its answer is read as. `ErrorResponse` is an error itself.
template <class Response, class ErrorResponse>
struct APIRequest {
    HTTPRequest request;
};

} // namespace parvelo::reliability
