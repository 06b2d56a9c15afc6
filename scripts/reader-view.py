#!/usr/bin/python3
"""Prints what a screen reader finds in a running application: its accessibility tree as the desktop's
accessibility bus gives it, one node a line, indented by depth.

    scripts/reader-view.py shop            # the nodes that are showing, as a reader walks them
    scripts/reader-view.py --all shop      # every node, with those that are not showing marked "hidden"

The application must have been started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on the same session bus, where
at-spi-bus-launcher runs. Exits with 1 when no application of that name is on the bus.
"""

import argparse
import sys

import pyatspi


def describe(node):
    states = node.getState()
    role = node.getRoleName()
    name = node.name or ""
    description = node.description or ""
    marks = []
    if not states.contains(pyatspi.STATE_SHOWING):
        marks.append("hidden")
    if states.contains(pyatspi.STATE_FOCUSED):
        marks.append("focused")
    if states.contains(pyatspi.STATE_INVALID_ENTRY):
        marks.append("invalid")
    if not states.contains(pyatspi.STATE_SENSITIVE):
        marks.append("disabled")
    line = f"[{role}]"
    if name:
        line += f" «{name}»"
    if description:
        line += f" ({description})"
    if "Text" in node.get_interfaces():
        text = node.queryText().getText(0, -1)
        if text and text != name:
            line += f" = «{text}»"
    if marks:
        line += " {" + ", ".join(marks) + "}"
    return line


def walk(node, depth, every, out):
    showing = node.getState().contains(pyatspi.STATE_SHOWING)
    if not showing and not every:
        return
    out.append("  " * depth + describe(node))
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            walk(child, depth + 1, every, out)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("application", help="the application's name on the accessibility bus")
    parser.add_argument("--all", action="store_true", help="also the nodes that are not showing")
    options = parser.parse_args()

    desktop = pyatspi.Registry.getDesktop(0)
    found = [app for app in desktop if app is not None and app.name == options.application]
    if not found:
        names = ", ".join(app.name for app in desktop if app is not None) or "none"
        print(f"No application «{options.application}» on the bus (there are: {names})", file=sys.stderr)
        return 1
    lines = []
    for application in found:
        lines.append(f"[application] «{application.name}»")
        for index in range(application.childCount):
            walk(application.getChildAtIndex(index), 1, options.all, lines)
    print("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
