"""How alike two cells of a library picture look.

The game cuts each picture into 4 x 4 cells and decides "solved" cell by cell,
so every cell must look unlike every other. The maker prints, per picture, the
smallest mean absolute RGB difference between two of its cells.
"""

import numpy as np

from .canvas import CELL_H, CELL_W


def cells(rgb):
    return [rgb[r * CELL_H:(r + 1) * CELL_H, c * CELL_W:(c + 1) * CELL_W].astype(np.int32)
            for r in range(4) for c in range(4)]


def cell_distinctness(rgb):
    """Smallest mean absolute RGB difference between two cells, with the pair, and
    the same for 6 x 5 thumbnails (block means) of the cells."""
    cs = cells(rgb)
    thumbs = [c.reshape(5, 9, 6, 10, 3).mean(axis=(1, 3)) for c in cs]
    best = (1e9, None)
    best_t = (1e9, None)
    for i in range(16):
        for j in range(i + 1, 16):
            d = np.abs(cs[i] - cs[j]).mean()
            if d < best[0]:
                best = (d, (i, j))
            t = np.abs(thumbs[i] - thumbs[j]).mean()
            if t < best_t[0]:
                best_t = (t, (i, j))
    return best, best_t
