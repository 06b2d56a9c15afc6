/*
 * Opens UDP and TCP sockets on loopback in pairs that share a port number, and counts what arrives
 * at them. The constructor binds the pairs and hooks a notifier to the UDP side, so datagrams are
 * taken in and allocations answered while the event loop runs. TCP connections wait in the
 * kernel's queue until `reached` accepts them. Both paths add to the same per-listener counters,
 * which are not locked, so use the object from the thread that made it.
 */
#include "tests/support/LoopbackListeners.h"

#include <QtEndian>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace parvelo::test {
namespace {

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Returns -1 on failure, with nothing left open. Port 0 lets the kernel choose a free one. The
// socket must not block: the receive and accept loops end when a call finds nothing more and
// fails.
int bound(int type, int port)
{
    const int socket = ::socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(port);
    if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (socket >= 0)
            ::close(socket);
        return -1;
    }
    return socket;
}

int portOf(int socket)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

constexpr quint16 allocateRequest = 0x0003;
constexpr quint16 allocateErrorResponse = 0x0113;
constexpr quint32 magicCookie = 0x2112A442;
constexpr int headerSize = 20;
constexpr quint16 userNameAttribute = 0x0006;
constexpr quint16 errorCodeAttribute = 0x0009;
constexpr quint16 realmAttribute = 0x0014;
constexpr quint16 nonceAttribute = 0x0015;

// Reads without a bounds check, so the caller makes sure that two bytes are there.
quint16 word(const QByteArray& bytes, qsizetype at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

void appendWord(QByteArray& bytes, quint16 value)
{
    bytes.append(char(value >> 8)).append(char(value & 0xff));
}

// The length field holds the size without padding, while the value is filled up to a multiple of
// four. "a-nonce" is written with length 7 and one zero byte after it.
void appendAttribute(QByteArray& bytes, quint16 type, const QByteArray& value)
{
    appendWord(bytes, type);
    appendWord(bytes, quint16(value.size()));
    bytes.append(value).append((4 - value.size() % 4) % 4, '\0');
}

/// An allocation that carries no user name yet, the client's first.
bool isFirstAllocation(const QByteArray& datagram)
{
    if (datagram.size() < headerSize || word(datagram, 0) != allocateRequest
        || qFromBigEndian<quint32>(datagram.constData() + 4) != magicCookie)
        return false;
    // The step rounds the value's length up to four and adds the attribute's header: a length of 5
    // moves on by 12. Even an empty value moves on by 4, so the loop ends on any input.
    for (qsizetype at = headerSize; at + 4 <= datagram.size(); at += 4 + (word(datagram, at + 2) + 3) / 4 * 4) {
        if (word(datagram, at) == userNameAttribute)
            return false;
    }
    return true;
}

/// "401 Unauthorized" with a realm and a nonce, for the same transaction.
QByteArray credentialsAskedFor(const QByteArray& allocation)
{
    QByteArray attributes;
    // The size is given because the text starts with zero bytes, where a plain C string would end.
    // The bytes 4 and 1 make 401.
    appendAttribute(attributes, errorCodeAttribute, QByteArray("\0\0\x04\x01Unauthorized", 16));
    appendAttribute(attributes, realmAttribute, "loopback");
    appendAttribute(attributes, nonceAttribute, "a-nonce");
    QByteArray answer;
    appendWord(answer, allocateErrorResponse);
    appendWord(answer, quint16(attributes.size()));
    // Bytes 4 to 19 of the request, the cookie and the transaction ID, go back unchanged; a client
    // matches the answer to its request by them.
    return answer.append(allocation.mid(4, headerSize - 4)).append(attributes);
}

} // namespace

LoopbackListeners::LoopbackListeners(const QStringList& names, const QByteArray& text)
    : m_text(text)
{
    constexpr int attempts = 20;
    for (const QString& name : names) {
        auto listener = std::make_unique<Listener>();
        listener->name = name;
        // UDP and TCP ports are separate, so the number the kernel gave for UDP may be taken for
        // TCP. Another attempt then starts with a new number.
        for (int attempt = 0; attempt < attempts && listener->streamSocket < 0; ++attempt) {
            listener->datagramSocket = bound(SOCK_DGRAM, 0);
            listener->port = portOf(listener->datagramSocket);
            listener->streamSocket = bound(SOCK_STREAM, listener->port);
            if (listener->streamSocket < 0 || ::listen(listener->streamSocket, SOMAXCONN) != 0) {
                ::close(listener->datagramSocket);
                if (listener->streamSocket >= 0)
                    ::close(listener->streamSocket);
                // Also after a failed listen, -1 keeps the loop trying and lets the check below
                // see the failure.
                listener->streamSocket = -1;
            }
        }
        if (listener->streamSocket < 0)
            throw std::runtime_error("No free port on loopback");
        listener->notifier = std::make_unique<QSocketNotifier>(listener->datagramSocket, QSocketNotifier::Read);
        // The raw pointer stays valid as the vector grows, since the listener itself lives on the
        // heap.
        QObject::connect(listener->notifier.get(), &QSocketNotifier::activated,
                         [this, at = listener.get()] { receive(*at, m_text); });
        m_listeners.push_back(std::move(listener));
    }
}

LoopbackListeners::~LoopbackListeners()
{
    for (const auto& listener : m_listeners) {
        // The notifier goes first, so that it never watches a closed descriptor.
        listener->notifier.reset();
        ::close(listener->datagramSocket);
        ::close(listener->streamSocket);
    }
}

int LoopbackListeners::port(const QString& name) const
{
    for (const auto& listener : m_listeners) {
        if (listener->name == name)
            return listener->port;
    }
    throw std::invalid_argument("No listener of that name");
}

void LoopbackListeners::receive(Listener& listener, const QByteArray& text)
{
    QByteArray datagram(65536, '\0');
    sockaddr_in sender{};
    socklen_t senderSize = sizeof sender;
    // The call overwrites the address size, hence the reset each round. An empty datagram gives 0
    // and is still counted.
    for (ssize_t size; (size = ::recvfrom(listener.datagramSocket, datagram.data(), datagram.size(), 0,
                                          reinterpret_cast<sockaddr*>(&sender), &senderSize))
                       >= 0;
         senderSize = sizeof sender) {
        const QByteArray received = datagram.left(size);
        ++listener.datagrams;
        // Once set, it stays set. An empty text would be found in every datagram, so it is ruled
        // out.
        listener.carriedText = listener.carriedText || (!text.isEmpty() && received.contains(text));
        if (isFirstAllocation(received)) {
            const QByteArray answer = credentialsAskedFor(received);
            (void)::sendto(listener.datagramSocket, answer.constData(), answer.size(), 0,
                           reinterpret_cast<const sockaddr*>(&sender), senderSize);
        }
    }
}

QStringList LoopbackListeners::reached()
{
    QStringList lines;
    for (const auto& entry : m_listeners) {
        Listener& listener = *entry;
        // Fetches what the event loop has not yet delivered. Counts add up over repeated calls.
        receive(listener, m_text);
        for (int connection; (connection = ::accept(listener.streamSocket, nullptr, nullptr)) >= 0;) {
            ++listener.connections;
            ::close(connection);
        }
        if (listener.datagrams + listener.connections > 0) {
            lines << QString("%1: %2 datagrams%3, %4 connections")
                         .arg(listener.name)
                         .arg(listener.datagrams)
                         .arg(listener.carriedText ? " with the text" : "")
                         .arg(listener.connections);
        }
    }
    return lines;
}

} // namespace parvelo::test
