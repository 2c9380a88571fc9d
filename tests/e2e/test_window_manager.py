#!/usr/bin/python3
"""The game under a real window manager (openbox), started while another program's window is
the active one: the game's window becomes the active window at start, although it is kept off
the task bar, and resting the mouse on a toolbar button shows its tool tip without a click in
the window first."""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from xsession import (  # noqa: E402
    CLOSE, HELP, TITLE, CheckFailed, GameSession, Run, WINDOW_X, WINDOW_Y, _die_with_parent,
    wait_until,
)


class ManagedSession(GameSession):
    """Xvfb with openbox and another program's window on it, active, before the game starts."""

    def _start_game(self):
        env = {"DISPLAY": self.display, "PATH": "/usr/bin:/bin", "HOME": self.home}
        self.others = []
        self.others.append(subprocess.Popen(
            ["openbox", "--sm-disable"], env=env, cwd=self.home, stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, preexec_fn=_die_with_parent))
        wait_until("openbox to manage the screen", self._managed, 30)
        self.others.append(subprocess.Popen(
            ["xmessage", "-geometry", "+600+500", "another program"], env=env, cwd=self.home,
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=_die_with_parent))
        self.other_window = wait_until("the other program's window to be active",
                                       self._other_active, 30)
        super()._start_game()

    def close(self):
        for proc in reversed(getattr(self, "others", [])):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    proc.kill()
        super().close()

    def _managed(self):
        return True if "window id #" in self.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK",
                                               check=False) else None

    def _other_active(self):
        found = self.x("xdotool", "search", "--onlyvisible", "--class", "Xmessage",
                       check=False).split()
        active = self.active_window()
        return active if found and active in (int(w) for w in found) else None

    def active_window(self):
        """The window the window manager names as the active one, or None."""
        line = self.x("xprop", "-root", "_NET_ACTIVE_WINDOW", check=False)
        m = re.search(r"window id # (0x[0-9a-fA-F]+)", line)
        return int(m.group(1), 16) if m and int(m.group(1), 16) else None

    def game_window(self):
        """The game's own mapped window (the window manager puts a frame around it)."""
        self.require_game_running()
        found = self.x("xdotool", "search", "--onlyvisible", "--pid", str(self.game.pid),
                       check=False).split()
        return int(found[0]) if len(found) == 1 else None

    def tool_tips(self):
        """(x, y, width, height) of every mapped tool-tip window on the screen."""
        return [self.geometry(wid) for wid in self.viewable_top_levels()
                if "_NET_WM_WINDOW_TYPE_TOOLTIP" in self.x("xprop", "-id", wid,
                                                           "_NET_WM_WINDOW_TYPE", check=False)]


def tip_after_resting(session, point, what):
    session.approach(point)
    try:
        return wait_until(what, lambda: (session.tool_tips() or [None])[0], 5, interval=0.2)
    except CheckFailed:
        return None


def main(run):
    for tool in ("openbox", "xmessage"):
        if subprocess.run(["which", tool], stdout=subprocess.DEVNULL).returncode != 0:
            raise CheckFailed(f"the tool {tool} is not installed")
    with ManagedSession(run, "openbox") as session:
        run.note(f"the other program's window {session.other_window:#x} is active")
        game = wait_until("the game's window to be mapped", session.game_window, 60)
        try:
            active = wait_until("the game's window to become the active one",
                                lambda: session.active_window() if session.active_window() == game
                                else None, 10)
        except CheckFailed:
            active = session.active_window()
        run.check("at start the game's window is the active one", active == game,
                  f"the active window is {active and hex(active)}, the game's is {game:#x}")
        state = session.x("xprop", "-id", hex(game), "_NET_WM_STATE")
        run.check("the window stays off the task bar", "_NET_WM_STATE_SKIP_TASKBAR" in state, state)

        session.approach(TITLE)
        time.sleep(1.0)
        run.check("over the title no tool tip shows", not session.tool_tips(),
                  f"{session.tool_tips()}")
        help_tip = tip_after_resting(session, HELP, "a tool tip over the help button")
        run.check("resting on the help button shows a tool tip without a click first",
                  help_tip is not None)
        pointer = (WINDOW_X + HELP[0], WINDOW_Y + HELP[1])
        x, y, w, h = help_tip
        run.check("the tool tip shows beside the pointer",
                  abs(x - pointer[0]) < 40 and 0 <= y - pointer[1] < 60,
                  f"tip at {(x, y)}, pointer at {pointer}")
        session.approach(TITLE)
        wait_until("the help button's tool tip to go", lambda: True if not session.tool_tips()
                   else None, 10)
        close_tip = tip_after_resting(session, CLOSE, "a tool tip over the close button")
        run.check("resting on the close button shows a tool tip", close_tip is not None)
        # "Close this window" is a longer text than "Help".
        run.check("the close button's tip is wider than the help button's",
                  close_tip[2] > help_tip[2] + 20,
                  f"help tip {help_tip[2]} pixels wide, close tip {close_tip[2]}")
        run.note(f"tool tips: help {help_tip}, close {close_tip}")
        run.check("the game is still running", session.game_running())


if __name__ == "__main__":
    Run("e2e_window_manager", __doc__).main(main)
