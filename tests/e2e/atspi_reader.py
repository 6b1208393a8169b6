# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game read through AT-SPI, as a screen reader reads it, for screen_reader.sh.

Usage:
  atspi_reader.py listen EVENTS READY   write each event of the game, one a line, to EVENTS, once
                                        READY is written; until killed
  atspi_reader.py wait PID SECONDS      wait until the program PID is on the accessibility bus
  atspi_reader.py read PID              print the boards, their cells, the labels and the alerts
  atspi_reader.py press PID MENU ITEM   invoke the menu item ITEM of the menu MENU, as a screen reader
                                        does, through its action

Lines are fields joined by tabs, newlines in a text written as \\n:
  event TYPE ROLE BOARD NAME DESCRIPTION DETAIL1 DATA
  narration TEXT                                       what the game speaks: a notification shown, or an
                                                      announcement where Qt makes them
  board NAME DESCRIPTION ON_SCREEN CHILDREN
  cell BOARD INDEX NAME DESCRIPTION ON_SCREEN         the board's children, in their order
ON_SCREEN is 1 for what is showing with an area a pointer can be at.
  label NAME ON_SCREEN HEIGHT
  alert NAME DESCRIPTION SHOWING TEXTS                 TEXTS: the names inside it, joined by |
"""
import sys
import time

import pyatspi

# What a screen reader listens to for this window: a cell's name, a board's description, a control
# or a notification shown or hidden, a window coming to the front.
EVENTS = (
    "object:property-change:accessible-description",
    "object:property-change:accessible-name",
    "object:state-changed:showing",
    "object:announcement",
    "window:activate",
)


# The boards are groups of their cells, known by their names.
BOARDS = ("Ваше поле", "Поле компьютера")


def is_board(acc):
    return acc.getRole() == pyatspi.ROLE_PANEL and acc.name in BOARDS


def text(value):
    return str(value).replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r").replace("\t", " ")


def line(*fields):
    return "\t".join(text(f) for f in fields)


def showing(acc):
    return 1 if acc.getState().contains(pyatspi.STATE_SHOWING) else 0


def on_screen(acc):
    extents = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return 1 if showing(acc) and extents.width > 0 and extents.height > 0 else 0


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that left the bus meanwhile
            continue
    return None


def descendants(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        # A board's cells are read with the board itself.
        if not is_board(child):
            yield from descendants(child)


def listen(events_path, ready_path):
    out = open(events_path, "w", encoding="utf-8")

    def on_event(event):
        try:
            if event.type.startswith("object:announcement"):
                out.write(line("narration", event.any_data) + "\n")
                out.flush()
                return
            source = event.source
            if event.type.startswith("object:state-changed:showing") and event.detail1 \
                    and source.getRole() == pyatspi.ROLE_NOTIFICATION:
                out.write(line("narration", source.name) + "\n")
                out.flush()
                return
            role = source.getRoleName()
            board = source.parent.name if source.getRole() == pyatspi.ROLE_TABLE_CELL else ""
            fields = (event.type, role, board, source.name, source.description, event.detail1,
                      event.any_data)
        except Exception as error:  # the object went away before it could be read
            fields = (event.type, "gone", "", "", str(error), event.detail1, "")
        out.write(line("event", *fields) + "\n")
        out.flush()

    pyatspi.Registry.registerEventListener(on_event, *EVENTS)
    with open(ready_path, "w", encoding="utf-8") as ready:
        ready.write("ready\n")
    pyatspi.Registry.start()


def wait(pid, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        app = application(pid)
        if app is not None and app.childCount > 0:
            return 0
        time.sleep(0.1)
    print(f"program {pid} did not come onto the accessibility bus within {seconds} s", file=sys.stderr)
    return 1


def read(pid):
    app = application(pid)
    if app is None:
        print(f"program {pid} is not on the accessibility bus", file=sys.stderr)
        return 1
    for acc in descendants(app):
        role = acc.getRole()
        if is_board(acc):
            print(line("board", acc.name, acc.description, on_screen(acc), acc.childCount))
            for index in range(acc.childCount):
                cell = acc.getChildAtIndex(index)
                print(line("cell", acc.name, index, cell.name, cell.description, on_screen(cell)))
        elif role == pyatspi.ROLE_LABEL:
            extents = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(line("label", acc.name, on_screen(acc), extents.height))
        elif role == pyatspi.ROLE_ALERT:
            texts = "|".join(child.name for child in descendants(acc) if child.name)
            print(line("alert", acc.name, acc.description, showing(acc), texts))
    return 0


def in_menu(acc, menu):
    parent = acc.parent
    while parent is not None:
        if parent.getRole() == pyatspi.ROLE_MENU_ITEM and parent.name == menu:
            return True
        parent = parent.parent
    return False


def press(pid, menu, item):
    app = application(pid)
    if app is None:
        print(f"program {pid} is not on the accessibility bus", file=sys.stderr)
        return 1
    for acc in descendants(app):
        if acc.getRole() == pyatspi.ROLE_MENU_ITEM and acc.name == item and in_menu(acc, menu):
            action = acc.queryAction()
            for index in range(action.nActions):
                if action.getName(index).lower() in ("press", "click", "activate"):
                    return 0 if action.doAction(index) else 1
            print(f"the menu item {item} has no press action", file=sys.stderr)
            return 1
    print(f"no menu item {item} in a menu {menu}", file=sys.stderr)
    return 1


def main(argv):
    if len(argv) == 4 and argv[1] == "listen":
        return listen(argv[2], argv[3])
    if len(argv) == 4 and argv[1] == "wait":
        return wait(int(argv[2]), float(argv[3]))
    if len(argv) == 3 and argv[1] == "read":
        return read(int(argv[2]))
    if len(argv) == 5 and argv[1] == "press":
        return press(int(argv[2]), argv[3], argv[4])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
