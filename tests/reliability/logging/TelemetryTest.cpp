/*
 * Checks the small parts that describe telemetry: the MurmurHash3 digest, the text and identity of
 * logger events, the cleaning of analytics parameters and the choice of network type. They share
 * no state, except that the network test replaces the current device while it runs. Expected
 * values are written out in full, so a changed digest or text shows up as a failure.
 */
#include "kits/reliability/analytics/AnalyticsParameter.h"
#include "kits/reliability/analytics/MurmurHash3.h"
#include "kits/reliability/environment/NetworkTypeResolver.h"
#include "kits/reliability/logging/upload/LoggerEvents.h"
#include "platform/core/device/Device.h"

#include <gtest/gtest.h>

#include <tuple>

namespace parvelo::reliability {

namespace {

TEST(MurmurHash3Test, GivesThePublishedDigests)
{
    // Inputs of one to four bytes cover a full block and each length of the incomplete block at
    // the end, since the hash reads four bytes at a time. An empty input with seed 0 gives 0.
    const std::tuple<QByteArray, std::uint32_t, std::uint32_t> vectors[] = {
        {"", 0, 0},
        {"", 1, 0x514E28B7},
        {"", 0xFFFFFFFF, 0x81F16F39},
        {"\xFF\xFF\xFF\xFF", 0, 0x76293B50},
        {"\x21\x43\x65\x87", 0x5082EDEE, 0x2362F9DE},
        {"\x21\x43\x65", 0, 0x7E4A8634},
        {"\x21\x43", 0, 0xA0F7B07A},
        {"\x21", 0, 0x72661CF4},
        {QByteArray(4, '\0'), 0, 0x2362F9DE},
        {QByteArray(3, '\0'), 0, 0x85F0B427},
        {QByteArray(2, '\0'), 0, 0x30F4C306},
        {QByteArray(1, '\0'), 0, 0x514E28B7},
        {"\x21\x43\x65\x87", 0, 0xF55B516B},
        {"abc", 0, 0xB3DD93FA},
        {"Hello, world!", 0x9747B28C, 0x24884CBA},
        {QString("ππππππππ").toUtf8(), 0x9747B28C, 0xD58063C1},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", 0, 0xEE925B90},
        {"The quick brown fox jumps over the lazy dog", 0x9747B28C, 0x2FA826CD},
    };
    for (const auto& [bytes, seed, digest] : vectors) {
        // Hex keeps the failure message readable for inputs that are not text.
        EXPECT_EQ(MurmurHash3::x32_86::digest(bytes, seed), digest) << bytes.toHex().constData();
    }
}

TEST(BasicEventTest, DescribesItselfAndHasItsOwnUuid)
{
    const LoggerLogsSendingSuccessParameters parameters{3};

    EXPECT_EQ(parameters.event().description(), "📐 logger.logsSending.success #logger\n{\n  \"batchSize\" : 3\n}");
    // Each call to event() builds a new event, so even the same parameters never share a uuid.
    EXPECT_NE(parameters.event().uuid, parameters.event().uuid);
}

TEST(AnalyticsParameterTest, LeavesOutWhatIsNoParameter)
{
    const auto parameter = AnalyticsParameter::from(*Json::parse(R"({"a": [1, null, "x"], "b": null})"));

    // A null disappears both from a list and, together with its key, from an object. A null on its
    // own gives no parameter at all.
    EXPECT_EQ(parameter.value().analyticsValue().serialize(), R"({"a":[1,"x"]})");
    EXPECT_EQ(AnalyticsParameter::from(Json()), std::nullopt);
    EXPECT_EQ(AnalyticsParameter("text").analyticsValue(), Json("text"));
}

TEST(NetworkTypeResolverTest, AsksForTheRadioOnlyOnACellularConnection)
{
    struct Phone final : Device {
        ConnectionKind kind = ConnectionKind::none;
        QString radio;

        ConnectionKind connectionKind() const override { return kind; }
        std::optional<QString> radioTechnology() const override { return radio; }
    };
    using Type = NetworkTypeResolver::ConnectionType;
    // The first two cases name a radio technology although the connection is not cellular, to show
    // that it has no influence. A wired connection counts as wifi, and an unknown radio gives no
    // type.
    const std::tuple<ConnectionKind, QString, std::optional<Type>> cases[] = {
        {ConnectionKind::none, "CTRadioAccessTechnologyLTE", std::nullopt},
        {ConnectionKind::wired, "CTRadioAccessTechnologyLTE", Type::wifi},
        {ConnectionKind::cellular, "CTRadioAccessTechnologyHSDPA", Type::threeG},
        {ConnectionKind::cellular, "CTRadioAccessTechnologyNew", std::nullopt},
    };
    const auto phone = std::make_shared<Phone>();
    // The override lasts as long as this subscription, so it has to live through the loop.
    const Subscription replaced = Device::current().scopedOverride(phone);
    for (const auto& [kind, radio, type] : cases) {
        // The registered device is changed in place, and a new resolver asks it on every turn.
        phone->kind = kind;
        phone->radio = radio;
        EXPECT_EQ(NetworkTypeResolver().connectionType(), type);
    }
}

} // namespace

} // namespace parvelo::reliability
