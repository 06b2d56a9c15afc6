#include "tests/support/XServer.h"

#include <QByteArray>
#include <QStringList>
#include <chrono>
#include <csignal>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace parvelo::test {

namespace {

/// Long enough for a loaded machine to start the server.
constexpr int startTimeoutMs = 20'000;

pid_t spawn(const QStringList& command, const posix_spawn_file_actions_t* actions = nullptr)
{
    std::vector<QByteArray> arguments;
    for (const QString& argument : command)
        arguments.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawnp(&pid, argv.front(), actions, nullptr, argv.data(), environ) == 0 ? pid : 0;
}

using namespace std::chrono_literals;

/// Far longer than a client takes to read and hand on a key release, far shorter than a keyboard's repeat.
constexpr auto releaseHeadStart = 3ms;
/// Displays that a relay listens as, on the loopback's X ports; well above a desktop's own.
constexpr int firstRelayDisplay = 50;
constexpr int lastRelayDisplay = 99;
constexpr int firstXPort = 6000;

/// Errors and events are this long; replies and generic events say how many words follow.
constexpr std::size_t messageSize = 32;
constexpr std::uint8_t replyType = 1;
constexpr std::uint8_t keyReleaseType = 3;
constexpr std::uint8_t genericEventType = 35;
/// Set in the type of an event that a client sent.
constexpr std::uint8_t sentEventFlag = 0x80;

bool readFully(int fd, char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t got = read(fd, data, size);
        if (got <= 0)
            return false;
        data += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool writeFully(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t sent = write(fd, data, size);
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

/// In the client's byte order, which is the machine's: the relay and its clients share it.
std::uint32_t wordAt(const char* data)
{
    std::uint32_t word = 0;
    std::memcpy(&word, data, sizeof word);
    return word;
}

std::uint16_t halfWordAt(const char* data)
{
    std::uint16_t half = 0;
    std::memcpy(&half, data, sizeof half);
    return half;
}

/// Copies what the client sends as it comes.
void copyRequests(int from, int to)
{
    char buffer[4096];
    for (ssize_t got; (got = read(from, buffer, sizeof buffer)) > 0;) {
        if (!writeFully(to, buffer, static_cast<std::size_t>(got)))
            break;
    }
    shutdown(to, SHUT_WR);
}

/// Copies what the server sends message by message, and gives each key release a head start on what follows it.
void copyEvents(int from, int to)
{
    // The reply to the connection's setup: eight bytes and then as many words as they say.
    char header[8];
    if (!readFully(from, header, sizeof header) || !writeFully(to, header, sizeof header))
        return;
    std::vector<char> setup(halfWordAt(header + 6) * 4U);
    if (!readFully(from, setup.data(), setup.size()) || !writeFully(to, setup.data(), setup.size()))
        return;

    std::vector<char> message(messageSize);
    while (readFully(from, message.data(), messageSize)) {
        const auto type = static_cast<std::uint8_t>(static_cast<std::uint8_t>(message[0]) & ~sentEventFlag);
        std::size_t size = messageSize;
        if (type == replyType || type == genericEventType)
            size += wordAt(message.data() + 4) * 4U;
        message.resize(size);
        if (size > messageSize && !readFully(from, message.data() + messageSize, size - messageSize))
            break;
        if (!writeFully(to, message.data(), size))
            break;
        if (type == keyReleaseType)
            std::this_thread::sleep_for(releaseHeadStart);
        message.resize(messageSize);
    }
    shutdown(to, SHUT_WR);
}

/// The display number that the server writes once it takes connections.
QByteArray readDisplay(int fd)
{
    QByteArray display;
    pollfd readable{.fd = fd, .events = POLLIN, .revents = 0};
    char character = 0;
    while (poll(&readable, 1, startTimeoutMs) == 1 && read(fd, &character, 1) == 1 && character != '\n')
        display.append(character);
    return display;
}

} // namespace

XServer::XServer()
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        m_failure = "no pipe";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // Without the shared memory extension, whose replies bring file descriptors that no relay could hand on.
    m_pid = spawn({"Xvfb", "-displayfd", QString::number(pipeEnds[1]), "-screen", "0", "800x900x24", "-nolisten", "tcp",
                   "-extension", "MIT-SHM"},
                  &actions);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    const QByteArray display = m_pid ? readDisplay(pipeEnds[0]) : QByteArray();
    close(pipeEnds[0]);
    if (!m_pid) {
        m_failure = "Xvfb cannot be started; install the xvfb package";
        return;
    }
    if (display.isEmpty()) {
        m_failure = "Xvfb gave no display";
        return;
    }
    m_display = display;
    qputenv("DISPLAY", ":" + display);
    qputenv("QT_QPA_PLATFORM", "xcb");
}

void XServer::relayReleasesApart()
{
    m_relaySocket = socket(AF_INET, SOCK_STREAM, 0);
    for (int display = firstRelayDisplay; display <= lastRelayDisplay; ++display) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(firstXPort + display));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(m_relaySocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
            && listen(m_relaySocket, SOMAXCONN) == 0) {
            qputenv("DISPLAY", "127.0.0.1:" + QByteArray::number(display));
            m_acceptor = std::jthread([this] {
                for (int client; (client = accept(m_relaySocket, nullptr, nullptr)) >= 0 && !m_isStopping;)
                    relay(client);
            });
            return;
        }
    }
    m_failure = "no free display for the relay";
}

void XServer::relay(int client)
{
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = "/tmp/.X11-unix/X" + m_display;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(server);
        close(client);
        return;
    }
    m_relays.emplace_back([client, server] { copyRequests(client, server); });
    m_relays.emplace_back([client, server] {
        copyEvents(server, client);
        // Both directions have ended once the server's has: it answers every request.
        shutdown(client, SHUT_RDWR);
        shutdown(server, SHUT_RDWR);
    });
}

XServer::~XServer()
{
    if (m_relaySocket >= 0) {
        m_isStopping = true;
        shutdown(m_relaySocket, SHUT_RDWR);
        if (m_acceptor.joinable())
            m_acceptor.join();
    }
    if (!m_pid)
        return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
}

bool runXTool(const QStringList& command)
{
    const pid_t pid = spawn(command);
    int status = 0;
    return pid && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace parvelo::test
