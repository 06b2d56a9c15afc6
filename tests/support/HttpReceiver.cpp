#include "tests/support/HttpReceiver.h"

#include <QByteArrayView>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <tuple>
#include <unistd.h>

namespace parvelo::test {
namespace {

constexpr int pollMilliseconds = 50;
constexpr int readMilliseconds = 5000;
constexpr int okStatus = 200;
constexpr qsizetype mostBytes = 1 << 20;

/// The whole request once its head and as many bytes as it announces are in, or what came before the peer stopped.
QByteArray readRequest(int connection)
{
    QByteArray request;
    char buffer[4096];
    while (request.size() < mostBytes) {
        const qsizetype headEnd = request.indexOf("\r\n\r\n");
        if (headEnd >= 0) {
            const QByteArray head = request.first(headEnd).toLower();
            const qsizetype length = head.indexOf("content-length:");
            const qsizetype expected =
                length < 0 ? 0 : head.mid(length + 15, head.indexOf('\r', length) - length - 15).trimmed().toLongLong();
            if (request.size() >= headEnd + 4 + expected)
                return request;
        }
        pollfd ready{.fd = connection, .events = POLLIN, .revents = 0};
        if (::poll(&ready, 1, readMilliseconds) <= 0)
            return request;
        const ssize_t count = ::read(connection, buffer, sizeof buffer);
        if (count <= 0)
            return request;
        request.append(buffer, count);
    }
    return request;
}

} // namespace

HttpReceiver::HttpReceiver(std::vector<int> statuses)
    : m_statuses(std::move(statuses))
{
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(m_socket, SOMAXCONN) != 0
        || ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length))
        throw std::runtime_error("No free port on loopback");
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { serve(); });
}

HttpReceiver::~HttpReceiver()
{
    m_stopping = true;
    m_thread.join();
    ::close(m_socket);
}

QString HttpReceiver::url(const QString& path) const
{
    return QString("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

std::vector<QByteArray> HttpReceiver::bodies() const
{
    const std::lock_guard lock(m_mutex);
    return m_bodies;
}

void HttpReceiver::serve()
{
    while (!m_stopping) {
        pollfd ready{.fd = m_socket, .events = POLLIN, .revents = 0};
        if (::poll(&ready, 1, pollMilliseconds) <= 0)
            continue;
        const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        answer(connection);
        ::close(connection);
    }
}

void HttpReceiver::answer(int connection)
{
    const QByteArray request = readRequest(connection);
    const qsizetype headEnd = request.indexOf("\r\n\r\n");
    int status = okStatus;
    {
        const std::lock_guard lock(m_mutex);
        if (m_bodies.size() < m_statuses.size())
            status = m_statuses[m_bodies.size()];
        m_bodies.push_back(headEnd < 0 ? QByteArray() : request.sliced(headEnd + 4));
    }
    const QByteArray reply = QByteArray("HTTP/1.1 ") + QByteArray::number(status)
                             + " Answer\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    std::ignore = ::write(connection, reply.constData(), static_cast<size_t>(reply.size()));
}

} // namespace parvelo::test
