#include "platform/core/Lifetime.h"
#include "platform/core/Callback.h"
#include "platform/core/ObserverList.h"
#include "platform/core/Replaceable.h"

#include <gmock/gmock.h>

namespace parvelo {
namespace {

TEST(IfAlive, SkipsTheBodyOnceAnyKindOfOwnerIsGone)
{
    auto shared = std::make_shared<int>();
    auto object = std::make_unique<QObject>();
    Lifetime lifetime;
    const auto twice = [](int value) { return 2 * value; };
    const std::function<int(int)> calls[] = {ifAlive(shared, twice), ifAlive(object.get(), twice),
                                             ifAlive(lifetime, twice)};
    for (const auto& call : calls) {
        EXPECT_EQ(call(2), 4);
    }
    shared.reset();
    object.reset();
    lifetime.reset();
    for (const auto& call : calls) {
        EXPECT_EQ(call(2), 0);
    }
}

TEST(IfAlive, SeesAnOwnerThatWasDestroyedInsideAnotherOfItsClosures)
{
    auto lifetime = std::make_unique<Lifetime>();
    const auto isAlive = ifAlive(*lifetime, [] { return true; });
    const auto destroyAndAsk = ifAlive(*lifetime, [&] {
        lifetime.reset();
        return isAlive();
    });
    EXPECT_FALSE(destroyAndAsk());
}

TEST(IfAlive, HoldsASharedOwnerDuringTheCall)
{
    auto owner = std::make_shared<int>();
    const std::weak_ptr watched = owner;
    const auto dropOwner = ifAlive(owner, [&] {
        owner.reset();
        return !watched.expired();
    });
    EXPECT_TRUE(dropOwner());
}

TEST(CallOnce, IsSpentBeforeItRuns)
{
    int calls = 0;
    std::function<void()> completion = [&] {
        ++calls;
        callOnce(completion);
    };
    callOnce(completion);
    EXPECT_EQ(calls, 1);
}

TEST(ObserverList, ToleratesChangesDuringANotice)
{
    auto list = std::make_unique<ObserverList<int>>();
    std::vector<int> heard;
    Subscription second;
    const Subscription first = list->subscribe([&](int) {
        second.reset();
        list.reset();
    });
    second = list->subscribe([&](int) { heard.push_back(-1); });
    const Subscription third = list->subscribe([&](int value) { heard.push_back(value); });
    list->notify(5);
    EXPECT_THAT(heard, testing::ElementsAre(5));
}

TEST(Replaceable, RestoresTheProviderAfterAnOverride)
{
    Replaceable<int> provider(std::make_shared<int>(1));
    Subscription replaced = provider.scopedOverride(std::make_shared<int>(2));
    EXPECT_EQ(*provider.get(), 2);
    replaced.reset();
    EXPECT_EQ(*provider.get(), 1);
}

} // namespace
} // namespace parvelo
