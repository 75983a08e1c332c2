"""Catalogue factors: the ratio of each model's tested capacity to the coil model's computed capacity.

The tested capacities are taken as the catalogue rating of the range: at 80/67 °F entering air, with
45 °F entering and 55 °F leaving water (standard coils) or 40 °F and 56 °F (District Cooling coils), a
3-row coil gives 30 Btuh per cfm at High speed (26 for the ducted QDRU and ZOLT coils, which run at a
higher face velocity) and a 4-row coil 12 % more. At the lower speeds the capacity falls with the air
flow to the power 0.6, as tests of fin-and-tube coils show. Each factor is that capacity divided by the
coil model's capacity for the unit's geometry and fan air flow (at the rated ESP), rounded to 3 places.
The water pressure drop factors are 1 (the model's pressure drop stands), but for the 3-row 11-FPI
coil of the units with a heating coil, whose longer return bends add 5 %.
"""

import coil_model
import fans
import products

BTUH_PER_CFM = {"QBRA": 30.0, "QDRU": 26.0, "ZOLT": 26.0}
CONDITIONS = {"ST": (45.0, 10.0), "DC": (40.0, 16.0)}


def _fpi(series, rows):
    return 11 if series == "QBRA" and rows == 4 else 12


def capacity_factor(series, size, speed, rows, design):
    geometry = products.coil_geometry(series, size, design)
    coil = {"height": geometry["height"], "length": geometry["length"], "rows": rows,
            "fpi": _fpi(series, rows), "circuits": geometry["circuits"][rows]}
    esp = fans.RATED_ESP[series]
    high = fans.airflow(series, size, "High", rows, esp)
    air = fans.airflow(series, size, speed, rows, esp)
    target = BTUH_PER_CFM[series] * high * (1.12 if rows == 4 else 1.0) * (air / high) ** 0.6
    ewt, rise = CONDITIONS[design]
    computed = coil_model.cooling_capacity(coil, air, 80.0, 67.0, ewt, rise, series)
    return round(target / computed, 3)


def factor_rows():
    """(Series, Range, Model, Speed, CS3, CS4, CD3, CD4, WS3, WS4, WSA, WD3, WD4)."""
    for series in ("QBRA", "QDRU", "ZOLT"):
        for size in products.SERIES_SIZES[series]:
            for speed in products.SPEEDS:
                caps = [capacity_factor(series, size, speed, rows, design)
                        for design in ("ST", "DC") for rows in (3, 4)]
                for rang in products.SERIES_RANGES["QBRA"]:
                    yield (series, rang, size, speed, *caps, 1.0, 1.0, 1.05, 1.0, 1.0)
    # KRVE is rated from its catalogue; the program reads no factor for it, but the rows keep the table
    # complete for every series, range, size and speed.
    for rang in products.SERIES_RANGES["KRVE"]:
        for size in products.KRVE_SIZES[rang]:
            for speed in products.SPEEDS:
                yield ("KRVE", rang, size, speed, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0)
