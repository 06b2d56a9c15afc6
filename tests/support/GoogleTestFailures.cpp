/*
 * Turns a failure of the shared support code into one of the running Google Test, fatal or not by
 * its kind.
 */
#include "tests/support/Failures.h"

#include <gtest/gtest.h>

namespace parvelo::test {

void fail(const QString& message, Failure kind, std::source_location where)
{
    const std::string text = message.toStdString();
    const auto result = kind == Failure::endsTheStep ? ::testing::TestPartResult::kFatalFailure
                                                     : ::testing::TestPartResult::kNonFatalFailure;
    // Reports the caller's file and line; a fatal result does not make the caller return by
    // itself.
    GTEST_MESSAGE_AT_(where.file_name(), static_cast<int>(where.line()), text.c_str(), result);
}

} // namespace parvelo::test
