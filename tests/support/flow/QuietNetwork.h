#pragma once

namespace parvelo::test {

/// Runs the main loop until every request has ended, and all that follows from its answer has been done.
[[nodiscard]] bool waitForQuietNetwork();

/// Declared before a sandbox, it lets the requests that the sandbox's end cuts off run to their own. A process that
/// exits earlier drops their completions, and what waits for those would count as leaked.
struct QuietNetworkAtEnd {
    ~QuietNetworkAtEnd();
};

} // namespace parvelo::test
