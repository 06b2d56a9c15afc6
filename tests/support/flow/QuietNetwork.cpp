#include "tests/support/flow/QuietNetwork.h"

#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/net/transport/TransferThreads.h"
#include "tests/support/Failures.h"
#include "tests/support/Wait.h"

namespace parvelo::test {

bool waitForQuietNetwork()
{
    // A completion may send the next request, so the transfers are looked at on both sides of the queues' work.
    net::TransferThreads& transfers = net::TransferThreads::shared();
    return waitUntil([&] { return transfers.isIdle() && waitUntilQueuesIdle() && transfers.isIdle(); });
}

QuietNetworkAtEnd::~QuietNetworkAtEnd()
{
    check(waitForQuietNetwork(), "The network did not become quiet");
}

} // namespace parvelo::test
