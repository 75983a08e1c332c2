#!/usr/bin/env python3
"""The pictures of the printed sheets' heads and feet, made in plain Python (imagefiles.py) so that they can
be made again anywhere. They are ours: a wordmark with a fan for the logo, plain lettered badges for the
marks; no real mark is drawn. Each has an aspect ratio of its own, so a test sees which box it was put in.

  RuviDIR.uro  colour logo (a PNG under the name the sheets look for), 3 : 1
  VexaBnW.bmp  the same logo in black and white, 36 : 13
  euro.jpg     "RATED" badge of the performance data sheet's head, 6 : 7
  eu1.bmp      "CE" badge of the sheet's foot, 9 : 8 (the badge in its upper half)
  eu.bmp       small "CE" badge, 3 : 2
  CE.JPG       "CE" badge of the electrical data block, 1 : 1
  nc.bmp       panel of general notes under the schedule sheet's table, 4 : 1
  lq.jpg       plain wordmark of the order-form and label sheets, 22 : 7 (placed at 110 x 35 and 100 x 30 pt)
  hand.jpg     the order sheet's empty signature and stamp boxes, 8 : 3 (240 x 90 pt)

Run:  python3 data/generators/logos.py   (writes data/Pictures/; the build copies them to the program folder)"""

import math
import os

from common import DATA_DIR
from imagefiles import BLACK, Canvas, write_bmp, write_jpeg, write_png

PICTURES = os.path.join(DATA_DIR, "Pictures")
NAVY = (0, 40, 140)
RED = (200, 30, 30)


def fan(c, cx, cy, r, colour, hub_colour):
    """A fan seen from the front: its ring, five curved blades and the hub."""
    c.circle(cx, cy, r, colour, 3)
    for blade in range(5):
        start = 2 * math.pi * blade / 5
        for step in range(12):
            a = start + step * 0.06
            inner, outer = r * 0.25, r * (0.3 + 0.055 * step)
            c.line(cx + inner * math.cos(a), cy + inner * math.sin(a),
                   cx + outer * math.cos(a + 0.35), cy + outer * math.sin(a + 0.35), colour, 2)
    c.circle(cx, cy, r * 0.18, hub_colour, 4)


def logo(ink, accent, height=120):
    c = Canvas(360, height)
    top = (height - 120) // 2
    fan(c, 60, top + 60, 48, accent, ink)
    c.text(125, top + 30, "VEXA", ink, scale=8)
    c.line(125, top + 96, 345, top + 96, accent, 4)
    return c


def badge(width, height, letters, scale, colour=BLACK, used_height=None):
    """A framed badge; with `used_height` it fills only the top of the picture and leaves the rest white."""
    c = Canvas(width, height)
    h = used_height or height
    c.rect(3, 3, width - 7, h - 7, colour, 3)
    text_width = (len(letters) * 6 - 1) * scale
    c.text((width - text_width) / 2, (h - 7 * scale) / 2, letters, colour, scale)
    return c


def notes_panel():
    """The general notes placed under a schedule sheet: a framed panel with a heading and numbered lines."""
    c = Canvas(800, 200)
    c.rect(4, 4, 791, 191, NAVY, 3)
    c.text(24, 20, "GENERAL NOTES", NAVY, scale=3)
    c.line(24, 48, 300, 48, RED, 3)
    notes = ["1 - ALL DIMENSIONS IN MM AND WEIGHTS IN KG",
             "2 - CAPACITIES AT THE CONDITIONS SCHEDULED",
             "3 - WATER PRESSURE DROP AT THE FLOW SCHEDULED",
             "4 - UNITS TO BE INSTALLED LEVEL WITH ACCESS FOR SERVICE"]
    for i, note in enumerate(notes):
        c.text(24, 66 + 30 * i, note, BLACK, scale=2)


def wordmark(width=330, height=105):
    """The name alone in navy, underlined in red: the small logo of the order-form workbooks."""
    c = Canvas(width, height)
    scale = 9
    text_width = (4 * 6 - 1) * scale
    c.text((width - text_width) / 2, 12, "VEXA", NAVY, scale=scale)
    c.line(30, height - 18, width - 30, height - 18, RED, 4)
    return c


def signature_boxes(width=480, height=180):
    """Two empty framed boxes captioned SIGNATURE and STAMP, for the engineer to sign the order in."""
    c = Canvas(width, height)
    half = width // 2
    for left, caption in ((0, "SIGNATURE"), (half, "STAMP")):
        c.rect(left + 6, 6, half - 12, height - 12, BLACK, 2)
        c.text(left + 16, height - 30, caption, BLACK, scale=2)
        c.line(left + 16, height - 40, left + half - 22, height - 40, BLACK, 1, dash=6)
    return c


def main():
    os.makedirs(PICTURES, exist_ok=True)
    j = os.path.join
    write_png(j(PICTURES, "RuviDIR.uro"), logo(NAVY, RED))
    write_bmp(j(PICTURES, "VexaBnW.bmp"), logo(BLACK, BLACK, height=130))
    write_jpeg(j(PICTURES, "euro.jpg"), badge(120, 140, "RATED", 3))
    # The sheet's foot prints "Page 1 of 1" over the lower part of this picture's box: the badge keeps to
    # the top.
    write_bmp(j(PICTURES, "eu1.bmp"), badge(144, 128, "CE", 6, used_height=70))
    write_bmp(j(PICTURES, "eu.bmp"), badge(96, 64, "CE", 6))
    write_jpeg(j(PICTURES, "CE.JPG"), badge(100, 100, "CE", 8))
    write_bmp(j(PICTURES, "nc.bmp"), notes_panel())
    write_jpeg(j(PICTURES, "lq.jpg"), wordmark())
    write_jpeg(j(PICTURES, "hand.jpg"), signature_boxes())


if __name__ == "__main__":
    main()
