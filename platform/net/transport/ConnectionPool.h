#pragma once

#include "platform/net/transport/Connection.h"

#include <QString>
#include <map>
#include <memory>
#include <mutex>

namespace parvelo::net {

/// The idle connections of one session. They are never shared with another, whose handler has not seen their servers.
class ConnectionPool {
public:
    /// An open connection to the origin if there is one, else a new one.
    [[nodiscard]] std::unique_ptr<Connection> take(const QString& origin);

    void giveBack(const QString& origin, std::unique_ptr<Connection> connection);

private:
    std::mutex m_mutex;
    std::multimap<QString, std::unique_ptr<Connection>> m_idle;
};

} // namespace parvelo::net
