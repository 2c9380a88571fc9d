"""The register of library pictures: picture number -> the function that draws it.

Each drawing module marks its pictures with @scene(number); the number is the
file name (00.gif .. 49.gif) and the picture's place in the game's library.
"""

SCENES = {}


def scene(number):
    """Registers the decorated function as the drawing of library picture `number`."""
    def register(fn):
        SCENES[number] = fn
        return fn
    return register
