#!/usr/bin/env python3
"""Draws the program's bitmaps, cursors and icon into art/ (standard library only).

Run it again after changing a picture; the files it writes are committed.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "art")

GREY = (192, 192, 192)   # mapped to the button face by the toolbar
GREEN_KEY = (0, 255, 0)  # transparent colour of the list image strips
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
DARK = (64, 64, 64)
MID = (128, 128, 128)
NAVY = (0, 0, 128)
BLUE = (40, 90, 200)
RED = (200, 30, 30)
FLAG_RED = (220, 20, 20)
TURF = (30, 140, 50)
TURF_DARK = (20, 100, 35)
YELLOW = (240, 200, 40)
CREAM = (255, 250, 225)
SCREEN = (90, 160, 220)


class Canvas:
    """A picture drawn on a 16-pixel grid; scale 1.5 and 2 draw the same picture at 24 and
    32 pixels, each grid pixel a block, the lines drawn again at the finer size."""

    def __init__(self, w, h, fill, scale=1.0):
        self.scale = scale
        self.w, self.h = self.at(w), self.at(h)
        self.px = [[fill] * self.w for _ in range(self.h)]
        self.alpha = [[255] * self.w for _ in range(self.h)]

    def at(self, v):
        """A grid coordinate's first device pixel."""
        return int(v * self.scale + 0.5)

    def put(self, x, y, c, a=255):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c
            self.alpha[y][x] = a

    def set(self, x, y, c, a=255):
        for dy in range(self.at(y), max(self.at(y + 1), self.at(y) + 1)):
            for dx in range(self.at(x), max(self.at(x + 1), self.at(x) + 1)):
                self.put(dx, dy, c, a)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.set(x, y0, c)
            self.set(x, y1, c)
        for y in range(y0, y1 + 1):
            self.set(x0, y, c)
            self.set(x1, y, c)

    def line(self, x0, y0, x1, y1, c):
        if self.scale == 1.0:
            self.grid_line(x0, y0, x1, y1, c)
            return
        # At the larger sizes a line is a run of pen-sized squares between the grid
        # pixels' centres, so a slant stays a slant and not a staircase of blocks.
        pen = max(1, int(self.scale + 0.5))
        ax, ay = (x0 + 0.5) * self.scale, (y0 + 0.5) * self.scale
        bx, by = (x1 + 0.5) * self.scale, (y1 + 0.5) * self.scale
        steps = max(1, int(max(abs(bx - ax), abs(by - ay)) * 2))
        for i in range(steps + 1):
            t = i / steps
            cx, cy = ax + (bx - ax) * t, ay + (by - ay) * t
            left, top = int(cx - pen / 2 + 0.5), int(cy - pen / 2 + 0.5)
            for dy in range(pen):
                for dx in range(pen):
                    self.put(left + dx, top + dy, c)

    def grid_line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.set(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def disc(self, cx, cy, r, c):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r + r:
                    self.set(x, y, c)


def bmp8(canvas):
    """Palette bitmap: what the toolbar's colour mapping and disabled images expect."""
    palette = []
    for row in canvas.px:
        for c in row:
            if c not in palette:
                palette.append(c)
    assert len(palette) <= 256
    index = {c: i for i, c in enumerate(palette)}
    row_size = (canvas.w + 3) & ~3
    data = bytearray()
    for y in range(canvas.h - 1, -1, -1):
        line = bytes(index[c] for c in canvas.px[y])
        data += line + b"\0" * (row_size - len(line))
    colours = b"".join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    header = struct.pack("<IiiHHIIiiII", 40, canvas.w, canvas.h, 1, 8, 0, len(data), 2835, 2835,
                         len(palette), len(palette))
    offset = 14 + 40 + len(colours)
    return struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset) + header + colours + data


def dib32_with_mask(canvas):
    """The image part of an icon or cursor entry: 32-bit colour plus the AND mask."""
    xor = bytearray()
    for y in range(canvas.h - 1, -1, -1):
        for x in range(canvas.w):
            r, g, b = canvas.px[y][x]
            xor += bytes((b, g, r, canvas.alpha[y][x]))
    mask_row = ((canvas.w + 31) // 32) * 4
    mask = bytearray()
    for y in range(canvas.h - 1, -1, -1):
        bits = bytearray(mask_row)
        for x in range(canvas.w):
            if canvas.alpha[y][x] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, canvas.w, canvas.h * 2, 1, 32, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    return header + xor + mask


def icon_file(canvases, kind=1, hotspots=None):
    count = len(canvases)
    head = struct.pack("<HHH", 0, kind, count)
    entries = bytearray()
    images = bytearray()
    offset = 6 + 16 * count
    for i, c in enumerate(canvases):
        img = dib32_with_mask(c)
        if kind == 1:
            planes, bits = 1, 32
        else:
            planes, bits = hotspots[i]
        entries += struct.pack("<BBBBHHII", c.w % 256, c.h % 256, 0, 0, planes, bits, len(img), offset)
        images += img
        offset += len(img)
    return head + entries + images


def transparent(w, h):
    c = Canvas(w, h, (0, 0, 0))
    for y in range(c.h):
        for x in range(c.w):
            c.alpha[y][x] = 0
    return c


# ---- toolbar strip 118: Print, Toggle Sync State, Add, Edit, Delete (16 x 15 each)
def draw_print(c, ox):
    c.rect(ox + 4, 1, ox + 11, 5, WHITE)
    c.frame(ox + 4, 1, ox + 11, 5, DARK)
    c.rect(ox + 1, 6, ox + 14, 11, MID)
    c.frame(ox + 1, 6, ox + 14, 11, BLACK)
    c.line(ox + 2, 7, ox + 13, 7, WHITE)
    c.set(ox + 12, 9, YELLOW)
    c.rect(ox + 4, 10, ox + 11, 14, WHITE)
    c.frame(ox + 4, 10, ox + 11, 14, DARK)
    c.line(ox + 5, 12, ox + 10, 12, MID)


def draw_sync(c, ox):
    # two arrows chasing each other
    for x in range(ox + 3, ox + 12):
        c.set(x, 3, NAVY)
        c.set(x, 4, NAVY)
    c.line(ox + 9, 0, ox + 12, 3, NAVY)
    c.line(ox + 9, 7, ox + 12, 4, NAVY)
    c.line(ox + 3, 3, ox + 3, 6, NAVY)
    for x in range(ox + 4, ox + 13):
        c.set(x, 10, TURF_DARK)
        c.set(x, 11, TURF_DARK)
    c.line(ox + 6, 7, ox + 3, 10, TURF_DARK)
    c.line(ox + 6, 14, ox + 3, 11, TURF_DARK)
    c.line(ox + 12, 8, ox + 12, 11, TURF_DARK)


def draw_add(c, ox):
    c.rect(ox + 2, 1, ox + 11, 14, WHITE)
    c.frame(ox + 2, 1, ox + 11, 14, DARK)
    for y in (4, 6, 8):
        c.line(ox + 4, y, ox + 9, y, MID)
    c.rect(ox + 9, 8, ox + 15, 14, GREY)
    c.rect(ox + 11, 8, ox + 13, 14, TURF)
    c.rect(ox + 9, 10, ox + 15, 12, TURF)


def draw_edit(c, ox):
    c.rect(ox + 1, 1, ox + 10, 14, WHITE)
    c.frame(ox + 1, 1, ox + 10, 14, DARK)
    for y in (4, 6, 8, 10):
        c.line(ox + 3, y, ox + 8, y, MID)
    # pencil across the sheet
    for i in range(8):
        c.set(ox + 7 + i, 12 - i, YELLOW)
        c.set(ox + 8 + i, 12 - i, YELLOW)
        c.set(ox + 8 + i, 13 - i, DARK)
    c.set(ox + 6, 13, BLACK)
    c.set(ox + 7, 13, BLACK)
    c.set(ox + 14, 5, RED)
    c.set(ox + 15, 4, RED)


def draw_delete(c, ox):
    for i in range(10):
        for t in (0, 1):
            c.set(ox + 3 + i + t, 2 + i, RED)
            c.set(ox + 12 - i + t, 2 + i, RED)


def strip(pictures):
    """Pictures side by side; each keeps its own rounded width, so a strip of n images
    n times that wide cuts into whole images at every size."""
    c = Canvas(0, pictures[0].h, GREY)
    c.w = sum(p.w for p in pictures)
    c.px = [sum((p.px[y] for p in pictures), []) for y in range(c.h)]
    c.alpha = [sum((p.alpha[y] for p in pictures), []) for y in range(c.h)]
    return c


def toolbar(scale=1.0):
    pictures = []
    for f in (draw_print, draw_sync, draw_add, draw_edit, draw_delete):
        c = Canvas(16, 15, GREY, scale)
        f(c, 0)
        pictures.append(c)
    return strip(pictures)


# ---- 122: the sync picture, a desktop computer linked to a handheld (18 wide)
def sync_picture(scale=1.0):
    c = Canvas(18, 16, GREEN_KEY, scale)
    c.rect(0, 1, 9, 8, DARK)
    c.rect(1, 2, 8, 7, SCREEN)
    c.rect(3, 9, 6, 10, DARK)
    c.rect(1, 11, 8, 12, MID)
    c.frame(1, 11, 8, 12, DARK)
    c.rect(13, 3, 17, 12, DARK)
    c.rect(14, 4, 16, 8, (170, 200, 150))
    c.set(14, 10, WHITE)
    c.set(16, 10, WHITE)
    for x in range(9, 13, 2):
        c.set(x, 6, NAVY)
    c.set(12, 6, NAVY)
    c.set(10, 6, NAVY)
    return c


# ---- 204: check boxes, empty and ticked (15 x 15 each)
def check_boxes(scale=1.0):
    boxes = []
    for ticked in (False, True):
        c = Canvas(15, 15, GREEN_KEY, scale)
        c.rect(1, 1, 13, 13, WHITE)
        c.frame(1, 1, 13, 13, MID)
        c.frame(2, 2, 12, 12, DARK)
        if ticked:
            for (x, y) in ((4, 7), (5, 8), (6, 9), (7, 8), (8, 7), (9, 6), (10, 5)):
                for t in range(3):
                    c.set(x, y + t, BLACK)
        boxes.append(c)
    return strip(boxes)


# ---- cursors 132 (horizontal bar: move up and down) and 201 (vertical bar: left and right)
def split_cursor(vertical_move):
    c = transparent(32, 32)

    def p(x, y, col):
        if vertical_move:
            c.set(x, y, col)
        else:
            c.set(y, x, col)

    # bar
    for x in range(5, 27):
        for y in (14, 17):
            p(x, y, BLACK)
        for y in (15, 16):
            p(x, y, WHITE)
    for y in range(14, 18):
        p(4, y, BLACK)
        p(27, y, BLACK)
    # arrows above and below
    for d in range(6):
        for x in range(16 - d, 17 + d):
            p(x, 6 + d, BLACK)
            p(x, 25 - d, BLACK)
    for y in range(11, 14):
        p(15, y, BLACK)
        p(16, y, BLACK)
    for y in range(18, 21):
        p(15, y, BLACK)
        p(16, y, BLACK)
    return c


# ---- icon 120: a flag on a green
def app_icon(size):
    c = transparent(size, size)
    s = size / 32.0

    def S(v):
        return int(round(v * s))

    c.disc(S(16), S(24), S(7), TURF_DARK)
    for y in range(S(19), S(30)):
        for x in range(S(3), S(29)):
            dx = (x - S(16)) / (S(13) or 1)
            dy = (y - S(24.5)) / (S(5.5) or 1)
            if dx * dx + dy * dy <= 1.0:
                c.set(x, y, TURF)
    c.disc(S(16), S(25), max(1, S(1.5)), BLACK)
    for y in range(S(3), S(25)):
        c.set(S(16), y, DARK)
        if size >= 32:
            c.set(S(16) + 1, y, MID)
    for y in range(S(3), S(12)):
        width = int((S(12) - y) * 1.2) if y > S(7) else int((y - S(3)) * 1.2 + 1)
        for x in range(S(17) + (1 if size >= 32 else 0), S(17) + 1 + max(width, 1)):
            c.set(x, y, FLAG_RED)
    c.disc(S(22), S(26), max(1, S(1.2)), WHITE)
    return c


def main():
    os.makedirs(OUT, exist_ok=True)

    def write(name, data):
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)

    # The list and toolbar pictures at 16, 24 and 32 pixels (96, 144 and 192 dpi).
    for suffix, scale in (("", 1.0), ("24", 1.5), ("32", 2.0)):
        write("toolbar%s.bmp" % suffix, bmp8(toolbar(scale)))
        write("sync%s.bmp" % suffix, bmp8(sync_picture(scale)))
        write("checkbox%s.bmp" % suffix, bmp8(check_boxes(scale)))
    write("split_horz.cur", icon_file([split_cursor(True)], kind=2, hotspots=[(16, 16)]))
    write("split_vert.cur", icon_file([split_cursor(False)], kind=2, hotspots=[(16, 16)]))
    write("pinvale.ico", icon_file([app_icon(32), app_icon(16), app_icon(48)]))


if __name__ == "__main__":
    main()
