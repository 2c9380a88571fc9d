#!/usr/bin/python3
"""The help panel on the real game: the help button opens it over the board; moving over a
link underlines it and shows the hand cursor (read back from the X server), the panel's
background takes the underline off; a click on each link hands its address to the desktop's
opener (xdg-open, with BROWSER set to a script that records what it is given) and leaves the
panel open; "Ok" hides it and the board shows again as it was. On a system without the
desktop's opener a click on a link changes nothing on the screen and the game goes on."""

import os
import stat
import sys
import tempfile
import time

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from xsession import (  # noqa: E402
    HELP, CheckFailed, GameSession, PictureLibrary, Run, WINDOW_X, WINDOW_Y, wait_until,
)
from xcursor import PointerReader, read_cursor_file  # noqa: E402

PANEL_X, PANEL_Y = 24, 8             # the panel's top left corner in the window
OK_BUTTON = (PANEL_X + 188 + 12, PANEL_Y + 171 + 10)
PANEL_BACKGROUND = (PANEL_X + 200, PANEL_Y + 20)
# The rows of the two links, in window pixels: line 6 (e-mail) at 1470 twips in the panel,
# line 9 (web page) at 1890, each one line high, both right of the line they complete.
LINKS = {
    "e-mail": {"rows": (PANEL_Y + 98, PANEL_Y + 98 + 16), "from_x": PANEL_X + 134,
               "address": "mailto:orlavey@example.org?subject=Snapwell"},
    "web page": {"rows": (PANEL_Y + 126, PANEL_Y + 126 + 16), "from_x": PANEL_X + 92,
                 "address": "http://www.example.org/orlavey/freesoft.html"},
}


def link_blue(band):
    """Which pixels show the links' dark blue (0, 0, 128), whole or blended by the smoothing
    of the letters with the grey behind them: red and green alike, blue well above them."""
    band = band.astype(int)
    r, g, b = band[..., 0], band[..., 1], band[..., 2]
    return (np.abs(r - g) <= 8) & (b - np.maximum(r, g) >= 40)


class HelpSession(GameSession):
    """The game with BROWSER set to a recording script and no desktop's own mail or web
    handler to find, so that xdg-open hands every address to the script."""

    def game_environment(self):
        env = super().game_environment()
        self.opened = os.path.join(self.home, "opened.txt")
        recorder = os.path.join(self.home, "browser")
        with open(recorder, "w") as f:
            f.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/opened.txt\"\n")
        os.chmod(recorder, stat.S_IRWXU)
        empty = tempfile.mkdtemp(prefix="xdg-", dir=self.home)
        env.update({"BROWSER": recorder, "XDG_DATA_DIRS": empty, "XDG_CONFIG_DIRS": empty,
                    "XDG_DATA_HOME": empty, "XDG_CONFIG_HOME": empty})
        return env

    def opened_addresses(self):
        try:
            with open(self.opened) as f:
                return f.read().splitlines()
        except OSError:
            return []

    def click(self, point):
        self.require_game_running()
        x, y = WINDOW_X + point[0], WINDOW_Y + point[1]
        self.x("xdotool", "mousemove", str(x), str(y), "sleep", "0.1", "click", "1")

    def move(self, point):
        self.require_game_running()
        x, y = WINDOW_X + point[0], WINDOW_Y + point[1]
        # Two steps, so that the game sees a move within the place and not only an entry.
        self.x("xdotool", "mousemove", str(x - 1), str(y), "sleep", "0.05",
               "mousemove", str(x), str(y))


# -- what the screen shows ----------------------------------------------------------------

def link_ink(window, link):
    """The window pixels of a link's row band that show its dark blue (give or take the
    smoothing of the letters), as (ys, xs)."""
    top, bottom = LINKS[link]["rows"]
    blue = link_blue(window[top:bottom, LINKS[link]["from_x"]:])
    ys, xs = np.nonzero(blue)
    return ys + top, xs + LINKS[link]["from_x"]


def longest_blue_run(window, link):
    """The longest horizontal run of link-blue pixels in the link's band: an underline runs
    under the whole caption, letters alone make only short runs."""
    top, bottom = LINKS[link]["rows"]
    blue = link_blue(window[top:bottom, LINKS[link]["from_x"]:])
    best = 0
    for row in blue:
        run = 0
        for value in row:
            run = run + 1 if value else 0
            best = max(best, run)
    return best


def link_point(window, link):
    """A window pixel on the link's letters, to move the mouse to."""
    ys, xs = link_ink(window, link)
    if len(xs) == 0:
        raise CheckFailed(f"no {link} link in its place")
    i = len(xs) // 2
    return int(xs[i]), int(ys[i])


class NoOpenerSession(HelpSession):
    """The game where no xdg-open can be found (BROWSER still names the recording script)."""

    def game_environment(self):
        env = super().game_environment()
        env["PATH"] = tempfile.mkdtemp(prefix="empty-path-", dir=self.home)
        return env


def check_without_opener(run, library):
    with NoOpenerSession(run, "no-opener") as session:
        session.wait_for_window()
        session.check_board_shown(library, "without an opener the game shows a dealt board")
        session.click(HELP)
        window = wait_until(
            "the help panel to show",
            lambda: (lambda w: w if all(len(link_ink(w, k)[0]) > 20 for k in LINKS) else None)(
                session.window_pixels(session.screenshot("panel"))), 20)
        for link in LINKS:
            point = link_point(window, link)
            session.move(point)
            time.sleep(0.3)
            before = session.window_pixels(session.screenshot(f"before-{link}"))
            session.click(point)
            time.sleep(1.0)
            after = session.window_pixels(session.screenshot(f"after-{link}"))
            session.require_game_running()
            differ = int((np.abs(after.astype(int) - before.astype(int)).max(axis=-1) > 0).sum())
            run.check(f"without an opener a click on the {link} link changes nothing on the "
                      f"screen and the game goes on", differ == 0, f"{differ} pixels differ")
        shown = session.viewable_top_levels()
        run.check("without an opener no other window shows", shown == [session.window],
                  f"viewable top-level windows: {shown}")
        run.check("without an opener nothing is opened", not session.opened_addresses(),
                  f"opened: {session.opened_addresses()}")


def describe_pointer(shown, hand):
    differ = (int((shown.argb != hand.argb).sum()) if shown.argb.shape == hand.argb.shape
              else "all")
    return f"{shown}; {differ} of its pixels differ from the hand cursor's"


def main(run):
    library = PictureLibrary(run.assets)
    hand = read_cursor_file(os.path.join(run.assets, "small", "hand.cur"))
    with HelpSession(run, "help") as session:
        session.wait_for_window()
        board = session.check_board_shown(library, "the game shows a dealt board")
        session.park_mouse()
        time.sleep(0.3)
        board_pixels = session.window_pixels(session.screenshot("board"))

        session.click(HELP)
        window = wait_until(
            "the help panel with its two links to show",
            lambda: (lambda w: w if all(len(link_ink(w, k)[0]) > 20 for k in LINKS) else None)(
                session.window_pixels(session.screenshot("panel"))), 20)
        run.check("the help button shows the panel with its two links", True)
        run.check("no link is underlined before the mouse moves over it",
                  all(longest_blue_run(window, k) < 15 for k in LINKS),
                  f"longest blue runs: {[longest_blue_run(window, k) for k in LINKS]}")

        pointer = PointerReader(session.display)
        try:
            for link in LINKS:
                session.move(link_point(window, link))
                seen = wait_until(
                    f"the {link} link to be underlined",
                    lambda: (lambda w: w if longest_blue_run(w, link) >= 40 else None)(
                        session.window_pixels(session.screenshot(f"over-{link}"))), 10)
                other = [k for k in LINKS if k != link][0]
                run.check(f"moving over the {link} link underlines it and not the other",
                          longest_blue_run(seen, other) < 15,
                          f"the {other} link has a blue run of {longest_blue_run(seen, other)}")
                try:
                    shape = wait_until("the pointer to become the hand cursor",
                                       lambda: (lambda p: p if p.same_as(hand) else None)(pointer.pointer()),
                                       10)
                except CheckFailed as exc:
                    raise CheckFailed(f"{exc}: {describe_pointer(pointer.pointer(), hand)}") from None
                run.check(f"over the {link} link the X server shows the hand cursor "
                          f"(32x32, hot spot 5,0, its own pixels)", shape.same_as(hand))

            session.move(PANEL_BACKGROUND)
            seen = wait_until(
                "the underline to go",
                lambda: (lambda w: w if all(longest_blue_run(w, k) < 15 for k in LINKS)
                         else None)(session.window_pixels(session.screenshot("background"))), 10)
            run.check("a move over the panel's background takes the underline off", True)
            shape = wait_until("the ordinary pointer over the background",
                               lambda: (lambda p: p if not p.same_as(hand) else None)(pointer.pointer()), 10)
            run.check("over the panel's background the pointer is not the hand cursor",
                      not shape.same_as(hand))
        finally:
            pointer.close()

        for n, link in enumerate(LINKS, start=1):
            session.click(link_point(window, link))
            opened = wait_until(f"the desktop's opener to be given the {link} address",
                                lambda: session.opened_addresses()
                                if len(session.opened_addresses()) >= n else None, 20)
            run.check(f"a click on the {link} link opens {LINKS[link]['address']}",
                      opened[n - 1] == LINKS[link]["address"], f"opened: {opened}")
        time.sleep(0.5)
        after = session.window_pixels(session.screenshot("after-clicks"))
        run.check("the panel stays open after the clicks on the links",
                  all(len(link_ink(after, k)[0]) > 20 for k in LINKS))
        run.check("nothing else was opened", len(session.opened_addresses()) == len(LINKS),
                  f"opened: {session.opened_addresses()}")
        session.require_game_running()

        session.click(OK_BUTTON)
        session.park_mouse()
        shown = session.wait_for_board(library, "the board to show again after Ok",
                                       timeout=20, label="after-ok")
        run.check("Ok hides the panel and the board shows the same deal", shown == board,
                  f"before {board}, after {shown}")
        time.sleep(0.3)
        again = session.window_pixels(session.screenshot("after-ok-pixels"))
        differ = int((np.abs(again.astype(int) - board_pixels.astype(int)).max(axis=-1) > 0).sum())
        run.check("the window shows exactly what it showed before the panel opened",
                  differ == 0, f"{differ} pixels differ")
        session.require_game_running()

    check_without_opener(run, library)


if __name__ == "__main__":
    Run("e2e_help", __doc__).main(main)
