/*
 * Turns a NetworkRequest into an HTTP request by resolving the URL, copying method, headers and
 * time limits, and adding a body where one is due. Headers are copied before the body is set, so
 * that a "Content-Type" chosen by the request is found and wins over the one derived from the
 * encoding.
 */
#include "kits/acquiring/api/request/KorvoCoreURLRequestBuilder.h"

#include "kits/acquiring/api/request/ParameterEncoding.h"
#include "platform/core/Url.h"

namespace parvelo::acquiring {

namespace {

constexpr char contentTypeHeader[] = "Content-Type";
constexpr char jsonContentType[] = "application/json";

void setBody(net::HttpRequest& urlRequest, const NetworkRequest& request)
{
    const bool isJson = request.parametersEncoding == ParametersEncoding::json;
    urlRequest.body = isJson ? jsonBody(request.parameters) : formBody(request.parameters);
    if (!urlRequest.headers.contains(contentTypeHeader)) {
        urlRequest.headers.set(contentTypeHeader, isJson ? jsonContentType : formContentType);
    }
}

} // namespace

Result<net::HttpRequest, RequestBuildingError> KorvoCoreURLRequestBuilder::build(const NetworkRequest& request)
{
    const auto url = parseUrl(request.path, request.baseURL);
    // A URL can parse and still name no server, as when a relative path meets a base without a
    // host.
    if (!url || url->host().isEmpty()) {
        return std::unexpected(Error::failedToBuildPath);
    }
    net::HttpRequest urlRequest{
        .url = *url,
        .method = request.httpMethod.rawValue,
        .timeout = timeout,
        .totalTimeout = request.totalTimeout,
    };
    for (const auto& [name, value] : request.headers) {
        urlRequest.headers.set(name, value);
    }
    // Parameters of a GET are left out silently and do not move to the query. A POST without
    // parameters gets no body and no added "Content-Type".
    if (request.httpMethod == HTTPMethod::post() && !request.parameters.empty()) {
        setBody(urlRequest, request);
    }
    return urlRequest;
}

} // namespace parvelo::acquiring
