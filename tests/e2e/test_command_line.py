#!/usr/bin/python3
"""The game reads no command line: whatever arguments it is started with, including the
toolkit's own options for the place, size, title and platform of a window, the window opens
at 249,137 with its own size, without caption text, and shows a dealt board."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from xsession import (  # noqa: E402
    GameSession, PictureLibrary, Run, WINDOW_H, WINDOW_W, WINDOW_X, WINDOW_Y, board_problems,
)

ARGUMENTS = [
    ("the X11 geometry option", ["-geometry", "300x300+30+40"]),
    ("the toolkit's window geometry option", ["-qwindowgeometry", "300x300+30+40"]),
    ("the toolkit's title and platform options", ["-qwindowtitle", "Other", "-title", "Other",
                                                   "-platform", "offscreen"]),
    ("words that are no option", ["--help", "300x300+30+40", "extra"]),
]


def main(run):
    library = PictureLibrary(run.assets)
    for what, args in ARGUMENTS:
        with GameSession(run, f"args-{args[0].lstrip('-')}", args=args) as session:
            session.wait_for_window()
            x, y, w, h = session.geometry()
            run.check(f"with {what} ({' '.join(args)}) the window opens at {WINDOW_X},{WINDOW_Y}, "
                      f"{WINDOW_W}x{WINDOW_H}",
                      (x, y, w, h) == (WINDOW_X, WINDOW_Y, WINDOW_W, WINDOW_H),
                      f"it is {w}x{h} at {x},{y}")
            name = session.window_text("_NET_WM_NAME")
            run.check(f"with {what} the window has no caption text", not name,
                      f"_NET_WM_NAME reads {name!r}")
            board = session.check_board_shown(library, f"with {what} the board shows a deal",
                                              label=f"deal-{args[0].lstrip('-')}")
            problems = board_problems(board)
            run.check(f"with {what} the deal is one of pictures 1..49, 16 different cells",
                      not problems, "; ".join(problems))
            session.require_game_running()


if __name__ == "__main__":
    Run("e2e_command_line", __doc__).main(main)
