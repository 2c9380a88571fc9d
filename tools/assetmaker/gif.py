"""The GIF container and its LZW stream, written byte by byte.

The game reads these files with its own decoder, so the layout is kept plain:
GIF89a, one global colour table, one image, no local table, not interlaced,
and extensions only when a picture needs them.
"""

import struct

import numpy as np


def lzw_encode(data, min_size):
    """GIF-flavoured LZW: variable code width up to 12 bits, clear when the table fills."""
    clear = 1 << min_size
    eoi = clear + 1
    out = bytearray()
    acc = 0
    nbits = 0
    width = min_size + 1
    next_code = eoi + 1
    table = {}

    def emit(code):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    emit(clear)
    prefix = data[0]
    for ch in data[1:]:
        key = (prefix << 8) | ch
        code = table.get(key)
        if code is not None:
            prefix = code
            continue
        emit(prefix)
        if next_code < 4096:
            table[key] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear)
            table.clear()
            width = min_size + 1
            next_code = eoi + 1
        prefix = ch
    emit(prefix)
    emit(eoi)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def gif_bytes(indices, palette, transparent=None, comment=None):
    """A GIF89a file with one image, a global colour table and no local table.

    Extensions are written only when asked for: a comment, and a graphic control
    extension that makes one colour transparent.
    """
    h, w = indices.shape
    n = len(palette)
    bits = n.bit_length() - 1
    assert 1 << bits == n and 2 <= n <= 256
    out = bytearray(b'GIF89a')
    # Logical screen: global table present, 8 bits of colour resolution, unsorted.
    out += struct.pack('<HHBBB', w, h, 0x80 | 0x70 | (bits - 1), 0, 0)
    out += bytes(np.asarray(palette, np.uint8).reshape(-1))
    if comment is not None:
        out += b'\x21\xFE' + bytes([len(comment)]) + comment + b'\x00'
    if transparent is not None:
        # Disposal method 0 (none given), no user input, transparency flag set, no delay.
        out += b'\x21\xF9\x04' + struct.pack('<BHB', 0x01, 0, transparent) + b'\x00'
    out += struct.pack('<BHHHHB', 0x2C, 0, 0, w, h, 0)   # no local table, not interlaced
    min_size = max(2, bits)
    out.append(min_size)
    data = lzw_encode(bytes(np.asarray(indices, np.uint8).reshape(-1)), min_size)
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out += b'\x00\x3B'
    return bytes(out)
