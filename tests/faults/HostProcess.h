#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace parvelo::test {

class Sandbox;

/// The host's application run as a second process, over this test's home folder, host application id and sandbox.
/// It is killed with SIGKILL when it goes, unless it has ended.
class HostProcess {
public:
    /// Buys the sample order as the customer of that phone, who signs in by SMS, and ends with the purchase or once
    /// its first error screen has been closed. With a name, the screen that ends the purchase is saved under it. A wall
    /// clock shift ("+1h", "-1d") sets the process's wall clock that far from the machine's, as a user who sets the
    /// date does; its other clocks stay true. With a card number, the customer types that card instead of paying with
    /// the saved one. With an order id, that order is bought in place of the sample order's.
    [[nodiscard]] static std::unique_ptr<HostProcess> buying(const Sandbox& sandbox, const QString& phone,
                                                             const QString& screenName = {},
                                                             const QString& wallClockShift = {},
                                                             const QString& newCard = {}, const QString& orderId = {});
    /// Logs the customer out, once it has printed "logging out"; it prints "logged out" once the logout has returned.
    [[nodiscard]] static std::unique_ptr<HostProcess> loggingOut(const Sandbox& sandbox);
    /// Holds the file's write lock until it goes; it holds it once this returns.
    [[nodiscard]] static std::unique_ptr<HostProcess> holding(const QString& path);
    /// Makes the records file anew of its records, as a remaking does, and keeps the turn by which processes open,
    /// close and make it anew until it goes, or for that long of real time; the new file is in place and the turn held
    /// once this returns.
    [[nodiscard]] static std::unique_ptr<HostProcess>
    remaking(const QString& path, std::optional<std::chrono::milliseconds> lettingGoAfter = std::nullopt);
    /// Holds the lock by which processes take turns at the files of the file's folder until it goes; it holds it once
    /// this returns.
    [[nodiscard]] static std::unique_ptr<HostProcess> holdingTheFolderOf(const QString& path);
    /// Learns the device's id of the test's host application as a purchase's start does, and prints it as its result.
    [[nodiscard]] static std::unique_ptr<HostProcess> readingTheDeviceId();
    /// Records the payments of one order after another in the file, through the SDK's records, until `stopWriting`.
    [[nodiscard]] static std::unique_ptr<HostProcess> writing(const QString& path);
    /// Records as `writing` does, but dies, as a crash would, at the first step of its own that leaves no file at the
    /// path: there is one at the path as it starts.
    [[nodiscard]] static std::unique_ptr<HostProcess> writingKilledWhereThePathHoldsNoFile(const QString& path);
    /// Records as `writing` does, but dies, as a crash would, as the step of that number (from 1) begins, counting each
    /// call of its own that renames, links or removes a file.
    [[nodiscard]] static std::unique_ptr<HostProcess> writingKilledAtStep(const QString& path, int step);

    ~HostProcess();
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    [[nodiscard]] bool isRunning() const;
    /// Ends it as a crash would, at once and without a word.
    void kill();
    /// Runs the main loop until it ends by itself.
    [[nodiscard]] bool waitForEnd();

    /// Whether it has printed the line within the time.
    [[nodiscard]] bool waitForLine(const QString& line, std::chrono::milliseconds limit);
    /// The result that it printed, if any.
    [[nodiscard]] QString result();
    /// What a writer was told of its payments.
    struct Writings {
        /// The numbers of the payments whose notes were taken.
        std::vector<int> written;
        /// Why the others were not, one line for each.
        QStringList refusals;
    };
    /// Tells a writer to stop, and waits until it has.
    [[nodiscard]] Writings stopWriting();
    /// What a writer has been told of its payments until now, whether or not it still runs.
    [[nodiscard]] Writings writingsSoFar();
    /// The lines of the SDK's console that contain the text.
    [[nodiscard]] QStringList consoleLinesWith(const QString& text);

private:
    /// Where the program dies as a crash would, among the steps of its own that rename, link or remove a file.
    struct Killing {
        /// At the first step that leaves no file at this path.
        QString whereGone;
        /// At the step of this number; none at 0, as the member's value-initialisation leaves it.
        int atStep;
    };

    explicit HostProcess(const QStringList& arguments, const QString& wallClockShift = {}, const Killing& killing = {});
    /// The holder, once it has printed that it holds its lock.
    [[nodiscard]] static std::unique_ptr<HostProcess> held(std::unique_ptr<HostProcess> holder);
    void readOutput();

    QProcess m_process;
    QByteArray m_output;
    QByteArray m_console;
};

} // namespace parvelo::test
