#!/usr/bin/python3
"""The game's window on a real X display: where it is mapped, its size, that it has no
decoration and stays off the taskbar, and that the board shows a fresh deal of one library
picture. Two launches are compared to see that deals are random."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from xsession import (  # noqa: E402
    GameSession, PictureLibrary, Run, SOLVED, WINDOW_H, WINDOW_W, WINDOW_X, WINDOW_Y,
    board_problems,
)


def check_window_properties(run, session):
    x, y, w, h = session.geometry()
    run.check(f"the window is mapped at {WINDOW_X},{WINDOW_Y}", (x, y) == (WINDOW_X, WINDOW_Y),
              f"it is at {x},{y}")
    run.check(f"the window is {WINDOW_W}x{WINDOW_H} pixels", (w, h) == (WINDOW_W, WINDOW_H),
              f"it is {w}x{h}")

    hints = session.prop("_MOTIF_WM_HINTS")
    values = [int(v, 0) for v in re.findall(r"0x[0-9a-fA-F]+|\b\d+\b", hints.split("=", 1)[-1])]
    run.check("the window carries _MOTIF_WM_HINTS with five fields",
              "=" in hints and len(values) == 5, f"xprop says: {hints!r}")
    flags, decorations = values[0], values[2]
    run.check("_MOTIF_WM_HINTS says the decorations field is set (flag 2)", flags & 2 == 2,
              f"flags are {flags:#x}")
    run.check("_MOTIF_WM_HINTS asks for no decoration", decorations == 0,
              f"decorations are {decorations:#x}")

    for name in ("_NET_WM_NAME", "WM_NAME"):
        value = session.window_text(name)
        run.check(f"the window has no caption text: {name} is empty or not set", not value,
                  f"it reads {value!r}")

    state = session.prop("_NET_WM_STATE")
    atoms = re.findall(r"_NET_WM_STATE_[A-Z_]+", state.split("=", 1)[-1])
    run.check("_NET_WM_STATE contains _NET_WM_STATE_SKIP_TASKBAR",
              "_NET_WM_STATE_SKIP_TASKBAR" in atoms, f"xprop says: {state!r}")
    run.check("_NET_WM_STATE contains _NET_WM_STATE_SKIP_PAGER",
              "_NET_WM_STATE_SKIP_PAGER" in atoms, f"xprop says: {state!r}")


def check_deal(run, session, library):
    board = session.check_board_shown(
        library, "every box shows the visible part of one cell of one library picture, "
                 "near-exactly")
    problems = board_problems(board)
    run.check("the deal uses a picture of 1..49, 16 different cells, background behind "
              "transparent pixels", not problems, "; ".join(problems))
    if board.transparent_colours:
        run.note(f"transparent pixels show {sorted(board.transparent_colours)}")
    run.check("the deal is not already solved", board.cells != SOLVED, f"{board}")
    return board


def main(run):
    library = PictureLibrary(run.assets)
    run.note(f"decoded {len(library.rgb)} library pictures; with transparent pixels: "
             f"{library.pictures_with_transparency}")

    with GameSession(run, "first") as session:
        session.wait_for_window()
        check_window_properties(run, session)
        first = check_deal(run, session, library)

    with GameSession(run, "second") as session:
        session.wait_for_window()
        second = check_deal(run, session, library)

    run.check("two launches deal different boards", first != second,
              f"both show {first}")


if __name__ == "__main__":
    Run("e2e_window", __doc__).main(main)
