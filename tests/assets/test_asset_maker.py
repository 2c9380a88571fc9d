#!/usr/bin/python3
"""The picture maker, run into a temporary folder, makes every file of assets/pictures and
assets/small again byte for byte: no committed file is left unmade, none differs by a single
byte, and the maker writes no file that is not committed. The maker runs from the source
tree but writes nothing there: its output goes to a temporary folder, and Python is told to
leave no bytecode."""

import argparse
import os
import subprocess
import sys
import tempfile

MADE_FOLDERS = ('pictures', 'small')   # the folders of assets/ that the maker writes


def files_under(root):
    """Every file in the maker's folders below `root`, as paths relative to it."""
    found = set()
    for folder in MADE_FOLDERS:
        for dirpath, _, names in os.walk(os.path.join(root, folder)):
            found.update(os.path.relpath(os.path.join(dirpath, n), root) for n in names)
    return found


def first_difference(a, b):
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return i
    return min(len(a), len(b))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--source', required=True, help='the repository root')
    args = parser.parse_args()
    assets = os.path.join(args.source, 'assets')
    committed = files_under(assets)
    if not committed:
        print(f'FAIL: no committed pictures under {assets}')
        return 1

    with tempfile.TemporaryDirectory(prefix='morvelle-assets-') as out:
        env = dict(os.environ, PYTHONDONTWRITEBYTECODE='1')
        run = subprocess.run([sys.executable, '-B', '-m', 'tools.assetmaker', '--out', out],
                             cwd=args.source, env=env, capture_output=True, text=True)
        print(run.stdout, end='')
        if run.returncode != 0:
            print(run.stderr, end='')
            print(f'FAIL: the maker exited with status {run.returncode}')
            return 1
        made = files_under(out)
        problems = []
        for name in sorted(committed - made):
            problems.append(f'{name} is committed but the maker did not make it')
        for name in sorted(made - committed):
            problems.append(f'the maker wrote {name}, which is not committed')
        for name in sorted(made & committed):
            with open(os.path.join(out, name), 'rb') as f:
                new = f.read()
            with open(os.path.join(assets, name), 'rb') as f:
                old = f.read()
            if new != old:
                problems.append(f'{name} differs from the committed file: {len(new)} bytes made, {len(old)} '
                                f'committed, first difference at byte {first_difference(new, old)}')

    for p in problems:
        print('FAIL:', p)
    if problems:
        return 1
    print(f'all {len(committed)} files of assets/{" and assets/".join(MADE_FOLDERS)} made again byte for byte')
    return 0


if __name__ == '__main__':
    sys.exit(main())
