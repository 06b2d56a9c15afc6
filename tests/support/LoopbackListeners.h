#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace parvelo::test {

/// Ports on 127.0.0.1 that count what reaches them: a UDP socket and a TCP listener on the same number for each name,
/// so that a page can be handed one per way it tries.
class LoopbackListeners {
public:
    explicit LoopbackListeners(const QStringList& names);
    ~LoopbackListeners();

    LoopbackListeners(const LoopbackListeners&) = delete;
    LoopbackListeners& operator=(const LoopbackListeners&) = delete;

    [[nodiscard]] int port(const QString& name) const;

    /// Takes in what has arrived and tells, for each port that was reached, its name, the datagrams and connections
    /// and whether a datagram carried the text.
    [[nodiscard]] QStringList reached(const QByteArray& text = {});

private:
    struct Listener {
        QString name;
        int port = 0;
        int datagramSocket = -1;
        int streamSocket = -1;
        int datagrams = 0;
        int connections = 0;
        bool carriedText = false;
    };

    std::vector<Listener> m_listeners;
};

} // namespace parvelo::test
