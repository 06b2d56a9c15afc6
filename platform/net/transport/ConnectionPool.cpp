#include "platform/net/transport/ConnectionPool.h"

#include <utility>

namespace parvelo::net {

namespace {

constexpr std::size_t mostIdlePerOrigin = 4;

} // namespace

std::unique_ptr<Connection> ConnectionPool::take(const QString& origin)
{
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_idle, [](const auto& entry) { return !entry.second->isReusable(); });
    if (auto idle = m_idle.extract(origin))
        return std::move(idle.mapped());
    return std::make_unique<Connection>();
}

void ConnectionPool::giveBack(const QString& origin, std::unique_ptr<Connection> connection)
{
    const std::scoped_lock lock(m_mutex);
    if (connection->isReusable() && m_idle.count(origin) < mostIdlePerOrigin)
        m_idle.emplace(origin, std::move(connection));
}

} // namespace parvelo::net
