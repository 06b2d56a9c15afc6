#!/usr/bin/python3
"""Listens on the desktop's accessibility bus as a screen reader does, until it is stopped: it registers for the
events that a reader follows and, for each event of the application, asks the object that the event names for what a
reader would say (its name, description, text and caret), printing one line an event. As a reader that echoes typing,
it keeps each text as the text-changed events tell it, and prints that as «heard».

    scripts/reader-listen.py shop
    scripts/reader-listen.py --keys shop     # also hears every key first, as a reader with commands of its own
    scripts/reader-listen.py --keep space shop   # and keeps the next stroke of Space for a command of its own

The first line, «listening», is printed once the listener is registered. The application must have been started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on the same session bus, where at-spi-bus-launcher runs.
"""

import argparse
import signal
import sys

import pyatspi

EVENTS = [
    "focus:",
    "object:text-changed",
    "object:text-caret-moved",
    "object:text-selection-changed",
    "object:state-changed",
    "object:children-changed",
    "object:property-change",
    "object:active-descendant-changed",
    "object:value-changed",
    "window:activate",
    "document:load-complete",
]


def application_of(node):
    try:
        application = node.getApplication()
        return application.name if application is not None else ""
    except Exception:
        return ""


def said(node):
    """What a reader asks of the object an event names, as one line."""
    parts = [f"[{node.getRoleName()}]"]
    if node.name:
        parts.append(f"«{node.name}»")
    if node.description:
        parts.append(f"({node.description})")
    if "Text" in node.get_interfaces():
        text = node.queryText()
        parts.append(f"= «{text.getText(0, -1)}» caret {text.caretOffset} of {text.characterCount}")
        if text.caretOffset >= 0:
            parts.append(f"at «{text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_CHAR)[0]}»")
    return " ".join(parts)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("application", help="the application's name on the accessibility bus")
    parser.add_argument("--keys", action="store_true", help="also hear the keys, as a reader that has its own")
    parser.add_argument("--keep", metavar="KEY",
                        help="hear the keys and keep the next stroke of KEY, its press and release, from the application")
    options = parser.parse_args()

    texts = {}

    def heard(event):
        # A busy application may be slow to answer what a reader asks of it: a question that fails loses that answer
        # only, never the event, nor what the text-changed events have built up.
        try:
            application = application_of(event.source)
            if application and application != options.application:
                return
            detail = f" {event.detail1} {event.detail2}"
            if event.type.startswith("object:text-changed"):
                key = event.source.path
                text = texts.get(key, "")
                start, length, data = event.detail1, event.detail2, event.any_data or ""
                if event.type.startswith("object:text-changed:insert"):
                    text = text[:start] + data + text[start:]
                else:
                    text = text[:start] + text[start + length:]
                texts[key] = text
                detail += f" «{data}» heard «{text}»"
        except Exception as error:
            print(f"{event.type}: unreadable ({error})", flush=True)
            return
        try:
            what = said(event.source)
        except Exception as error:
            try:
                what = f"[{event.source.getRoleName()}] «{event.source.name}» (not read: {error})"
            except Exception:
                what = f"unreadable ({error})"
        print(f"{event.type}{detail}: {what}", flush=True)

    # The stroke to keep: its press not yet heard, then its release.
    keeping = {"press": options.keep, "release": None}

    def keyed(event):
        kept = False
        if event.type == pyatspi.KEY_PRESSED_EVENT and event.event_string == keeping["press"]:
            keeping["press"], keeping["release"] = None, event.hw_code
            kept = True
        elif event.type == pyatspi.KEY_RELEASED_EVENT and event.hw_code == keeping["release"]:
            keeping["release"] = None
            kept = True
        print(f"{'kept' if kept else 'key'} {event.type} {event.event_string!r}", flush=True)
        return kept

    signal.signal(signal.SIGTERM, lambda *_: pyatspi.Registry.stop())
    pyatspi.Registry.registerEventListener(heard, *EVENTS)
    if options.keys or options.keep:
        pyatspi.Registry.registerKeystrokeListener(
            keyed, mask=pyatspi.allModifiers(), kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT),
            synchronous=True, preemptive=True)
    print("listening", flush=True)
    pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    sys.exit(main())
