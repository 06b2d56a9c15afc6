/*
 * Pairs each request method with its HTTP name, which URLRequestBuilder puts into the built
 * request.
 */
#include "kits/reliability/requests/HTTPRequest.h"

namespace parvelo::reliability {

WireNames<HTTPRequest::Method> wireNames(HTTPRequest::Method)
{
    using enum HTTPRequest::Method;
    return {{get, "GET"}, {post, "POST"}, {put, "PUT"}, {patch, "PATCH"}, {delete_, "DELETE"}};
}

} // namespace parvelo::reliability
