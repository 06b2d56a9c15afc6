#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace parvelo::test {

/// The desktop's keyring in a session of a launch.
enum class Keyring {
    unlocked,
    /// The login keyring exists but is locked, and no prompt to unlock it can be shown.
    locked,
    /// There is no keyring, and no prompt to make one can be shown.
    absent,
    /// The login keyring exists, but the daemon has found it locked as it started, as at a desktop whose sign-in does
    /// not unlock it, and no prompt to unlock it can be shown: a search then lists none of its items.
    lockedSinceStart,
};

/// A step of a test, run in a launch of its own, and the keyring that the launch finds.
struct LaunchStep {
    Keyring keyring;
    std::function<void()> run;
    /// Whether the step may have the keyring's daemon ask the desktop to unlock it, which a host's exit while the
    /// question is open turns into a critical.
    bool mayAskToUnlock = true;
    /// Whether the session has a display, an X server of its own, where the step's windows show and where the keyring
    /// asks its questions, as a desktop's does: to choose a password for a new keyring, or to unlock a locked one. It
    /// then waits for an answer for as long as nobody gives one.
    bool hasADisplay = false;
    /// Whether the step's process finds no session bus, as an application started on a display outside a desktop's
    /// session: the first library that asks for the bus then autolaunches one on the display, which starts the
    /// keyring's daemon as it is first called, and the daemon finds no keyring. Needs a display and `Keyring::absent`.
    /// The launch ends the bus and what it started, and fails where any of them outlives it.
    bool autolaunchesItsBus = false;
};

struct LaunchOutcome {
    bool succeeded = false;
    /// Its standard output and error, in the order written.
    QByteArray output;
};

/// Runs a program in a launch of its own, as `runLaunches` runs a step: a new process in a new desktop session with a
/// real Secret Service, over the same home folder, with these variables added to the environment.
LaunchOutcome runInALaunch(Keyring keyring, const QString& program, const QStringList& arguments,
                           const std::map<QString, QString>& environment = {}, bool hasADisplay = false,
                           bool autolaunchesItsBus = false);

/// Runs each step of the current test in a launch of its own: a new process and a new desktop session with a real
/// Secret Service, over the same home folder, whose keyring and SDK files are the current test's alone. True in the
/// process that started them, which has no Secret Service.
bool runLaunches(Keyring keyring, const std::vector<std::function<void()>>& steps);

/// As above, with a keyring for each step.
bool runLaunches(const std::vector<LaunchStep>& steps);

/// Whether the keyring of this launch, which has a display, shows a question now. Runs the main loop meanwhile.
[[nodiscard]] bool keyringAsks();

/// Dismisses every question that the keyring of this launch shows, as a user who presses Escape does, until it has
/// shown none for a moment; the call that waited for each then fails. Runs the main loop meanwhile.
void dismissKeyringQuestions();

/// Answers the keyring's question that this launch shows with `password`, typed into each of its fields, as a user
/// who chooses a password for a new keyring does. Runs the main loop meanwhile.
void answerKeyringQuestion(const QString& password);

/// While it lives, the keyring of this launch stores no new secret, as when the bus times out on an add, but still
/// gives and deletes those it holds: its collection is nobody's default.
class RefusedAdds {
public:
    RefusedAdds();
    ~RefusedAdds();
    RefusedAdds(const RefusedAdds&) = delete;
    RefusedAdds& operator=(const RefusedAdds&) = delete;
};

/// While it lives, the keyring's daemon of this launch is stopped, as a daemon that the system does not schedule: calls
/// to it wait, and it answers them once it goes on.
class StoppedKeyring {
public:
    StoppedKeyring();
    ~StoppedKeyring();
    StoppedKeyring(const StoppedKeyring&) = delete;
    StoppedKeyring& operator=(const StoppedKeyring&) = delete;

private:
    qint64 m_daemon = 0;
};

/// Locks the keyring of this launch. With no prompt to unlock it, it then neither gives, stores nor deletes a secret.
void lockKeyring();

} // namespace parvelo::test
