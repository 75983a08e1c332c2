"""Outline drawings of the performance data sheet (data/Drawings/) and the table that names them for the
QDRU and KRVE series (tbldrawing). The QBRA pictures have fixed names that the sheet chooses itself.

Each drawing shows a plan and a side view of the casing with the fans, the coil (hatched) and exactly the
lettered dimensions that the dimension block of the sheet prints for it; a caption names the unit of length
where the drawing is made for one unit system (the KRVE drawings serve both and carry none). The QBRA
drawings leave blank the top left corner over which the sheet prints its "Header Position" label and coil
picture. Beside the pictures, DrawingTexts.csv lists every text drawn on them with its place in pixels, for
the tests that check the drawings against the sheet."""

import csv
import os

from common import DATA_DIR, RANGES, write_rows
from imagefiles import BLACK, BLUE, Canvas, write_bmp, write_jpeg, write_png

SOURCE = "drawings.py"
DRAWINGS = os.path.join(DATA_DIR, "Drawings")
TEXTS = os.path.join(DATA_DIR, "DrawingTexts.csv")


def unit_views(c, x, y, plan_w, plan_h, side_w, side_h, fans, extras=(), letters="ABC"):
    """Plan view at (x, y) with fans and coil, side view to its right; the lettered dimensions A (length),
    B (depth, left of the plan), C (height of the side view) and D (the side view's connection height)
    of those in `letters`."""
    c.rect(x, y, plan_w, plan_h)
    coil_w = plan_w * 0.12
    c.rect(x + plan_w - coil_w - 10, y + 8, coil_w, plan_h - 16)
    c.hatch(x + plan_w - coil_w - 10, y + 8, coil_w, plan_h - 16)
    pitch = (plan_w - coil_w - 30) / fans
    radius = min(pitch, plan_h) * 0.32
    for i in range(fans):
        c.circle(x + 15 + pitch * (i + 0.5), y + plan_h / 2, radius)
    sx = x + plan_w + 60
    side_top = y + (plan_h - side_h) / 2
    c.rect(sx, side_top, side_w, side_h)
    c.line(sx, side_top + side_h - 10, sx + side_w, side_top + side_h - 10, BLACK, 1, dash=6)
    if "A" in letters:
        c.dimension(x, y + plan_h + 22, x + plan_w, y + plan_h + 22, "A")
    if "B" in letters:
        c.dimension(x - 40, y, x - 40, y + plan_h, "B")
    if "C" in letters:
        c.dimension(sx + side_w + 34, side_top, sx + side_w + 34, side_top + side_h, "C")
    if "D" in letters:
        c.dimension(sx, side_top + side_h + 22, sx + side_w * 0.6, side_top + side_h + 22, "D")
    for extra in extras:
        extra(c, x, y, plan_w, plan_h)


def terminal_box(c, x, y, plan_w, plan_h):
    """The heater's terminal box on the far end of the casing."""
    c.rect(x + plan_w, y + plan_h * 0.55, 34, plan_h * 0.35)
    c.text(x + plan_w + 6, y + plan_h * 0.55 + 8, "TB", BLACK, 1)


def duct_flange(c, x, y, plan_w, plan_h):
    c.rect(x + plan_w, y + 12, 14, plan_h * 0.35)


def filter_rail(c, x, y, plan_w, plan_h):
    c.line(x + plan_w - 4, y + 4, x + plan_w - 4, y + plan_h - 4, BLUE, 2, dash=8)


def caption(c, title, unit, title_right=False):
    """The title at the top (at the right end on the QBRA drawings, whose left corner the sheet prints
    over), the unit of length, if any, at the bottom left."""
    scale = 2
    x = c.width - 12 - (len(title) * 6 - 1) * scale if title_right else 12
    c.text(x, 10, title, BLACK, scale)
    if unit:
        c.text(12, c.height - 24, "DIMENSIONS IN " + unit, BLUE, scale)


# The QBRA pictures are wide strips: fitted into the sheet's boxes (as wide as the box allows, the aspect
# ratio kept) they end above the dimension band at y 10.4 in every layout of the sheet. Their views start
# right of the corner that the "Header Position" label and the coil picture take (up to x 390 of the CB
# strip, x 245 of the CE one, 1 in deep).
def cb_picture(flange, box, imperial, filters):
    c = Canvas(1000, 186)
    extras = ([duct_flange] if flange else []) + ([terminal_box] if box else []) + ([filter_rail] if filters else [])
    unit_views(c, 460, 40, 290, 96, 90, 70, 2, extras)
    caption(c, "CB CEILING CONCEALED", "INCH" if imperial else "MM", title_right=True)
    return c


def ce_picture(imperial):
    c = Canvas(900, 250)
    unit_views(c, 310, 40, 360, 150, 100, 70, 2)
    caption(c, "CE CEILING EXPOSED", "INCH" if imperial else "MM", title_right=True)
    return c


def vc_picture(imperial):
    c = Canvas(450, 250)
    unit_views(c, 80, 36, 200, 150, 60, 120, 1, letters="ABCD")
    caption(c, "VC VERTICAL", "INCH" if imperial else "MM")
    return c


def header_picture(heating):
    """The coil seen from its header end: the chilled water header with its two connections and, with
    heating, the hot water header beside it (blue). The picture serves coils of any number of rows."""
    c = Canvas(120, 120)
    c.rect(14, 12, 60, 88)
    c.hatch(18, 16, 52, 80)
    headers = [(84, BLACK)] + ([(100, BLUE)] if heating else [])
    for hx, colour in headers:
        c.line(hx, 18, hx, 94, colour, 4)
        c.line(74, 24, hx, 24, colour, 2)
        c.line(74, 88, hx, 88, colour, 2)
    c.text(14, 106, "CW+HW" if heating else "CW", BLACK, 1)
    return c


# The lettered lengths of the QDRU dimension block by drawing key (without the heater's closing "t"):
# A, B, C and D on the unit line of every key, the detail letters on the row above it.
QDRU_DETAIL_LETTERS = {
    "ccst": ["E", "F", "G", "H", "I", "J", "K", "L", "M"],
    "ccdc": ["E", "F", "G", "H", "I", "J", "K", "L"],
    "hcst": ["D1", "E", "F", "G", "H", "I", "J", "K", "L", "N", "O"],
    "hcdc": [],
}


def strip_picture(title, unit, fans, heating, box, details):
    """Wide side view of a ducted unit (QDRU) with its lettered dimensions: A the casing's length, B its
    depth, C its height, D the outlet's height, and the detail lengths along the bottom."""
    c = Canvas(1020, 240)
    x0, y0, w, h = 120, 44, 700, 126
    c.rect(x0, y0, w, h)
    c.rect(x0 - 30, y0 + 30, 30, 66)
    c.rect(x0 + w, y0 + 20, 40, 86)
    for i in range(fans):
        c.circle(230 + i * 160, y0 + h / 2, 48)
    c.hatch(700, y0 + 5, 60 if heating else 45, h - 10)
    if box:
        c.rect(x0 - 60, y0 + h - 30, 50, 36)
        c.text(x0 - 52, y0 + h - 22, "TB", BLACK, 1)
    c.dimension(x0, y0 - 14, x0 + w, y0 - 14, "A")
    c.dimension(x0 - 74, y0, x0 - 74, y0 + h - 40, "B")
    c.dimension(x0 + w + 70, y0, x0 + w + 70, y0 + h, "C")
    c.dimension(x0 + w + 130, y0 + 20, x0 + w + 130, y0 + 106, "D")
    if details:
        step = w / len(details)
        for i, letter in enumerate(details):
            c.dimension(x0 + i * step + 6, y0 + h + 34, x0 + (i + 1) * step - 6, y0 + h + 34, letter)
    caption(c, title, unit)
    return c


def krve_picture(rng):
    """A KRVE unit with A, B and C; one picture serves both unit systems, so it names no unit."""
    c = Canvas(600, 180)
    shapes = {"CC": (200, 30, 160, 110), "HW": (120, 50, 360, 80), "FM": (160, 24, 280, 116), "CM": (100, 50, 400, 70)}
    x, y, w, h = shapes[rng]
    c.rect(x, y, w, h)
    c.hatch(x + 10, y + 10, w * 0.3, h - 20)
    c.circle(x + w * 0.65, y + h / 2, min(w, h) * 0.3)
    c.dimension(x, y + h + 30, x + w, y + h + 30, "A")
    c.dimension(x - 30, y, x - 30, y + h, "B")
    c.dimension(x + w + 34, y, x + w + 34, y + h, "C")
    caption(c, "KRVE " + rng, None)
    return c


def qbra_pictures():
    pictures = {}
    for flange in (False, True):
        for box in (False, True):
            for imperial in (True, False):
                for filters in (False, True):
                    name = "CBType%s%s%s%d.jpg" % ("B" if flange else "A", "T" if box else "Std",
                                                   "IG" if imperial else "MMG", 2 if filters else 1)
                    pictures[name] = cb_picture(flange, box, imperial, filters)
    pictures["CEI.jpg"], pictures["CEM.jpg"] = ce_picture(True), ce_picture(False)
    pictures["VCi.jpg"], pictures["VCM.jpg"] = vc_picture(True), vc_picture(False)
    pictures["coil3.bmp"], pictures["coilA.bmp"] = header_picture(False), header_picture(True)
    for prefix in ("ce", "vc"):
        for unit in ("mm", "inch"):
            pictures["%s%scw.bmp" % (prefix, unit)] = header_picture(False)
            pictures["%s%sHW.bmp" % (prefix, unit)] = header_picture(True)
    return pictures


QDRU_KEYS = ["ccst", "ccstt", "ccdc", "ccdct", "hcst", "hcstt", "hcdc", "hcdct"]
# Box of a QDRU drawing on the sheet: left, top (the sheet takes 1.525 off), height, width, in inches.
QDRU_BOX = (0.5, 10.075, 1.6, 6.8)
# Box of a KRVE drawing: the sheet widens it by 0.3, lowers its height by 1.6 and moves it 0.3 up.
KRVE_BOX = (1.02, 8.85, 3.4, 5.7)


def table_pictures():
    pictures, rows = {}, []
    for key in QDRU_KEYS:
        for cond1, unit in (("Inch", "INCH"), ("mm", "MM")):
            name = "QDRU_%s_%s.png" % (key, cond1.lower())
            # A fifth letter, "t", is the heater's terminal box ("ccst" has none).
            pictures[name] = strip_picture("QDRU " + key.upper(), unit, 3, key.startswith("hc"), key[4:] == "t",
                                           QDRU_DETAIL_LETTERS[key[:4]])
            rows.append(["QDRU", cond1, key, "QDRU %s, %s" % (key, unit.lower()), name, *QDRU_BOX])
    for rng in RANGES["KRVE"]:
        name = "KRVE_%s.png" % rng
        pictures[name] = krve_picture(rng)
        rows.append(["KRVE", "mm", rng, "KRVE range " + rng, name, *KRVE_BOX])
    return pictures, rows


def save(name, canvas):
    path = os.path.join(DRAWINGS, name)
    writer = {".jpg": write_jpeg, ".bmp": write_bmp, ".png": write_png}[os.path.splitext(name)[1]]
    writer(path, canvas)


def write_texts(pictures):
    with open(TEXTS, "w", newline="") as out:
        rows = csv.writer(out, lineterminator="\n")
        rows.writerow(["file", "text", "left", "top", "right", "bottom"])
        for name, canvas in sorted(pictures.items()):
            for text in canvas.texts:
                rows.writerow([name, *text])


def main():
    os.makedirs(DRAWINGS, exist_ok=True)
    pictures, rows = table_pictures()
    pictures.update(qbra_pictures())
    for name, canvas in sorted(pictures.items()):
        save(name, canvas)
    write_texts(pictures)
    write_rows("146_tbldrawing.sql", "tbldrawing",
               ["series", "cond1", "cond2", "Descr", "File", "PicLeft", "PicTop", "PicHeight", "PicWidth"], rows, SOURCE)


if __name__ == "__main__":
    main()
