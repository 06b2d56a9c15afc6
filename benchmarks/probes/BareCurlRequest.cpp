/*
 * Prepares one GET in the constructor and repeats it on the same easy handle, which lets libcurl
 * reuse the connection.
 */
#include "benchmarks/probes/BareCurlRequest.h"

#include <stdexcept>

namespace parvelo::benchmarks {

namespace {

size_t append(char* bytes, size_t, size_t count, QByteArray* body)
{
    body->append(bytes, static_cast<qsizetype>(count));
    // Any other number than the one passed in makes libcurl abort the transfer with a write error.
    return count;
}

} // namespace

BareCurlRequest::BareCurlRequest(const QString& url, const test::HeaderList& headers)
{
    for (const auto& [name, value] : headers)
        m_headerLines.reset(curl_slist_append(m_headerLines.release(), qPrintable(name + ": " + value)));
    curl_easy_setopt(m_easy.get(), CURLOPT_URL, qPrintable(url));
    // libcurl keeps only a pointer to this list, so the member has to live as long as the
    // transfers do.
    curl_easy_setopt(m_easy.get(), CURLOPT_HTTPHEADER, m_headerLines.get());
    curl_easy_setopt(m_easy.get(), CURLOPT_CAINFO, qgetenv("SSL_CERT_FILE").constData());
    curl_easy_setopt(m_easy.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(m_easy.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(m_easy.get(), CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(m_easy.get(), CURLOPT_WRITEDATA, &m_body);
}

void BareCurlRequest::perform()
{
    m_body.clear();
    if (const CURLcode code = curl_easy_perform(m_easy.get()); code != CURLE_OK)
        throw std::runtime_error(curl_easy_strerror(code));
}

} // namespace parvelo::benchmarks
