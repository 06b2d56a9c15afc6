#include "platform/net/transport/Exchange.h"

#include "platform/core/CHandle.h"
#include "platform/core/TransportError.h"
#include "platform/core/Url.h"
#include "platform/net/Origin.h"
#include "platform/net/transport/CurlFailure.h"
#include "platform/net/transport/Transfer.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <utility>

namespace parvelo::net {

namespace {

/// libcurl reads "Name:" as "do not send this field", and "Name;" as the field with an empty value.
QByteArray headerLine(const HttpHeaders::Field& field)
{
    return (field.value.trimmed().isEmpty() ? field.name + ';' : field.name + ": " + field.value).toUtf8();
}

bool isRepeatable(const QString& method)
{
    return method == "GET" || method == "HEAD";
}

} // namespace

struct Exchange::Handles {
    CHandle<curl_slist, curl_slist_free_all> headerLines;
    CHandle<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

/// What libcurl and OpenSSL call, on the transfer's thread, with the exchange as their context.
struct Exchange::Callbacks {
    static CURLcode prepareTls(CURL*, SSL_CTX* tls, Exchange* exchange)
    {
        // A connection outlives its first exchange, so it must never verify a second time.
        SSL_CTX_set_options(tls, SSL_OP_NO_RENEGOTIATION);
        SSL_CTX_set_cert_verify_callback(tls, verifyServer, exchange);
        return CURLE_OK;
    }

    static int verifyServer(X509_STORE_CTX* verification, void* context)
    {
        auto* exchange = static_cast<Exchange*>(context);
        auto presented = crypto::Certificate::allFromNative(X509_STORE_CTX_get0_untrusted(verification));
        const QString host = canonicalHost(exchange->m_request.url);
        const bool trusted = exchange->allows(exchange->m_transfer.decideTrust(host, std::move(presented)));
        X509_STORE_CTX_set_error(verification, trusted ? X509_V_OK : X509_V_ERR_APPLICATION_VERIFICATION);
        return trusted ? 1 : 0;
    }

    static int willSend(Exchange* exchange, char*, char*, int, int)
    {
        return exchange->allows(exchange->claimAttempt()) ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
    }

    static int didProgress(Exchange* exchange, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploadedBytes)
    {
        if (std::exchange(exchange->m_uploadedBytes, uploadedBytes) != uploadedBytes)
            exchange->m_transfer.noteActivity();
        return 0;
    }

    static size_t didReceiveHeader(char* bytes, size_t, size_t count, Exchange* exchange)
    {
        exchange->m_reader.readHeaderLine(QByteArray::fromRawData(bytes, static_cast<qsizetype>(count)));
        exchange->m_transfer.noteStatusCode(exchange->m_reader.statusCode());
        exchange->m_transfer.noteActivity();
        return count;
    }

    /// libcurl unpacks the body piece by piece, so a refused piece ends the transfer before more is unpacked.
    static size_t didReceiveBody(char* bytes, size_t, size_t count, Exchange* exchange)
    {
        if (!exchange->allows(exchange->m_reader.readBody(QByteArrayView(bytes, static_cast<qsizetype>(count)))))
            return CURL_WRITEFUNC_ERROR;
        exchange->m_transfer.noteActivity();
        return count;
    }
};

Exchange::Exchange(HttpRequest request, Extent extent, Transfer& transfer)
    : m_request(std::move(request))
    , m_transfer(transfer)
    , m_handles(std::make_unique<Handles>())
    , m_reader(m_request.mostBodyBytes, m_request.mostErrorBodyBytes)
{
    configureConnection();
    configureTls();
    if (extent == Extent::handshakeOnly) {
        curl_easy_setopt(handle(), CURLOPT_CONNECT_ONLY, 1L);
        return;
    }
    configureMethod();
    configureHeaders();
    configureCallbacks();
}

Exchange::~Exchange() = default;

void* Exchange::handle() const
{
    return m_handles->easy.get();
}

HttpResponse Exchange::response() const
{
    return m_reader.response(m_request.url, m_request.method);
}

Error Exchange::errorFor(int curlCode) const
{
    return m_refusal ? *m_refusal : Error(curlFailure(curlCode, m_request.url));
}

void Exchange::configureConnection()
{
    const QByteArray url = m_request.url.toEncoded(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    curl_easy_setopt(handle(), CURLOPT_URL, url.constData());
    curl_easy_setopt(handle(), CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    curl_easy_setopt(handle(), CURLOPT_NOSIGNAL, 1L);
    // A cancel does not wait for a name lookup to give up.
    curl_easy_setopt(handle(), CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle(), CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    if (isLoopbackHost(m_request.url.host()))
        curl_easy_setopt(handle(), CURLOPT_PROXY, "");
}

void Exchange::configureTls()
{
    curl_easy_setopt(handle(), CURLOPT_SSLVERSION, long{CURL_SSLVERSION_TLSv1_2});
    curl_easy_setopt(handle(), CURLOPT_SSL_CTX_FUNCTION, Callbacks::prepareTls);
    curl_easy_setopt(handle(), CURLOPT_SSL_CTX_DATA, this);
    // The challenge verifies the chain, so libcurl need not load the roots for every handshake.
    curl_easy_setopt(handle(), CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(handle(), CURLOPT_CAPATH, nullptr);
    // A resumed session would skip the challenge.
    curl_easy_setopt(handle(), CURLOPT_SSL_SESSIONID_CACHE, 0L);
}

void Exchange::configureMethod()
{
    if (m_request.body || !isRepeatable(m_request.method)) {
        const curl_off_t size = m_request.body ? m_request.body->size() : 0;
        curl_easy_setopt(handle(), CURLOPT_POSTFIELDSIZE_LARGE, size);
        curl_easy_setopt(handle(), CURLOPT_POSTFIELDS, m_request.body ? m_request.body->constData() : "");
    }
    if (m_request.method == "HEAD")
        curl_easy_setopt(handle(), CURLOPT_NOBODY, 1L);
    curl_easy_setopt(handle(), CURLOPT_CUSTOMREQUEST, m_request.method.toLatin1().constData());
}

void Exchange::configureHeaders()
{
    curl_slist* lines = curl_slist_append(nullptr, "Expect:");
    for (const HttpHeaders::Field& field : m_request.headers.fields())
        lines = curl_slist_append(lines, headerLine(field).constData());
    m_handles->headerLines.reset(lines);
    curl_easy_setopt(handle(), CURLOPT_HTTPHEADER, lines);
    curl_easy_setopt(handle(), CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
}

void Exchange::configureCallbacks()
{
    curl_easy_setopt(handle(), CURLOPT_PREREQFUNCTION, Callbacks::willSend);
    curl_easy_setopt(handle(), CURLOPT_PREREQDATA, this);
    curl_easy_setopt(handle(), CURLOPT_XFERINFOFUNCTION, Callbacks::didProgress);
    curl_easy_setopt(handle(), CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(handle(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle(), CURLOPT_HEADERFUNCTION, Callbacks::didReceiveHeader);
    curl_easy_setopt(handle(), CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle(), CURLOPT_WRITEFUNCTION, Callbacks::didReceiveBody);
    curl_easy_setopt(handle(), CURLOPT_WRITEDATA, this);
}

bool Exchange::allows(const Result<void>& verdict)
{
    if (!verdict)
        m_refusal = verdict.error();
    return verdict.has_value();
}

Result<void> Exchange::claimAttempt()
{
    // When a reused connection dies unanswered, libcurl silently sends the request again. The server may well have
    // acted on the first one, and a payment must not be made twice.
    if (std::exchange(m_wasSent, true) && !isRepeatable(m_request.method))
        return std::unexpected(TransportError{TransportErrorCode::networkConnectionLost});
    return m_transfer.mayContinue();
}

} // namespace parvelo::net
