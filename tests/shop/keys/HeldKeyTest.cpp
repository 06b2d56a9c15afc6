/*
 * Runs the fixture's held-key check once with the space bar and once with Return, saving each
 * run's screen under the key's own name.
 */
#include "tests/shop/keys/HeldKeyAtTheShop.h"

namespace parvelo::test {
namespace {

TEST_P(HeldKeyAtTheShopTest, OpensNoMoreThanTheScheduleAndPaysNothing)
{
    expectHeldKeyOpensNoMoreThanTheSchedule(QString("held-%1").arg(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKeyAtTheShopTest, ::testing::Values(HeldKey{"space"}, HeldKey{"Return"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace parvelo::test
