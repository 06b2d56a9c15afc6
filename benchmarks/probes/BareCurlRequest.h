#pragma once

#include "platform/core/CHandle.h"
#include "tests/support/RecordedRequest.h"

#include <QByteArray>
#include <QString>
#include <curl/curl.h>

namespace parvelo::benchmarks {

/// A GET by libcurl alone, repeated over one connection.
class BareCurlRequest {
public:
    BareCurlRequest(const QString& url, const test::HeaderList& headers);

    /// Blocks until the whole answer is there. Throws unless it is a success.
    void perform();

private:
    CHandle<curl_slist, curl_slist_free_all> m_headerLines;
    CHandle<CURL, curl_easy_cleanup> m_easy{curl_easy_init()};
    QByteArray m_body;
};

} // namespace parvelo::benchmarks
