#!/usr/bin/env python3
"""Renders the PNG sizes of the icon drawn in sfumatrix.svg (same 32-unit design)."""
import struct
import zlib


def lerp(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def bar_colour(t):
    black, orange, white = (0, 0, 0), (255, 128, 0), (255, 255, 255)
    return lerp(black, orange, t * 2) if t < 0.5 else lerp(orange, white, (t - 0.5) * 2)


CELLS = [(15, 4, (0, 0, 0)), (23, 4, (255, 128, 0)), (15, 13, (255, 255, 255)),
         (23, 13, (32, 96, 255)), (15, 22, (32, 160, 64)), (23, 22, (192, 192, 192))]


def pixel(u, v):
    """Colour at design coordinates (u, v) in 0..32, or None for transparent."""
    if not (0.5 <= u <= 31.5 and 0.5 <= v <= 31.5):
        return None
    if u < 1.5 or u > 30.5 or v < 1.5 or v > 30.5:
        return (64, 64, 64)
    if 3 <= u <= 12 and 3 <= v <= 29:
        if u < 3.75 or u > 11.25 or v < 3.75 or v > 28.25:
            return (32, 32, 32)
        return bar_colour((v - 3) / 26)
    for x, y, colour in CELLS:
        if x <= u <= x + 6 and y <= v <= y + 6:
            if u < x + 0.5 or u > x + 5.5 or v < y + 0.5 or v > y + 5.5:
                return (32, 32, 32)
            return colour
    return (192, 192, 192)


def render(size):
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            u, v = (x + 0.5) * 32 / size, (y + 0.5) * 32 / size
            c = pixel(u, v)
            row += bytes((0, 0, 0, 0)) if c is None else bytes((*c, 255))
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", raw) + chunk(b"IEND", b""))


for size in (16, 32, 48, 256):
    with open(f"sfumatrix-{size}.png", "wb") as f:
        f.write(render(size))
