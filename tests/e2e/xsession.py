"""Runs the real Morvelle program on a private Xvfb display and drives it like a player.

A test script creates one `Run` (it parses the command line, prints one line per check and
saves the screenshots of a failing run), then opens one or more `GameSession`s inside it.
A session starts its own Xvfb (a free display number chosen by the server itself), starts the
game with a fixed environment, finds the game's single top-level window, takes screenshots
of the whole screen with ImageMagick's `import` and moves the mouse with `xdotool`.
Every process it starts is ended when the session closes, and also when the test script
itself dies (the children are asked by the kernel to die with their parent).

`PictureLibrary` decodes the 50 library GIFs and reads the board off a screenshot: which
picture is shown and which of its 16 cells lies in each of the 16 boxes.
"""

import argparse
import ctypes
import io
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

import numpy as np
from PIL import Image

# ---------------------------------------------------------------------------
# The game's window and board, in window pixels
# ---------------------------------------------------------------------------

WINDOW_X, WINDOW_Y = 249, 137          # where the window is mapped on the screen
WINDOW_W, WINDOW_H = 263, 214          # its size

BOARD_X, BOARD_Y = 24, 40              # top-left corner of box 0
STEP_X, STEP_Y = 56, 40                # distance between neighbouring boxes
BOX_W, BOX_H = 57, 41                  # size of a box (overlaps its right/lower neighbour by 1)
CELL_W, CELL_H = 60, 45                # size of one cell of a library picture
PICTURE_W, PICTURE_H = 240, 180        # size of a library picture
PICTURE_COUNT = 50                     # 00.gif .. 49.gif; deals use pictures 1..49

SOLVED = tuple(range(16))              # box i shows cell i

# The middles of the three toolbar buttons (17 by 17 boxes), and a point of the title away
# from every button, in window pixels.
NEW_PUZZLE = (185 + 8, 11 + 8)
HELP = (211 + 8, 11 + 8)
CLOSE = (237 + 8, 12 + 8)
BUTTONS = {"new puzzle": NEW_PUZZLE, "help": HELP, "close": CLOSE}
TITLE = (60, 20)


def box_origin(i):
    """Window pixel of the top-left corner of box i."""
    return BOARD_X + STEP_X * (i % 4), BOARD_Y + STEP_Y * (i // 4)


def box_visible_size(i):
    """Width and height of the part of box i that no higher box covers."""
    w = BOX_W if i % 4 == 3 else STEP_X
    h = BOX_H if i // 4 == 3 else STEP_Y
    return w, h


def box_centre(i):
    x, y = box_origin(i)
    w, h = box_visible_size(i)
    return x + w // 2, y + h // 2


# ---------------------------------------------------------------------------
# Failures and the per-check report
# ---------------------------------------------------------------------------

class CheckFailed(Exception):
    """A check of the game's behaviour did not hold."""


class TestStopped(BaseException):
    """The test script was told to stop (a signal); nothing may swallow this."""


class Run:
    """One run of a test script: command line, check report, diagnostics of a failure."""

    def __init__(self, name, description):
        parser = argparse.ArgumentParser(description=description)
        parser.add_argument("--game", required=True, help="the morvelle executable")
        parser.add_argument("--assets", required=True, help="the assets folder of the source tree")
        parser.add_argument("--artifacts", default=None,
                            help="where a failing run leaves its screenshots "
                                 "(default: e2e-artifacts beside the executable)")
        self.args = parser.parse_args()
        self.name = name
        self.game = os.path.abspath(self.args.game)
        self.assets = os.path.abspath(self.args.assets)
        self.artifacts = self.args.artifacts or os.path.join(
            os.path.dirname(self.game), "e2e-artifacts")
        self.shots = []        # (label, PIL image) of every screenshot taken in this run
        self.logs = []         # (label, text) of every game log, filled as sessions close
        self.sessions = []

    # -- checks ------------------------------------------------------------

    def check(self, what, ok, detail=""):
        """Prints one line for the check; a false `ok` fails the run with `detail`."""
        if ok:
            print(f"ok    {what}", flush=True)
            return
        print(f"FAIL  {what}" + (f": {detail}" if detail else ""), flush=True)
        raise CheckFailed(f"{what}: {detail}" if detail else what)

    def note(self, text):
        print(f"note  {text}", flush=True)

    # -- running -------------------------------------------------------------

    def main(self, body):
        """Runs `body(run)`; exits 0 when it returns, 1 (with diagnostics) when anything fails."""
        _install_signal_handlers()
        try:
            for tool in ("Xvfb", "xdotool", "xwininfo", "xprop", "xdpyinfo", "import"):
                if shutil.which(tool) is None:
                    raise CheckFailed(f"the tool {tool} is not installed")
            if not os.access(self.game, os.X_OK):
                raise CheckFailed(f"the game executable {self.game} is missing")
            body(self)
        except BaseException as exc:  # noqa: BLE001 - every failure must leave diagnostics
            for session in list(self.sessions):
                session.close()
            stale = self._stale_pictures()
            if stale:
                print(f"note  library pictures changed after the executable was built: "
                      f"{stale}; the game embeds the pictures it was built with, so a board "
                      f"that matches no picture may only need a rebuild", flush=True)
            if isinstance(exc, (CheckFailed, TestStopped)):
                message = str(exc)
            else:
                message = "".join(traceback.format_exception(exc)).rstrip()
                print(message, flush=True)
            where = self._save_diagnostics()
            print(f"{self.name}: FAILED: {message.splitlines()[-1] if message else exc!r}",
                  flush=True)
            if where:
                print(f"{self.name}: screenshots and game logs saved in {where}", flush=True)
            sys.exit(1)
        for session in list(self.sessions):
            session.close()
        print(f"{self.name}: all checks passed", flush=True)
        sys.exit(0)

    def _stale_pictures(self):
        """Library pictures changed on disk after the executable was built."""
        try:
            built = os.path.getmtime(self.game)
            folder = os.path.join(self.assets, "pictures")
            return sorted(name for name in os.listdir(folder)
                          if os.path.getmtime(os.path.join(folder, name)) > built)
        except OSError:
            return []

    def _save_diagnostics(self):
        if not self.shots and not self.logs:
            return None
        stamp = time.strftime("%Y%m%d-%H%M%S")
        where = os.path.join(self.artifacts, f"{self.name}-{stamp}-{os.getpid()}")
        try:
            os.makedirs(where, exist_ok=True)
            for n, (label, image) in enumerate(self.shots):
                safe = re.sub(r"[^A-Za-z0-9_.-]+", "_", label)
                image.save(os.path.join(where, f"{n:03d}-{safe}.png"))
            for label, text in self.logs:
                safe = re.sub(r"[^A-Za-z0-9_.-]+", "_", label)
                with open(os.path.join(where, f"{safe}.log"), "w", encoding="utf-8") as f:
                    f.write(text)
                if text.strip():
                    print(f"--- game output ({label}) ---\n{text.rstrip()}\n---", flush=True)
        except OSError as exc:
            print(f"could not save diagnostics in {where}: {exc}", flush=True)
            return None
        return where


def _install_signal_handlers():
    """Turns SIGTERM/SIGINT/SIGHUP into an exception so the cleanup code still runs."""
    def handler(signum, _frame):
        raise TestStopped(f"the test was stopped by signal {signum}")
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, handler)


def _die_with_parent():
    """In a child: asks the kernel to kill this process when the test script dies."""
    libc = ctypes.CDLL(None, use_errno=True)
    PR_SET_PDEATHSIG = 1
    libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL)
    os.setsid()


def wait_until(what, probe, timeout, interval=0.1):
    """Calls `probe()` until it returns something other than None; fails after `timeout` s."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = probe()
            if value is not None:
                return value
        except CheckFailed:
            raise
        except Exception as exc:  # noqa: BLE001 - a probe may fail while things settle
            last_error = exc
        if time.monotonic() > deadline:
            extra = f" (last error: {last_error})" if last_error else ""
            raise CheckFailed(f"timed out after {timeout} s waiting for {what}{extra}")
        time.sleep(interval)


# ---------------------------------------------------------------------------
# One Xvfb display with the game on it
# ---------------------------------------------------------------------------

class GameSession:
    """Xvfb + the game + helpers to look at the screen and use the mouse."""

    def __init__(self, run, label="game", args=(), env=None):
        self.run = run
        self.label = label
        self.args = list(args)       # command-line arguments given to the game
        self.env = dict(env or {})   # variables added to the game's fixed environment
        self.xvfb = None
        self.game = None
        self.display = None
        self.window = None           # X id of the game's top-level window, as a hex string
        self.home = tempfile.mkdtemp(prefix="morvelle-e2e-")
        self.log_path = os.path.join(self.home, "game.log")
        self._log = None
        self._closed = False
        run.sessions.append(self)
        try:
            self._start_xvfb()
            self._start_game()
        except BaseException:
            self.close()
            raise

    # -- processes -------------------------------------------------------------

    def _start_xvfb(self):
        read_fd, write_fd = os.pipe()
        try:
            # -noreset: without it the server resets when its last client leaves (the probe
            # below), and the game, connecting in that moment, may find no server.
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_fd,), stdin=subprocess.DEVNULL,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                preexec_fn=_die_with_parent)
            os.close(write_fd)
            write_fd = -1
            number = b""
            deadline = time.monotonic() + 30
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or self.xvfb.poll() is not None:
                    raise CheckFailed("Xvfb did not report its display number")
                ready, _, _ = select.select([read_fd], [], [], left)
                if ready:
                    chunk = os.read(read_fd, 64)
                    if not chunk:
                        raise CheckFailed("Xvfb closed its display pipe without a number")
                    number += chunk
        finally:
            os.close(read_fd)
            if write_fd >= 0:
                os.close(write_fd)
        self.display = ":" + number.decode().strip()
        wait_until(f"Xvfb on {self.display} to answer", self._xdpyinfo_answers, 30)

    def _xdpyinfo_answers(self):
        r = subprocess.run(["xdpyinfo", "-display", self.display],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)
        return True if r.returncode == 0 else None

    def game_environment(self):
        runtime_dir = os.path.join(self.home, "runtime")
        os.makedirs(runtime_dir, mode=0o700, exist_ok=True)
        return {
            "DISPLAY": self.display,
            "QT_QPA_PLATFORM": "xcb",
            "DBUS_SESSION_BUS_ADDRESS": "disabled:",
            "HOME": self.home,
            "PATH": "/usr/bin:/bin",
            "XDG_RUNTIME_DIR": runtime_dir,
            **self.env,
        }

    def _start_game(self):
        self._log = open(self.log_path, "wb")
        self.game = subprocess.Popen(
            [self.run.game, *self.args], cwd=self.home, env=self.game_environment(),
            stdin=subprocess.DEVNULL, stdout=self._log, stderr=subprocess.STDOUT,
            preexec_fn=_die_with_parent)

    def game_log(self):
        try:
            with open(self.log_path, "r", encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def game_running(self):
        return self.game is not None and self.game.poll() is None

    def require_game_running(self):
        if not self.game_running():
            raise CheckFailed(f"the game exited (status {self.game.returncode}); "
                              f"its output: {self.game_log().strip()[-2000:]!r}")

    def close(self):
        if self._closed:
            return
        self._closed = True
        for proc in (self.game, self.xvfb):
            if proc is None or proc.poll() is not None:
                continue
            try:
                proc.terminate()
                proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait(timeout=10)
            except OSError:
                pass
        if self._log is not None:
            self._log.close()
        self.run.logs.append((self.label, self.game_log()))
        shutil.rmtree(self.home, ignore_errors=True)
        if self in self.run.sessions:
            self.run.sessions.remove(self)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    # -- X clients -------------------------------------------------------------

    def x(self, *argv, check=True):
        """Runs an X client against this display and returns its standard output."""
        r = subprocess.run(list(argv), env={"DISPLAY": self.display, "PATH": "/usr/bin:/bin"},
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=30)
        if check and r.returncode != 0:
            raise RuntimeError(f"{' '.join(argv)} failed ({r.returncode}): "
                               f"{r.stderr.decode(errors='replace').strip()}")
        return r.stdout.decode(errors="replace")

    def viewable_top_levels(self):
        """X ids of the children of the root window that are mapped and viewable."""
        tree = self.x("xwininfo", "-root", "-children")
        ids = re.findall(r"^\s+(0x[0-9a-fA-F]+)\s", tree, re.M)
        shown = []
        for wid in ids:
            info = self.x("xwininfo", "-id", wid, check=False)
            if "Map State: IsViewable" in info:
                shown.append(wid)
        return shown

    def geometry(self, wid=None):
        """(x, y, width, height) of a window on the screen, read with xwininfo."""
        info = self.x("xwininfo", "-id", wid or self.window)
        def field(name):
            m = re.search(rf"^\s*{name}:\s*(-?\d+)", info, re.M)
            if not m:
                raise RuntimeError(f"xwininfo gave no {name!r}: {info!r}")
            return int(m.group(1))
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
                field("Width"), field("Height"))

    def wait_for_window(self, timeout=60):
        """Waits until the game shows exactly one top-level window and returns its id."""
        def probe():
            self.require_game_running()
            shown = self.viewable_top_levels()
            return shown if shown else None
        shown = wait_until("the game's window to be mapped", probe, timeout, interval=0.2)
        # A window that is being shown may be joined by another one a moment later.
        time.sleep(0.3)
        shown = self.viewable_top_levels()
        self.run.check("the game shows exactly one top-level window", len(shown) == 1,
                       f"viewable top-level windows: {shown}")
        self.window = shown[0]
        return self.window

    def mapped_files(self):
        """The files the game has mapped; the font engine maps the file of every face it has
        open."""
        with open(f"/proc/{self.game.pid}/maps", encoding="utf-8") as f:
            return {fields[5].strip() for fields in (line.split(None, 5) for line in f)
                    if len(fields) == 6}

    def prop(self, name):
        return self.x("xprop", "-id", self.window, name).strip()

    def window_text(self, name):
        """A text property of the window (WM_NAME, _NET_WM_NAME); "" when empty or not set."""
        line = self.prop(name)
        if line.endswith("not found.") or "no such atom" in line:
            return ""
        m = re.fullmatch(rf'{name}\([A-Z0-9_]+\) =(?: "(.*)")?', line)
        if not m:
            raise RuntimeError(f"xprop gave an unexpected line for {name}: {line!r}")
        return m.group(1) or ""

    # -- screen ----------------------------------------------------------------------

    def screenshot(self, label):
        """The whole screen as an RGB numpy array; also kept for a failing run's report."""
        r = subprocess.run(["import", "-display", self.display, "-window", "root", "png:-"],
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60,
                           env={"PATH": "/usr/bin:/bin", "HOME": self.home})
        if r.returncode != 0 or not r.stdout:
            raise RuntimeError(f"import failed ({r.returncode}): "
                               f"{r.stderr.decode(errors='replace').strip()}")
        image = Image.open(io.BytesIO(r.stdout)).convert("RGB")
        self.run.shots.append((f"{self.label}-{label}", image))
        # Keep the report small: the first screenshots and the latest ones tell the story.
        if len(self.run.shots) > 80:
            del self.run.shots[20]
        return np.asarray(image)

    def window_pixels(self, screen):
        """The window's area of a screenshot (window pixel (x, y) at [y, x])."""
        return screen[WINDOW_Y:WINDOW_Y + WINDOW_H, WINDOW_X:WINDOW_X + WINDOW_W]

    def read_board(self, library, label, picture=None):
        """Takes a screenshot and reads the board off it (raises BoardUnreadable)."""
        self.require_game_running()
        return library.read_board(self.window_pixels(self.screenshot(label)), picture)

    def wait_for_board(self, library, what, accept=lambda board: True, timeout=30,
                       picture=None, label="board"):
        """Polls the screen until it shows a readable board that `accept` takes, read the same
        on two screenshots in a row (so a half-finished repaint is never taken)."""
        previous = [None]
        last_problem = [None]

        def probe():
            try:
                board = self.read_board(library, label, picture)
            except BoardUnreadable as exc:
                previous[0] = None
                last_problem[0] = str(exc)
                return None
            stable = board == previous[0]
            previous[0] = board
            if not accept(board):
                last_problem[0] = f"the board shows {board}"
                return None
            return board if stable else None

        try:
            return wait_until(what, probe, timeout, interval=0.05)
        except CheckFailed as exc:
            raise CheckFailed(f"{exc}; last seen: {last_problem[0]}") from None

    def check_board_shown(self, library, what, timeout=60, label="first-deal"):
        """One check line: within `timeout` the screen shows a board whose every box shows
        a library cell near-exactly. Returns the board."""
        try:
            board = self.wait_for_board(library, "a readable board", timeout=timeout,
                                        label=label)
        except CheckFailed as exc:
            self.run.check(what, False, str(exc))
        self.run.check(what, True)
        self.run.note(f"{self.label}: {board} (largest mean difference of a box to its cell: "
                      f"{board.worst_mean:.2f})")
        return board

    # -- mouse -------------------------------------------------------------------

    def drag(self, start, end, steps=6):
        """Presses the left button at window pixel `start`, moves in a few steps and releases
        it at `end` (window pixels; `end` may lie outside the window)."""
        self.require_game_running()
        sx, sy = WINDOW_X + start[0], WINDOW_Y + start[1]
        ex, ey = WINDOW_X + end[0], WINDOW_Y + end[1]
        cmd = ["xdotool", "mousemove", str(sx), str(sy), "sleep", "0.1", "mousedown", "1",
               "sleep", "0.1"]
        for k in range(1, steps + 1):
            x = round(sx + (ex - sx) * k / steps)
            y = round(sy + (ey - sy) * k / steps)
            cmd += ["mousemove", str(x), str(y), "sleep", "0.05"]
        # One last small move over the target, then let it settle before releasing.
        cmd += ["mousemove", str(ex), str(ey), "sleep", "0.15", "mouseup", "1", "sleep", "0.05"]
        self.x(*cmd)

    def park_mouse(self):
        """Moves the pointer well away from the window."""
        self.x("xdotool", "mousemove", "1000", "750")

    def approach(self, point):
        """Moves onto window pixel `point` in small steps from the left and leaves the mouse
        there, so that the window sees moves over the control at that point."""
        for dx in (-3, -2, -1, 0):
            self.x("xdotool", "mousemove", str(WINDOW_X + point[0] + dx), str(WINDOW_Y + point[1]))
            time.sleep(0.05)

    def pointer_after_moving(self, reader, point, want, what):
        """Moves onto window pixel `point` in small steps and waits until the pointer that
        `reader` reads from the server satisfies `want`; returns the last pointer seen either
        way."""
        self.approach(point)
        seen = [None]

        def probe():
            seen[0] = reader.pointer()
            return seen[0] if want(seen[0]) else None
        try:
            return wait_until(what, probe, 5)
        except CheckFailed:
            return seen[0]


# ---------------------------------------------------------------------------
# The library pictures and reading the board
# ---------------------------------------------------------------------------

class Board:
    """What the board shows: one picture, and the cell of it in each box."""

    def __init__(self, picture, cells, worst_mean, transparent_colours):
        self.picture = picture
        self.cells = tuple(cells)                # cells[i] = cell shown in box i
        self.worst_mean = worst_mean             # largest mean difference of a box to its cell
        self.transparent_colours = transparent_colours

    def solved(self):
        return self.cells == SOLVED

    def __eq__(self, other):
        return isinstance(other, Board) and (self.picture, self.cells) == (other.picture,
                                                                           other.cells)

    def __hash__(self):
        return hash((self.picture, self.cells))

    def __repr__(self):
        rows = [" ".join(f"{c:2d}" for c in self.cells[r * 4:r * 4 + 4]) for r in range(4)]
        return f"picture {self.picture}, cells by box [{' | '.join(rows)}]"


class BoardUnreadable(Exception):
    """The screen does not show a board of library cells (yet)."""


class PictureLibrary:
    """The 50 library pictures, cut into cells the way the game cuts them."""

    # A box matches a cell when the mean absolute difference per colour channel is at most
    # this, and hardly any pixel differs by more than a few levels.
    MAX_MEAN = 1.0
    MAX_OFF_SHARE = 0.005
    OFF_LEVEL = 8
    # The best picture must beat every other picture by at least this mean difference.
    MIN_MARGIN = 4.0

    def __init__(self, assets):
        folder = os.path.join(assets, "pictures")
        self.rgb = []
        self.opaque = []
        for n in range(PICTURE_COUNT):
            path = os.path.join(folder, f"{n:02d}.gif")
            if not os.path.exists(path):
                raise CheckFailed(f"the library picture {path} is missing")
            with Image.open(path) as im:
                if im.size != (PICTURE_W, PICTURE_H):
                    raise CheckFailed(f"{path} is {im.size[0]}x{im.size[1]}, "
                                      f"not {PICTURE_W}x{PICTURE_H}")
                rgba = np.asarray(im.convert("RGBA"))
            self.rgb.append(rgba[:, :, :3].astype(np.int16))
            self.opaque.append(rgba[:, :, 3] > 0)
        # cells[p, k] = the part of cell k of picture p that a box shows (57 x 41)
        self.cells = np.empty((PICTURE_COUNT, 16, BOX_H, BOX_W, 3), np.int16)
        self.cell_opaque = np.empty((PICTURE_COUNT, 16, BOX_H, BOX_W), bool)
        for p in range(PICTURE_COUNT):
            for k in range(16):
                x, y = CELL_W * (k % 4), CELL_H * (k // 4)
                self.cells[p, k] = self.rgb[p][y:y + BOX_H, x:x + BOX_W]
                self.cell_opaque[p, k] = self.opaque[p][y:y + BOX_H, x:x + BOX_W]
        self.pictures_with_transparency = [p for p in range(PICTURE_COUNT)
                                           if not self.opaque[p].all()]

    def _box_area(self, window, i):
        x, y = box_origin(i)
        w, h = box_visible_size(i)
        return window[y:y + h, x:x + w].astype(np.int16)

    def _differences(self, area, pictures, w, h):
        """Mean absolute difference and share of clearly different pixels between `area`
        and every cell of `pictures`, over the cells' opaque pixels."""
        cells = self.cells[pictures][:, :, :h, :w]              # (P, 16, h, w, 3)
        opaque = self.cell_opaque[pictures][:, :, :h, :w]       # (P, 16, h, w)
        diff = np.abs(cells - area[None, None]).max(axis=-1)    # (P, 16, h, w)
        diff = np.where(opaque, diff, 0)
        count = np.maximum(opaque.sum(axis=(2, 3)), 1)
        mean = diff.sum(axis=(2, 3)) / count
        off = (diff > self.OFF_LEVEL).sum(axis=(2, 3)) / count
        return mean, off

    def read_board(self, window, picture=None):
        """Reads which picture and which cell each box shows from the window's pixels.

        With `picture` given, only that picture's cells are tried (faster; used while the
        picture is known not to change). Raises BoardUnreadable when a box does not show a
        cell near-exactly, or the boxes disagree on the picture."""
        pictures = list(range(PICTURE_COUNT)) if picture is None else [picture]
        means = np.empty((16, len(pictures), 16))
        offs = np.empty((16, len(pictures), 16))
        for i in range(16):
            w, h = box_visible_size(i)
            means[i], offs[i] = self._differences(self._box_area(window, i), pictures, w, h)
        # The picture shown is the one whose best cells fit all boxes best.
        per_picture = means.min(axis=2).mean(axis=0)              # (P,)
        order = np.argsort(per_picture)
        best = int(order[0])
        cells = []
        worst = 0.0
        problems = []
        for i in range(16):
            k = int(np.argmin(means[i, best]))
            mean, off = means[i, best, k], offs[i, best, k]
            worst = max(worst, mean)
            if mean > self.MAX_MEAN or off > self.MAX_OFF_SHARE:
                problems.append(f"box {i} matches no cell of picture {pictures[best]} "
                                f"(closest: cell {k}, mean difference {mean:.2f}, "
                                f"{off:.1%} of pixels off)")
            cells.append(k)
        if problems:
            shown = problems[:4] + ([f"and {len(problems) - 4} more boxes"]
                                    if len(problems) > 4 else [])
            raise BoardUnreadable("; ".join(shown))
        if len(pictures) > 1:
            margin = per_picture[order[1]] - per_picture[best]
            if margin < self.MIN_MARGIN:
                raise BoardUnreadable(
                    f"no single picture fits the board: pictures {pictures[best]} and "
                    f"{pictures[order[1]]} fit almost alike "
                    f"({per_picture[best]:.2f} vs {per_picture[order[1]]:.2f})")
        return Board(pictures[best], cells, worst,
                     self._transparent_colours(window, pictures[best], cells))

    def _transparent_colours(self, window, picture, cells):
        """The distinct colours shown where the picture's cells are transparent."""
        if picture not in self.pictures_with_transparency:
            return set()
        colours = set()
        for i, k in enumerate(cells):
            w, h = box_visible_size(i)
            hole = ~self.cell_opaque[picture, k, :h, :w]
            if hole.any():
                area = self._box_area(window, i)
                colours.update(map(tuple, area[hole].tolist()))
        return colours


def board_problems(board):
    """What is wrong with a board as a fresh deal, as a list of messages (empty: fine)."""
    problems = []
    if not 1 <= board.picture <= PICTURE_COUNT - 1:
        problems.append(f"the deal shows picture {board.picture}, which deals never choose")
    if sorted(board.cells) != list(SOLVED):
        problems.append(f"the boxes do not show 16 different cells: {board.cells}")
    for colour in board.transparent_colours:
        r, g, b = colour
        if min(colour) < 160 or max(colour) - min(colour) > 16:
            problems.append(f"transparent pixels of picture {board.picture} show "
                            f"{colour}, not a light grey background")
    if len(board.transparent_colours) > 1:
        problems.append(f"transparent pixels show several colours: "
                        f"{sorted(board.transparent_colours)}")
    return problems
