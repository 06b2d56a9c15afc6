#include "platform/core/Error.h"
#include "platform/core/Result.h"
#include "platform/core/TransportError.h"

#include <gmock/gmock.h>

namespace parvelo {
namespace {

struct Tagged {
    int tag = 1;
};

struct Retryable {
    virtual ~Retryable() = default;
    virtual int attempts() const = 0;
};

struct GatewayError final : Tagged, Retryable {
    int attempts() const override { return 3; }

    ErrorInfo errorInfo() const
    {
        return {.domain = "gateway", .code = 7, .underlying = TransportError{TransportErrorCode::timedOut}};
    }
};

enum class CardError { expired, blocked };

ErrorInfo errorInfo(CardError error)
{
    return {.domain = "card", .code = static_cast<int>(error)};
}

TEST(Error, GivesBackTheHeldTypeAndItsBases)
{
    const Error error = GatewayError();
    ASSERT_TRUE(error.is<GatewayError>());
    EXPECT_EQ(error.as<Retryable>()->attempts(), 3);
    EXPECT_EQ(error.as<Tagged>(), error.as<GatewayError>());
    EXPECT_FALSE(error.is<TransportError>());
    EXPECT_FALSE(Error("gateway", 7).is<Retryable>());
    EXPECT_EQ(error.underlying(), Error("NSURLErrorDomain", -1001));
}

TEST(Error, KeepsItsTypeThroughAMappedResult)
{
    const Result<int> failed = std::unexpected(CardError::blocked);
    const Error error = mapValue(failed, [](int value) { return QString::number(value); }).error();
    EXPECT_TRUE(error.is(CardError::blocked));
    EXPECT_FALSE(error.is(CardError::expired));
    EXPECT_TRUE(error.localizedDescription().contains("card"));
}

} // namespace
} // namespace parvelo
