#pragma once

#include <QByteArray>

namespace parvelo::crypto {

/// Discards the errors that OpenSSL queues on this thread during its life. Left there, they would be taken for the
/// failure of some later call: the host's, or a handshake's that is waiting for our verdict.
class OpenSslCall {
public:
    OpenSslCall();
    ~OpenSslCall();
    OpenSslCall(const OpenSslCall&) = delete;
    OpenSslCall& operator=(const OpenSslCall&) = delete;
};

[[nodiscard]] inline const unsigned char* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

[[nodiscard]] inline unsigned char* writableBytesOf(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

} // namespace parvelo::crypto
