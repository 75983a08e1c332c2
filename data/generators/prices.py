"""List prices: Models/ModelsEU (units), opt/optEU (options), sqs/sqsEU (special requests).

Every price is a straight line over the nominal air flow of the size (a + b * cfm, US$), so prices rise
with size; the region E tables carry the same ladders times EU_FACTOR. The region E look-ups select rows
without a series condition and take the first row of a key, so the QBRA rows come first there and carry,
in the size columns QBRA lacks, the price of the series that owns that size. Every series has its own rows
of every item its lists offer, for the look-ups that keep to the unit's series."""

from common import (PRICE_COLUMNS, RANGES, TYPES, nominal_cfm, sizes_of, whole, write_rows)

SOURCE = "prices.py"
EU_FACTOR = 0.93

# Model price of a Standard unit, 3 rows, 50 Hz: (a, b) of a + b * cfm, per series and range.
MODEL_LINE = {
    ("QBRA", "CB"): (250, 0.55), ("QBRA", "CE"): (300, 0.64), ("QBRA", "VC"): (240, 0.53),
    ("QBRA", "VE"): (290, 0.62), ("QDRU", "CB"): (520, 0.62), ("ZOLT", "CB"): (480, 0.58),
    ("KRVE", "CC"): (620, 0.90), ("KRVE", "HW"): (260, 0.70), ("KRVE", "FM"): (450, 0.75),
    ("KRVE", "CM"): (480, 0.75),
}
ROW_FACTOR = {"3": 1.00, "4": 1.07, "A": 1.13, "B": 1.20}
MODEL_ROWS = {"QBRA": ["3", "4", "A"], "QDRU": ["3", "4", "A", "B"], "ZOLT": ["3", "4", "A", "B"],
              "KRVE": ["2", "3", "4"]}
TYPE_FACTOR = {"ST": 1.00, "DC": 1.06}
HZ_FACTOR = {50: 1.00, 60: 1.04}

# Option prices (a, b) per series and option code.
OPTION_LINE = {
    "QBRA": {"E": (15, 0.030), "F1": (8, 0.020), "F2": (14, 0.030), "G2": (6, 0.012),
             "B5": (45, 0.050), "B6": (50, 0.055)},
    "QDRU": {"E": (40, 0.030), "F2": (25, 0.030), "B5": (80, 0.050), "B6": (88, 0.055),
             "CE": (35, 0.020)},
    "ZOLT": {"DI": (30, 0.040), "EP": (25, 0.030), "Bl": (12, 0.030), "He": (35, 0.060),
             "CH": (20, 0.025), "E": (38, 0.030), "ES": (65, 0.060), "XS": (48, 0.050),
             "G1": (7, 0.012), "F1": (10, 0.020), "F2": (24, 0.030), "B5": (80, 0.050),
             "B6": (88, 0.055), "EH": (90, 0.100)},
}
# KRVE options are priced per range: carbon filter (high wall only) and the two valve kits.
KRVE_OPTION_LINE = {"CF": (20, 0.030), "V2": (85, 0.040), "V3": (110, 0.050)}

FIN_COATING = {"Blue": 1.0, "Blk": 1.5, "Black": 1.5}
FIN_ROWS = {"3": 1.0, "4": 1.33, "A": 1.33}
FIN_LINE = (10, 0.025)
SQ_LINE = {
    "QBRA": {"6mm PE Return Plenum Insulation": (12, 0.020), "Inlet Duct Flange": (20, 0.025),
             "IP23 50 Hz": (30, 0.030), "IP23 60 Hz": (33, 0.033), "IP42 50 Hz": (45, 0.040),
             "IP42 60 Hz": (48, 0.044), "127v(IP20)": (70, 0.060), "127v(IP23)": (80, 0.065),
             "127v(IP42)": (90, 0.070), "127v(IP54)": (100, 0.075), "Heater": (60, 0.100),
             "Extra Terminal Box (for Heater)": (25, 0.005), "Powder Coating for Casing": (25, 0.035),
             "Stainless Steel Drain Pan": (40, 0.050), "Extended Stainless Steel Drain Pan": (55, 0.060)},
    "QDRU": {"Inlet Duct Flange": (35, 0.025), "IP23 50 Hz": (45, 0.030), "IP23 60 Hz": (48, 0.033),
             "IP42 50 Hz": (60, 0.040), "IP42 60 Hz": (64, 0.044), "Heater": (120, 0.100),
             "Powder Coating for Casing": (45, 0.035), "Stainless Steel Drain Pan": (70, 0.050),
             "Extended Stainless Steel Drain Pan": (90, 0.060)},
    # ZOLT's one special request; its fin coatings are options.
    "ZOLT": {"Inlet Duct Flange": (30, 0.025)},
}
FIN_COATINGS_OF = {"QBRA": ["Blue", "Blk"], "QDRU": ["Blue", "Blk", "Black"], "ZOLT": []}


def ladder(series, rng, line, factor=1.0):
    """Price columns of one row: a + b * cfm for every size the series (and range) offers."""
    a, b = line
    offered = sizes_of(series, rng if series == "KRVE" else None)
    return {s: whole((a + b * nominal_cfm(series, s, rng)) * factor) for s in offered}


def price_cells(prices):
    return [prices.get(s) for s in PRICE_COLUMNS]


def model_rows(factor):
    rows = []
    for series in ["QBRA", "QDRU", "ZOLT", "KRVE"]:
        for rng in RANGES[series]:
            for typ in TYPES:
                for row in MODEL_ROWS[series]:
                    for hz in (50, 60):
                        f = factor * TYPE_FACTOR[typ] * HZ_FACTOR[hz] * ROW_FACTOR.get(row, 1.0)
                        rows.append(((series, typ, rng, row, hz), ladder(series, rng, MODEL_LINE[(series, rng)], f)))
    return rows


def option_rows(factor):
    rows = []
    for series in ["QBRA", "QDRU", "ZOLT"]:
        for code, line in OPTION_LINE[series].items():
            rows.append(((code, series, None), ladder(series, None, line, factor)))
    for rng in RANGES["KRVE"]:
        for code, line in KRVE_OPTION_LINE.items():
            if code != "CF" or rng == "HW":
                rows.append(((code, "KRVE", rng), ladder("KRVE", rng, line, factor)))
    return rows


def sq_rows(factor):
    rows = []
    for series in ["QBRA", "QDRU", "ZOLT"]:
        for rows_code, rows_factor in FIN_ROWS.items():
            for coating in FIN_COATINGS_OF[series]:
                f = factor * rows_factor * FIN_COATING[coating]
                rows.append(((rows_code, coating, series), ladder(series, None, FIN_LINE, f)))
        for text, line in SQ_LINE[series].items():
            rows.append(((text, None, series), ladder(series, None, line, factor)))
    return rows


def fill_for_series_blind_lookup(rows, key_of):
    """Region E look-ups take the first row of a key whatever its series: the first row of each key gets
    the prices of later rows of the same key in the size columns it lacks."""
    first = {}
    for key, prices in rows:
        k = key_of(key)
        if k not in first:
            first[k] = prices
        else:
            for size, price in prices.items():
                first[k].setdefault(size, price)


def table_rows(rows, key_at_front):
    out = []
    for key, prices in rows:
        out.append(list(key[:key_at_front]) + price_cells(prices) + list(key[key_at_front:]))
    return out


def main():
    model_columns = ["series", "type", "range"] + PRICE_COLUMNS + ["row", "Hz"]
    write_rows("101_Models.sql", "Models", model_columns, table_rows(model_rows(1.0), 3), SOURCE)
    eu_models = model_rows(EU_FACTOR)
    fill_for_series_blind_lookup(eu_models, lambda k: (k[1], k[2], k[3]))
    write_rows("102_ModelsEU.sql", "ModelsEU", model_columns, table_rows(eu_models, 3), SOURCE)

    opt_columns = ["Opt", "series", "range"] + PRICE_COLUMNS
    write_rows("103_opt.sql", "opt", opt_columns, table_rows(option_rows(1.0), 3), SOURCE)
    eu_options = option_rows(EU_FACTOR)
    fill_for_series_blind_lookup(eu_options, lambda k: (k[0], k[2]))
    write_rows("104_optEU.sql", "optEU", opt_columns, table_rows(eu_options, 3), SOURCE)

    sq_columns = ["SQ", "Rem", "series"] + PRICE_COLUMNS
    write_rows("105_sqs.sql", "sqs", sq_columns, table_rows(sq_rows(1.0), 3), SOURCE)
    eu_sqs = sq_rows(EU_FACTOR)
    fill_for_series_blind_lookup(eu_sqs, lambda k: (k[0], k[1]))
    write_rows("106_sqsEU.sql", "sqsEU", sq_columns, table_rows(eu_sqs, 3), SOURCE)


if __name__ == "__main__":
    main()
