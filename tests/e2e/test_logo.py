#!/usr/bin/python3
"""The logo bar down the window's left edge on a real X display: its rows below the corner
picture show the gradient's bands in exactly the colours of the formula (black at the bottom
towards the window's own button-face colour), the caption's ink lies above its start row 16
pixels over the bottom and nowhere below it, and a resize by an X client repaints the bar
fitted to the new height."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from xsession import GameSession, Run, WINDOW_H, WINDOW_W, wait_until  # noqa: E402

BAR_W = 17               # the bar's width in pixels
CORNER_H = 33            # the corner picture covers the bar's top rows
CAPTION_RISE = 16        # the caption starts this many pixels above the bottom
# Window background between the board and the right bar: the button face.
FACE_AREA = (slice(60, 190), slice(250, 255))


def half_even(x):
    """Python's round() takes halves to the even neighbour, as the painter does."""
    return int(round(x))


def band_rows(height, start, end):
    """The colour of every row 0..height-1, pass by pass as the painter fills them."""
    step = max(1, height // 255)
    rows = {}
    current = list(start)
    bottom = height
    i = height
    while i >= 0:
        top = bottom - step
        for y in range(max(top, 0), min(bottom, height)):
            rows[y] = tuple(current)
        bottom = top
        current = [half_even((height - i) * (e - s) / height + s) for s, e in zip(start, end)]
        i -= step
    return [rows[y] for y in range(height)]


def button_face(run, window):
    area = window[FACE_AREA[0], FACE_AREA[1]].reshape(-1, 3)
    colours = {tuple(int(v) for v in p) for p in area}
    run.check("the window background beside the board is one colour, the button face",
              len(colours) == 1, f"it shows {sorted(colours)[:5]}")
    return colours.pop()


def check_bar(run, session, height, label):
    """Checks the bar of a window `height` pixels tall; returns the number of ink pixels."""
    screen = session.screenshot(label)
    x, y, _, _ = session.geometry()
    window = screen[y:y + height, x:x + WINDOW_W]
    face = button_face(run, window)
    expected = band_rows(height, (0, 0, 0), face)
    caption_row = height - CAPTION_RISE
    bar = window[:, :BAR_W]

    wrong_below, rows_without_band, ink = [], [], []
    for row in range(CORNER_H, height):
        want = expected[row]
        for col in range(BAR_W):
            got = tuple(int(v) for v in bar[row, col])
            if got != want:
                (wrong_below if row >= caption_row else ink).append((col, row, got, want))
        if not any(tuple(int(v) for v in bar[row, col]) == want for col in range(BAR_W)):
            rows_without_band.append(row)

    run.check(f"{label}: every row from {caption_row} down has exactly the band colour of the "
              f"formula (black at the bottom towards {face})", not wrong_below,
              f"{len(wrong_below)} pixels differ, e.g. {wrong_below[:4]}")
    run.check(f"{label}: the bottom row is black and the top band shown is the formula's",
              tuple(int(v) for v in bar[height - 1, BAR_W - 1]) == (0, 0, 0)
              and tuple(int(v) for v in bar[CORNER_H, BAR_W - 1]) == expected[CORNER_H],
              f"bottom {tuple(bar[height - 1, BAR_W - 1])}, row {CORNER_H} "
              f"{tuple(bar[CORNER_H, BAR_W - 1])} (want {expected[CORNER_H]})")
    run.check(f"{label}: every row shows its band colour somewhere, also between the letters",
              not rows_without_band, f"rows without it: {rows_without_band[:10]}")
    rows = sorted({r for _, r, _, _ in ink})
    run.check(f"{label}: the caption's ink lies in the rows just above row {caption_row}",
              len(ink) > 40 and rows and rows[-1] >= caption_row - 4 and rows[0] > caption_row - 90,
              f"{len(ink)} ink pixels in rows {rows[:3]}..{rows[-3:]}")
    cols = sorted({c for c, _, _, _ in ink})
    run.check(f"{label}: the caption's ink starts at the bar's left edge",
              cols and cols[0] <= 3, f"ink columns {cols}")
    run.note(f"{label}: {len(ink)} ink pixels in rows {rows[0]}..{rows[-1]}, "
             f"columns {cols[0]}..{cols[-1]}; button face {face}")


def main(run):
    with GameSession(run, "logo") as session:
        session.wait_for_window()
        session.park_mouse()
        wait_until("the bar's bottom row to be painted black",
                   lambda: True if tuple(session.window_pixels(session.screenshot("wait"))
                                         [WINDOW_H - 1, 0]) == (0, 0, 0) else None, 30)
        check_bar(run, session, WINDOW_H, "at start")

        # A resize by an X client: the bar is fitted to the new height and painted anew.
        taller = 300
        session.x("xdotool", "windowsize", session.window, str(WINDOW_W), str(taller))

        def resized():
            _, _, w, h = session.geometry()
            if (w, h) != (WINDOW_W, taller):
                return None
            x, y, _, _ = session.geometry()
            screen = session.screenshot("resize-wait")
            return True if tuple(int(v) for v in screen[y + taller - 1, x]) == (0, 0, 0) else None
        wait_until("the window to be 300 pixels tall with its bar painted to the bottom", resized, 30)
        check_bar(run, session, taller, "after a resize to 300 rows")
        session.require_game_running()


if __name__ == "__main__":
    Run("e2e_logo", __doc__).main(main)
