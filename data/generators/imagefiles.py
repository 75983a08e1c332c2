"""A small raster canvas for outline drawings and writers of the three picture formats the program reads
(PNG, BMP and baseline grey-scale JPEG), in plain Python so that the pictures can be made again anywhere."""

import math
import struct
import zlib

BLACK = (0, 0, 0)
BLUE = (0, 0, 200)
GREY = (150, 150, 150)
WHITE = (255, 255, 255)

# 5 x 7 glyphs, one string of five characters per row ("#" sets a pixel).
FONT = {
    "A": [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "B": ["#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "],
    "C": [" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "],
    "D": ["#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "],
    "E": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    "F": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "],
    "G": [" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"],
    "H": ["#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "I": [" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "J": ["  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "],
    "K": ["#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"],
    "L": ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    "M": ["#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"],
    "N": ["#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"],
    "O": [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "P": ["#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "],
    "Q": [" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"],
    "R": ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    "S": [" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "],
    "T": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    "U": ["#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "V": ["#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "],
    "W": ["#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"],
    "X": ["#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"],
    "Y": ["#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "],
    "Z": ["#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"],
    "0": [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "],
    "1": ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "2": [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    "3": ["#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "],
    "4": ["   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "],
    "+": ["     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "],
    "-": ["     ", "     ", "     ", "#####", "     ", "     ", "     "],
    "/": ["    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "],
    " ": ["     "] * 7,
}


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [[WHITE] * width for _ in range(height)]
        self.texts = []  # (text, left, top, right, bottom) of every text drawn, in pixels


    def dot(self, x, y, colour, thickness=1):
        for dy in range(thickness):
            for dx in range(thickness):
                px, py = int(x) + dx, int(y) + dy
                if 0 <= px < self.width and 0 <= py < self.height:
                    self.pixels[py][px] = colour

    def line(self, x0, y0, x1, y1, colour=BLACK, thickness=2, dash=0):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) or 1
        for i in range(steps + 1):
            if dash and (i // dash) % 2:
                continue
            self.dot(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, colour, thickness)

    def rect(self, x, y, w, h, colour=BLACK, thickness=2, dash=0):
        self.line(x, y, x + w, y, colour, thickness, dash)
        self.line(x + w, y, x + w, y + h, colour, thickness, dash)
        self.line(x + w, y + h, x, y + h, colour, thickness, dash)
        self.line(x, y + h, x, y, colour, thickness, dash)

    def circle(self, cx, cy, r, colour=BLACK, thickness=2):
        steps = max(24, int(2 * math.pi * r))
        for i in range(steps):
            a = 2 * math.pi * i / steps
            self.dot(cx + r * math.cos(a), cy + r * math.sin(a), colour, thickness)

    def text(self, x, y, text, colour=BLACK, scale=2):
        self.texts.append((text.upper(), int(x), int(y), int(x + (len(text) * 6 - 1) * scale),
                           int(y + 7 * scale)))
        for i, ch in enumerate(text.upper()):
            for row, bits in enumerate(FONT[ch]):
                for col, bit in enumerate(bits):
                    if bit == "#":
                        self.dot(x + (i * 6 + col) * scale, y + row * scale, colour, scale)

    def hatch(self, x, y, w, h, step=8, colour=GREY):
        for i in range(0, int(w), step):
            self.line(x + i, y, x + i, y + h, colour, 1)

    def dimension(self, x0, y0, x1, y1, label, colour=BLUE):
        """A dimension line with end ticks and its letter in the middle."""
        self.line(x0, y0, x1, y1, colour, 1)
        horizontal = abs(x1 - x0) >= abs(y1 - y0)
        for x, y in ((x0, y0), (x1, y1)):
            if horizontal:
                self.line(x, y - 6, x, y + 6, colour, 1)
            else:
                self.line(x - 6, y, x + 6, y, colour, 1)
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        if horizontal:
            self.text(mx - len(label) * 6, my - 20, label, colour)
        else:
            self.text(mx - 8 - len(label) * 12, my - 7, label, colour)


def write_png(path, canvas):
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in canvas.pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_bmp(path, canvas):
    stride = (canvas.width * 3 + 3) & ~3
    rows = []
    for row in reversed(canvas.pixels):
        line = bytes(c for p in row for c in reversed(p))
        rows.append(line + b"\x00" * (stride - len(line)))
    image = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    with open(path, "wb") as out:
        out.write(b"BM" + struct.pack("<IHHI", 14 + 40 + len(image), 0, 0, 54) + info + image)


# --- baseline JPEG, one grey component ------------------------------------------------------------------
LUMA_QUANT = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56,
              14, 17, 22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
              49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
# Zig-zag order of the 8 x 8 coefficients (index = row * 8 + column): along each anti-diagonal, downwards
# (row rising) on odd diagonals and upwards (column rising) on even ones: (0,0), (0,1), (1,0), (2,0), (1,1), ...
ZIGZAG = sorted(range(64), key=lambda i: (i // 8 + i % 8, (i // 8) if (i // 8 + i % 8) % 2 else (i % 8)))
DC_BITS = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]
DC_VALUES = list(range(12))
AC_BITS = [0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 125]
AC_VALUES = [0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07,
             0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xA1, 0x08, 0x23, 0x42, 0xB1, 0xC1, 0x15, 0x52, 0xD1, 0xF0,
             0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0A, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x25, 0x26, 0x27, 0x28,
             0x29, 0x2A, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49,
             0x4A, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69,
             0x6A, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89,
             0x8A, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7,
             0xA8, 0xA9, 0xAA, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xC2, 0xC3, 0xC4, 0xC5,
             0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xE1, 0xE2,
             0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8,
             0xF9, 0xFA]
DCT = [[(math.sqrt(0.5) if u == 0 else 1.0) / 2 * math.cos((2 * x + 1) * u * math.pi / 16) for x in range(8)]
       for u in range(8)]


def huffman_codes(bits, values):
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(bits[length - 1]):
            codes[values[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


class BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.count = 0

    def put(self, value, length):
        for i in range(length - 1, -1, -1):
            self.acc = (self.acc << 1) | ((value >> i) & 1)
            self.count += 1
            if self.count == 8:
                self.out.append(self.acc)
                if self.acc == 0xFF:
                    self.out.append(0)
                self.acc = self.count = 0

    def flush(self):
        while self.count:
            self.put(1, 1)
        return bytes(self.out)


def magnitude(v):
    size = abs(v).bit_length()
    return size, (v if v >= 0 else v + (1 << size) - 1)


def write_jpeg(path, canvas, quality=90):
    assert sorted(AC_VALUES) == sorted([0x00, 0xF0] + [(r << 4) | s for r in range(16) for s in range(1, 11)])
    scale = 200 - 2 * quality
    quant = [max(1, min(255, (q * scale + 50) // 100)) for q in LUMA_QUANT]
    dc_codes, ac_codes = huffman_codes(DC_BITS, DC_VALUES), huffman_codes(AC_BITS, AC_VALUES)
    grey = [[(299 * p[0] + 587 * p[1] + 114 * p[2]) // 1000 for p in row] for row in canvas.pixels]
    w8, h8 = (canvas.width + 7) // 8 * 8, (canvas.height + 7) // 8 * 8
    bits, previous_dc = BitWriter(), 0
    for by in range(0, h8, 8):
        for bx in range(0, w8, 8):
            block = [[grey[min(by + y, canvas.height - 1)][min(bx + x, canvas.width - 1)] - 128 for x in range(8)]
                     for y in range(8)]
            flat = all(v == block[0][0] for row in block for v in row)
            if flat:
                coefficients = [block[0][0] * 8] + [0.0] * 63
            else:
                rows = [[sum(DCT[u][x] * block[y][x] for x in range(8)) for u in range(8)] for y in range(8)]
                coefficients = [sum(DCT[v][y] * rows[y][u] for y in range(8)) for v in range(8) for u in range(8)]
            q = [int(round(coefficients[i] / quant[i])) for i in range(64)]
            size, value = magnitude(q[0] - previous_dc)
            previous_dc = q[0]
            bits.put(*dc_codes[size])
            bits.put(value, size)
            run = 0
            for i in ZIGZAG[1:]:
                if q[i] == 0:
                    run += 1
                    continue
                while run > 15:
                    bits.put(*ac_codes[0xF0])
                    run -= 16
                size, value = magnitude(q[i])
                bits.put(*ac_codes[(run << 4) | size])
                bits.put(value, size)
                run = 0
            if run:
                bits.put(*ac_codes[0x00])
    scan = bits.flush()

    def segment(marker, data):
        return struct.pack(">BBH", 0xFF, marker, len(data) + 2) + data

    jfif = segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    dqt = segment(0xDB, b"\x00" + bytes(quant[i] for i in ZIGZAG))
    sof = segment(0xC0, struct.pack(">BHHB", 8, canvas.height, canvas.width, 1) + b"\x01\x11\x00")
    dht = segment(0xC4, b"\x00" + bytes(DC_BITS) + bytes(DC_VALUES) + b"\x10" + bytes(AC_BITS) + bytes(AC_VALUES))
    sos = segment(0xDA, b"\x01\x01\x00\x00\x3F\x00")
    with open(path, "wb") as out:
        out.write(b"\xFF\xD8" + jfif + dqt + sof + dht + sos + scan + b"\xFF\xD9")
