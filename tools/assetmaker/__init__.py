"""Draws every picture that Morvelle embeds and writes the files byte by byte.

Run from the repository root:

    /usr/bin/python3 -m tools.assetmaker

It writes the fifty library pictures assets/pictures/00.gif .. 49.gif and the
small window pictures in assets/small/ (icon, cursor, toolbar bitmaps and the
corner ornament). All drawing is done here with numpy and Pillow; the GIF, BMP,
ICO and CUR containers and the GIF LZW stream are written by this package so
that the layout of every file is exactly what the game expects. Output is the
same on every run and on any number of processes: every random choice comes
from a fixed seed given by the picture that makes it, and no font or clock is
consulted.

Each library picture is cut by the game into 4 x 4 cells of 60 x 45 pixels and
"solved" is decided cell by cell, so every cell of a picture must look unlike
every other cell. The maker measures that after drawing and prints, per
picture, the smallest mean absolute RGB difference between two of its cells.

The modules:
    canvas       colours, masks, noise and the canvas a picture is drawn on
    scenery      skies, clouds, mountains, water, trees: parts several pictures share
    scenes       the register of library pictures by number
    landscapes, countryside, plants, water, night, sky, patterns, still_life
                 the fifty library pictures, by kind
    palette      colour tables and the mapping of pixels to them
    gif          the GIF container and its LZW stream
    likeness     how alike two cells of a picture look
    library      a drawn library picture turned into its file
    small        the small window pictures and their BMP, ICO and CUR writers
    __main__     the command: draws everything on all cores and writes the files
"""
