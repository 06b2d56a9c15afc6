/*
 * Prepares what a payment's authentication needs and hands it over as a transaction. `initialize`
 * must come first: it stores the configuration and takes the device snapshot that
 * `createTransaction` later encrypts with keys chosen for the directory server. Producers are
 * looked up when a transaction is created, so installing one affects later transactions only.
 */
#include "tds/ThreeDS2Service.h"

#include "tds/Versions.h"
#include "tds/challenge/ChallengeTransaction.h"
#include "tds/device/DeviceInfoCollection.h"
#include "tds/errors/SdkError.h"
#include "tds/screens/ChallengePresentation.h"

namespace parvelo::tds {

void ThreeDS2Service::setCertProducer(std::shared_ptr<TransactionCertsProducerProtocol> producer)
{
    m_certsProducer = std::move(producer);
}

void ThreeDS2Service::setSpinnerProducer(std::shared_ptr<SpinnerProducerProtocol> producer)
{
    m_spinnerProducer = std::move(producer);
}

void ThreeDS2Service::initialize(ConfigParameters configParameters, std::shared_ptr<UiCustomization> uiCustomization,
                                 const QString& locale)
{
    m_configParameters = std::move(configParameters);
    m_uiCustomization = std::move(uiCustomization);
    m_deviceInfo = std::make_shared<DeviceInfo>(collectDeviceInfo(locale));
}

void ThreeDS2Service::initialize(ConfigParameters configParameters, std::shared_ptr<UiCustomization> uiCustomization,
                                 std::shared_ptr<UiCustomizationConstraints> uiCustomizationConstraints,
                                 const QString& locale)
{
    // The constraints are set here because the overload called next leaves that member as it is.
    m_uiCustomizationConstraints = std::move(uiCustomizationConstraints);
    initialize(std::move(configParameters), std::move(uiCustomization), locale);
}

Result<std::shared_ptr<Transaction>> ThreeDS2Service::createTransaction(const QString& directoryServerID,
                                                                        const QString& /*messageVersion*/) const
{
    // This check also covers `makeKeysContainer` and `deviceInfoWithWarnings`, which dereference
    // the configuration and the device information unchecked; `initialize` sets both.
    if (!m_configParameters) {
        return invalidInput("Can not get ConfigParameters.");
    }
    auto keys = makeKeysContainer(directoryServerID);
    if (!keys) {
        return std::unexpected(keys.error());
    }
    const auto deviceData = keys->encryptDeviceInfo(Json(deviceInfoWithWarnings()).serialize());
    if (!deviceData) {
        return invalidInput("Can not create DeviceInfo Jwe");
    }
    const ChallengeAppearance appearance{m_uiCustomization, m_uiCustomizationConstraints, m_spinnerProducer};
    // The keys are moved out last, after they have encrypted the device data. The transaction gets
    // a presentation of its own, while the customization objects stay shared with the service.
    return std::make_shared<ChallengeTransaction>(*deviceData, m_configParameters->sdkReferenceNumber(),
                                                  *std::move(keys),
                                                  std::make_shared<ChallengePresentation>(appearance));
}

QString ThreeDS2Service::getSDKVersion() const
{
    return sdkVersion;
}

Result<KeysContainer> ThreeDS2Service::makeKeysContainer(const QString& directoryServerID) const
{
    // With a producer installed, its result is final: a failure is not followed by a lookup in the
    // configuration.
    if (m_certsProducer) {
        return mapValue(m_certsProducer->getCerts(directoryServerID),
                        [](const TransactionCerts& certs) { return KeysContainer(certs); });
    }
    const auto& configured = m_configParameters->devInfoCerts();
    const auto found = configured.find(directoryServerID);
    if (found == configured.end()) {
        return invalidInput("Can not create devInfoCerts");
    }
    return KeysContainer(found->second);
}

DeviceInfo ThreeDS2Service::deviceInfoWithWarnings() const
{
    // A copy, since the stored snapshot is const and shared; appending to it directly would repeat
    // the warnings with every transaction.
    DeviceInfo info = *m_deviceInfo;
    for (const Warning& warning : m_warnings) {
        info.securityWarning.append(warning.getId());
    }
    return info;
}

} // namespace parvelo::tds
