"""The one command that makes every picture again.

    /usr/bin/python3 -m tools.assetmaker [--out FOLDER] [--jobs N] [PICTURE ...]

FOLDER is the assets folder to write into (the repository's assets/ unless
given); pictures go to FOLDER/pictures and the small window pictures to
FOLDER/small. With picture numbers, only those library pictures are drawn.

Pictures are drawn on all the cores this process may use: each worker draws
whole pictures and hands back their bytes, and this process writes the files
and prints the report in picture order. A picture depends only on its own
seeds, so the files are the same whatever the number of workers.
"""

import argparse
import os
import sys
from concurrent.futures import ProcessPoolExecutor

from .library import SIXTEEN_COLOURS, library_picture
from .likeness import cell_distinctness
from .scenes import SCENES
from .small import CORNER_BYTES, make_close, make_corner, make_cursor, make_help, make_icon, make_new_puzzle

ASSETS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), 'assets')


def make_corner_file():
    """The corner ornament's file, with the stone grain that gives it its length."""
    return make_corner()[0]


# The small window pictures by file name, in the order they are reported.
SMALL = {'morvelle.ico': make_icon, 'hand.cur': make_cursor, 'close.bmp': make_close, 'help.bmp': make_help,
         'newpuzzle.bmp': make_new_puzzle, 'corner.gif': make_corner_file}


def draw(job):
    """Draws one file in a worker. A job is a library picture's number or a small picture's name.

    A library picture comes back with how alike its two closest cells look, so
    only bytes and a few numbers travel between processes."""
    if isinstance(job, int):
        data, rgb = library_picture(job)
        return data, cell_distinctness(rgb)
    return SMALL[job](), None


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


def arguments(argv):
    parser = argparse.ArgumentParser(prog='python3 -m tools.assetmaker',
                                     description='Draws every picture Morvelle embeds and writes the files.')
    parser.add_argument('pictures', nargs='*', type=int, metavar='PICTURE',
                        help='draw only these library pictures (and no small pictures)')
    parser.add_argument('--out', default=ASSETS, metavar='FOLDER',
                        help='assets folder to write pictures/ and small/ into (default: %(default)s)')
    parser.add_argument('--jobs', type=int, default=len(os.sched_getaffinity(0)), metavar='N',
                        help='worker processes (default: the cores this process may use, here %(default)s)')
    args = parser.parse_args(argv)
    unknown = [n for n in args.pictures if n not in SCENES]
    if unknown:
        parser.error('no library picture %s' % ', '.join(map(str, unknown)))
    if args.jobs < 1:
        parser.error('--jobs must be at least 1')
    return args


def main(argv):
    args = arguments(argv)
    numbers = args.pictures or sorted(SCENES)
    jobs = list(numbers) + ([] if args.pictures else list(SMALL))
    workers = min(args.jobs, len(jobs))
    pool = ProcessPoolExecutor(workers) if workers > 1 else None
    # Results come back in the order of the jobs, whichever worker finishes first.
    results = pool.map(draw, jobs) if pool else map(draw, jobs)
    try:
        total = 0
        worst = (1e9, None)
        print('picture  colours  bytes   closest cells (mean |RGB| diff)   closest thumbnails')
        for n in numbers:
            data, ((d, pair), (t, tpair)) = next(results)
            write(os.path.join(args.out, 'pictures', '%02d.gif' % n), data)
            total += len(data)
            worst = min(worst, (d, n))
            print('  %02d      %3d    %6d   %5.1f  cells %2d and %2d          %5.1f' %
                  (n, 16 if n in SIXTEEN_COLOURS else 256, len(data), d, pair[0], pair[1], t), flush=True)
        print('library: %d pictures, %d bytes; least distinct cells: %.1f in picture %02d' %
              (len(numbers), total, worst[0], worst[1]))
        if args.pictures:
            return
        for name in SMALL:
            data, _ = next(results)
            write(os.path.join(args.out, 'small', name), data)
            print('small: %-14s %5d bytes' % (name, len(data)))
            if name == 'corner.gif' and len(data) != CORNER_BYTES:
                print('note: corner.gif is %d bytes, not %d' % (len(data), CORNER_BYTES))
    finally:
        if pool:
            pool.shutdown(cancel_futures=True)


if __name__ == '__main__':
    main(sys.argv[1:])
