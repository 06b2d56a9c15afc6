#pragma once

#include "platform/core/Result.h"

#include <chrono>
#include <memory>

namespace parvelo::net {

class Exchange;
class Transfer;

/// A socket to one origin, opened by the first exchange and kept for the next. Used by one thread at a time.
class Connection {
public:
    Connection();
    ~Connection();

    /// Blocks until the exchange has ended, or the transfer is cancelled or out of time.
    [[nodiscard]] Result<void> run(Exchange& exchange, Transfer& transfer);

    /// Whether the socket is open, was used a short while ago and has been silent since.
    [[nodiscard]] bool isReusable() const;

private:
    struct Driver;

    std::unique_ptr<Driver> m_driver;
    int m_socket = -1;
    std::chrono::steady_clock::time_point m_lastUsed;
};

} // namespace parvelo::net
