# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's XPM pictures as SVG for the light page: each pixel a
square of the grid, drawn as runs of one colour along each row, so that the
browser shows the pixel art sharp at any size."""

import re


def read(path):
    """(width, height, rows of colours): each colour "#rrggbb" or None for
    a transparent pixel."""
    with open(path, encoding="ascii") as f:
        text = f.read()
    # The strings of the C array, comments left out.
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    strings = re.findall(r'"((?:[^"\\]|\\.)*)"', text)
    width, height, count, per_pixel = (int(v) for v in strings[0].split()[:4])
    colours = {}
    for line in strings[1:1 + count]:
        key, rest = line[:per_pixel], line[per_pixel:].split()
        value = rest[rest.index("c") + 1]
        colours[key] = None if value.lower() == "none" else value.lower()
    rows = []
    for line in strings[1 + count:1 + count + height]:
        rows.append([colours[line[i:i + per_pixel]] for i in range(0, width * per_pixel, per_pixel)])
    if len(rows) != height or any(len(r) != width for r in rows):
        raise ValueError(f"{path}: not {width} x {height} pixels")
    return width, height, rows


def svg(path):
    """The picture as an SVG document, one path a colour."""
    width, height, rows = read(path)
    runs = {}
    for y, row in enumerate(rows):
        x = 0
        while x < width:
            colour, start = row[x], x
            while x < width and row[x] == colour:
                x += 1
            if colour is not None:
                runs.setdefault(colour, []).append(f"M{start} {y}h{x - start}v1h-{x - start}z")
    paths = "".join(f'<path fill="{c}" d="{"".join(d)}"/>' for c, d in sorted(runs.items()))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" width="{width}" '
            f'height="{height}" shape-rendering="crispEdges">{paths}</svg>\n')
