/*
 * Checks how a keychain turns its options into queries, which queries it hands to its input, and
 * how failures and concurrent calls come through. One test records the exact queries with a mock
 * input; another puts a store that fails every call beneath the real input. Tests that touch
 * stored data declare a scoped application identity first, so that it outlives the keychains and
 * threads made under it. The last test covers the storage of numbers in the user defaults.
 */
#include "kits/keychain/Keychain.h"

#include "kits/keychain/BrenmarKeychainSDK.h"
#include "kits/keychain/KeychainInput.h"
#include "kits/keychain/defaults/KeyValueStorage.h"
#include "platform/store/UserDefaults.h"
#include "tests/support/ScopedApplicationId.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stop_token>
#include <thread>

namespace parvelo::keychain {
namespace {

using testing::Return;
using Passcode = BrenmarKeychainSDK::DevicePasscodeRequirement;
using Outcome = Result<void, KeychainError>;

class MockInput : public IKeychainInput {
public:
    MOCK_METHOD(Outcome, set, (const QByteArray&, const QString&, const KeychainQuery&), (override));
    MOCK_METHOD((Result<QByteArray, KeychainError>), data, (const QString&, const KeychainQuery&), (const, override));
    MOCK_METHOD(Outcome, removeValue, (const QString&, const KeychainQuery&), (override));
};

class UnreachableStore final : public store::SecretStore {
public:
    using Failure = store::SecretStoreError;

    Result<void, Failure> add(const store::SecretName&, const QByteArray&) override { return m_failure; }
    Result<QByteArray, Failure> find(const store::SecretName&) override { return m_failure; }
    Result<void, Failure> remove(const store::SecretName&) override { return m_failure; }

private:
    // One std::unexpected converts to a result of either type, so the same member answers all
    // three methods.
    std::unexpected<Failure> m_failure{Failure::unavailable};
};

TEST(Keychain, LaterOptionsWinAndEachQueryGetsAFreshContext)
{
    const KeychainOptions options{
        option::Service{"first"},
        option::Group{TeamIdentifier("TEAM"), GroupIdentifier("group")},
        option::Biometry{[] { return std::make_shared<AuthenticationContext>(); }},
        option::Service{"second"},
    };

    const KeychainQuery query = Keychain::baseQuery(options);

    EXPECT_EQ(query.service, "second");
    EXPECT_EQ(query.accessGroup, "TEAM.group");
    // The option holds a factory, not a context, so each query built from the same options has to
    // call it again. The first query still holds its context here, so the second cannot get the
    // same address by reuse.
    EXPECT_NE(query.authenticationContext, Keychain::baseQuery(options).authenticationContext);
}

TEST(Keychain, IdentifiersAreRecognisedByTheirText)
{
    // A kind is derived from the text alone: rebuilding an identifier from its raw value must give
    // back the kind it had.
    EXPECT_EQ(TeamIdentifier(TeamIdentifier::brenmar().rawValue()).kind(), TeamIdentifier::Kind::brenmar);
    EXPECT_EQ(TeamIdentifier(TeamIdentifier::enterprise().rawValue()).kind(), TeamIdentifier::Kind::enterprise);
    EXPECT_EQ(TeamIdentifier("ABCDE12345").kind(), TeamIdentifier::Kind::custom);
    EXPECT_EQ(GroupIdentifier::authCredentials().kind(), GroupIdentifier::Kind::authCredentials);
    EXPECT_EQ(GroupIdentifier("com.example.shop").kind(), GroupIdentifier::Kind::custom);
}

TEST(Keychain, NamesAccessibilityOnWritingOnly)
{
    const test::ScopedApplicationId shop("com.example.shop");
    // The group is the team and the application identifier joined by a dot. The accessibility is
    // left unset because it belongs to the writing query below alone.
    const KeychainQuery lookup{.accessGroup = "TEAM.com.example.shop", .service = "cards"};

    for (const auto& [passcode, accessibility] : {
             std::pair(Passcode::required, Accessibility::whenPasscodeSetThisDeviceOnly),
             std::pair(Passcode::optional, Accessibility::whenUnlockedThisDeviceOnly),
         }) {
        KeychainQuery writing = lookup;
        writing.accessibility = accessibility;
        const auto input = std::make_shared<MockInput>();
        // Expectations made while this object lives must be met in order: the old item is removed,
        // then the new one is added, then the read comes. An add before the removal fails the
        // test.
        const testing::InSequence inOrder;
        // With no action given, gmock returns a default-constructed result, which for a void
        // result means success. The read below needs its own action, since its default would be an
        // empty array.
        EXPECT_CALL(*input, removeValue(QString("key"), lookup));
        EXPECT_CALL(*input, set(QByteArray("value"), QString("key"), writing));
        EXPECT_CALL(*input, data(QString("key"), lookup)).WillOnce(Return(QByteArray("value")));

        const auto keychain = BrenmarKeychainSDK(input, passcode).makeKeychain(TeamIdentifier("TEAM"), "cards");

        EXPECT_TRUE(keychain->set("value", "key"));
        EXPECT_EQ(keychain->data("key").value(), "value");
    }
}

TEST(Keychain, AnUnreachableStoreIsNotTakenForAMissingItem)
{
    Keychain keychain(std::make_shared<KeychainInput>(std::make_shared<UnreachableStore>()), {}, {}, {});
    const auto unavailable = std::unexpected(KeychainError::keychainUnavailable());

    // Setting removes first, so the failure has to end the call there with the store's own error.
    EXPECT_EQ(keychain.set("value", "key"), unavailable);
    EXPECT_EQ(keychain.data("key"), unavailable);
    EXPECT_EQ(keychain.removeValue("key"), unavailable);
}

TEST(Keychain, AReadNeverFallsInsideAnotherKeychainsSet)
{
    const test::ScopedApplicationId shop;
    const BrenmarKeychainSDK sdk(std::make_shared<KeychainInput>(), Passcode::optional);
    const auto reader = sdk.makeKeychain();
    // The item has to exist before the writer starts, or the first reads could miss it for a good
    // reason.
    ASSERT_TRUE(reader->set("token", "key"));

    // Setting is a removal followed by an add, so the key is absent for a moment in between. The
    // writer has a keychain of its own, so a lock inside one keychain object would not hide that
    // gap. The jthread is declared last: on leaving the test, even through a failed assertion, it
    // is stopped and joined before the rest is destroyed.
    const std::jthread writing([writer = sdk.makeKeychain()](const std::stop_token& stop) {
        while (!stop.stop_requested())
            writer->set("token", "key");
    });
    for (int read = 0; read < 20000; ++read)
        ASSERT_TRUE(reader->data("key"));
}

TEST(KeyValueStorage, KeepsNumbersInTheUserDefaultsAndReadsAnythingElseAsZero)
{
    const test::ScopedApplicationId shop;
    store::UserDefaults::standard()->set("text", "soon");
    // The half is exactly representable in a double, so the comparisons below can be exact and
    // would show a value cut to an integer.
    KeyValueStorage().set(1700000000.5, "time");

    EXPECT_EQ(store::UserDefaults::standard()->number("time"), 1700000000.5);
    EXPECT_EQ(KeyValueStorage().double_("time"), 1700000000.5);
    EXPECT_EQ(KeyValueStorage().double_("text"), 0);
    EXPECT_EQ(KeyValueStorage().double_("missing"), 0);
}

} // namespace
} // namespace parvelo::keychain
