#pragma once

#include <QString>
#include <source_location>

/// How the shared support code tells that something it relies on did not hold. Tests link a definition that makes it
/// the running test's failure; the benchmarks one that ends the measurement.
namespace parvelo::test {

enum class Failure {
    /// The caller goes on, as after a test's expectation.
    goesOn,
    /// The caller returns at once, as after a test's assertion, which also stops a test that asserts it had none.
    endsTheStep,
};

void fail(const QString& message, Failure kind = Failure::goesOn,
          std::source_location where = std::source_location::current());

/// Whether it holds; a failure that goes on where it does not.
inline bool check(bool holds, const QString& message, std::source_location where = std::source_location::current())
{
    if (!holds)
        fail(message, Failure::goesOn, where);
    return holds;
}

/// Whether it holds; a failure that ends the step where it does not, after which the caller returns.
inline bool require(bool holds, const QString& message, std::source_location where = std::source_location::current())
{
    if (!holds)
        fail(message, Failure::endsTheStep, where);
    return holds;
}

} // namespace parvelo::test
