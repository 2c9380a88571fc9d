#!/usr/bin/python3
"""Moving pieces with the mouse on the real game: a drag from one box to another exchanges
their cells and nothing else; a drag released off the board changes nothing; solving the
board with drags deals a new puzzle at once."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from xsession import (  # noqa: E402
    GameSession, PictureLibrary, Run, board_problems, box_centre, box_origin,
)


def swapped(cells, a, b):
    cells = list(cells)
    cells[a], cells[b] = cells[b], cells[a]
    return tuple(cells)


def describe_change(before, after):
    moved = [i for i in range(16) if before.cells[i] != after.cells[i]]
    return (f"boxes that changed: {moved}; before {before}; after {after}")


def drag_and_expect_exchange(run, session, library, board, a, b, start=None, end=None,
                             what=None):
    """Drags box a onto box b and checks that exactly those two boxes exchanged cells."""
    start = start or box_centre(a)
    end = end or box_centre(b)
    session.drag(start, end)
    after = session.wait_for_board(
        library, f"the board to change after dragging box {a} onto box {b}",
        accept=lambda seen: seen != board, timeout=20, picture=board.picture,
        label=f"after-drag-{a}-{b}")
    run.check(what or f"dragging box {a} onto box {b} exchanges exactly their cells",
              after.cells == swapped(board.cells, a, b), describe_change(board, after))
    return after


def check_drops_off_the_board(run, session, library, board):
    """Releases drags over the title area and outside the window; then a real exchange shows
    that the game has handled those drags and that they changed nothing."""
    session.drag(box_centre(0), (60, 20))
    session.drag(box_centre(5), (60, 20))
    # Outside the window, left of it and below it.
    session.drag(box_centre(10), (-150, 120))
    session.drag(box_centre(15), (200, 400))
    time.sleep(1.0)
    seen = session.wait_for_board(library, "the board after drags released off the board",
                                  timeout=20, picture=board.picture, label="after-off-board")
    run.check("drags released over the title area or outside the window change nothing",
              seen == board, describe_change(board, seen))
    # The X server hands events over in order: once this exchange shows, the drags before it
    # have been handled too, and the board must be the old one with just boxes 1 and 14
    # exchanged.
    return drag_and_expect_exchange(
        run, session, library, board, 1, 14,
        what="after the drags off the board, only a real drop changed the board")


def check_drop_on_overlap(run, session, library, board):
    """Window pixel (136, 120) is covered by boxes 5, 6, 9 and 10; box 10 lies on top."""
    x, y = box_origin(10)
    return drag_and_expect_exchange(
        run, session, library, board, 0, 10, end=(x, y),
        what="a drop on the pixel that boxes 5, 6, 9 and 10 share lands on box 10 (on top)")


def solve(run, session, library, board):
    """Moves every cell to its box with the fewest exchanges, checking each one on screen.
    Returns the board seen right before the last drop and the board after it."""
    swaps = []
    cells = list(board.cells)
    for i in range(16):
        while cells[i] != i:
            j = cells[i]
            swaps.append((i, j))
            cells[i], cells[j] = cells[j], cells[i]
    cycles = 16 - len(swaps)
    run.note(f"solving {board} with {len(swaps)} exchanges ({cycles} cycles)")
    run.check("the board is not solved before solving it", swaps, f"{board}")

    for n, (i, j) in enumerate(swaps[:-1]):
        # Alternate the direction so drags go both ways across the board.
        a, b = (i, j) if n % 2 == 0 else (j, i)
        board = drag_and_expect_exchange(run, session, library, board, a, b)

    last_a, last_b = swaps[-1]
    before_last = board
    solved_seen = []

    def accept(seen):
        if seen.solved():
            solved_seen.append(seen)
            return False
        return seen != before_last

    session.drag(box_centre(last_a), box_centre(last_b))
    new_deal = session.wait_for_board(
        library, "a new deal after the last exchange solved the board", accept=accept,
        timeout=30, label="new-deal")
    if solved_seen:
        run.note(f"the solved picture was seen on {len(solved_seen)} screenshot(s) "
                 f"before the new deal")
    return before_last, new_deal


def main(run):
    library = PictureLibrary(run.assets)
    with GameSession(run, "moves") as session:
        session.wait_for_window()
        board = session.check_board_shown(
            library, "every box shows the visible part of one cell of one library picture")
        problems = board_problems(board)
        run.check("the first deal shows 16 different cells of one library picture",
                  not problems, "; ".join(problems))

        board = drag_and_expect_exchange(run, session, library, board, 3, 7)
        # The same exchange again brings both cells back.
        board = drag_and_expect_exchange(
            run, session, library, board, 7, 3,
            what="dragging box 7 back onto box 3 exchanges them again")

        board = check_drops_off_the_board(run, session, library, board)
        board = check_drop_on_overlap(run, session, library, board)

        before_last, new_deal = solve(run, session, library, board)
        run.note(f"after the last drop: {new_deal}")
        problems = board_problems(new_deal)
        run.check("after the last drop a new deal shows 16 different cells of one library "
                  "picture", not problems, "; ".join(problems))
        run.check("the new deal is not in solved order", not new_deal.solved(), f"{new_deal}")
        run.check("the new deal is not the board before the last drop",
                  new_deal != before_last, f"{new_deal}")
        if new_deal.picture == before_last.picture:
            run.note("the new deal uses the same picture again")

        # The new deal can be played as well.
        after = drag_and_expect_exchange(
            run, session, library, new_deal, 12, 2,
            what="in the new deal, dragging box 12 onto box 2 exchanges exactly their cells")
        run.note(f"then: {after}")
        run.check("the game is still running after solving a puzzle", session.game_running(),
                  f"it exited with status {session.game.returncode}")


if __name__ == "__main__":
    Run("e2e_moves", __doc__).main(main)
