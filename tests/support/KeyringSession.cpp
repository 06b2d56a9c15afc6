#include "tests/support/KeyringSession.h"

#include "tests/support/Failures.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <sys/types.h>

namespace parvelo::test {

namespace {

constexpr int launchTimeoutMilliseconds = 240'000;
constexpr int busCallTimeoutMilliseconds = 10'000;
constexpr auto loginCollection = "/org/freedesktop/secrets/collection/login";

/// Each daemon ends with the session bus, and the bus with the program. The daemon that finds no keyring is given a
/// folder of its own, which earlier launches over the same home leave empty.
QString keyringScript(Keyring keyring)
{
    // A daemon takes its name on the bus only some time after it has returned: a call before that would have the bus
    // start a second daemon, which has not been unlocked, or which finds the keyring that the first was kept from.
    const QString daemonOnTheBus = R"(
        gdbus wait --session --timeout 60 org.freedesktop.secrets || { echo "No keyring daemon is on the bus"; exit 1; })";
    switch (keyring) {
    case Keyring::unlocked:
        return R"(
            printf password | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1)"
               + daemonOnTheBus + R"(
            exec "$@")";
    case Keyring::locked:
        return R"(
            printf password | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1)"
               + daemonOnTheBus + R"(
            dbus-send --session --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets \
                org.freedesktop.Secret.Service.Lock array:objpath:/org/freedesktop/secrets/aliases/default >/dev/null
            exec "$@")";
    case Keyring::lockedSinceStart:
        return R"(
            gnome-keyring-daemon --start --components=secrets >/dev/null 2>&1)"
               + daemonOnTheBus + R"(
            exec "$@")";
    case Keyring::absent:
        return R"(
            XDG_DATA_HOME="$HOME/.no-keyrings" gnome-keyring-daemon --start --components=secrets >/dev/null 2>&1)"
               + daemonOnTheBus + R"(
            exec "$@")";
    }
    return {};
}

/// Starts an X server for the session and has the bus give its address to the services that it starts, the keyring's
/// prompter among them, and the program its windows on it. The server ends with the program.
QString displayScript(const QString& keyringPart)
{
    return R"sh(
        displayFile="$HOME/launch-display-$$"
        rm -f "$displayFile"
        Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$displayFile" 2>/dev/null &
        server=$!
        for attempt in $(seq 200); do [ -s "$displayFile" ] && break; sleep 0.1; done
        [ -s "$displayFile" ] || { echo "No X server started"; kill $server; exit 1; }
        DISPLAY=":$(cat "$displayFile")"
        rm -f "$displayFile"
        export DISPLAY
        export QT_QPA_PLATFORM=xcb
        dbus-update-activation-environment DISPLAY QT_QPA_PLATFORM)sh"
           + QString(keyringPart)
                 .replace(R"(
            exec "$@")",
                          R"(
            "$@"
            status=$?
            kill $server
            exit $status)");
}

/// Runs the program without the session's bus, so that it autolaunches one on the display, whose address the launcher
/// keeps in the home for the display's later clients. Every process that the program leaves running carries the
/// launch's mark in its environment: the launcher's watcher, the bus, and the services that the bus started with the
/// program's environment. Once the program has ended they are ended as well, and the launch fails if any of them is
/// still running a moment later.
QString autolaunchedBusScript()
{
    return R"sh(
            mark="PARVELO_AUTOLAUNCHED_BY=$$"
            env -u DBUS_SESSION_BUS_ADDRESS "$mark" "$@"
            status=$?
            busFile=$(ls "$HOME"/.dbus/session-bus/*-"${DISPLAY#:}" 2>/dev/null)
            [ -n "$busFile" ] || { echo "The program autolaunched no bus"; status=1; }
            rm -f $busFile
            # A process that has ended shows no environment.
            marked() { grep -lxzF "$mark" /proc/[0-9]*/environ 2>/dev/null | sed 's|^/proc/\([0-9]*\)/environ$|\1|'; }
            kill $(marked) 2>/dev/null
            kill $server
            for attempt in $(seq 100); do
                running=$(marked)
                [ -z "$running" ] && break
                sleep 0.1
            done
            if [ -n "$running" ]; then
                echo "Still running after the launch:"; ps -o pid=,args= -p "$(echo $running | tr ' ' ',')"; status=1
            fi
            exit $status)sh";
}

void callSecretService(const QStringList& methodAndArguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start("dbus-send", QStringList{"--session", "--print-reply", "--dest=org.freedesktop.secrets",
                                           "/org/freedesktop/secrets"}
                                   + methodAndArguments);
    if (!require(process.waitForFinished(busCallTimeoutMilliseconds), "The Secret Service did not answer"))
        return;
    require(process.exitCode() == 0, QString::fromLocal8Bit(process.readAll()));
}

} // namespace

LaunchOutcome runInALaunch(Keyring keyring, const QString& program, const QStringList& arguments,
                           const std::map<QString, QString>& environment, bool hasADisplay, bool autolaunchesItsBus)
{
    if (!require(!autolaunchesItsBus || (hasADisplay && keyring == Keyring::absent),
                 "A bus is autolaunched only on a display, and its keyring's daemon finds no keyring"))
        return {};
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : environment)
        variables.insert(name, value);
    // The daemon's control socket lives there. A daemon of the launch before, which ends only some time after its bus,
    // would otherwise take this launch's unlock, and this launch's first call would have the bus start another daemon,
    // still locked. It is kept in the home, which goes with the test's program: the daemon may outlive this folder.
    const QTemporaryDir runtimeFolder(QDir::home().filePath("launch-runtime"));
    variables.insert("XDG_RUNTIME_DIR", runtimeFolder.path());

    QProcess process;
    process.setProcessEnvironment(variables);
    process.setProcessChannelMode(QProcess::MergedChannels);
    const QString script = autolaunchesItsBus ? displayScript(autolaunchedBusScript())
                           : hasADisplay      ? displayScript(keyringScript(keyring))
                                              : keyringScript(keyring);
    process.start("dbus-run-session", QStringList{"--", "sh", "-c", script, "sh", program} + arguments);
    const bool hasFinished = process.waitForFinished(launchTimeoutMilliseconds);
    return {.succeeded = hasFinished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            .output = process.readAll()};
}

RefusedAdds::RefusedAdds()
{
    callSecretService({"org.freedesktop.Secret.Service.SetAlias", "string:default", "objpath:/"});
}

RefusedAdds::~RefusedAdds()
{
    callSecretService(
        {"org.freedesktop.Secret.Service.SetAlias", "string:default", QString("objpath:") + loginCollection});
}

StoppedKeyring::StoppedKeyring()
{
    QProcess process;
    process.start("gdbus",
                  {"call", "--session", "--dest", "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus",
                   "--method", "org.freedesktop.DBus.GetConnectionUnixProcessID", "org.freedesktop.secrets"});
    check(process.waitForFinished(busCallTimeoutMilliseconds), "The session bus did not answer");
    // "(uint32 1234,)"
    const QByteArray reply = process.readAllStandardOutput();
    m_daemon = reply.mid(reply.indexOf(' ') + 1).split(',').front().toLongLong();
    if (check(m_daemon > 0, QString::fromLocal8Bit(reply)))
        check(::kill(static_cast<pid_t>(m_daemon), SIGSTOP) == 0, "The keyring's daemon cannot be stopped");
}

StoppedKeyring::~StoppedKeyring()
{
    if (m_daemon > 0)
        ::kill(static_cast<pid_t>(m_daemon), SIGCONT);
}

void lockKeyring()
{
    callSecretService({"org.freedesktop.Secret.Service.Lock", QString("array:objpath:") + loginCollection});
}

} // namespace parvelo::test
