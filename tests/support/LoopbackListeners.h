#pragma once

#include <QByteArray>
#include <QSocketNotifier>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace parvelo::test {

/// Ports on 127.0.0.1 that count what reaches them: a UDP socket and a TCP listener on the same number for each name,
/// so that a page can be handed one per way it tries. The UDP socket answers a TURN allocation as a server does that
/// asks for credentials, so that a client that reaches it sends its user name next; it answers while the main loop
/// runs.
class LoopbackListeners {
public:
    /// Notes whether a datagram carries the text.
    explicit LoopbackListeners(const QStringList& names, const QByteArray& text = {});
    ~LoopbackListeners();

    LoopbackListeners(const LoopbackListeners&) = delete;
    LoopbackListeners& operator=(const LoopbackListeners&) = delete;

    [[nodiscard]] int port(const QString& name) const;

    /// Takes in what has arrived and tells, for each port that was reached, its name, the datagrams and connections
    /// and whether a datagram carried the text.
    [[nodiscard]] QStringList reached();

private:
    struct Listener;

    /// Takes in the datagrams that have arrived, and answers each first allocation.
    static void receive(Listener& listener, const QByteArray& text);

    struct Listener {
        QString name;
        int port = 0;
        int datagramSocket = -1;
        int streamSocket = -1;
        int datagrams = 0;
        int connections = 0;
        bool carriedText = false;
        std::unique_ptr<QSocketNotifier> notifier;
    };

    QByteArray m_text;
    std::vector<std::unique_ptr<Listener>> m_listeners;
};

} // namespace parvelo::test
