#!/usr/bin/env python3
"""Turns a terminal screen captured with `tmux capture-pane -e -p` into an SVG picture.

    tmux -L shot capture-pane -e -p > screen.ansi
    docs/images/pane_to_svg.py screen.ansi docs/images/main-menu.svg

Reads the SGR colour sequences tmux writes (16 colours, 256 colours, true colour, bold,
reverse); every cell becomes a rectangle of its background and a letter of its foreground.
Single and double box-drawing characters are drawn as lines, so that frames join up whatever
font the viewer has.
"""
import html
import re
import sys
import unicodedata

CELL_WIDTH = 10
CELL_HEIGHT = 20
FONT_SIZE = 16.5

# The 16 colours as a PC text screen shows them.
PALETTE16 = [
    "#000000", "#aa0000", "#00aa00", "#aa5500", "#0000aa", "#aa00aa", "#00aaaa", "#aaaaaa",
    "#555555", "#ff5555", "#55ff55", "#ffff55", "#5555ff", "#ff55ff", "#55ffff", "#ffffff",
]
DEFAULT_FOREGROUND = "#aaaaaa"
DEFAULT_BACKGROUND = "#000000"


def colour256(n):
    if n < 16:
        return PALETTE16[n]
    if n < 232:
        n -= 16
        steps = [0, 95, 135, 175, 215, 255]
        return "#%02x%02x%02x" % (steps[n // 36], steps[(n // 6) % 6], steps[n % 6])
    level = 8 + 10 * (n - 232)
    return "#%02x%02x%02x" % (level, level, level)


class Look:
    def __init__(self):
        self.reset()

    def reset(self):
        self.foreground = None
        self.background = None
        self.bold = False
        self.reverse = False

    def apply(self, parameters):
        codes = [int(p) if p else 0 for p in parameters.split(";")] if parameters else [0]
        i = 0
        while i < len(codes):
            c = codes[i]
            if c == 0:
                self.reset()
            elif c == 1:
                self.bold = True
            elif c == 22:
                self.bold = False
            elif c == 7:
                self.reverse = True
            elif c == 27:
                self.reverse = False
            elif 30 <= c <= 37:
                self.foreground = PALETTE16[c - 30]
            elif 90 <= c <= 97:
                self.foreground = PALETTE16[c - 90 + 8]
            elif c == 39:
                self.foreground = None
            elif 40 <= c <= 47:
                self.background = PALETTE16[c - 40]
            elif 100 <= c <= 107:
                self.background = PALETTE16[c - 100 + 8]
            elif c == 49:
                self.background = None
            elif c in (38, 48) and i + 1 < len(codes):
                if codes[i + 1] == 5 and i + 2 < len(codes):
                    value = colour256(codes[i + 2])
                    i += 2
                elif codes[i + 1] == 2 and i + 4 < len(codes):
                    value = "#%02x%02x%02x" % tuple(codes[i + 2:i + 5])
                    i += 4
                else:
                    value = None
                if c == 38:
                    self.foreground = value
                else:
                    self.background = value
            i += 1

    def colours(self):
        foreground = self.foreground or DEFAULT_FOREGROUND
        background = self.background or DEFAULT_BACKGROUND
        if self.reverse:
            foreground, background = background, foreground
        return foreground, background


DIRECTIONS = {"UP": ["up"], "DOWN": ["down"], "LEFT": ["left"], "RIGHT": ["right"],
              "VERTICAL": ["up", "down"], "HORIZONTAL": ["left", "right"]}


def box_arms(character):
    """{direction: 1 or 2 lines} of a single or double box-drawing character, else None."""
    try:
        name = unicodedata.name(character)
    except ValueError:
        return None
    if not name.startswith("BOX DRAWINGS "):
        return None
    words = name[len("BOX DRAWINGS "):].split()
    lines = None
    if words[0] in ("LIGHT", "DOUBLE"):
        lines = 1 if words[0] == "LIGHT" else 2
        words = words[1:]
    arms = {}
    for part in " ".join(words).split(" AND "):
        tokens = part.split()
        weight = lines
        if len(tokens) == 2 and tokens[1] in ("SINGLE", "DOUBLE"):
            weight = 1 if tokens[1] == "SINGLE" else 2
        if tokens[0] not in DIRECTIONS or weight is None or len(tokens) > 2:
            return None
        for direction in DIRECTIONS[tokens[0]]:
            arms[direction] = weight
    return arms


def box_lines(arms, left, top, colour):
    gap = 2.5
    cx, cy = left + CELL_WIDTH / 2, top + CELL_HEIGHT / 2
    double_across = {  # are the arms at right angles double?
        "up": 2 in (arms.get("left"), arms.get("right")),
        "down": 2 in (arms.get("left"), arms.get("right")),
        "left": 2 in (arms.get("up"), arms.get("down")),
        "right": 2 in (arms.get("up"), arms.get("down")),
    }
    out = []
    for direction, weight in arms.items():
        start = gap if double_across[direction] else 0
        offsets = [0] if weight == 1 else [-gap, gap]
        for offset in offsets:
            if direction in ("up", "down"):
                end = top if direction == "up" else top + CELL_HEIGHT
                begin = cy + start if direction == "up" else cy - start
                out.append((cx + offset, begin, cx + offset, end))
            else:
                end = left if direction == "left" else left + CELL_WIDTH
                begin = cx + start if direction == "left" else cx - start
                out.append((begin, cy + offset, end, cy + offset))
    return ['<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="1.5"/>'
            % (x1, y1, x2, y2, colour) for x1, y1, x2, y2 in out]


SEQUENCE = re.compile(r"\x1b\[([0-9;]*)([A-Za-z])")


def read_cells(text):
    """Rows of (character, foreground, background)."""
    rows = []
    look = Look()
    for line in text.rstrip("\n").split("\n"):
        row = []
        position = 0
        for match in SEQUENCE.finditer(line):
            for character in line[position:match.start()]:
                row.append((character,) + look.colours())
            if match.group(2) == "m":
                look.apply(match.group(1))
            position = match.end()
        for character in line[position:]:
            row.append((character,) + look.colours())
        rows.append(row)
    return rows


def svg_of(rows, columns):
    width = columns * CELL_WIDTH
    height = len(rows) * CELL_HEIGHT
    out = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
        % (width, height, width, height),
        '<rect width="%d" height="%d" fill="%s"/>' % (width, height, DEFAULT_BACKGROUND),
        '<g font-family="DejaVu Sans Mono, Liberation Mono, monospace" font-size="%s" '
        'xml:space="preserve">' % FONT_SIZE,
    ]
    for y, row in enumerate(rows):
        top = y * CELL_HEIGHT
        # Backgrounds, one rectangle for each run of cells of one colour.
        x = 0
        while x < len(row):
            end = x
            while end < len(row) and row[end][2] == row[x][2]:
                end += 1
            out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>'
                       % (x * CELL_WIDTH, top, (end - x) * CELL_WIDTH, CELL_HEIGHT, row[x][2]))
            x = end
        # Letters, each in its own cell so that the columns stay true whatever the font.
        for x, (character, foreground, _) in enumerate(row):
            if character == " ":
                continue
            arms = box_arms(character)
            if arms:
                out.extend(box_lines(arms, x * CELL_WIDTH, top, foreground))
                continue
            out.append('<text x="%.1f" y="%.1f" fill="%s" text-anchor="middle">%s</text>'
                       % ((x + 0.5) * CELL_WIDTH, top + CELL_HEIGHT * 0.76, foreground,
                          html.escape(character)))
    out.append("</g></svg>")
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: pane_to_svg.py CAPTURE.ansi PICTURE.svg")
    with open(sys.argv[1], encoding="utf-8") as capture:
        rows = read_cells(capture.read())
    columns = max(len(row) for row in rows)
    for row in rows:
        row.extend([(" ", DEFAULT_FOREGROUND, DEFAULT_BACKGROUND)] * (columns - len(row)))
    with open(sys.argv[2], "w", encoding="utf-8") as picture:
        picture.write(svg_of(rows, columns))


if __name__ == "__main__":
    main()
