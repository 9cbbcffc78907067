"""Finds the painted keys of the calculator's top key strip in an xwd dump of its window.

A key at rest is filled with one colour between its raised edges, so a pixel row just
below the keys' top edges crosses one run of that colour per key. Prints "x y" of the
centre of every key of the first row (from the top) that holds at least 20 such runs.
"""
import struct
import sys

REST_FILL = (200, 215, 210)
MIN_KEYS = 20
MIN_RUN = 4


def read_xwd(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, _, _, _, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    ncolors = fields[19]
    if bits_per_pixel != 32:
        sys.exit(f"unexpected {bits_per_pixel} bits per pixel")
    pixels = data[header_size + 12 * ncolors:]
    endian = "<" if byte_order == 0 else ">"

    def pixel(x, y):
        (value,) = struct.unpack_from(endian + "I", pixels, y * bytes_per_line + 4 * x)
        return ((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)

    return width, height, pixel


def fill_runs(width, y, pixel):
    runs, start = [], None
    for x in range(width + 1):
        inside = x < width and pixel(x, y) == REST_FILL
        if inside and start is None:
            start = x
        elif not inside and start is not None:
            if x - start >= MIN_RUN:
                runs.append((start, x - 1))
            start = None
    return runs


def main():
    width, height, pixel = read_xwd(sys.argv[1])
    for y in range(height):
        runs = fill_runs(width, y, pixel)
        if len(runs) >= MIN_KEYS:
            # The row lies just below the keys' top edges; their middle is a little lower.
            for first, last in runs:
                print((first + last) // 2, y + 8)
            return
    sys.exit("no row of keys found")


main()
