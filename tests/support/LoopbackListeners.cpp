#include "tests/support/LoopbackListeners.h"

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

} // namespace

LoopbackListeners::LoopbackListeners(const QStringList& names)
{
    constexpr int attempts = 20;
    for (const QString& name : names) {
        Listener listener{.name = name};
        for (int attempt = 0; attempt < attempts && listener.streamSocket < 0; ++attempt) {
            listener.datagramSocket = bound(SOCK_DGRAM, 0);
            listener.port = portOf(listener.datagramSocket);
            listener.streamSocket = bound(SOCK_STREAM, listener.port);
            if (listener.streamSocket < 0 || ::listen(listener.streamSocket, SOMAXCONN) != 0) {
                ::close(listener.datagramSocket);
                if (listener.streamSocket >= 0)
                    ::close(listener.streamSocket);
                listener.streamSocket = -1;
            }
        }
        if (listener.streamSocket < 0)
            throw std::runtime_error("No free port on loopback");
        m_listeners.push_back(listener);
    }
}

LoopbackListeners::~LoopbackListeners()
{
    for (const Listener& listener : m_listeners) {
        ::close(listener.datagramSocket);
        ::close(listener.streamSocket);
    }
}

int LoopbackListeners::port(const QString& name) const
{
    for (const Listener& listener : m_listeners) {
        if (listener.name == name)
            return listener.port;
    }
    throw std::invalid_argument("No listener of that name");
}

QStringList LoopbackListeners::reached(const QByteArray& text)
{
    QStringList lines;
    for (Listener& listener : m_listeners) {
        QByteArray datagram(65536, '\0');
        for (ssize_t size; (size = ::recv(listener.datagramSocket, datagram.data(), datagram.size(), 0)) >= 0;) {
            ++listener.datagrams;
            listener.carriedText = listener.carriedText || (!text.isEmpty() && datagram.left(size).contains(text));
        }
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
