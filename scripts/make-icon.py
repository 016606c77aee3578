#!/usr/bin/env python3
"""Draws the Fjelmira application icon and writes it as a multi-size Windows .ico file.

The motif: two snow-capped mountains under a dusk sky with a pale moon, on a rounded tile.
Every size is drawn from the same shapes (not scaled from one bitmap), with 4x4 supersampling
for smooth edges. The small sizes are stored as 32-bit bitmaps, 48 px and up as PNG, which
Windows reads since Vista and which keeps the static executable small. The output is deterministic: running the script again gives the same bytes.

Usage: make-icon.py [output.ico] [--preview preview.png] [--check]
"""
import argparse
import os
import struct
import sys
import zlib

SIZES = (16, 24, 32, 48, 64, 256)
PNG_FROM = 48  # the smallest size stored as PNG
SUPERSAMPLE = 4

SKY_TOP = (16, 34, 66)
SKY_HORIZON = (58, 118, 160)
MOON = (244, 222, 150)
BACK_MOUNTAIN = (84, 112, 142)
FRONT_MOUNTAIN = (36, 58, 84)
SNOW = (240, 245, 250)
LAKE = (14, 30, 52)
LAKE_LINE = (110, 190, 220)

# Shapes in unit coordinates, x to the right and y downwards, on a tile from 0 to 1.
BACK_PEAK, BACK_LEFT, BACK_RIGHT = (0.33, 0.30), (-0.12, 0.80), (0.78, 0.80)
FRONT_PEAK, FRONT_LEFT, FRONT_RIGHT = (0.63, 0.20), (0.16, 0.80), (1.12, 0.80)
MOON_CENTRE, MOON_RADIUS = (0.76, 0.25), 0.085
HORIZON = 0.80
LAKE_LINE_Y = (0.845, 0.875)
CORNER_RADIUS = 0.2


def along(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def snow_cap(peak, left, right, depth):
    """A snow field from the peak down to depth (a fraction of the flank) with a ragged edge."""
    a = along(peak, left, depth)
    b = along(peak, right, depth)
    edge = [along(a, b, t) for t in (0.25, 0.5, 0.75)]
    drop = (b[1] - peak[1]) * 0.18
    ragged = [(edge[0][0], edge[0][1] + drop), (edge[1][0], edge[1][1] - drop * 0.4),
              (edge[2][0], edge[2][1] + drop)]
    return [peak, b, ragged[2], ragged[1], ragged[0], a]


BACK = [BACK_PEAK, BACK_RIGHT, BACK_LEFT]
FRONT = [FRONT_PEAK, FRONT_RIGHT, FRONT_LEFT]
BACK_SNOW = snow_cap(BACK_PEAK, BACK_LEFT, BACK_RIGHT, 0.22)
FRONT_SNOW = snow_cap(FRONT_PEAK, FRONT_LEFT, FRONT_RIGHT, 0.25)


def inside_polygon(x, y, polygon):
    inside = False
    j = len(polygon) - 1
    for i, (xi, yi) in enumerate(polygon):
        xj, yj = polygon[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def inside_tile(x, y):
    r = CORNER_RADIUS
    cx = min(max(x, r), 1 - r)
    cy = min(max(y, r), 1 - r)
    return 0 <= x <= 1 and 0 <= y <= 1 and (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def mix(a, b, t):
    return tuple(a[k] + (b[k] - a[k]) * t for k in range(3))


def colour_at(x, y):
    """The colour of the picture at a point of the tile, painted back to front."""
    if y >= HORIZON:
        if LAKE_LINE_Y[0] <= y <= LAKE_LINE_Y[1] and 0.18 <= x <= 0.82:
            return LAKE_LINE
        return LAKE
    for polygon, colour in ((FRONT_SNOW, SNOW), (FRONT, FRONT_MOUNTAIN), (BACK_SNOW, SNOW),
                            (BACK, BACK_MOUNTAIN)):
        if inside_polygon(x, y, polygon):
            return colour
    if (x - MOON_CENTRE[0]) ** 2 + (y - MOON_CENTRE[1]) ** 2 <= MOON_RADIUS ** 2:
        return MOON
    return mix(SKY_TOP, SKY_HORIZON, y / HORIZON)


def render(size):
    """Rows of (r, g, b, a) tuples, top row first."""
    rows = []
    step = 1.0 / (size * SUPERSAMPLE)
    samples = SUPERSAMPLE * SUPERSAMPLE
    for py in range(size):
        row = []
        for px in range(size):
            red = green = blue = covered = 0.0
            for sy in range(SUPERSAMPLE):
                y = (py * SUPERSAMPLE + sy + 0.5) * step
                for sx in range(SUPERSAMPLE):
                    x = (px * SUPERSAMPLE + sx + 0.5) * step
                    if not inside_tile(x, y):
                        continue
                    colour = colour_at(x, y)
                    red += colour[0]
                    green += colour[1]
                    blue += colour[2]
                    covered += 1
            if covered == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((round(red / covered), round(green / covered),
                            round(blue / covered), round(255 * covered / samples)))
        rows.append(row)
    return rows


def png_bytes(rows):
    size = len(rows)
    raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def bitmap_bytes(rows):
    """A 32-bit icon bitmap: header, colour rows bottom-up, then the 1-bit transparency mask."""
    size = len(rows)
    colours = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray(mask_stride)
        for x, pixel in enumerate(row):
            if pixel[3] == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(colours) + len(mask),
                         0, 0, 0, 0)
    return header + colours + bytes(mask)


def icon_bytes(images):
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    data = b""
    for size, image in images:
        dimension = 0 if size >= 256 else size
        entries += struct.pack("<BBBBHHII", dimension, dimension, 0, 0, 1, 32, len(image),
                               offset + len(data))
        data += image
    return directory + entries + data


def main():
    default_output = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets",
                                  "fjelmira.ico")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("output", nargs="?", default=default_output)
    parser.add_argument("--preview", help="also write the 256 px image as a PNG file")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when the file differs from a fresh drawing")
    options = parser.parse_args()

    images = []
    for size in SIZES:
        rows = render(size)
        images.append((size, png_bytes(rows) if size >= PNG_FROM else bitmap_bytes(rows)))
        if options.preview and size == 256:
            with open(options.preview, "wb") as preview:
                preview.write(png_bytes(rows))
    icon = icon_bytes(images)
    if options.check:
        with open(options.output, "rb") as existing:
            if existing.read() != icon:
                print(f"{options.output} differs from what {sys.argv[0]} draws", file=sys.stderr)
                return 1
        return 0
    with open(options.output, "wb") as output:
        output.write(icon)
    return 0


if __name__ == "__main__":
    sys.exit(main())
