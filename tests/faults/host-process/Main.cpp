#include "ParveloSDK/Parvelo.h"
#include "ParveloSDK/ParveloPaymentCoordinator.h"
#include "ParveloSDK/Records/PaymentRecords.h"
#include "ParveloSDK/Services/Session/DeviceIDService.h"
#include "platform/store/Database.h"
#include "platform/store/FileLock.h"
#include "platform/store/KeyLock.h"
#include "platform/store/secrets/SecretStore.h"
#include "tests/faults/UnguidedCustomer.h"
#include "tests/support/FilePermissions.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include "tests/support/ScopedApplicationId.h"
#include "tests/support/Wait.h"
#include "tests/support/flow/SampleOrder.h"
#include "tests/support/records/AwaitRecords.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

// Runs as the host's application over the files and the sandbox of the test that starts it:
//
//     faults_host_process buy <application id> <settings file> <phone> [<screen name> [<card number> [<order id>]]]
//         buys the sample order as that customer, who signs in by SMS, and prints "result <result>" once the
//         purchase has ended, or when its first error screen has been closed. With a name that is not empty, the
//         last screen before the shop is saved under it. With a card number that is not empty, the customer types
//         that card rather than paying with the saved one. With an order id, that order is bought instead.
//     faults_host_process logout <application id> <settings file>
//         configures the SDK, prints "logging out" once the keyring is open, logs out, prints "logged out", and ends
//         when its standard input closes.
//     faults_host_process hold <records file>
//         holds the file's write lock, prints "held", and lets go when its standard input closes.
//     faults_host_process remake <records file> [<milliseconds>]
//         takes the turn by which processes open, close and make the file anew, puts a copy of the file's records in
//         its place as a remaking does, prints "held" while it still has that turn, and lets go when its standard
//         input closes, or once that long has passed.
//     faults_host_process lock-folder <file>
//         takes the lock by which processes take turns at the files of that file's folder, prints "held", and lets go
//         when its standard input closes.
//     faults_host_process device-id <application id>
//         prints "result <id>" once the device's id of that application is known, as a purchase's start learns it.
//     faults_host_process write <records file>
//         claims one order after another and notes each as opened, printing "written <n>" once the note has been
//         taken, or "refused <n> <cause>", until its standard input closes or says "stop"; then prints "stopped".

namespace parvelo::test {
namespace {

// Before `main`, so that every thread of the program has given the power up.
[[gnu::constructor]] void obeyFilePermissionsFromTheStart()
{
    obeyFilePermissions();
}

QString nameOf(ParveloPaymentCoordinatorResult result)
{
    using enum ParveloPaymentCoordinatorResult;
    switch (result) {
    case success: return "success";
    case pending: return "pending";
    case failure: return "failure";
    case dismissed: return "dismissed";
    }
    return "unknown";
}

void say(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
}

/// Whether the screen ends the purchase once it is left.
bool isOutcome(Screen screen)
{
    using enum Screen;
    constexpr Screen outcomes[] = {
        paid,           pending,         cancelled,      rejected,          anotherCustomers, paidByAnotherCustomer,
        bankPageClosed, paymentOpen,     withTheBank,    paymentsUnchecked, paymentFailed,    signInFailed,
        terminalError,  deviceCannotPay, inAnotherWindow};
    return std::ranges::count(outcomes, screen) > 0;
}

int buy(const QString& applicationId, const QString& settingsFile, const QString& phone, const QString& screenName,
        const QString& newCard, const QString& orderId)
{
    const ScopedApplicationId application(applicationId);
    // From the machine's wall clock, so that a process whose wall clock is set wrong notes its moments by it. The
    // customer's skipping of waits leaves the machine's clock, by which the other processes judge what this one noted,
    // and it judges what they noted, as it stands.
    ManualTime time(QDateTime::currentDateTimeUtc(), ManualClock::MachineClock::real);
    HostWindow host;
    UnguidedCustomer buyer(host, time);
    if (!newCard.isEmpty())
        buyer.newCards = {newCard};
    const auto settings = ParveloSettings::load(settingsFile);
    if (!settings) {
        say("settings " + settings.error().description());
        return 1;
    }
    Parvelo::shared().configure(*settings);
    ParveloPaymentConfiguration configuration = sampleConfiguration();
    configuration.customer.phone = phone;
    if (!orderId.isEmpty())
        configuration.order.id = orderId;

    std::optional<ParveloPaymentCoordinatorResult> result;
    ParveloPaymentCoordinator coordinator(configuration, host.widget());
    coordinator.onFinish = [&](ParveloPaymentCoordinatorResult each) { result = each; };
    coordinator.start();
    buyer.goOnUntil([&] { return result.has_value() || buyer.errorCount() > 0 || isOutcome(screenOf(host)); });
    if (!screenName.isEmpty())
        host.saveScreen(screenName);
    buyer.goOnUntil([&] { return result.has_value() || buyer.errorCount() > 0; });
    if (!result) {
        buyer.leave();
    }
    if (!waitUntil([&] { return result.has_value(); })) {
        say("result none");
        return 1;
    }
    say("result " + nameOf(*result));
    return 0;
}

int logOut(const QString& applicationId, const QString& settingsFile)
{
    const ScopedApplicationId application(applicationId);
    const auto settings = ParveloSettings::load(settingsFile);
    if (!settings) {
        say("settings " + settings.error().description());
        return 1;
    }
    Parvelo::shared().configure(*settings);
    // Waits for the opening, so that the logout finds the keyring open.
    (void)store::SecretStore::standard()->find({.account = "opened"});
    say("logging out");
    Parvelo::shared().logout();
    say("logged out");
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}

int hold(const QString& path)
{
    const auto database = store::Database::open(path);
    if (!database) {
        say("failed " + database.error().localizedDescription());
        return 1;
    }
    const auto held = (*database)->transaction([]() -> Result<void> {
        say("held");
        std::string line;
        while (std::getline(std::cin, line)) {
        }
        return {};
    });
    return held ? 0 : 1;
}

int remake(const QString& path, std::optional<std::chrono::milliseconds> lettingGoAfter)
{
    // The key of the records' lock file by which every process takes its turn at opening, closing or replacing the
    // file, as the SDK's remaking holds it.
    const auto turn = store::KeyLock::lock(path + "-claims", "\nthe records file itself");
    if (!turn || !*turn) {
        say("failed " + (turn ? QString("no turn") : turn.error().localizedDescription()));
        return 1;
    }
    const QString fresh = path + ".remade";
    {
        const auto database = store::Database::open(path);
        if (!database) {
            say("failed " + database.error().localizedDescription());
            return 1;
        }
        if (const auto copied = (*database)->execute("VACUUM INTO ?", {fresh}); !copied) {
            say("failed " + copied.error().localizedDescription());
            return 1;
        }
    }
    // The old file goes aside with its logs, whose names would otherwise be the new one's, over what an earlier
    // remaking put aside, which QFile would not replace.
    const auto move = [](const QString& from, const QString& to) {
        return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    };
    const QString aside = path + ".aside";
    for (const QString suffix : {"", "-wal", "-shm"})
        move(path + suffix, aside + suffix);
    if (!move(fresh, path)) {
        say("failed to put the new file in place");
        return 1;
    }
    say("held");
    if (lettingGoAfter) {
        std::this_thread::sleep_for(*lettingGoAfter);
        return 0;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}

int lockFolder(const QString& path)
{
    const store::FileLock lock(path);
    say("held");
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}

int readDeviceId(const QString& applicationId)
{
    const ScopedApplicationId application(applicationId);
    bool isKnown = false;
    DeviceIDService().whenKnown([&] { isKnown = true; });
    if (!waitUntil([&] { return isKnown; })) {
        say("result none");
        return 1;
    }
    say("result " + DeviceIDService().deviceId());
    return 0;
}

/// The order of each payment that the writer records, by its number.
QString writtenOrderKey(int number)
{
    return QString("writer\n%1").arg(number);
}

int write(const QString& path)
{
    const auto records = PaymentRecords::open(path);
    std::atomic<bool> isStopped = false;
    std::thread listener([&] {
        std::string line;
        while (std::getline(std::cin, line) && line != "stop") {
        }
        isStopped = true;
    });
    for (int number = 0; !isStopped; ++number) {
        const PaymentRecord record{
            .orderKey = writtenOrderKey(number),
            .customer = "writer",
            .appId = "order",
            .terminalKey = "terminal",
            .publicKey = "key",
            .kind = PaymentKind::savedCard,
        };
        const auto claim = awaitClaim(*records, record);
        Result<void> noted =
            !claim    ? std::unexpected(claim.error())
            : !*claim ? std::unexpected(Error("writer", 1, "the order is held"))
                      : (*claim)->noteOpened(QString::number(number), QDateTime::currentDateTimeUtc().addSecs(60));
        say(noted ? QString("written %1").arg(number)
                  : QString("refused %1 %2").arg(number).arg(noted.error().localizedDescription()));
    }
    listener.join();
    say("stopped");
    return 0;
}

} // namespace
} // namespace parvelo::test

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QApplication::setApplicationName("parvelo-tests");
    const QStringList arguments = QApplication::arguments();
    try {
        if (arguments.size() >= 5 && arguments.size() <= 8 && arguments[1] == "buy")
            return parvelo::test::buy(arguments[2], arguments[3], arguments[4], arguments.value(5), arguments.value(6),
                                      arguments.value(7));
        if (arguments.size() == 4 && arguments[1] == "logout")
            return parvelo::test::logOut(arguments[2], arguments[3]);
        if (arguments.size() == 3 && arguments[1] == "hold")
            return parvelo::test::hold(arguments[2]);
        if ((arguments.size() == 3 || arguments.size() == 4) && arguments[1] == "remake")
            return parvelo::test::remake(arguments[2], arguments.size() == 4 ? std::optional(
                                                           std::chrono::milliseconds(arguments[3].toLongLong()))
                                                                             : std::nullopt);
        if (arguments.size() == 3 && arguments[1] == "lock-folder")
            return parvelo::test::lockFolder(arguments[2]);
        if (arguments.size() == 3 && arguments[1] == "device-id")
            return parvelo::test::readDeviceId(arguments[2]);
        if (arguments.size() == 3 && arguments[1] == "write")
            return parvelo::test::write(arguments[2]);
    } catch (const std::exception& error) {
        parvelo::test::say(QString("failed ") + error.what());
        return 1;
    }
    parvelo::test::say("usage: buy <application id> <settings file> <phone> [<screen name> [<card number> [<order "
                       "id>]]] | logout <application id> <settings file> | hold <records file> | remake <records "
                       "file> [<milliseconds>] | write <records file>");
    return 2;
}
