# SPDX-FileCopyrightText: 2026 The Zalporama developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game read through AT-SPI, as a screen reader reads it, for screen_reader.sh.

Usage:
  atspi_reader.py listen EVENTS READY   write each event of the game, one a line, to EVENTS, once
                                        READY is written; until killed
  atspi_reader.py wait PID SECONDS      wait until the program PID is on the accessibility bus
  atspi_reader.py read PID              print the boards, their cells, the labels and the alerts

Lines are fields joined by tabs, newlines in a text written as \\n:
  event TYPE ROLE BOARD NAME DESCRIPTION DETAIL1 DATA
  board NAME DESCRIPTION SHOWING ROWSxCOLUMNS
  cell BOARD ROW COLUMN NAME DESCRIPTION SHOWING      read through the table, row and column from 0
  child BOARD INDEX NAME                               the same cells as the board's children
  label NAME SHOWING HEIGHT
  alert NAME DESCRIPTION SHOWING TEXTS                 TEXTS: the names inside it, joined by |
"""
import sys
import time

import pyatspi

# What a screen reader listens to for this window: a cell's or a board's description, a control
# shown or hidden, a window coming to the front.
EVENTS = (
    "object:property-change:accessible-description",
    "object:property-change:accessible-name",
    "object:state-changed:showing",
    "window:activate",
)


def text(value):
    return str(value).replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r").replace("\t", " ")


def line(*fields):
    return "\t".join(text(f) for f in fields)


def showing(acc):
    return 1 if acc.getState().contains(pyatspi.STATE_SHOWING) else 0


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
        # A table's cells are read through the table itself.
        if child.getRole() != pyatspi.ROLE_TABLE:
            yield from descendants(child)


def listen(events_path, ready_path):
    out = open(events_path, "w", encoding="utf-8")

    def on_event(event):
        try:
            source = event.source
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
        if role == pyatspi.ROLE_TABLE:
            table = acc.queryTable()
            print(line("board", acc.name, acc.description, showing(acc),
                       f"{table.nRows}x{table.nColumns}"))
            for row in range(table.nRows):
                for column in range(table.nColumns):
                    cell = table.getAccessibleAt(row, column)
                    print(line("cell", acc.name, row, column, cell.name, cell.description,
                               showing(cell)))
            for index in range(acc.childCount):
                print(line("child", acc.name, index, acc.getChildAtIndex(index).name))
        elif role == pyatspi.ROLE_LABEL:
            extents = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(line("label", acc.name, showing(acc), extents.height))
        elif role == pyatspi.ROLE_ALERT:
            texts = "|".join(child.name for child in descendants(acc) if child.name)
            print(line("alert", acc.name, acc.description, showing(acc), texts))
    return 0


def main(argv):
    if len(argv) == 4 and argv[1] == "listen":
        return listen(argv[2], argv[3])
    if len(argv) == 4 and argv[1] == "wait":
        return wait(int(argv[2]), float(argv[3]))
    if len(argv) == 3 and argv[1] == "read":
        return read(int(argv[2]))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
