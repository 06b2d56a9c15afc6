#pragma once

#include <QString>
#include <atomic>
#include <memory>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace parvelo::test {

/// A virtual X server of the test program's own, with no window manager, on the first free display. The program and
/// the tools it starts show their windows there.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    /// Empty while the server runs, else why it does not.
    [[nodiscard]] const QString& failure() const { return m_failure; }

    /// Lets the program and its tools reach the server only through a relay that hands each key release to the
    /// client on its own, a moment before what follows, as a server does whose input thread queues a repeat's release
    /// and press apart. A client then reads the release before the press of the same repeat has come.
    void relayReleasesApart();

private:
    void relay(int client);

    pid_t m_pid = 0;
    QByteArray m_display;
    QString m_failure;
    int m_relaySocket = -1;
    std::atomic<bool> m_isStopping = false;
    /// Written only by the acceptor, which ends first.
    std::vector<std::jthread> m_relays;
    std::jthread m_acceptor;
};

/// Runs an X tool to its end; false when it cannot be run or fails.
[[nodiscard]] bool runXTool(const QStringList& command);

} // namespace parvelo::test
