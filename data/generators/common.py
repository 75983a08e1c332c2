"""Shared vocabulary of the product data generators: series, ranges, sizes, nominal air flows and the
writer of the row files under data/FCU.dat/."""

import math
import os

import products

DATA_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FCU_DAT = os.path.join(DATA_DIR, "FCU.dat")

SERIES = ["QBRA", "QDRU", "ZOLT", "KRVE"]
REGIONS = ["E", "U", "G", "R", "S"]
SIXTY_HZ_REGIONS = ["U", "R"]
TYPES = ["ST", "DC"]
SPEEDS = ["High", "Medium", "Low"]

QBRA_SIZES = ["02", "03", "04", "05", "06", "07", "08", "10", "12", "14"]
DUCTED_SIZES = ["08", "10", "12", "14", "16", "18", "20"]
KRVE_SIZES = {
    "HW": ["03", "04", "06", "08"],
    "CC": ["09", "12", "18", "24", "30"],
    "FM": ["12", "18", "24", "30", "36"],
    "CM": ["12", "18", "24", "30", "36"],
}
RANGES = {"QBRA": ["CB", "CE", "VC", "VE"], "QDRU": ["CB"], "ZOLT": ["CB"], "KRVE": ["CC", "HW", "FM", "CM"]}

# Price columns of Models, opt and sqs in table order (the QBRA sizes first, as read by position).
PRICE_COLUMNS = QBRA_SIZES + ["16", "18", "20", "09", "24", "30", "36"]


def sizes_of(series, rng=None):
    """Size codes offered in a series (and, for KRVE, a range)."""
    if series == "QBRA":
        return QBRA_SIZES
    if series in ("QDRU", "ZOLT"):
        return DUCTED_SIZES
    if rng is not None:
        return KRVE_SIZES[rng]
    return sorted({s for sizes in KRVE_SIZES.values() for s in sizes})


def hz_of(series, region):
    """Supply frequencies a region offers for a series."""
    if series == "KRVE" or region in SIXTY_HZ_REGIONS:
        return [50, 60]
    return [50]


def nominal_cfm(series, size, rng=None):
    """Nominal high-speed air flow (cfm) of a size, the one of the engineering data: 100 cfm per size step
    for the fan coil and ducted series; for KRVE the High-speed air flow of its range and size in KData (CC,
    FM and CM about 33 cfm per 1000 Btuh of the size, the high-wall HW sizes 330, 420, 600, 780 cfm)."""
    if series != "KRVE":
        return float(products.nominal_cfm(series, size))
    if rng is None:
        raise ValueError("the nominal air flow of a KRVE size depends on its range")
    return float(products.KRVE_CFM[rng][size])


def whole(value):
    return int(math.floor(value + 0.5))


def one_decimal(value):
    return math.floor(value * 10 + 0.5) / 10


def sql_value(value):
    if value is None:
        return "NULL"
    if isinstance(value, str):
        return "'" + value.replace("'", "''") + "'"
    if isinstance(value, float) and value.is_integer():
        return str(int(value))
    if isinstance(value, float):
        return repr(round(value, 4))
    return str(value)


def write_rows(file_name, table, columns, rows, source):
    """Writes the rows as one INSERT statement into data/FCU.dat/<file_name>, a row per line."""
    path = os.path.join(FCU_DAT, file_name)
    column_list = ", ".join('"%s"' % c for c in columns)
    lines = []
    for row in rows:
        assert len(row) == len(columns), (table, row)
        lines.append("(" + ", ".join(sql_value(v) for v in row) + ")")
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("-- Rows of %s, written by data/generators/%s; change the generator, not this file.\n" % (table, source))
        out.write("INSERT INTO %s (%s) VALUES\n" % (table, column_list))
        out.write(",\n".join(lines) + ";\n")
