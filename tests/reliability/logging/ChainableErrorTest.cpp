/*
 * Checks how errors that wrap one another describe themselves, join their failure reasons and are
 * searched for a cause of a given type. The tests build their errors with one helper, which puts a
 * storage error between an outer logs error and an optional root.
 */
#include "kits/reliability/errors/ErrorDescription.h"
#include "kits/reliability/errors/ErrorKeys.h"
#include "kits/reliability/errors/ErrorValue.h"
#include "kits/reliability/logging/storage/LogsStorageV2Error.h"
#include "kits/reliability/logging/upload/VeskLogSenderError.h"
#include "kits/reliability/storage/CoreDataStorageError.h"

#include <gtest/gtest.h>

namespace parvelo::reliability {

namespace {

using Reason = std::optional<QString>;

// The outer reason belongs to the logs error and the inner one to the storage error. A root brings
// its own reason, if it has one.
LogsStorageV2Error chain(std::optional<Error> root, Reason outer = {}, Reason inner = {})
{
    const CoreDataStorageError cause(CoreDataStorageError::Code::executeFailed, root, inner);
    return LogsStorageV2Error(LogsStorageV2Error::Code::failedToRemoveLogsFromCache, cause, outer);
}

TEST(ChainableErrorTest, DescribesTheWholeChain)
{
    const QString links =
        "LogsStorageV2Error(failedToRemoveLogsFromCache) - CoreDataStorageError(executeFailed) - D(7)";
    const Error error = chain(Error("D", 7));

    EXPECT_EQ(error.domain(), "LogsStorageV2Error");
    EXPECT_EQ(error.code(), 2);
    EXPECT_EQ(error.userInfo()[helpAnchorKey].toString(), links);
    EXPECT_EQ(errorIn(error.userInfo()[underlyingErrorKey]), Error("D", 7));
    // The printed form puts the whole chain where the domain goes, and its code is 1 although
    // code() gives 2.
    EXPECT_TRUE(errorDescription(error).startsWith("Error Domain=" + links + " Code=1 "));
    // Without a root there is no underlying error to report, so that key is absent rather than
    // null.
    EXPECT_EQ(chain(std::nullopt).errorUserInfo().keys(), QStringList({helpAnchorKey, localizedDescriptionKey}));
}

TEST(ChainableErrorTest, JoinsTheReasonsThatExist)
{
    EXPECT_EQ(chain(Error(ErrorInfo{.reason = "C"}), "A", "B").chainFailureReason(), "A | B | C");
    // An empty reason is skipped like a missing one, so no dangling separator follows the "A".
    // With no reasons at all the result is nullopt, not an empty string.
    EXPECT_EQ(chain(std::nullopt, "A", "").chainFailureReason(), "A");
    EXPECT_EQ(chain(std::nullopt, std::nullopt, "B").chainFailureReason(), "B");
    EXPECT_EQ(chain(std::nullopt).chainFailureReason(), std::nullopt);
}

TEST(ChainableErrorTest, SearchesDownToTheFirstForeignError)
{
    const auto error = chain(VeskLogSenderError::invalidStatusCode);
    // The argument limits the depth: 0 does not reach even the direct cause.
    EXPECT_TRUE(error.firstError<CoreDataStorageError>(3));
    EXPECT_FALSE(error.firstError<CoreDataStorageError>(0));
    EXPECT_TRUE(error.firstError<VeskLogSenderError>());

    // Here the sender error lies beneath a plain Error. The search stops at that first error
    // outside the chain and does not look into what it wraps.
    const auto hidden = chain(Error(ErrorInfo{.underlying = VeskLogSenderError::invalidStatusCode}));
    EXPECT_FALSE(hidden.firstError<VeskLogSenderError>());
}

} // namespace

} // namespace parvelo::reliability
