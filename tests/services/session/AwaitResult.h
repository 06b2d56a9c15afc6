#pragma once

#include "platform/core/Result.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>
#include <optional>

namespace parvelo::test {

/// Starts an operation and returns its answer, which must come later and on the main thread.
template <class T, class E, class Start>
Result<T, E> awaitResult(Start start)
{
    std::optional<Result<T, E>> answer;
    start([&answer](Result<T, E> result) {
        EXPECT_TRUE(isMainThread());
        answer.emplace(std::move(result));
    });
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(waitUntil([&answer] { return answer.has_value(); }));
    return answer.value();
}

} // namespace parvelo::test
