/*
 * Decides whether a presented chain leads to an accepted anchor and suits its purpose, which the
 * factory that made the Trust has fixed. Evaluation first tries a store built from the given
 * anchors and then, if that fails and system roots are allowed, the shared system store. Each
 * attempt lets OpenSSL build and check the path, then adds a minimum RSA size and, for signers, a
 * check of the leaf's permitted uses. OpenSSL's many error codes are reduced to a few, and the
 * choice between two failed attempts depends on that mapping.
 */
#include "platform/crypto/Trust.h"

#include "platform/core/CHandle.h"
#include "platform/crypto/OpenSslCall.h"
#include "platform/crypto/SystemRoots.h"

#include <algorithm>
#include <cstdint>
#include <openssl/evp.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>
#include <utility>

namespace parvelo::crypto {

namespace {

/// 112 bits: no SHA-1 signature and no short key, whatever the chain is claimed for.
constexpr int minimumSecurityLevel = 2;
/// The level counts an RSA key's strength in rounded bits, which lets keys from 1963 bits on pass as 112.
constexpr int minimumRsaBits = 2048;

void freeStack(STACK_OF(X509) * stack)
{
    sk_X509_free(stack);
}

/// Borrows its certificates.
using CertificateStack = CHandle<STACK_OF(X509), freeStack>;

// Pushing takes no reference, so the vector must outlive the stack.
CertificateStack stackOf(const std::vector<Certificate>& certificates)
{
    CertificateStack stack(sk_X509_new_null());
    for (const Certificate& certificate : certificates)
        sk_X509_push(stack.get(), certificate.native());
    return stack;
}

std::shared_ptr<X509_STORE> storeOf(const std::vector<Certificate>& anchors)
{
    std::shared_ptr<X509_STORE> store(X509_STORE_new(), X509_STORE_free);
    if (!store)
        return nullptr;
    // Lets a path end at an anchor that is not self-signed, such as an intermediate; by default
    // OpenSSL insists on a self-signed root.
    X509_STORE_set_flags(store.get(), X509_V_FLAG_PARTIAL_CHAIN);
    // The store takes its own reference to each certificate, so it does not depend on the vector
    // afterwards.
    for (const Certificate& anchor : anchors)
        X509_STORE_add_cert(store.get(), anchor.native());
    return store;
}

// Adds the server purpose and the expected name to the context. False means that the name cannot
// be checked, which the caller reports as a host mismatch.
bool requireServer(X509_STORE_CTX* context, const QString& host)
{
    X509_STORE_CTX_set_purpose(context, X509_PURPOSE_SSL_SERVER);
    X509_VERIFY_PARAM* parameters = X509_STORE_CTX_get0_param(context);
    // Only subject alternative names count, not the subject's common name, and a wildcard must
    // fill its whole label: "*" can match, "w*" cannot.
    X509_VERIFY_PARAM_set_hostflags(parameters,
                                    X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS | X509_CHECK_FLAG_NEVER_CHECK_SUBJECT);

    // To OpenSSL an empty name means "do not check", and a leading dot "any subdomain".
    const QByteArray name = host.toUtf8();
    // The address parser reads a C string, so an embedded NUL would cut the name short and only
    // the part before it would be checked.
    if (name.isEmpty() || name.startsWith('.') || name.contains('\0'))
        return false;
    // Tried as an IP address first, so that an address is matched against the certificate's
    // address entries. What does not parse as one is taken as a host name.
    return X509_VERIFY_PARAM_set1_ip_asc(parameters, name.constData()) == 1
           || X509_VERIFY_PARAM_set1_host(parameters, name.constData(), name.size()) == 1;
}

/// OpenSSL has no purpose for signing content, and a purpose of our own would be registered for the whole process.
bool maySignContent(const Certificate& certificate)
{
    X509* native = certificate.native();
    const std::uint32_t extensions = X509_get_extension_flags(native);
    if (certificate.isAuthority())
        return false;
    // An absent key usage extension restricts nothing, so only one that is present can refuse.
    if ((extensions & EXFLAG_KUSAGE) && !(X509_get_key_usage(native) & KU_DIGITAL_SIGNATURE))
        return false;
    // Likewise, a missing extended key usage passes, but one that lists server authentication
    // alone is refused.
    return !(extensions & EXFLAG_XKUSAGE) || (X509_get_extended_key_usage(native) & XKU_ANYEKU);
}

bool isStrongEnough(const Certificate& certificate)
{
    const EVP_PKEY* key = X509_get0_pubkey(certificate.native());
    if (!key)
        return false;
    // OpenSSL treats RSA and RSA-PSS as separate key types, so both are named. Other kinds are
    // left to the security level set in verify. An RSA key of 2000 bits satisfies that level but
    // fails here.
    const bool isRsa = EVP_PKEY_is_a(key, "RSA") || EVP_PKEY_is_a(key, "RSA-PSS");
    return !isRsa || EVP_PKEY_get_bits(key) >= minimumRsaBits;
}

// Missing issuers and self-signed certificates outside the store both become unknownRoot, which
// evaluate takes to mean that the store does not know the chain. Codes not listed become
// invalidChain.
TrustError trustError(int verificationError)
{
    switch (verificationError) {
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN: return TrustError::unknownRoot;
    case X509_V_ERR_CERT_HAS_EXPIRED: return TrustError::expired;
    case X509_V_ERR_CERT_NOT_YET_VALID: return TrustError::notYetValid;
    case X509_V_ERR_HOSTNAME_MISMATCH:
    case X509_V_ERR_IP_ADDRESS_MISMATCH: return TrustError::hostMismatch;
    default: return TrustError::invalidChain;
    }
}

// `presented` must not be empty. Its first certificate is the leaf; the whole list serves only as
// untrusted material for building the path.
Result<CertificateChain, TrustError> verify(const CertificateChain& presented, bool isServer, const QString& host,
                                            X509_STORE* anchors, const QDateTime& at)
{
    const CertificateStack untrusted = stackOf(presented);
    const CHandle<X509_STORE_CTX, X509_STORE_CTX_free> context(X509_STORE_CTX_new());
    if (!context || X509_STORE_CTX_init(context.get(), anchors, presented.front().native(), untrusted.get()) != 1)
        return std::unexpected(TrustError::invalidChain);

    // Time, level and host must be set after init, which gives the context fresh parameters, and
    // before X509_verify_cert, which reads them.
    X509_STORE_CTX_set_time(context.get(), 0, at.toSecsSinceEpoch());
    X509_VERIFY_PARAM_set_auth_level(X509_STORE_CTX_get0_param(context.get()), minimumSecurityLevel);
    if (isServer && !requireServer(context.get(), host))
        return std::unexpected(TrustError::hostMismatch);
    if (X509_verify_cert(context.get()) != 1)
        return std::unexpected(trustError(X509_STORE_CTX_get_error(context.get())));

    // When the leaf itself is the anchor, OpenSSL leaves the certificates it did not need in its chain.
    CertificateChain path = Certificate::allFromNative(X509_STORE_CTX_get0_chain(context.get()));
    // No untrusted certificates means that even the leaf came from the store, so it alone is the
    // path. Trimming comes before the strength check, which would otherwise judge certificates
    // that played no part.
    if (X509_STORE_CTX_get_num_untrusted(context.get()) == 0)
        path.erase(path.begin() + 1, path.end());
    // The anchor is held to the same minimum as the rest of the path.
    if (!std::ranges::all_of(path, isStrongEnough))
        return std::unexpected(TrustError::invalidChain);
    if (!isServer && !maySignContent(path.front()))
        return std::unexpected(TrustError::invalidChain);
    return path;
}

} // namespace

ErrorInfo errorInfo(TrustError error)
{
    return {.domain = "TrustError", .code = std::to_underlying(error)};
}

TrustAnchors TrustAnchors::system()
{
    return systemAnd({});
}

TrustAnchors TrustAnchors::only(std::vector<Certificate> certificates)
{
    return {.certificates = std::move(certificates), .includesSystemRoots = false};
}

TrustAnchors TrustAnchors::systemAnd(std::vector<Certificate> certificates)
{
    return {.certificates = std::move(certificates), .includesSystemRoots = true};
}

Trust Trust::forServer(CertificateChain presented, QString host)
{
    return {std::move(presented), Purpose::server, std::move(host)};
}

Trust Trust::forSigner(CertificateChain presented)
{
    return {std::move(presented), Purpose::signer, {}};
}

Trust::Trust(CertificateChain presented, Purpose purpose, QString host)
    : m_presented(std::move(presented))
    , m_purpose(purpose)
    , m_host(std::move(host))
{
}

Result<CertificateChain, TrustError> Trust::evaluate(const TrustAnchors& anchors, const QDateTime& at) const
{
    // verify reads the first certificate, so an empty chain has to end here.
    if (m_presented.empty())
        return std::unexpected(TrustError::noCertificates);

    const OpenSslCall call;
    const bool isServer = m_purpose == Purpose::server;
    // The temporary store lives until the end of this statement, and so throughout verify.
    auto path = verify(m_presented, isServer, m_host, storeOf(anchors.certificates).get(), at);
    if (path || !anchors.includesSystemRoots)
        return path;

    auto systemPath = verify(m_presented, isServer, m_host, systemRoots().get(), at);
    // Picks the more telling result. If the given anchors yield unknownRoot and the system roots
    // yield expired, the caller gets expired. If the given anchors yield hostMismatch and the
    // system roots unknownRoot, hostMismatch stands.
    const bool reachesSystemRoot = systemPath || systemPath.error() != TrustError::unknownRoot;
    return reachesSystemRoot ? systemPath : path;
}

} // namespace parvelo::crypto
