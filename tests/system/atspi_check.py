"""Reads the triangle of the running program over AT-SPI, moves it, and listens.

Finds the application "rotasi", checks that its window is named by its caption and its
drawing is an image named "Triangle" described by its three corners, types into trx and
try through the text boxes' editable text, presses cmd_translasi through its action, and
expects the new corners both in the description and in a description-change event, and
in the log of steps, a table read cell by cell, with the task's verdict beside it.
"""
import sys
import time

import pyatspi
from gi.repository import GLib

START = "(840, 1320), (840, 240), (1920, 240)"
MOVED = "(1040, 1420), (1040, 340), (2120, 340)"


def fail(message):
    print("atspi: " + message)
    sys.exit(1)


def find_application(seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "rotasi":
                return app
        time.sleep(0.2)
    fail("no application named rotasi on the accessibility bus")


def find(node, test):
    if node is None:
        return None
    if test(node):
        return node
    for child in node:
        found = find(child, test)
        if found is not None:
            return found
    return None


def wait_for(predicate, seconds):
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        if predicate():
            return True
        time.sleep(0.05)
    return False


app = find_application(20)
drawing = None
deadline = time.monotonic() + 10
while drawing is None and time.monotonic() < deadline:
    drawing = find(app, lambda n: n.getRoleName() == "image" and n.name == "Triangle")
    if drawing is None:
        time.sleep(0.2)
if drawing is None:
    fail("no image named Triangle")
if drawing.description != START:
    fail("description at start: %r" % drawing.description)
print("at start: %s: %s" % (drawing.name, drawing.description))

# The window is read by its caption.
frame = find(app, lambda n: n.getRoleName() == "frame")
if frame is None or frame.name != "2760,3600":
    fail("the window is not named by its caption: %r" % (frame and frame.name))

heard = []


def on_change(event):
    if event.source == drawing or getattr(event.source, "name", "") == "Triangle":
        heard.append(event.source.description)


pyatspi.Registry.registerEventListener(on_change, "object:property-change:accessible-description")

boxes = {}
for name in ("Translation x", "Translation y"):
    box = find(app, lambda n, name=name: n.name == name)
    if box is None:
        fail("no text box named %s" % name)
    boxes[name] = box
boxes["Translation x"].queryEditableText().setTextContents("2")
boxes["Translation y"].queryEditableText().setTextContents("1")

button = find(app, lambda n: n.getRoleName() == "push button" and n.name == "Translasi")
if button is None:
    fail("no button named Translasi")
action = button.queryAction()
press = [i for i in range(action.nActions) if action.getName(i) == "Press"]
if not press:
    fail("the button offers no Press action")
action.doAction(press[0])

if not wait_for(lambda: drawing.description == MOVED, 10):
    fail("description after the click: %r" % drawing.description)
print("after Translasi with 2 and 1: %s" % drawing.description)
if not wait_for(lambda: MOVED in heard, 10):
    fail("no description change was announced, heard %r" % heard)
print("announced: %s" % heard[-1])

# The log of steps, opened by the task the program was started with: a table of the start
# and the step, read cell by cell, and the verdict.
table = find(app, lambda n: n.getRoleName() == "table" and n.name == "Steps")
if table is None:
    fail("no table named Steps")
cells = table.queryTable()
if not wait_for(lambda: cells.nRows == 2, 10):
    fail("the log has %d rows, not the start and one step" % cells.nRows)
row = [cells.getAccessibleAt(1, column).name for column in range(cells.nColumns)]
if row[1] != "T(200, 100)" or row[3] != "(1040, 1420)":
    fail("the step reads %r" % row)
headers = [cells.getColumnHeader(column).name for column in range(cells.nColumns)]
print("log of steps: %s / %s" % (" | ".join(headers), " | ".join(row)))
verdict = find(app, lambda n: n.getRoleName() == "label" and n.name.startswith("Not yet"))
if verdict is None:
    fail("no verdict in the log")
print("verdict: %s" % verdict.name)

# A slip in a box: the hint beside it appears as a tool tip, as a screen reader speaks one.
HINT = "Read as 1. To mean 1,5, type 1.5."
shown = []


def on_showing(event):
    if event.detail1 == 1 and event.source.getRoleName() == "tool tip":
        shown.append(event.source.name)


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
boxes["Translation x"].queryEditableText().setTextContents("1,5")
action.doAction(press[0])
if not wait_for(lambda: HINT in shown, 10):
    fail("no tool tip %r was shown, heard %r" % (HINT, shown))
tip = find(app, lambda n: n.getRoleName() == "tool tip")
if tip is None or tip.name != HINT:
    fail("the hint is not a tool tip named %r: %r" % (HINT, tip and tip.name))
print("hint shown as a tool tip: %s" % tip.name)
