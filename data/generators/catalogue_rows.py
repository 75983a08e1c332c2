"""Catalogue row tables in the QBRA catalogue layout: one row per size, fan speed and ESP, in that order
(sizes rising; speeds high, mid, low; ESP 0, 30, 60 Pa), which is the order in which the catalogue pages
write their rows. FCU.dat holds the QBRA rows for the QBRA page; FCU.dta holds tables of the same names
with the ZOLT rows for the ZOLT page, which reads them there.

Each row carries the unit's coil (geometry of fcustandard or fcudc), its fan air flow at the ESP and the
reference conditions of the catalogue: hot-water rating air 68/57 °F with water 180/160 °F, chilled-water
rating air 80/67 °F with water 45/55 °F (District Cooling 40/56 °F).
"""

import fans
import products

# table: (design, coil rows shown in the model text, rows of the coil, fins per inch, fan-data rows)
TABLES = {
    "tbl3rstd": ("ST", "3", 3, 12, 3),
    "tbl4rstd": ("ST", "4", 4, 11, 4),
    "tblarstd": ("ST", "A", 3, 11, 4),
    "tbl3rDC": ("DC", "3", 3, 12, 3),
    "tbl4RDC": ("DC", "4", 4, 11, 4),
}
CATALOGUE_SPEEDS = [("high", "High"), ("mid", "mid"), ("low", "Low")]

COLUMNS = ["ID", "Model", "Speed", "ESP", "Series", "Size", "Design", "Rows", "FPI", "FinHeight",
           "FinLength", "Circuits", "AirFlow", "FaceVelocity", "EDB", "EWB", "CoolEDB", "CoolEWB", "EWT",
           "LWT", "WaterDT", "HWEWT", "HWLWT"]


def esps(table, size):
    # The District Cooling 4-row sheets of the large sizes were rated at 25 Pa in place of 30 Pa.
    if table == "tbl4RDC" and int(size) >= 10:
        return [0, 25, 60]
    return [0, 30, 60]


def model_text(series, size, design, rows_text):
    """The designation of a catalogue row: series, size, type, range CB, rows, no drain-pan option,
    8mm rail filter (G1) and the standard motor code; the size stands at characters 6 and 7."""
    return "%s %s %s CB %s X G1 A5 L" % (series, size, design, rows_text)


def rows(series, table):
    design, rows_text, coil_rows, fpi, fan_rows = TABLES[table]
    water = (45.0, 55.0, 10.0) if design == "ST" else (40.0, 56.0, 16.0)
    number = 0
    for size in products.SERIES_SIZES[series]:
        geometry = products.coil_geometry(series, size, design)
        for speed_text, speed in CATALOGUE_SPEEDS:
            for esp in esps(table, size):
                number += 1
                air = round(fans.airflow(series, size, speed, fan_rows, esp), 1)
                yield (number, model_text(series, size, design, rows_text), speed_text, float(esp), series,
                       size, design, coil_rows, fpi, geometry["height"], geometry["length"],
                       float(geometry["circuits"][coil_rows]), air, round(air / geometry["area"], 1),
                       68.0, 57.0, 80.0, 67.0, *water, 180.0, 160.0)


def csv_field(value):
    """A field as the sound sheet reads it: texts in double quotes, numbers plain."""
    if isinstance(value, str):
        return '"%s"' % value
    if isinstance(value, float):
        return "%d" % value if value.is_integer() else repr(value)
    return str(value)


def write_csv(path, series="QBRA", table="tbl3rstd"):
    """Writes the rows of `table` as comma-separated records of 22 fields, field n holding column n of
    the table (its row number, column 0, is left out): the QBRA rows the sound sheet lists."""
    with open(path, "w", encoding="utf-8", newline="\r\n") as out:
        for row in rows(series, table):
            out.write(",".join(csv_field(v) for v in row[1:]) + "\n")

