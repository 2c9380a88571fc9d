"""Turns a drawn library picture into its file: colour table, indices, GIF.

Twelve pictures are stored with 16 colours and an ordered dither, the others
with 256. Picture 11 keeps the last colour of its table for a star cut out of
its sky, which the file marks as transparent.
"""

import numpy as np

from . import countryside, landscapes, night, patterns, plants, sky, still_life, water
from .gif import gif_bytes
from .palette import index_picture
from .scenes import SCENES
from .sky import cutout_mask

# The modules that draw the library pictures; importing them registers their
# pictures in SCENES under their numbers.
KINDS = (landscapes, countryside, plants, water, night, sky, patterns, still_life)


# Pictures stored with a 16-colour table; all others have 256 colours.
SIXTEEN_COLOURS = {6, 7, 8, 11, 17, 19, 24, 31, 37, 41, 44, 45}
# Picture 11 has a star cut out of its sky: colour 15 of its table is transparent.
CUTOUT_PICTURE = 11
CUTOUT_INDEX = 15
CUTOUT_COMMENT = b"Morvelle: a star-shaped window in the evening sky"
CUTOUT_COLOUR = (255, 240, 170)


def library_picture(number):
    """Draws picture `number` and returns (file bytes, RGB array as stored)."""
    img = SCENES[number]().image()
    if number in SIXTEEN_COLOURS:
        reserve = 1 if number == CUTOUT_PICTURE else 0
        pal, idx = index_picture(img, 16, dither=28.0, reserve=reserve)
        if number == CUTOUT_PICTURE:
            pal[CUTOUT_INDEX] = CUTOUT_COLOUR
            idx[cutout_mask()] = CUTOUT_INDEX
            data = gif_bytes(idx, pal, transparent=CUTOUT_INDEX, comment=CUTOUT_COMMENT)
        else:
            data = gif_bytes(idx, pal)
    else:
        pal, idx = index_picture(img, 256)
        data = gif_bytes(idx, pal)
    return data, pal[idx].astype(np.uint8)
