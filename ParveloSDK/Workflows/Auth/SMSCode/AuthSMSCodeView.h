#pragma once

#include "platform/net/HttpRequest.h"

namespace parvelo {

class AuthSMSCodeView {
public:
    virtual ~AuthSMSCodeView() = default;

    virtual void load(const net::HttpRequest& request) = 0;
    /// Shows the spinner in place of the page.
    virtual void setLoading(bool isLoading) = 0;
};

} // namespace parvelo
