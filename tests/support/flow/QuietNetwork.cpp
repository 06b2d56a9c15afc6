#include "tests/support/flow/QuietNetwork.h"

#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/net/transport/TransferThreads.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

namespace parvelo::test {

bool waitForQuietNetwork()
{
    // A completion may send the next request, so the transfers are looked at on both sides of the queues' work.
    net::TransferThreads& transfers = net::TransferThreads::shared();
    return waitUntil([&] { return transfers.isIdle() && waitUntilQueuesIdle() && transfers.isIdle(); });
}

QuietNetworkAtEnd::~QuietNetworkAtEnd()
{
    EXPECT_TRUE(waitForQuietNetwork());
}

} // namespace parvelo::test
