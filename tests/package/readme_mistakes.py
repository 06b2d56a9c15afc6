"""Runs the README's sample, built against an installed copy, against the sandbox with one of a merchant's mistakes at a
time, and checks that its console names the mistake: the file, member, host and pin at fault.

    readme_mistakes.py APPLICATION SOURCE_FOLDER SCRATCH_FOLDER

The application taps its payment button once its window shows, and takes its order's amount from READMEAMOUNT.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import threading
import time
from pathlib import Path

#: For the line to come: a purchase needs a few requests for it, the first start of the web engine none.
PATIENCE_SECONDS = 60
#: Of no key: the digest of nothing.
NO_KEY_PIN = "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU="
#: Nothing listens there, as on a pins service that is down.
PINS_SERVICE_DOWN = "https://127.0.0.1:1/v1"
#: A name that never resolves.
NO_SUCH_HOST = "https://cdn.invalid:8443"
#: Written last of the configuration's copy, and in one step.
CONFIGURATION_COPY_OWNER = ".local/share/com.example.shop/parvelo-sdk-config.partner"


def hosts_of(settings):
    """Every host that the settings name, which a pins list may list."""
    hosts = set()
    for section in settings.values():
        for value in section.values() if isinstance(section, dict) else ():
            if isinstance(value, str) and value.startswith("https://"):
                hosts.add(re.match(r"https://([^:/]+)", value).group(1))
    return sorted(hosts)


class Sandbox:
    def __init__(self, source, folder):
        self.process = subprocess.Popen(
            ["/usr/bin/python3", "-m", "sandbox", "--folder", str(folder), "--settings", str(folder / "parvelo.json")],
            cwd=source, stdout=subprocess.PIPE, text=True)
        self.settings = json.loads(Path(self._printed("settings")).read_text())
        self.root = self._printed("roots")

    def _printed(self, name):
        line = self.process.stdout.readline()
        if not line.startswith(name + ": "):
            sys.exit(f"The sandbox printed {line!r} in place of its {name}.")
        return line.split(": ", 1)[1].strip()

    def stop(self):
        self.process.kill()
        self.process.wait()


class Run:
    """One start of the application in its own folder, which holds its settings and serves as its home."""

    def __init__(self, application, folder, settings, root, amount=None):
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "parvelo.json").write_text(json.dumps(settings))
        environment = {key: value for key, value in os.environ.items() if not key.startswith("XDG_")}
        environment.update(HOME=str(folder), QT_QPA_PLATFORM="offscreen", ASAN_OPTIONS="detect_leaks=0",
                           DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent")
        environment.pop("SSL_CERT_FILE", None)
        if root:
            environment["SSL_CERT_FILE"] = root
        if amount is not None:
            environment["READMEAMOUNT"] = amount
        self.lines = []
        self.process = subprocess.Popen([application], cwd=folder, env=environment, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.append(line.rstrip("\n"))

    def wait_for(self, found):
        """Whether a line or the state of the application's folder is found before the application ends, or in time."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while time.monotonic() < deadline:
            if found(self):
                return True
            if self.process.poll() is not None:
                self.reader.join(PATIENCE_SECONDS)
                return found(self)
            time.sleep(0.1)
        return False

    def settle(self, quiet_seconds=3):
        """Waits until the application has said nothing new for a while, so that a line said again has come."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        count, since = len(self.lines), time.monotonic()
        while time.monotonic() < deadline and self.process.poll() is None:
            if len(self.lines) != count:
                count, since = len(self.lines), time.monotonic()
            elif time.monotonic() - since >= quiet_seconds:
                return
            time.sleep(0.1)

    def stop(self):
        self.process.kill()
        self.process.wait()


def said_again(run, pattern):
    """Whether a line comes more than once, once the application has had the time to say it again."""
    run.settle()
    return sum(bool(re.fullmatch(pattern, line)) for line in run.lines) > 1


def line_matching(pattern):
    return lambda run: any(re.fullmatch(pattern, line) for line in run.lines)


def main():
    application, source, scratch = str(Path(sys.argv[1]).absolute()), Path(sys.argv[2]), Path(sys.argv[3]).absolute()
    shutil.rmtree(scratch, ignore_errors=True)
    sandbox = Sandbox(source, scratch / "sandbox")
    good = sandbox.settings
    stale_pins = scratch / "stale-pins.json"
    stale_pins.write_text(json.dumps(
        {"payload": [{"host": host, "pins": [{"serial": "01", "pin": NO_KEY_PIN}]} for host in hosts_of(good)]}))
    configuration = re.match(r"https://([^/]+)", good["configuration"]["baseUrl"]).group(1)

    def changed(section, **members):
        settings = json.loads(json.dumps(good))
        settings[section].update(members)
        return settings

    stale_file_line = (r'parvelo\.sdk: ParveloSDK settings: "pinning\.fallbackPinsFile", '
                       rf'{re.escape(str(stale_pins))}, gives the host [^ ]+ the pins "{re.escape(NO_KEY_PIN)}", and '
                       r'none of them is of a key of its server\'s certificates \("[^)]+"\), so that server ')
    forgotten_root = (r"\(-1203\): The server's certificate leads to no trusted root\. "
                      rf'\({re.escape(configuration)}, "configuration\.baseUrl"\)')
    copy_line = (r"parvelo\.sdk: ParveloSDK: the partner configuration could not be downloaded, so the purchase goes "
                 r"on with the copy of the last one: ConfigServiceError\(configRequestFailed\) - "
                 r"ConfigNetworkingServiceError\(requestFailed\) - NSURLErrorDomain")
    start_refused = r"parvelo\.sdk: ParveloSDK cannot start a purchase\. order\.amount: "
    # The pins service's list is right: the setting is what names a host that it does not pin.
    unpinned_host = (r'parvelo\.sdk: ParveloSDK(?: settings)?: .* It leaves out "cdn\.invalid", the host of '
                     r'"configuration\.baseUrl", which must be pinned; if that setting names a wrong host, mend it\. '
                     r'So .*')
    # Each with its settings, whether it has the sandbox's root, whether an earlier run kept a configuration's copy,
    # the order's amount, and the whole line that names the mistake.
    mistakes = [
        ("a fallback file of no server's pins, the pins service down",
         changed("pinning", fallbackPinsFile=str(stale_pins), pinsUrl=PINS_SERVICE_DOWN), True, False, None,
         stale_file_line + r"is refused\."),
        ("a fallback file of no server's pins, the pins service up",
         changed("pinning", fallbackPinsFile=str(stale_pins)), True, False, None,
         stale_file_line
         + r"would be refused whenever the file stands in, while no downloaded pins list can be used\."),
        ("a fallback file that is a device", changed("pinning", fallbackPinsFile="/dev/null"), True, False, None,
         r"pinning\.fallbackPinsFile: /dev/null is not a regular file, but a device, a pipe or a socket\."),
        ("a fallback file that is a folder", changed("pinning", fallbackPinsFile=str(scratch)), True, False, None,
         rf"pinning\.fallbackPinsFile: {re.escape(str(scratch))} is a folder, not a file\."),
        ("a configuration host that is no name, with a copy",
         changed("configuration", baseUrl=NO_SUCH_HOST), True, True, None,
         copy_line + r"\(-1003\): Couldn't resolve host name \(cdn\.invalid:8443, \"configuration\.baseUrl\"\)"),
        ("a configuration host that no pins list names", changed("configuration", baseUrl=NO_SUCH_HOST), True, False,
         None, unpinned_host),
        ("a configuration host that no pins list names, with a copy of the list",
         changed("configuration", baseUrl=NO_SUCH_HOST), True, True, None, unpinned_host),
        ("a forgotten root on the first run", good, False, False, None,
         r"parvelo\.sdk: ParveloSDK: the customer is shown an error screen, "
         r"error code CONS1-CONS2-CONNS1-NSURLED-1203: ConfigServiceError\(receivingConfigFailed\) - "
         r"ConfigServiceError\(configRequestFailed\) - ConfigNetworkingServiceError\(requestFailed\) - NSURLErrorDomain"
         + forgotten_root),
        ("a forgotten root on a later run", good, False, True, None, copy_line + forgotten_root),
        ("an amount of nothing", good, True, False, "0",
         start_refused + r"0 is no amount to pay: it must be more than zero\."),
        ("a negative amount", good, True, False, "-6990",
         start_refused + r"-6990 is no amount to pay: it must be more than zero\."),
    ]
    # Each a fault of one setting, which a kept copy of the pins list has as much as the download.
    told_once = {unpinned_host}
    failures = []
    try:
        for index, (name, settings, has_root, has_copy, amount, line) in enumerate(mistakes):
            folder = scratch / f"run-{index}"
            if has_copy:
                first = Run(application, folder, good, sandbox.root)
                kept = first.wait_for(lambda _: (folder / CONFIGURATION_COPY_OWNER).exists())
                first.stop()
                if not kept:
                    failures.append(f"{name}: no configuration's copy was kept by a run before it:\n"
                                    + "\n".join(first.lines))
                    continue
            run = Run(application, folder, settings, sandbox.root if has_root else None, amount)
            if not run.wait_for(line_matching(line)):
                failures.append(f"{name}: no line is\n    {line}\nin\n    " + "\n    ".join(run.lines))
            elif line in told_once and said_again(run, line):
                failures.append(f"{name}: the line\n    {line}\ncomes more than once in\n    "
                                + "\n    ".join(run.lines))
            run.stop()
    finally:
        sandbox.stop()
    if failures:
        sys.exit("\n\n".join(failures))


if __name__ == "__main__":
    main()
