#include "platform/core/LastResult.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace parvelo {
namespace {

TEST(LastResultTest, KeepsTheKeysLastAskedForAndComputesOthersAgain)
{
    LastResult<int, std::string, 2> results;
    std::vector<int> computed;
    const auto ask = [&](int key) {
        return results.get(key, [&] {
            computed.push_back(key);
            return std::to_string(key);
        });
    };

    EXPECT_EQ(ask(1), "1");
    EXPECT_EQ(ask(2), "2");
    EXPECT_EQ(ask(1), "1");
    // 2 was asked for least lately, and goes.
    EXPECT_EQ(ask(3), "3");
    EXPECT_EQ(ask(1), "1");
    EXPECT_EQ(ask(2), "2");
    EXPECT_EQ(computed, (std::vector{1, 2, 3, 2}));

    results.forget();
    EXPECT_EQ(ask(2), "2");
    EXPECT_EQ(computed, (std::vector{1, 2, 3, 2, 2}));
}

} // namespace
} // namespace parvelo
