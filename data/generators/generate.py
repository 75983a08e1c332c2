#!/usr/bin/env python3
"""Writes the generated row files of the engineering database (FCU.dta), of the KRVE catalogue and QBRA
catalogue row tables of FCU.dat and of the valve database (Valve.mdb). Run from anywhere:
    python3 data/generators/generate.py
The output is committed; the build only runs the SQL files."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import catalogue_rows  # noqa: E402
import conversions  # noqa: E402
import factors  # noqa: E402
import fans  # noqa: E402
import krve_catalogue  # noqa: E402
import products  # noqa: E402
import psychro  # noqa: E402
import valves  # noqa: E402
from sqlout import write_table  # noqa: E402

DATA = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DTA = os.path.join(DATA, "FCU.dta")
DAT = os.path.join(DATA, "FCU.dat")
MDB = os.path.join(DATA, "Valve.mdb")


def geometry_rows(design):
    for series in ("QBRA", "QDRU", "ZOLT"):
        for size in products.SERIES_SIZES[series]:
            g = products.coil_geometry(series, size, design)
            c = g["circuits"]
            yield (series, g["height"], g["length"], size, round(g["area"], 3), 12,
                   float(c[3]), float(c[4]), float(c[1]))


def krve_geometry_rows():
    for rang in products.SERIES_RANGES["KRVE"]:
        for size in products.KRVE_SIZES[rang]:
            g = products.krve_geometry(rang, size)
            yield rang, size, g["height"], g["length"], float(g["circuits"]), g["rows"]


def option_weight_rows():
    """Filter option weights grow with the filter (face) area: rail 0.4 kg + 0.25 kg/ft², 6mm nylon
    media with rail 0.5 kg + 0.35 kg/ft², 25mm aluminium media with rail 0.8 kg + 1.1 kg/ft²."""
    for size in products.QBRA_SIZES:
        area = products.coil_geometry("QBRA", size, "ST")["area"]
        yield size, round(0.4 + 0.25 * area, 1), round(0.5 + 0.35 * area, 1), round(0.8 + 1.1 * area, 1)


GEOMETRY_COLUMNS = ["series", "FinHeight", "FinLength", "Size", "FaceArea", "FPI", "Circuits3",
                    "Circuits4", "Circuits1"]
ROW_TABLES = list(catalogue_rows.TABLES)


def main():
    j = os.path.join
    write_table(j(DTA, "110_fcustandard.sql"), "fcustandard", GEOMETRY_COLUMNS, geometry_rows("ST"),
                products.__doc__ + "\nStandard units: circuits for 45/55 °F chilled water.")
    write_table(j(DTA, "111_fcudc.sql"), "fcudc", GEOMETRY_COLUMNS, geometry_rows("DC"),
                products.__doc__ + "\nDistrict Cooling units: the face of the standard coil, circuits for "
                "40/56 °F chilled water.")
    write_table(j(DTA, "120_Fandata.sql"), "Fandata",
                ["series", "Size", "Speed", "Rows", "UnitType", "ESP", "airflow", "kW", "rpm"],
                fans.fandata_rows(), fans.__doc__)
    write_table(j(DTA, "130_KData.sql"), "KData", ["Rang", "Size", "Speed", "Type", "AFR", "W"],
                fans.kdata_rows(), fans.kdata_rows.__doc__)
    krve_doc = "KRVE coils (2 rows in the high-wall HW range, 3 in the others) at 330 fpm face velocity."
    write_table(j(DTA, "131_KStandard.sql"), "KStandard",
                ["rang", "size", "FinHeight", "FinLength", "Circuits", "Rows"], krve_geometry_rows(), krve_doc)
    write_table(j(DTA, "132_KDC.sql"), "KDC", ["rang", "size", "FinHeight", "FinLength", "Circuits", "Rows"],
                krve_geometry_rows(), krve_doc + "\nThe DC-motor units have the same coils.")
    write_table(j(DTA, "140_Factors.sql"), "Factors",
                ["Series", "Range", "Model", "Speed", "CS3", "CS4", "CD3", "CD4", "WS3", "WS4", "WSA", "WD3",
                 "WD4"], factors.factor_rows(), factors.__doc__)
    write_table(j(DTA, "150_tblEnthalpy.sql"), "tblEnthalpy", ["WBT", "ent"],
                ((float(t), round(psychro.saturated_enthalpy(t), 4)) for t in range(30, 96)),
                "Enthalpy of saturated air at sea level, 30 to 95 °F wet bulb:\n" + psychro.__doc__)
    write_table(j(DTA, "160_tblConv.sql"), "tblConv", ["From", "To", "multiplier"],
                conversions.conversion_rows(), conversions.__doc__)
    write_table(j(DTA, "170_OptionWeight.sql"), "OptionWeight",
                ["Model", "RailWeight", "NylonWeight", "AluminiumWeight"], option_weight_rows(),
                option_weight_rows.__doc__)
    for number, table in enumerate(ROW_TABLES):
        write_table(j(DTA, "18%d_%s.sql" % (number, table)), table, catalogue_rows.COLUMNS,
                    catalogue_rows.rows("ZOLT", table), catalogue_rows.__doc__)
        write_table(j(DAT, "19%d_%s.sql" % (number + 5, table)), table, catalogue_rows.COLUMNS,
                    catalogue_rows.rows("QBRA", table), catalogue_rows.__doc__)
    catalogue_rows.write_csv(j(DATA, "3Rstd.csv"))
    write_table(j(DAT, "190_TREM.sql"), "TREM",
                ["MODEL", "EWT", "DELTA", "SERIES", "WBT", "DBT", "CFM", "tc", "sc"],
                krve_catalogue.trem_rows(), krve_catalogue.__doc__)
    write_table(j(DAT, "191_CFAC.sql"), "CFAC", ["MODEL", "SPEED", "tH", "SH"], krve_catalogue.cfac_rows(),
                krve_catalogue.__doc__)
    write_table(j(DAT, "192_CEF.sql"), "CEF", ["MODEL", "COIL", "CVF"], krve_catalogue.cef_rows(),
                krve_catalogue.__doc__)
    write_table(j(DAT, "193_enthalphy.sql"), "enthalphy", ["Wbtm", "Enth"],
                ((round(35.0 + 0.1 * i, 1), round(psychro.saturated_enthalpy(35.0 + 0.1 * i), 4))
                 for i in range(501)),
                "Enthalpy of saturated air at sea level, 35.0 to 85.0 °F wet bulb in 0.1 °F steps:\n"
                + psychro.__doc__)
    write_table(j(MDB, "110_valve.sql"), "valve",
                ["kv", "SizeMM", "Part2Way", "Part3Way", "ActModulating", "ActOnOff", "CloseOff", "Connection",
                 "Price2Way", "Price3Way", "PriceModulating", "PriceOnOff"], valves.valve_rows(), valves.__doc__)


if __name__ == "__main__":
    main()
