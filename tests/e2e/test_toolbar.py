#!/usr/bin/python3
"""The toolbar on the real game: over each of the three buttons the X server shows the game's
hand cursor with the hot spot its cursor file stores, over the board the window's ordinary
pointer; a click on new puzzle deals afresh, a click on help shows the help panel over the
board, and a click on close ends the process at once with status 0, leaving nothing behind."""

import os
import subprocess
import sys
import time

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from xsession import (  # noqa: E402
    BUTTONS, CLOSE, HELP, NEW_PUZZLE, TITLE, CheckFailed, GameSession, PictureLibrary, Run,
    WINDOW_X, WINDOW_Y, BoardUnreadable, board_problems, box_centre, wait_until,
)
from xcursor import PointerReader, read_cursor_file  # noqa: E402

# The help panel's rectangle in window pixels: left, top, width, height.
PANEL = (24, 8, 231, 195)
# A pixel of the new-puzzle box right of its 16 by 15 bitmap: the button face.
BUTTON_FACE_PIXEL = (185 + 16, 11 + 4)


class ToolbarSession(GameSession):
    """The game with a private folder for temporary files, to see that it leaves none."""

    def game_environment(self):
        env = super().game_environment()
        self.tmpdir = os.path.join(self.home, "tmp")
        os.makedirs(self.tmpdir, exist_ok=True)
        env["TMPDIR"] = self.tmpdir
        return env


def move_to(session, point):
    session.x("xdotool", "mousemove", str(WINDOW_X + point[0]), str(WINDOW_Y + point[1]))


def click(session, point, button=1):
    session.x("xdotool", "mousemove", str(WINDOW_X + point[0]), str(WINDOW_Y + point[1]),
              "sleep", "0.1", "click", str(button))


def check_pointers(run, session, reader, hand):
    ordinary = session.pointer_after_moving(reader, TITLE, lambda p: not p.same_as(hand),
                                    "the ordinary pointer over the title")
    run.check("over the title the pointer is not the hand cursor", not ordinary.same_as(hand),
              f"{ordinary}")
    for name, point in BUTTONS.items():
        seen = session.pointer_after_moving(reader, point, hand.same_as,
                                    f"the hand cursor over the {name} button")
        run.check(f"over the {name} button the pointer is the hand cursor, hot spot "
                  f"{hand.hot}", seen.same_as(hand), f"the server shows {seen}; the cursor "
                  f"file holds {hand}")
        for box in (5, 14):
            seen = session.pointer_after_moving(reader, box_centre(box), ordinary.same_as,
                                        f"the ordinary pointer over box {box}")
            run.check(f"from the {name} button onto box {box} the pointer is the ordinary one",
                      seen.same_as(ordinary), f"the server shows {seen}, not {ordinary}")
    return ordinary


def check_new_puzzle(run, session, library, board):
    # Any button acts: the middle one here, the right one on help, the left one on close.
    click(session, NEW_PUZZLE, button=2)
    fresh = session.wait_for_board(library, "a new deal after a click on new puzzle",
                                   accept=lambda seen: seen != board, timeout=20,
                                   label="new-puzzle")
    problems = board_problems(fresh)
    run.check("a middle click on new puzzle deals 16 different cells of one library picture",
              not problems, "; ".join(problems))
    run.note(f"before {board}; after {fresh}")
    return fresh


def check_help(run, session, library, reader, ordinary, hand):
    before = session.window_pixels(session.screenshot("before-help"))
    click(session, HELP, button=3)
    face = tuple(before[BUTTON_FACE_PIXEL[1], BUTTON_FACE_PIXEL[0]])

    def panel_shown():
        window = session.window_pixels(session.screenshot("help"))
        x, y, w, h = PANEL
        area = window[y:y + h, x:x + w]
        share = float((area == np.array(face, area.dtype)).all(axis=2).mean())
        return (share, window) if share > 0.6 else None
    try:
        share, window = wait_until("the help panel over the board", panel_shown, 10)
    except CheckFailed:
        share, window = 0.0, None
    run.check(f"a right click on help covers the panel's rectangle, board and buttons, with the "
              f"button face {face}", window is not None, "the panel's area shows other colours")
    try:
        library.read_board(window)
        covered = False
    except BoardUnreadable:
        covered = True
    run.check("with the help panel shown no board can be read", covered)
    # The mouse rests where the help button was, and the panel lies over it now: without
    # any move, the pointer is no longer the button's.
    seen = [None]

    def not_hand():
        seen[0] = reader.pointer()
        return True if not seen[0].same_as(hand) else None
    try:
        wait_until("the pointer to change", not_hand, 5)
    except CheckFailed:
        pass
    run.check("once the panel shows under the resting mouse, the pointer is no longer the "
              "hand cursor", not seen[0].same_as(hand), f"{seen[0]}")
    seen = session.pointer_after_moving(reader, HELP, ordinary.same_as,
                                "the ordinary pointer over the help panel")
    run.check("moving over the shown panel where the help button lies shows the ordinary "
              "pointer", seen.same_as(ordinary), f"{seen}")


def check_close(run, session):
    pid = session.game.pid
    runtime_dir = os.path.join(session.home, "runtime")
    runtime_before = sorted(os.listdir(runtime_dir))
    session.x("xdotool", "mousemove", str(WINDOW_X + CLOSE[0]), str(WINDOW_Y + CLOSE[1]),
              "sleep", "0.2")
    start = time.monotonic()
    session.x("xdotool", "click", "1")
    try:
        status = session.game.wait(timeout=1.0)
        took = time.monotonic() - start
    except subprocess.TimeoutExpired:
        status, took = None, None
    run.check("a click on close ends the game within a second", status is not None,
              "it was still running a second later")
    run.note(f"the game ended {took:.3f} s after the click")
    run.check("the game ends with status 0", status == 0, f"status {status}")
    # The game started its own session: nothing of it may be left running.
    left = subprocess.run(["ps", "-o", "pid=,comm=", "-s", str(pid)], stdout=subprocess.PIPE,
                          text=True).stdout.strip()
    run.check("no process of the game is left behind", not left, left)
    leftovers = os.listdir(session.tmpdir)
    run.check("the game leaves no temporary file behind", not leftovers, f"{leftovers}")
    runtime_after = sorted(os.listdir(runtime_dir))
    run.check("the game leaves its runtime folder as it was", runtime_after == runtime_before,
              f"before {runtime_before}, after {runtime_after}")
    log = session.game_log().strip()
    run.check("the game wrote nothing on its way out", not log, log)


def main(run):
    library = PictureLibrary(run.assets)
    hand = read_cursor_file(os.path.join(run.assets, "small", "hand.cur"))
    with ToolbarSession(run, "toolbar") as session:
        session.wait_for_window()
        board = session.check_board_shown(library, "the game shows a readable first deal")
        reader = PointerReader(session.display)
        try:
            ordinary = check_pointers(run, session, reader, hand)
            board = check_new_puzzle(run, session, library, board)
            check_help(run, session, library, reader, ordinary, hand)
        finally:
            reader.close()
        run.check("the game is still running", session.game_running())

    with ToolbarSession(run, "close") as session:
        session.wait_for_window()
        session.check_board_shown(library, "the game shows a readable first deal")
        check_close(run, session)


if __name__ == "__main__":
    Run("e2e_toolbar", __doc__).main(main)
