"""Outline drawings of the performance data sheet (data/Drawings/) and the table that names them for the
QDRU and KRVE series (tbldrawing). The QBRA pictures have fixed names that the sheet chooses itself.

Each drawing shows a plan and a side view of the casing with the fans, the coil (hatched) and the
lettered dimensions that the dimension block of the sheet prints; a caption names the unit of length."""

import os

from common import DATA_DIR, RANGES, write_rows
from imagefiles import BLACK, BLUE, Canvas, write_bmp, write_jpeg, write_png

SOURCE = "drawings.py"
DRAWINGS = os.path.join(DATA_DIR, "Drawings")
DPI = 100


def unit_views(c, x, y, plan_w, plan_h, side_w, side_h, fans, extras=()):
    """Plan view at (x, y) with fans and coil, side view to its right, lettered dimensions A, B, C."""
    c.rect(x, y, plan_w, plan_h)
    coil_w = plan_w * 0.12
    c.rect(x + plan_w - coil_w - 10, y + 8, coil_w, plan_h - 16)
    c.hatch(x + plan_w - coil_w - 10, y + 8, coil_w, plan_h - 16)
    pitch = (plan_w - coil_w - 30) / fans
    radius = min(pitch, plan_h) * 0.32
    for i in range(fans):
        c.circle(x + 15 + pitch * (i + 0.5), y + plan_h / 2, radius)
    sx = x + plan_w + 60
    c.rect(sx, y + (plan_h - side_h) / 2, side_w, side_h)
    c.line(sx, y + (plan_h + side_h) / 2 - 10, sx + side_w, y + (plan_h + side_h) / 2 - 10, BLACK, 1, dash=6)
    c.dimension(x, y + plan_h + 22, x + plan_w, y + plan_h + 22, "A")
    c.dimension(x - 60, y, x - 60, y + plan_h, "B")
    c.dimension(sx + side_w + 22, y + (plan_h - side_h) / 2, sx + side_w + 22, y + (plan_h + side_h) / 2, "C")
    for extra in extras:
        extra(c, x, y, plan_w, plan_h)


def terminal_box(c, x, y, plan_w, plan_h):
    c.rect(x - 40, y + plan_h * 0.2, 40, plan_h * 0.3)
    c.text(x - 36, y + plan_h * 0.2 + 8, "TB", BLACK, 1)


def duct_flange(c, x, y, plan_w, plan_h):
    c.rect(x + plan_w, y + 12, 14, plan_h - 24)


def filter_rail(c, x, y, plan_w, plan_h):
    c.line(x + plan_w - 4, y + 4, x + plan_w - 4, y + plan_h - 4, BLUE, 2, dash=8)


def caption(c, title, unit, title_right=False):
    """The title at the top (at the right end where the sheet prints its "Header Position" label and coil
    picture over the left part of the drawing), the unit of length at the bottom left."""
    scale = 2
    x = c.width - 12 - (len(title) * 6 - 1) * scale if title_right else 12
    c.text(x, 10, title, BLACK, scale)
    c.text(12, c.height - 24, "DIMENSIONS IN " + unit, BLUE, scale)


# The QBRA pictures are wide strips: fitted into the sheet's boxes (as wide as the box allows, the aspect
# ratio kept) they end above the dimension band at y 10.4 in every layout of the sheet.
def cb_picture(flange, box, imperial, filters):
    c = Canvas(670, 186)
    extras = ([duct_flange] if flange else []) + ([terminal_box] if box else []) + ([filter_rail] if filters else [])
    unit_views(c, 90, 34, 380, 96, 90, 70, 2, extras)
    caption(c, "CB CEILING CONCEALED", "INCH" if imperial else "MM", title_right=True)
    return c


def ce_picture(imperial):
    c = Canvas(730, 250)
    unit_views(c, 90, 40, 420, 150, 110, 70, 2)
    caption(c, "CE CEILING EXPOSED", "INCH" if imperial else "MM")
    return c


def vc_picture(imperial):
    c = Canvas(450, 250)
    unit_views(c, 80, 36, 220, 150, 60, 150, 1)
    caption(c, "VC VERTICAL", "INCH" if imperial else "MM")
    return c


def header_picture(text, heating):
    """The coil seen from its end: the header tubes of the cooling coil and, with heating, one more row."""
    c = Canvas(120, 120)
    c.rect(20, 12, 80, 88)
    rows = 4 if heating else 3
    for r in range(rows):
        colour = BLUE if heating and r == rows - 1 else BLACK
        for k in range(5):
            c.circle(34 + r * 17, 22 + k * 17, 5, colour, 1)
    c.text(20, 106, text, BLACK, 1)
    return c


def strip_picture(title, unit, fans, heating, box):
    """Wide side view of a ducted unit (QDRU) with its lettered detail dimensions."""
    c = Canvas(1020, 240)
    c.rect(120, 50, 700, 130)
    c.rect(90, 80, 30, 70)
    c.rect(820, 70, 40, 90)
    for i in range(fans):
        c.circle(230 + i * 160, 115, 50)
    c.hatch(700, 55, 60 if heating else 45, 120)
    if box:
        c.rect(60, 150, 50, 40)
    for i, letter in enumerate("EFGHIJKL"):
        c.text(140 + i * 80, 190, letter, BLUE, 2)
    caption(c, title, unit)
    return c


def krve_picture(rng):
    c = Canvas(600, 180)
    shapes = {"CC": (200, 30, 160, 110), "HW": (120, 50, 360, 80), "FM": (160, 30, 280, 120), "CM": (100, 50, 400, 70)}
    x, y, w, h = shapes[rng]
    c.rect(x, y, w, h)
    c.hatch(x + 10, y + 10, w * 0.3, h - 20)
    c.circle(x + w * 0.65, y + h / 2, min(w, h) * 0.3)
    c.dimension(x, y + h + 14, x + w, y + h + 14, "A")
    c.dimension(x + w + 18, y, x + w + 18, y + h, "C")
    caption(c, "KRVE " + rng, "MM")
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
    pictures["coil3.bmp"], pictures["coilA.bmp"] = header_picture("3 ROWS", False), header_picture("3+1 ROWS", True)
    for prefix in ("ce", "vc"):
        for unit in ("mm", "inch"):
            pictures["%s%scw.bmp" % (prefix, unit)] = header_picture("CW", False)
            pictures["%s%sHW.bmp" % (prefix, unit)] = header_picture("CW+HW", True)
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
            pictures[name] = strip_picture("QDRU " + key.upper(), unit, 3, key.startswith("hc"), key.endswith("t"))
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


def main():
    os.makedirs(DRAWINGS, exist_ok=True)
    pictures, rows = table_pictures()
    pictures.update(qbra_pictures())
    for name, canvas in sorted(pictures.items()):
        save(name, canvas)
    write_rows("146_tbldrawing.sql", "tbldrawing",
               ["series", "cond1", "cond2", "Descr", "File", "PicLeft", "PicTop", "PicHeight", "PicWidth"], rows, SOURCE)


if __name__ == "__main__":
    main()
