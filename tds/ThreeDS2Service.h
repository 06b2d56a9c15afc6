#pragma once

#include "platform/core/Result.h"
#include "tds/Transaction.h"
#include "tds/configuration/ConfigParameters.h"
#include "tds/configuration/TransactionCertsProducerProtocol.h"
#include "tds/customization/UiCustomization.h"
#include "tds/customization/UiCustomizationConstraints.h"
#include "tds/device/Warning.h"
#include "tds/progress/SpinnerProducerProtocol.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace parvelo::tds {

class KeysContainer;
struct DeviceInfo;

/// The entry point of the 3-D Secure SDK: initialise it once, then create a transaction for every payment that needs
/// an app-based authentication. Use it on the main thread. Its own failures are `SdkError`s.
class ThreeDS2Service {
public:
    /// An installed producer takes the place of the configuration's certificate files.
    void setCertProducer(std::shared_ptr<TransactionCertsProducerProtocol> producer);
    void setSpinnerProducer(std::shared_ptr<SpinnerProducerProtocol> producer);

    /// Stores the arguments and collects the device information anew. `locale` is an identifier such as "ru_RU".
    void initialize(ConfigParameters configParameters, std::shared_ptr<UiCustomization> uiCustomization,
                    const QString& locale);
    void initialize(ConfigParameters configParameters, std::shared_ptr<UiCustomization> uiCustomization,
                    std::shared_ptr<UiCustomizationConstraints> uiCustomizationConstraints, const QString& locale);

    /// `messageVersion` is not looked at: every transaction speaks "2.1.0".
    [[nodiscard]] Result<std::shared_ptr<Transaction>> createTransaction(const QString& directoryServerID,
                                                                         const QString& messageVersion) const;

    /// Part of the standard interface; what the service holds goes with the service.
    void cleanup() {}

    [[nodiscard]] QString getSDKVersion() const;
    [[nodiscard]] const std::vector<Warning>& getWarnings() const { return m_warnings; }

private:
    [[nodiscard]] Result<KeysContainer> makeKeysContainer(const QString& directoryServerID) const;
    [[nodiscard]] DeviceInfo deviceInfoWithWarnings() const;

    std::optional<ConfigParameters> m_configParameters;
    std::shared_ptr<UiCustomization> m_uiCustomization;
    std::shared_ptr<UiCustomizationConstraints> m_uiCustomizationConstraints;
    std::shared_ptr<SpinnerProducerProtocol> m_spinnerProducer;
    std::shared_ptr<TransactionCertsProducerProtocol> m_certsProducer;
    std::vector<Warning> m_warnings;
    std::shared_ptr<const DeviceInfo> m_deviceInfo;
};

} // namespace parvelo::tds
