#!/usr/bin/python3
"""The font files the real game draws its title and its side bar's caption from, with this
machine's own fonts and with private font configurations (FONTCONFIG_FILE naming a fonts.conf
whose one folder holds copies of the files named). Where a face comes both as Type 1 and in
another format, the game reads the other file, which opens faster; where a face comes only as
Type 1, the game still draws it, from that file."""

import os
import shutil
import sys
import tempfile
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from xsession import CheckFailed, GameSession, Run, wait_until  # noqa: E402

SYSTEM_FONTS = "/usr/share/fonts"

# name, files copied into the private font folder (None: this machine's own configuration),
# and for the title and the caption the file the game must draw it from: a name, or a suffix
# where any of the machine's files of that face and format will do.
MACHINES = [
    ("this machine's own fonts", None, ("Z003", ".otf"), None),
    ("Z003 only as Type 1, beside DejaVu Sans",
     ["Z003-MediumItalic.t1", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"],
     ("Z003", "Z003-MediumItalic.t1"), None),
    ("only Type 1 files",
     ["Z003-MediumItalic.t1", "NimbusSans-Regular.t1", "NimbusSans-Bold.t1"],
     ("Z003", "Z003-MediumItalic.t1"), ("NimbusSans", "NimbusSans-Bold.t1")),
]


def system_font(name):
    for folder, _dirs, files in os.walk(SYSTEM_FONTS):
        if name in files:
            return os.path.join(folder, name)
    raise CheckFailed(f"the font file {name} is not under {SYSTEM_FONTS} "
                      f"(Debian packages fonts-urw-base35 and fonts-dejavu-core)")


def private_configuration(folder, names):
    """Writes a font configuration whose one folder holds copies of the named files."""
    fonts = os.path.join(folder, "fonts")
    os.makedirs(fonts)
    for name in names:
        shutil.copyfile(system_font(name), os.path.join(fonts, name))
    conf = os.path.join(folder, "fonts.conf")
    with open(conf, "w", encoding="utf-8") as f:
        f.write(f'<?xml version="1.0"?>\n<fontconfig>\n  <dir>{escape(fonts)}</dir>\n'
                f'  <cachedir>{escape(os.path.join(folder, "cache"))}</cachedir>\n</fontconfig>\n')
    return conf


def check_drawn_from(run, session, machine, what, face):
    """Waits until the game has mapped a file of `face`, then checks that every file of that
    face it has mapped is the one wanted; `face` is a file-name prefix and the file wanted."""
    prefix, wanted = face

    def files_of_face():
        found = sorted(p for p in session.mapped_files()
                       if os.path.basename(p).startswith(prefix))
        return found or None

    try:
        found = wait_until(f"the game to open a file of {prefix}", files_of_face, 30)
    except CheckFailed:
        found = []
    fonts = sorted(os.path.basename(p) for p in session.mapped_files()
                   if p.endswith((".t1", ".pfb", ".otf", ".ttf")))
    run.check(f"{machine}: the {what} is drawn from {wanted}",
              bool(found) and all(os.path.basename(p) == wanted
                                  or (wanted.startswith(".") and p.endswith(wanted))
                                  for p in found),
              f"of {prefix} the game has mapped {found}; all its font files: {fonts}")


def main(run):
    for machine, names, title, caption in MACHINES:
        with tempfile.TemporaryDirectory(prefix="morvelle-fonts-") as folder:
            env = {}
            if names is not None:
                env["FONTCONFIG_FILE"] = private_configuration(folder, names)
            with GameSession(run, machine, env=env) as session:
                session.wait_for_window()
                check_drawn_from(run, session, machine, "title", title)
                if caption:
                    check_drawn_from(run, session, machine, "side bar's caption", caption)
                session.require_game_running()


if __name__ == "__main__":
    Run("e2e_fonts", __doc__).main(main)
