#include "ParveloSDK/Parvelo.h"
#include "benchmarks/measure/Clocks.h"
#include "benchmarks/probes/Probes.h"
#include "platform/core/device/HostApplication.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/store/secrets/SecretServiceStore.h"
#include "platform/store/secrets/SecretStore.h"
#include "tests/support/KeyringSession.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <stdexcept>

namespace parvelo::benchmarks {

namespace {

/// Tells a launch of this program which of the two it is.
constexpr auto stepVariable = "PARVELO_CONFIGURE_PROBE_STEP";
/// A logout leaves the sign-in's three items and the customer id.
constexpr int leftNames = 4;

QString nameOf(int index)
{
    return QString("left-by-a-logout-%1").arg(index);
}

/// Signs in, and logs out while the keyring is locked, which leaves every removal to the next launch.
Figures logOutWhileLocked()
{
    const auto secrets = store::SecretStore::standard();
    for (int index = 0; index < leftNames; ++index) {
        if (!secrets->add({.account = nameOf(index)}, "secret"))
            throw std::runtime_error("The keyring did not store an item");
    }
    test::lockKeyring();
    for (int index = 0; index < leftNames; ++index) {
        if (!secrets->remove({.account = nameOf(index)}))
            throw std::runtime_error("The removal was not left to the next launch");
    }
    return {};
}

/// The next launch: how long `configure()` holds the main thread, and how long the keyring's work that it hands off
/// takes, up to the last deletion.
Figures configureAfterTheLogout()
{
    store::SecretServiceStore keyring(HostApplication::current()->identifier());
    const Milliseconds start = wallTime();
    Parvelo::shared().configure(ParveloSettings());
    const Milliseconds returned = wallTime();
    if (!waitUntilQueuesIdle())
        throw std::runtime_error("The keyring's work did not end");
    const Milliseconds landed = wallTime();
    for (int index = 0; index < leftNames; ++index) {
        if (keyring.find({.account = nameOf(index)}) != std::unexpected(store::SecretStoreError::notFound))
            throw std::runtime_error("configure() left an item in the keyring");
    }
    return {
        {"configureMs", (returned - start).count()}, {"keyringWorkMs", (landed - start).count()}, {"names", leftNames}};
}

} // namespace

Figures probeConfigure()
{
    QCoreApplication::setOrganizationDomain("example.com");
    QCoreApplication::setApplicationName("shop");
    if (qEnvironmentVariableIsSet(stepVariable))
        return qEnvironmentVariableIntValue(stepVariable) == 0 ? logOutWhileLocked() : configureAfterTheLogout();

    Figures figures;
    for (int step = 0; step < 2; ++step) {
        const test::LaunchOutcome launch =
            test::runInALaunch(test::Keyring::unlocked, QCoreApplication::applicationFilePath(), {"configure"},
                               {{stepVariable, QString::number(step)}});
        const QByteArray lastLine = launch.output.trimmed().split('\n').last();
        if (!launch.succeeded)
            throw std::runtime_error("A launch failed: " + launch.output.toStdString());
        figures = QJsonDocument::fromJson(lastLine).object();
    }
    return figures;
}

} // namespace parvelo::benchmarks
