"""Dimensions and weights (DimensionQBRA in mm and kg, DimensionQDRU in inches and kg, DimensionKRVE in
mm and kg), coil water content (WaterVolume, WaterVolumeKRVE) and electric heater power (tblheater).

Lengths grow with the nominal air flow of the size (n = cfm / 100): the fan deck gets longer while the
depth and height of a casing stay put. Option rows add to the plain row: the extended drain pan (E) makes
the unit deeper, the extra terminal box (T) longer, ET both. Water content counts 3/8 in tubes: about
0.07 litre per row and 100 cfm plus the headers."""

from common import RANGES, TYPES, nominal_cfm, one_decimal, sizes_of, whole, write_rows

SOURCE = "dimensions.py"
OPTION_ROWS = ["S", "E", "T", "ET"]


def size_step(series, size, rng=None):
    return nominal_cfm(series, size, rng) / 100.0


def option_adds(option, depth, length, weight):
    """(extra width, extra length, extra weight) of an option row."""
    extended = "E" in option
    box = "T" in option
    return (depth if extended else 0, length if box else 0, (weight[0] if extended else 0) + (weight[1] if box else 0))


# --- QBRA, millimetres and kilograms -------------------------------------------------------------------
QBRA_CASING = {  # width (depth), height of small / large sizes, length over the CB fan deck, extra weight
    "CB": (480, (240, 270), 0, 0.0),
    "CE": (540, (230, 250), 120, 4.0),
    "VC": (220, (620, 620), 0, 2.0),
}


def qbra_rows():
    rows = []
    for rng, (width, heights, extra_length, extra_weight) in QBRA_CASING.items():
        for size in sizes_of("QBRA"):
            n = size_step("QBRA", size)
            for option in OPTION_ROWS:
                add_w, add_l, add_kg = option_adds(option, 35, 110, (1.2, 1.5))
                length = 540 + 80 * n + extra_length + add_l
                w = width + add_w
                h = heights[0] if n <= 8 else heights[1]
                outlet = (length - add_l - 220, 140 if n <= 8 else 160) if rng != "CE" else (0, 0)
                net3 = 12 + 2.1 * n + extra_weight + add_kg
                net4 = net3 + 0.4 + 0.3 * n
                net_hc = net3 + 0.4 + 0.25 * n
                gross = 3 + 0.25 * n
                rows.append([rng, size, option, length + 100, w + 100, h + 80, length, w, h,
                             length - 60, w - 40, h - 20, 100 if rng == "VC" else 0, outlet[0], outlet[1]]
                            + [one_decimal(v) for v in (net3, net3 + gross, net4, net4 + gross, net_hc, net_hc + gross)])
    return rows


# --- QDRU, inches; weights in kilograms ----------------------------------------------------------------
def qdru_rows():
    rows = []
    for typ in TYPES:
        for size in sizes_of("QDRU"):
            n = size_step("QDRU", size)
            for option in OPTION_ROWS:
                add_w, add_l, add_kg = option_adds(option, 1.5, 4.5, (2.5, 3.0))
                length = 34 + 1.6 * n + add_l
                width = (24 if typ == "ST" else 25) + add_w
                height = 12 if n <= 12 else 14
                letters = [3.5, length - add_l - 6, height - 3, 1.5, 2.0, width - add_w - 8, length - add_l - 8,
                           1.0, 3.0, 4.5, 5.3, 6.2, 7.0, 2.8]
                net3 = 38 + 3.6 * n + add_kg + (1.5 if typ == "DC" else 0)
                net4 = net3 + 1 + 0.6 * n
                net_a = net3 + 1 + 0.5 * n
                net_b = net4 + 1 + 0.5 * n
                extra = 10 + 0.3 * n
                nets = [net3, net4, net_a, net_b]
                rows.append([typ, size, option, length + 4, width + 4, height + 3, length, width, height,
                             length - 2, width - add_w - 1.5, width - add_w + 1.5, height - 1, 2.0]
                            + [one_decimal(v) for v in letters]
                            + [one_decimal(v) for v in nets] + [one_decimal(v + extra) for v in nets])
    return rows


# --- KRVE, millimetres and kilograms -------------------------------------------------------------------
KRVE_CASING = {  # (length, width, height) of a size, and net weight
    "CC": lambda n: ((575, 575, 260) if n <= 4 else (840, 840, 300 if n >= 10 else 250), 18 + 2.1 * n),
    "HW": lambda n: ((700 + 53 * n, 210, 290 if n <= 5 else 310), 8 + 2.0 * n),
    "FM": lambda n: ((800 + 45 * n, 225, 620), 20 + 2.4 * n),
    "CM": lambda n: ((900 + 45 * n, 660, 235), 22 + 2.4 * n),
}


def krve_rows():
    rows = []
    for rng in RANGES["KRVE"]:
        for size in sizes_of("KRVE", rng):
            n = size_step("KRVE", size, rng)
            dims, net = KRVE_CASING[rng](n)
            length, width, height = (whole(v) for v in dims)
            pack = (length + 80, width + 80, height + 60)
            rows.append([rng, size, *pack, length, width, height, one_decimal(net), one_decimal(net + 4 + 0.3 * n),
                         *pack, length - 60, width - 60, height - 40])
    return rows


# --- water content and heaters -------------------------------------------------------------------------
def coil_litres(rows, n):
    return rows * 0.07 * n + 0.1 + 0.02 * n


WATER_ROWS = {"QBRA": {"3": 3, "4": 4, "X": 4}, "QDRU": {"3": 3, "4": 4, "A": 1, "B": 1},
              "ZOLT": {"3": 3, "4": 4, "A": 1, "B": 1}}


def water_rows():
    rows = []
    for series, codes in WATER_ROWS.items():
        for size in sizes_of(series):
            for code, coil_rows in codes.items():
                rows.append([series, size, code, round(coil_litres(coil_rows, size_step(series, size)), 2)])
    return rows


KRVE_COIL_ROWS = {"HW": 2, "CC": 3, "FM": 3, "CM": 3}


def krve_water_rows():
    rows = []
    for rng in RANGES["KRVE"]:
        for size in sizes_of("KRVE", rng):
            for typ in TYPES:
                litres = coil_litres(KRVE_COIL_ROWS[rng], size_step("KRVE", size, rng)) * (1.1 if typ == "DC" else 1.0)
                rows.append([rng, size, typ, round(litres, 2)])
    return rows


def heater_rows():
    """About 2.5 W per cfm, in steps of 250 W."""
    return [[series, int(size), whole(nominal_cfm(series, size) * 2.5 / 250) * 250]
            for series in ("QBRA", "QDRU", "ZOLT") for size in sizes_of(series)]


def main():
    weights = ["3RNet", "3RGross", "4RNet", "4RGross", "xrnet", "xrgross"]
    write_rows("140_DimensionQBRA.sql", "DimensionQBRA",
               ["Range", "Size", "Option", "PackLength", "PackWidth", "PackHeight", "Length", "Width", "Height",
                "A", "B", "C", "D", "OutletA", "OutletB"] + weights, qbra_rows(), SOURCE)
    write_rows("141_DimensionQDRU.sql", "DimensionQDRU",
               ["type", "Size", "Option", "PackLength", "PackWidth", "PackHeight", "Length", "Width", "Height",
                "DimA", "DimB", "DimBExtended", "DimC", "DimD", "D1", "E", "F", "G", "H", "I", "J", "K", "L",
                "M3R", "M4R", "N3+1", "N4+1", "o", "3RNet", "4RNet", "ARNet", "BRNet",
                "3RGross", "4RGross", "ARGross", "BRGross"], qdru_rows(), SOURCE)
    write_rows("142_DimensionKRVE.sql", "DimensionKRVE",
               ["range", "Size", "PackLength", "PackWidth", "PackHeight", "Length", "Width", "Height",
                "Net Weight", "Gross Weight", "L", "W", "H", "A", "B", "C"], krve_rows(), SOURCE)
    write_rows("143_WaterVolume.sql", "WaterVolume", ["series", "Size", "Rows", "volume"], water_rows(), SOURCE)
    write_rows("144_WaterVolumeKRVE.sql", "WaterVolumeKRVE", ["range", "Size", "type", "WaterVolum"],
               krve_water_rows(), SOURCE)
    write_rows("145_tblheater.sql", "tblheater", ["series", "size", "watts"], heater_rows(), SOURCE)


if __name__ == "__main__":
    main()
