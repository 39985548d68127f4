"""Writers for the two formats whose every byte we want to decide ourselves:
an animated GIF (one global palette, fixed delays, looping forever) and a
Windows icon (32-bit BMP entries with their AND masks).
"""
import struct

import numpy as np


KEEP = 255  # the palette index that write_gif keeps for "unchanged"


def _lzw(indices, min_code_size=8):
    """GIF's variable-length LZW over a sequence of palette indices."""
    clear = 1 << min_code_size
    end = clear + 1
    out = bytearray()
    bits = 0
    nbits = 0
    size = min_code_size + 1

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    table = {(i,): i for i in range(clear)}
    next_code = end + 1
    emit(clear)
    prefix = (int(indices[0]),)
    for value in indices[1:]:
        word = prefix + (int(value),)
        if word in table:
            prefix = word
            continue
        emit(table[prefix])
        if next_code < 4096:
            table[word] = next_code
            next_code += 1
            # A reader widens its codes one code after we add the entry that
            # fills the current width, so we widen when next_code passes it.
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear)
            table = {(i,): i for i in range(clear)}
            next_code = end + 1
            size = min_code_size + 1
        prefix = (int(value),)
    emit(table[prefix])
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def _sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def write_gif(path, frames, palette, delay_cs):
    """frames: list of (h, w) uint8 index arrays using colours 0..254 of
    palette, a (256, 3) uint8 array; index 255 is kept free.

    Each frame after the first stores only the rectangle that differs from the
    one before it, drawn over it (disposal 1), and within it marks the pixels
    that stay as they were with index 255, transparent: long runs of it cost
    LZW almost nothing."""
    h, w = frames[0].shape
    assert palette.shape == (256, 3)
    assert all(int(f.max()) < KEEP for f in frames)
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", w, h, 0xF7, 0, 0)  # global table of 256 colours
    out += palette.astype(np.uint8).tobytes()
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01" + struct.pack("<H", 0) + b"\x00"  # loop for ever
    previous = None
    for frame in frames:
        if previous is None:
            x0, y0, x1, y1 = 0, 0, w, h
            pixels, flags = frame, 1 << 2
        else:
            changed = np.argwhere(frame != previous)
            if len(changed) == 0:  # a still frame still counts: one pixel
                x0, y0, x1, y1 = 0, 0, 1, 1
            else:
                (y0, x0), (y1, x1) = changed.min(axis=0), changed.max(axis=0) + 1
            pixels = np.where(frame == previous, KEEP, frame).astype(np.uint8)
            flags = (1 << 2) | 1  # keep the frame below; index KEEP is transparent
        out += b"\x21\xF9\x04" + struct.pack("<BHB", flags, delay_cs, KEEP) + b"\x00"
        out += b"\x2C" + struct.pack("<HHHHB", x0, y0, x1 - x0, y1 - y0, 0)
        out += b"\x08" + _sub_blocks(_lzw(pixels[y0:y1, x0:x1].ravel()))
        previous = frame
    out += b"\x3B"
    with open(path, "wb") as f:
        f.write(out)


def write_ico(path, images):
    """images: (n, n, 4) straight RGBA uint8 arrays, one per size, smallest first.

    Each entry is a 32-bit bottom-up BMP with its 1-bit AND mask (set where
    the icon is fully transparent), as every Windows version reads."""
    entries = []
    for rgba in images:
        n = rgba.shape[0]
        bgra = rgba[::-1, :, [2, 1, 0, 3]].tobytes()
        mask_stride = ((n + 31) // 32) * 4
        mask = bytearray()
        for row in rgba[::-1, :, 3]:
            bits = np.packbits(row == 0).tobytes()
            mask += bits + b"\x00" * (mask_stride - len(bits))
        header = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 32, 0, len(bgra) + len(mask), 0, 0, 0, 0)
        entries.append((n, header + bgra + bytes(mask)))
    out = bytearray(struct.pack("<HHH", 0, 1, len(entries)))
    offset = 6 + 16 * len(entries)
    for n, data in entries:
        out += struct.pack("<BBBBHHII", n % 256, n % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for _, data in entries:
        out += data
    with open(path, "wb") as f:
        f.write(out)
