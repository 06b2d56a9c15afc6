#pragma once

#include <gtest/gtest.h>

namespace parvelo::test {

/// Marks a suite whose threads the thread sanitizer cannot follow: those of the web engine, which bring their own
/// event loops, locks and libraries. Built with the sanitizer, each of its tests is skipped before its body runs, so a
/// rename neither lets such a test in nor keeps another out. The fixture itself must be one that the sanitizer can
/// follow.
template <class Fixture = testing::Test>
class OutsideThreadSanitizer : public Fixture {
protected:
    void SetUp() override
    {
#if defined(__SANITIZE_THREAD__)
        GTEST_SKIP() << "The thread sanitizer cannot follow this suite's threads";
#else
        Fixture::SetUp();
#endif
    }
};

} // namespace parvelo::test
