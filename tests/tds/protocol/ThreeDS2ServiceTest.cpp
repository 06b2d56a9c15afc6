#include "tds/ThreeDS2Service.h"

#include "platform/core/device/Device.h"
#include "platform/store/Files.h"
#include "tds/challenge/ChallengeTransaction.h"
#include "tds/device/DeviceInfoCollection.h"
#include "tds/device/DeviceModelName.h"
#include "tds/keys/KeysContainer.h"
#include "tests/support/ScopedApplicationId.h"
#include "tests/support/tds/SandboxDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace parvelo::tds {

namespace {

using test::SandboxDirectory;

struct FakeDevice : Device {
    std::optional<GeoLocation> place;

    QString model() const override { return "x86_64"; }
    ScreenMetrics screen() const override { return {.size = {375, 812}}; }
    std::vector<NetworkAddress> addresses() const override
    {
        return {{.address = "10.0.0.7"}, {.address = "10.0.0.8"}};
    }
    std::optional<GeoLocation> location() const override { return place; }
};

struct FixedCerts : TransactionCertsProducerProtocol {
    explicit FixedCerts(Result<TransactionCerts> answer)
        : certs(std::move(answer))
    {
    }

    Result<TransactionCerts> getCerts(const QString&) override { return certs; }

    Result<TransactionCerts> certs;
};

class ThreeDS2ServiceTest : public testing::Test {
protected:
    /// As the directory server decrypts it.
    QJsonValue deviceInfo(const QString& serverID = SandboxDirectory::ecServerID)
    {
        directory->authenticate(*service.createTransaction(serverID, "2.1.0").value(), serverID);
        return sandbox.state("directory").value("deviceInfo");
    }

    QString failure() const
    {
        const auto transaction = service.createTransaction(SandboxDirectory::ecServerID, "2.1.0");
        return transaction ? QString() : transaction.error().localizedDescription();
    }

    test::Sandbox sandbox;
    test::ScopedApplicationId application;
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    Subscription deviceOverride = Device::current().scopedOverride(device);
    std::shared_ptr<SandboxDirectory> directory = std::make_shared<SandboxDirectory>(sandbox);
    ThreeDS2Service service;
};

TEST_F(ThreeDS2ServiceTest, BothKindsOfDirectoryServerCanReadTheDeviceInformation)
{
    service.setCertProducer(directory);
    service.initialize({}, nullptr, "ru_RU");
    const QJsonValue info = deviceInfo(SandboxDirectory::rsaServerID);
    EXPECT_EQ(deviceInfo(SandboxDirectory::ecServerID), info);

    EXPECT_EQ(info.toObject().keys(), QStringList({"DD", "DPNA", "DV"}));
    EXPECT_EQ(info["DV"], "1.4");
    const std::map<QString, QString> expected{
        {"C001", "iOS"},         {"C002", "x86_64"},   {"C005", "ru-RU"},
        {"C008", "375.0x812.0"}, {"C010", "10.0.0.7"}, {"C015", "1.0.0"},
    };
    for (const auto& [code, value] : expected) {
        EXPECT_EQ(info["DD"][code].toString(), value);
    }
    EXPECT_EQ(info["DPNA"]["C013"], "RE04");
    EXPECT_EQ(info["DD"].toObject().size() + info["DPNA"].toObject().size(), 29);
}

TEST_F(ThreeDS2ServiceTest, EveryInitializationStartsAfresh)
{
    service.setCertProducer(directory);
    service.initialize({}, nullptr, "ru");
    EXPECT_EQ(deviceInfo()["DD"]["C005"], "en-US");

    device->place = GeoLocation{55.75, 37};
    service.initialize({}, nullptr, "de_DE_POSIX");
    const QJsonValue located = deviceInfo();
    EXPECT_EQ(located["DD"]["C005"], "de-DE");
    EXPECT_EQ(located["DD"]["C011"], "55.75");
    EXPECT_TRUE(located["DPNA"]["C011"].isUndefined());

    device->place.reset();
    service.initialize({}, nullptr, "ru-RU");
    const QJsonValue withdrawn = deviceInfo();
    EXPECT_TRUE(withdrawn["DD"]["C011"].isUndefined());
    EXPECT_EQ(withdrawn["DPNA"]["C011"], "RE03");
}

TEST_F(ThreeDS2ServiceTest, SaysWhyThereIsNoTransaction)
{
    ThreeDS2Service uninitialized = service;
    uninitialized.setCertProducer(directory);
    EXPECT_EQ(uninitialized.createTransaction("", "").error().localizedDescription(), "Can not get ConfigParameters.");

    service.initialize(ConfigParameters(ConfigParameters::DevInfoCerts()), nullptr, "ru_RU");
    EXPECT_EQ(failure(), "Can not create devInfoCerts");

    service.setCertProducer(std::make_shared<FixedCerts>(std::unexpected(Error("Host", 7, "The host's own"))));
    EXPECT_EQ(failure(), "The host's own");

    const TransactionCerts good = directory->getCerts(SandboxDirectory::ecServerID).value();
    std::vector<TransactionCerts> unusable(3, good);
    unusable[0].directoryServerIDAkaRID.reset();
    unusable[1].algorithm = CertAlgorithm::RSA;
    unusable[2].deviceInfoEncCertDerBytes.chop(1);
    for (const TransactionCerts& certs : unusable) {
        service.setCertProducer(std::make_shared<FixedCerts>(certs));
        EXPECT_EQ(failure(), "Can not create DeviceInfo Jwe");
    }
}

TEST_F(ThreeDS2ServiceTest, WithoutAProducerTheConfiguredFileIsReadByItsWholeName)
{
    const QString serverID = SandboxDirectory::ecServerID;
    const QDir applicationFolder(QCoreApplication::applicationDirPath());
    const QTemporaryDir folder(applicationFolder.filePath("certs"));
    const QString path = folder.filePath("ds.v2.cer");
    const DevInfoCert files{applicationFolder.relativeFilePath(path), "root.cer", serverID, CertAlgorithm::EC};
    service.initialize(ConfigParameters({{serverID, files}}), nullptr, "ru_RU");
    EXPECT_EQ(failure(), "Can not create DeviceInfo Jwe");

    ASSERT_TRUE(store::writeFileAtomically(path, directory->getCerts(serverID)->deviceInfoEncCertDerBytes));
    EXPECT_EQ(deviceInfo()["DV"], "1.4");
}

TEST_F(ThreeDS2ServiceTest, TheEphemeralKeyServesOneVerificationOfWhatWasSignedForIt)
{
    service.setCertProducer(directory);
    service.initialize({}, nullptr, "ru_RU");
    const auto other = service.createTransaction(SandboxDirectory::ecServerID, "2.1.0").value();
    const QString foreign = directory->authenticate(*other).getAcsSignedContent().value();

    KeysContainer keys(directory->getCerts(SandboxDirectory::ecServerID).value());
    EXPECT_EQ(keys.getSdkEphemeralPublicKey().value(), keys.getSdkEphemeralPublicKey().value());
    EXPECT_EQ(keys.encryptCReq("{}", "id").error().localizedDescription(), "Can not get CEK.");
    // A transaction over a copy of the keys offers the same ephemeral key.
    const QString deviceData = keys.encryptDeviceInfo(Json(collectDeviceInfo("ru_RU")).serialize()).value();
    ChallengeTransaction own(deviceData, "reference", keys, nullptr);
    const QString content = directory->authenticate(own).getAcsSignedContent().value();

    EXPECT_EQ(keys.verifyAcsSignedContent(foreign, "reference").error().localizedDescription(),
              "AcsSignedContent JWS is not valid.");
    EXPECT_EQ(keys.verifyAcsSignedContent(content, "reference").value(), sandbox.url("acs", "/challenge"));
    EXPECT_EQ(keys.verifyAcsSignedContent(content, "reference").error().localizedDescription(),
              "Can not get private key from ephemeral KeyPair.");
}

TEST_F(ThreeDS2ServiceTest, EveryTransactionHasItsOwnKeysAndIds)
{
    service.setCertProducer(directory);
    service.initialize({}, nullptr, "ru_RU");
    const auto first = service.createTransaction(SandboxDirectory::ecServerID, "9.9.9")
                           .value()
                           ->getAuthenticationRequestParameters()
                           .value();
    const auto second = service.createTransaction(SandboxDirectory::ecServerID, "2.2.0")
                            .value()
                            ->getAuthenticationRequestParameters()
                            .value();
    EXPECT_NE(first.getSDKTransactionID(), second.getSDKTransactionID());
    EXPECT_NE(first.getSDKEphemeralPublicKey(), second.getSDKEphemeralPublicKey());
    EXPECT_NE(first.getDeviceData(), second.getDeviceData());
    EXPECT_EQ(first.getSDKAppID(), second.getSDKAppID());
    EXPECT_EQ(first.getSDKReferenceNumber(), "3DS_LOA_SDK_QVNT_020100_00000");
}

TEST(ConfigParametersTest, KeepsParametersByGroup)
{
    ConfigParameters config;
    EXPECT_EQ(config.sdkReferenceNumber(), "3DS_LOA_SDK_QVNT_020100_00000");
    ASSERT_TRUE(config.addParam(std::nullopt, ConfigParameters::sdkReferenceNumberParam, "OURS"));
    EXPECT_EQ(config.sdkReferenceNumber(), "OURS");

    ASSERT_TRUE(config.addParam("", "name", "value"));
    EXPECT_EQ(config.getParamValue(std::nullopt, "name").value(), std::nullopt);
    EXPECT_EQ(config.removeParam("", "name").value(), "value");
    EXPECT_EQ(config.getParamValue("", "name").value(), std::nullopt);
    EXPECT_FALSE(config.addParam("group", "", "value"));
    EXPECT_FALSE(config.removeParam("group", ""));
}

TEST(DeviceModelNameTest, MapsASimulatedModelOnce)
{
    EXPECT_EQ(deviceModelName("iPad6,12"), "iPad (5th generation)");
    EXPECT_EQ(deviceModelName("iPad6,1"), "iPad6,1");
    qputenv("SIMULATOR_MODEL_IDENTIFIER", "arm64");
    EXPECT_EQ(deviceModelName("x86_64"), "Simulator arm64");
    qunsetenv("SIMULATOR_MODEL_IDENTIFIER");
}

} // namespace

} // namespace parvelo::tds
