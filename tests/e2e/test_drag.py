#!/usr/bin/python3
"""Dragging a piece while other mouse buttons are held: a button pressed outside the window
and kept down, or one pressed and released during the drag, must not keep the drag from
ending. Each left drag from one box to another exchanges exactly those two, and once every
button is up no outline is left anywhere on the window, not even after hovering. A drag that
ends outside the window while another button is still held leaves the board as it was, and
once that button is up too the pointer follows the controls again: the hand cursor over the
toolbar buttons, the ordinary pointer over the board."""

import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from xsession import (  # noqa: E402
    BOARD_X, BOARD_Y, BUTTONS, TITLE, GameSession, PictureLibrary, Run, STEP_X, STEP_Y,
    WINDOW_X, WINDOW_Y, box_centre,
)
from xcursor import PointerReader, read_cursor_file  # noqa: E402

# A point of the screen outside the window, where the other button goes down.
OUTSIDE = (100, 100)
# Left of the window, on the level of box 11, in window pixels.
LEFT_OF_WINDOW = (-60, box_centre(11)[1])


def screen_point(window_point):
    return str(WINDOW_X + window_point[0]), str(WINDOW_Y + window_point[1])


def moves(start, end, steps=5):
    cmd = []
    for k in range(1, steps + 1):
        x = round(start[0] + (end[0] - start[0]) * k / steps)
        y = round(start[1] + (end[1] - start[1]) * k / steps)
        cmd += ["mousemove", *screen_point((x, y)), "sleep", "0.05"]
    return cmd


def held_from_outside(button, a, b):
    """`button` goes down outside the window and stays down while the left drags a onto b;
    the left comes up first, then `button`."""
    return (["mousemove", *map(str, OUTSIDE), "sleep", "0.1", "mousedown", str(button),
             "sleep", "0.1"] + moves(OUTSIDE, box_centre(a)) +
            ["sleep", "0.1", "mousedown", "1", "sleep", "0.1"] +
            moves(box_centre(a), box_centre(b)) +
            ["sleep", "0.15", "mouseup", "1", "sleep", "0.1", "mouseup", str(button),
             "sleep", "0.1"])


def pressed_during(button, a, b):
    """The left drags a onto b; halfway `button` goes down, and comes up after the left."""
    mid = ((box_centre(a)[0] + box_centre(b)[0]) // 2, (box_centre(a)[1] + box_centre(b)[1]) // 2)
    return (["mousemove", *screen_point(box_centre(a)), "sleep", "0.1", "mousedown", "1",
             "sleep", "0.1"] + moves(box_centre(a), mid) +
            ["mousedown", str(button), "sleep", "0.1"] + moves(mid, box_centre(b)) +
            ["sleep", "0.15", "mouseup", "1", "sleep", "0.1", "mouseup", str(button),
             "sleep", "0.1"])


def ended_outside_with_middle_held(a):
    """The left drags box a out of the window; out there the middle goes down, the left comes
    up and then the middle, both outside the window."""
    return (["mousemove", *screen_point(box_centre(a)), "sleep", "0.1", "mousedown", "1",
             "sleep", "0.1"] + moves(box_centre(a), LEFT_OF_WINDOW) +
            ["sleep", "0.1", "mousedown", "2", "sleep", "0.15", "mouseup", "1", "sleep", "0.15",
             "mouseup", "2", "sleep", "0.15"])


def hover(a, b):
    """Plain movement with every button up, over the source and the target again."""
    return (["mousemove", *screen_point(box_centre(a)), "sleep", "0.1"] +
            moves(box_centre(a), box_centre(b)) + ["sleep", "0.2"])


def off_board(window):
    """The window's pixels with the board blanked: title, toolbar, bars and margins."""
    rest = window.copy()
    rest[BOARD_Y:BOARD_Y + 4 * STEP_Y + 1, BOARD_X:BOARD_X + 4 * STEP_X + 1] = 0
    return rest


def main(run):
    library = PictureLibrary(run.assets)
    with GameSession(run, "drag") as session:
        session.wait_for_window()
        session.park_mouse()
        board = session.check_board_shown(library, "the game shows a readable first deal")
        frame = off_board(session.window_pixels(session.screenshot("before")))

        cases = [
            ("the right button held from outside the window", held_from_outside(3, 0, 5), 0, 5),
            ("the middle button held from outside the window", held_from_outside(2, 10, 3), 10, 3),
            ("the right button pressed during the drag", pressed_during(3, 15, 12), 15, 12),
        ]
        for what, script, a, b in cases:
            session.x("xdotool", *script)
            session.x("xdotool", *hover(a, b))
            expected = list(board.cells)
            expected[a], expected[b] = expected[b], expected[a]
            # Every box must show a cell exactly: an outline left over a box makes it
            # unreadable, and the wait gives up.
            after = session.wait_for_board(
                library, f"a readable board after a drag with {what}",
                accept=lambda seen: seen != board, timeout=20, picture=board.picture,
                label=f"after-{a}-{b}")
            run.check(f"with {what}, dragging box {a} onto box {b} exchanges exactly those two",
                      list(after.cells) == expected, f"before {board}; after {after}")
            session.park_mouse()
            now = off_board(session.window_pixels(session.screenshot(f"frame-{a}-{b}")))
            differ = np.argwhere((now != frame).any(axis=2))
            run.check(f"with {what}, no outline is left off the board once every button is up",
                      len(differ) == 0,
                      f"{len(differ)} pixels differ, first at (x, y) "
                      f"{tuple(differ[0][::-1]) if len(differ) else None}")
            board = after
        check_pointer_after_held_drag(run, session, library, board)
        run.check("the game is still running", session.game_running(),
                  f"it exited with status {session.game.returncode}")


def check_pointer_after_held_drag(run, session, library, board):
    hand = read_cursor_file(os.path.join(run.assets, "small", "hand.cur"))
    reader = PointerReader(session.display)
    try:
        ordinary = session.pointer_after_moving(reader, TITLE, lambda p: not p.same_as(hand),
                                                "the ordinary pointer over the title")
        session.x("xdotool", *ended_outside_with_middle_held(11))
        after = session.wait_for_board(library, "a readable board after the drag out",
                                       timeout=20, picture=board.picture, label="dragged-out")
        run.check("a drag ended outside the window with the middle button held leaves the "
                  "board as it was", after == board, f"before {board}; after {after}")
        # Back in the window with every button up: the controls set the pointer again.
        for name, point in BUTTONS.items():
            seen = session.pointer_after_moving(reader, point, hand.same_as,
                                                f"the hand cursor over the {name} button")
            run.check(f"after that drag, over the {name} button the pointer is the hand "
                      f"cursor", seen.same_as(hand), f"the server shows {seen}")
            seen = session.pointer_after_moving(reader, box_centre(8), ordinary.same_as,
                                                "the ordinary pointer over box 8")
            run.check(f"after that drag, from the {name} button onto box 8 the pointer is the "
                      f"ordinary one", seen.same_as(ordinary), f"the server shows {seen}")
    finally:
        reader.close()


if __name__ == "__main__":
    Run("e2e_drag", __doc__).main(main)
