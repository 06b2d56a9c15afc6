"""Starts every service and serves until the parent process goes."""

import argparse
import os
import signal
import sys
import tempfile
import threading
import time
from pathlib import Path

from sandbox.frame.browser_trust import install_root
from sandbox.frame.control import Control
from sandbox.frame.network import Network

PARENT_CHECK_SECONDS = 0.2
FIRST_PROCESS = 1


def parse_arguments():
    parser = argparse.ArgumentParser(prog="sandbox", description=__doc__)
    parser.add_argument("--folder", type=Path, help="where keys and settings go (default: a temporary folder)")
    parser.add_argument("--settings", type=Path, help="where to write the settings file (default: in the folder)")
    parser.add_argument("--browser-home", type=Path, help="a throwaway HOME whose web engine is to trust the sandbox")
    parser.add_argument("--control", action="store_true", help="take test commands on standard input")
    arguments = parser.parse_args()
    if arguments.control and arguments.settings:
        # Under control the tests have the settings written where they say, by a command.
        parser.error("--settings has no use with --control, whose commands write the settings file")
    return arguments


def stop_with_parent():
    """Ends the sandbox when the process that started it ends, and at once if that has ended already: a start
    detached from its starter (`setsid -f`, `( ... &)`, a double fork) leaves the sandbox to the system's first
    process, which would keep it for ever."""
    parent = os.getppid()
    if parent == FIRST_PROCESS:
        sys.exit("sandbox: the process that started it has ended, and so it ends; start it from the one that uses it")

    def watch():
        while os.getppid() == parent:
            time.sleep(PARENT_CHECK_SECONDS)
        os.kill(os.getpid(), signal.SIGTERM)

    threading.Thread(target=watch, daemon=True).start()


def serve(folder, arguments):
    network = Network(folder)
    if arguments.browser_home:
        install_root(arguments.browser_home, network.authority.trust_file)
    network.start()
    if arguments.control:
        Control(network).serve(sys.stdin.buffer, sys.stdout)
        return
    print(f"settings: {network.write_settings(arguments.settings)}")
    print(f"roots: {network.authority.trust_file}", flush=True)
    threading.Event().wait()


def main():
    stop_with_parent()
    arguments = parse_arguments()
    for stop in (signal.SIGINT, signal.SIGTERM):
        signal.signal(stop, lambda *_: sys.exit())
    if arguments.folder:
        serve(arguments.folder, arguments)
        return
    with tempfile.TemporaryDirectory(prefix="parvelo-sandbox-") as temporary:
        serve(Path(temporary), arguments)


if __name__ == "__main__":
    main()
