"""Reads the mouse pointer that the X server shows, through the XFixes extension (libX11 and
libXfixes by ctypes), and decodes a cursor file of the game's assets to compare it with."""

import ctypes
import ctypes.util
import struct

import numpy as np


class _CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong),
                ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


class Pointer:
    """The pointer shown: its hot spot and its ARGB pixels (alpha premultiplied, as the
    server keeps them), as a (height, width) array of 32-bit values."""

    def __init__(self, hot, argb):
        self.hot = hot
        self.argb = argb

    def opaque(self):
        return (self.argb >> 24) > 0

    def same_as(self, other):
        return self.hot == other.hot and np.array_equal(self.argb, other.argb)

    def __repr__(self):
        h, w = self.argb.shape
        return f"pointer {w}x{h}, hot spot {self.hot}, {int(self.opaque().sum())} opaque pixels"


def _library(name):
    path = ctypes.util.find_library(name)
    if not path:
        raise RuntimeError(f"the library lib{name} is not installed")
    return ctypes.CDLL(path)


class PointerReader:
    """One connection to a display, used only to read the pointer."""

    def __init__(self, display):
        self._x11 = _library("X11")
        self._xfixes = _library("Xfixes")
        self._x11.XOpenDisplay.restype = ctypes.c_void_p
        self._x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._x11.XFree.argtypes = [ctypes.c_void_p]
        self._xfixes.XFixesQueryExtension.argtypes = [
            ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        self._xfixes.XFixesQueryVersion.argtypes = [
            ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        self._xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(_CursorImage)
        self._xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
        self._dpy = self._x11.XOpenDisplay(display.encode())
        if not self._dpy:
            raise RuntimeError(f"cannot open the display {display}")
        a, b = ctypes.c_int(), ctypes.c_int()
        if not self._xfixes.XFixesQueryExtension(self._dpy, ctypes.byref(a), ctypes.byref(b)):
            self.close()
            raise RuntimeError("the X server has no XFixes extension")
        major, minor = ctypes.c_int(4), ctypes.c_int(0)
        self._xfixes.XFixesQueryVersion(self._dpy, ctypes.byref(major), ctypes.byref(minor))

    def pointer(self):
        image = self._xfixes.XFixesGetCursorImage(self._dpy)
        if not image:
            raise RuntimeError("XFixesGetCursorImage gave nothing")
        try:
            c = image.contents
            count = c.width * c.height
            argb = np.array(c.pixels[:count], dtype=np.uint64).astype(np.uint32)
            return Pointer((c.xhot, c.yhot), argb.reshape(c.height, c.width))
        finally:
            self._x11.XFree(image)

    def close(self):
        if self._dpy:
            self._x11.XCloseDisplay(self._dpy)
            self._dpy = None


def read_cursor_file(path):
    """The first image of a cursor file with a 1-bit colour image and its mask: its hot spot,
    and a (height, width) array of 32-bit ARGB values (transparent pixels are 0)."""
    with open(path, "rb") as f:
        data = f.read()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != 2 or count < 1:
        raise ValueError(f"{path} is no cursor file")
    width, height, _, _, hot_x, hot_y, _, offset = struct.unpack_from("<BBBBHHII", data, 6)
    header_size, _, double_height, _, bits = struct.unpack_from("<IiiHH", data, offset)
    if bits != 1 or double_height != 2 * height:
        raise ValueError(f"{path}: expected a 1-bit image with its mask")
    palette = [struct.unpack_from("<BBBx", data, offset + header_size + 4 * i) for i in range(2)]
    stride = ((width + 31) // 32) * 4
    colour_at = offset + header_size + 8
    mask_at = colour_at + stride * height
    argb = np.zeros((height, width), np.uint32)
    for y in range(height):
        row = height - 1 - y        # rows are stored bottom-up
        for x in range(width):
            bit = 7 - (x & 7)
            transparent = (data[mask_at + row * stride + (x >> 3)] >> bit) & 1
            if transparent:
                continue
            index = (data[colour_at + row * stride + (x >> 3)] >> bit) & 1
            b, g, r = palette[index]
            argb[y, x] = 0xFF000000 | (r << 16) | (g << 8) | b
    return Pointer((hot_x, hot_y), argb)
