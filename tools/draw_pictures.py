#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The VORNIX developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the secondary windows' pictures as XPM files, one character a pixel.

    python3 tools/draw_pictures.py      # rewrites them under windows/

- windows/pictures/hobsnell.xpm: the author, Hobsnell, 55 x 65: a cartoon
  head and shoulders with headphones, round glasses and a grin, on a night
  blue ground that is darkest at the top left, where the picture window
  writes "Hello" in white.
- windows/icons/secondary-32.xpm, -16.xpm: the secondary windows' icon in the
  16 standard colours: a page of notes with a folded corner and a yellow
  badge holding a navy "i".
- windows/icons/lyrics-32.xpm, -16.xpm: the Lyrics window's icon, same
  colours: a page of words with a pair of beamed navy quavers.

Every shape is plotted from circles, ellipses and rectangles below; nothing
is traced or taken from elsewhere. The output is deterministic.
"""

import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent

# The 16 standard colours, by the key each file uses for them.
STANDARD = {
    "k": "#000000", "r": "#800000", "g": "#008000", "o": "#808000",
    "n": "#000080", "p": "#800080", "t": "#008080", "s": "#C0C0C0",
    "d": "#808080", "R": "#FF0000", "G": "#00FF00", "Y": "#FFFF00",
    "B": "#0000FF", "P": "#FF00FF", "T": "#00FFFF", "w": "#FFFFFF",
}


class Canvas:
    def __init__(self, width, height, fill):
        self.width, self.height = width, height
        self.rows = [[fill] * width for _ in range(height)]

    def set(self, x, y, key):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = key

    def get(self, x, y):
        return self.rows[y][x]

    def where(self, inside, key):
        """Paints every pixel whose centre satisfies inside(x, y)."""
        for y in range(self.height):
            for x in range(self.width):
                if inside(x + 0.5, y + 0.5):
                    self.rows[y][x] = key

    def rect(self, x0, y0, x1, y1, key):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, key)

    def xpm(self, name, palette, note):
        used = sorted({k for row in self.rows for k in row})
        lines = ["/* XPM */", "/* " + note.replace("\n", "\n * ") + " */",
                 f"static const char *{name}[] = {{",
                 f'"{self.width} {self.height} {len(used)} 1",']
        lines += [f'"{k} c {palette[k]}",' for k in used]
        lines += [f'"{"".join(row)}",' for row in self.rows]
        lines[-1] = lines[-1].rstrip(",")
        lines.append("};")
        return "\n".join(lines) + "\n"


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def ring(cx, cy, r_out, r_in):
    return lambda x, y: r_in ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out ** 2


def hobsnell():
    palette = {
        "a": "#0A1030",  # night blue, darkest
        "b": "#18245A",  # night blue
        "c": "#24357E",  # night blue, lightest
        "h": "#5A3418",  # hair
        "H": "#3C2210",  # hair shadow
        "f": "#F0C090",  # face
        "F": "#D89C6C",  # face shadow
        "k": "#000000",
        "w": "#FFFFFF",
        "l": "#BFE4F4",  # lenses
        "m": "#A02828",  # mouth
        "j": "#C83C20",  # jumper
        "J": "#8C2412",  # jumper shadow
        "e": "#606468",  # headphones
        "E": "#9CA0A4",  # headphones, lit
    }
    c = Canvas(55, 65, "a")
    # The ground lightens from the top left to the bottom right in bands.
    for y in range(65):
        for x in range(55):
            t = (x + y * 1.2) / (55 + 65 * 1.2)
            c.set(x, y, "a" if t < 0.38 else "b" if t < 0.7 else "c")
    # Shoulders in a jumper, with a V at the neck.
    c.where(lambda x, y: y >= 50 and ellipse(27.5, 66, 26, 16)(x, y), "j")
    c.where(lambda x, y: y >= 50 and ellipse(27.5, 66, 26, 16)(x, y) and x > 40, "J")
    c.where(lambda x, y: 50 <= y <= 58 and abs(x - 27.5) <= (58 - y) * 0.7, "F")
    # Neck.
    c.rect(23, 44, 32, 51, "F")
    # Ears, then the face.
    c.where(ellipse(11.5, 31, 3.5, 5), "F")
    c.where(ellipse(43.5, 31, 3.5, 5), "F")
    c.where(ellipse(27.5, 30, 15, 18), "f")
    c.where(lambda x, y: ellipse(27.5, 30, 15, 18)(x, y) and x > 38, "F")
    # Hair: a mop over the top with a fringe.
    c.where(lambda x, y: ellipse(27.5, 19, 17, 11)(x, y) and y < 20 + 3 * math.sin(x * 0.9), "h")
    c.where(lambda x, y: ellipse(27.5, 19, 17, 11)(x, y) and y < 12 + 2 * math.sin(x * 0.7) and x > 33, "H")
    # Headphones: a band over the hair and a cup on each ear.
    c.where(lambda x, y: ring(27.5, 26, 19, 17)(x, y) and y < 28, "e")
    c.where(ellipse(10, 31, 3.5, 6), "e")
    c.where(ellipse(45, 31, 3.5, 6), "e")
    c.where(ellipse(9, 29.5, 1.2, 2.5), "E")
    c.where(ellipse(44, 29.5, 1.2, 2.5), "E")
    c.where(lambda x, y: ring(27.5, 26, 19, 17)(x, y) and y < 14 and x < 24, "E")
    # Round glasses: black rims, pale lenses, a bridge, and the eyes behind.
    for cx in (21, 34):
        c.where(ring(cx, 30, 5.2, 3.9), "k")
        c.where(ellipse(cx, 30, 4, 4), "l")
        c.rect(cx, 30, cx + 1, 31, "k")
        c.set(cx - 2, 28, "w")
    c.rect(26, 29, 29, 29, "k")
    # Eyebrows, raised.
    c.rect(17, 22, 24, 22, "H")
    c.rect(31, 22, 38, 22, "H")
    # Nose.
    c.where(ellipse(27.5, 37, 2, 1.6), "F")
    # A grin with teeth.
    c.where(lambda x, y: ellipse(27.5, 40, 8.5, 5)(x, y) and y > 40, "m")
    c.where(lambda x, y: ellipse(27.5, 40, 7.5, 4)(x, y) and 40 < y < 42.5, "w")
    return c.xpm("hobsnell", palette,
                 "Hobsnell, the author, 55 x 65: headphones, round glasses, a grin.\n"
                 "Drawn for this program by tools/draw_pictures.py from circles,\n"
                 "ellipses and rectangles; run it again to redraw.")


def page(c, size):
    """A white page with a black outline and its top right corner folded."""
    s = size / 32
    left, right, top, bottom = round(5 * s), round(26 * s) - 1, round(2 * s), round(30 * s) - 1
    fold = max(2, round(6 * s))
    c.rect(left, top, right, bottom, "w")
    for y in range(top, bottom + 1):
        c.set(left, y, "k")
        c.set(right, y, "k")
    for x in range(left, right + 1):
        c.set(x, top, "k")
        c.set(x, bottom, "k")
    # The folded corner: cut away above the diagonal, grey flap below it.
    for i in range(fold + 1):
        for x in range(right - fold + i + 1, right + 1):
            c.set(x, top + i, ".")
    for i in range(1, fold + 1):
        for x in range(right - fold + 1, right - fold + i):
            c.set(x, top + i, "s")
    c.rect(right - fold, top + fold, right, top + fold, "k")
    c.rect(right - fold, top, right - fold, top + fold, "k")
    for i in range(fold + 1):
        c.set(right - fold + i, top + i, "k")
    return left, right, top, bottom


def text_lines(c, left, right, rows, key, length=None):
    for n, y in enumerate(rows):
        end = right - 2 if length is None else min(right - 2, left + 2 + length[n % len(length)])
        for x in range(left + 2, end + 1):
            if (x - left) % 5 != 4:  # gaps between words
                c.set(x, y, key)


def secondary_icon(size):
    c = Canvas(size, size, ".")
    left, right, top, bottom = page(c, size)
    s = size / 32
    step = 3 if size >= 32 else 2
    text_lines(c, left, right, range(top + round(9 * s), bottom - 1, step), "n", [14, 11, 16, 9, 13])
    # A yellow badge with a navy "i" in the lower left corner.
    r = 7.5 * s
    cx, cy = left + 4.5 * s, bottom - 6 * s
    c.where(ellipse(cx, cy, r, r), "k")
    c.where(ellipse(cx, cy, r - 1, r - 1), "Y")
    stem = max(1, round(2 * s))
    x0 = round(cx - stem / 2)
    c.rect(x0, round(cy - 5 * s), x0 + stem - 1, round(cy - 5 * s) + stem - 1, "n")
    c.rect(x0, round(cy - 2 * s), x0 + stem - 1, round(cy + 4.5 * s) - 1, "n")
    return c.xpm(f"secondary_{size}", {**STANDARD, ".": "None"},
                 f"The secondary windows' icon, {size} x {size} from the 16 standard colours:\n"
                 "a page of notes with a folded corner and a yellow badge with a navy i.\n"
                 "Drawn for this program by tools/draw_pictures.py; run it again to redraw.")


def lyrics_icon(size):
    c = Canvas(size, size, ".")
    left, right, top, bottom = page(c, size)
    s = size / 32
    if size < 32:
        # Too small to plot: two quavers set by hand.
        notes = ["..#####",
                 "..#...#",
                 "..#...#",
                 "..#...#",
                 "###.###",
                 "##..##."]
        for dy, row in enumerate(notes):
            for dx, key in enumerate(row):
                if key == "#":
                    c.set(left + 1 + dx, top + 4 + dy, "n")
        text_lines(c, left, right, [bottom - 2], "d", [8])
        return c.xpm(f"lyrics_{size}", {**STANDARD, ".": "None"}, lyrics_note(size))
    text_lines(c, left, right, range(top + round(21 * s), bottom - 1, 3), "d", [15, 12, 16])
    # Two quavers joined by a beam: heads, stems, beam.
    head_rx, head_ry = 2.6 * s, 2 * s
    heads = [(left + 5 * s, top + 17 * s), (left + 12 * s, top + 15 * s)]
    for hx, hy in heads:
        c.where(ellipse(hx, hy, head_rx, head_ry), "n")
    stems = [round(hx + head_rx - 0.6) for hx, _ in heads]
    beam_top = [round(top + 9 * s), round(top + 8 * s)]
    for (hx, hy), x, y0 in zip(heads, stems, beam_top):
        c.rect(x, y0, x, round(hy) - 1, "n")
    for x in range(stems[0], stems[1] + 1):
        t = (x - stems[0]) / (stems[1] - stems[0])
        y = round(beam_top[0] + (beam_top[1] - beam_top[0]) * t)
        c.rect(x, y, x, y + 1, "n")
    return c.xpm(f"lyrics_{size}", {**STANDARD, ".": "None"}, lyrics_note(size))


def lyrics_note(size):
    return (f"The Lyrics window's icon, {size} x {size} from the 16 standard colours:\n"
            "a page of words under two beamed navy quavers.\n"
            "Drawn for this program by tools/draw_pictures.py; run it again to redraw.")


def main():
    out = {
        "windows/pictures/hobsnell.xpm": hobsnell(),
        "windows/icons/secondary-32.xpm": secondary_icon(32),
        "windows/icons/secondary-16.xpm": secondary_icon(16),
        "windows/icons/lyrics-32.xpm": lyrics_icon(32),
        "windows/icons/lyrics-16.xpm": lyrics_icon(16),
    }
    for path, text in out.items():
        target = ROOT / path
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(text)


if __name__ == "__main__":
    main()
