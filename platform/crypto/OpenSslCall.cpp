/*
 * Brackets a scope with a mark in OpenSSL's error queue, so that errors queued earlier survive.
 */
#include "platform/crypto/OpenSslCall.h"

#include <openssl/err.h>

namespace parvelo::crypto {

OpenSslCall::OpenSslCall()
{
    ERR_set_mark();
}

OpenSslCall::~OpenSslCall()
{
    ERR_pop_to_mark();
}

} // namespace parvelo::crypto
