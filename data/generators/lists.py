"""Option and special-request lists (tbloption, tblSQ), the series offered (tblseries), input limits
(Limits), controls prices (controls) and coil header material (tblheader).

The item texts are the exact texts the unit windows match to the option and special-request flags. The
list order (sno) follows what the pricing walks rely on: in the QDRU options "CE MARK" is the fourth item,
the ZOLT "Stainless Steel Drain Pan" stands right after "Extended Drain Pan", and the QBRA 60 Hz
"127v/1 Ph/60 Hz" stands before the enclosure items whose choice names its price row."""

from common import REGIONS, RANGES, SERIES, hz_of, write_rows

SOURCE = "lists.py"


def qbra_options(region, hz):
    if hz == 60:
        enclosure = ["IP20 60 Hz.", "IP54 60 Hz."]
    else:
        enclosure = ["IP23 50 Hz." if region == "E" else "IP20 50 Hz.", "IP54 50 Hz."]
    return ["Extended Drain Pan", "6mm Nylon Filter media with Rail", "27mm Filter Rail",
            "25mm Al Filter media with Rail"] + enclosure


def qbra_sqs(region, hz):
    head = ["Blue Fin", "Gold Fin", "Copper Fin", "6mm PE Return Plenum Insulation", "Inlet Duct Flange"]
    tail = ["Extra Terminal Box (for Heater)", "Powder Coating for Casing", "Stainless Steel Drain Pan",
            "Extended Stainless Steel Drain Pan"]
    if hz == 60:
        middle = ["127v/1 Ph/60 Hz", "IP23 60 Hz", "IP42 60 Hz", "Heater Element 220v/60 Hz",
                  "Heater Element 127v/60 Hz"]
    else:
        # Region E builds its units to IP23 as standard (an option there), so it offers no IP23 request.
        middle = ([] if region == "E" else ["IP23 50 Hz"]) + ["IP42 50 Hz", "Heater Element 220v/50 Hz"]
    return head + middle + tail


def qdru_options(region, hz):
    return ["Extended Drain Pan", "25mm Al Filter media with Rail", "IP54 %d Hz." % hz, "CE MARK"]


def qdru_sqs(region, hz):
    return ["Blue Fin", "Gold Fin", "Copper Fin", "Heater Element 220v/%d Hz with Terminal Box" % hz,
            "Powder Coating for Casing", "Stainless Steel Drain Pan"]


def zolt_options(region, hz):
    return ["Double Insulation (12mm PE Foam)", "Epoxy Paint (Casing)", "Blue Fin", "Heresite Fin",
            "Copper Fin", "Copper Header", "Extended Drain Pan", "Stainless Steel Drain Pan",
            "25mm Rail Only (For 8mm Nylon Filter)", "8mm Nylon Filter media with rail",
            "23mm Al Filter media with Rail", "IP54 %d Hz." % hz, "Electric Heater"]


def zolt_sqs(region, hz):
    return ["Inlet Duct Flange"]


def krve_options(rng):
    return (["Carbon Filter"] if rng == "HW" else []) + ["2 Way Valve", "3 Way Valve"]


def list_rows(items_of):
    rows = []
    for region in REGIONS:
        for series in SERIES:
            for hz in hz_of(series, region):
                for rng in RANGES[series]:
                    for sno, text in enumerate(items_of(series, rng, region, hz), start=1):
                        rows.append([region, hz, series, rng, sno, text])
    return rows


def option_items(series, rng, region, hz):
    if series == "KRVE":
        return krve_options(rng)
    return {"QBRA": qbra_options, "QDRU": qdru_options, "ZOLT": zolt_options}[series](region, hz)


def sq_items(series, rng, region, hz):
    if series == "KRVE":
        return []
    return {"QBRA": qbra_sqs, "QDRU": qdru_sqs, "ZOLT": zolt_sqs}[series](region, hz)


# Limits in Imperial units: (minimum, maximum) per code; AFR, ESP and the water flows per series.
COMMON_LIMITS = {
    "ALT": (0, 10000), "EDBT": (60, 100), "EWBT": (50, 80), "EWT": (35, 60), "LWT": (40, 70),
    "WPD": (0, 25), "HEDBT": (40, 80), "HEWBT": (30, 70), "HEWT": (100, 200), "HLDBT": (70, 140),
    "HLWT": (80, 190), "HWPD": (0, 25),
}
SERIES_LIMITS = {
    "QBRA": {"AFR": (100, 1600), "ESP": (0, 0.25), "WFR": (0.3, 12), "HWFR": (0.2, 10)},
    "QDRU": {"AFR": (400, 2400), "ESP": (0, 0.6), "WFR": (1, 20), "HWFR": (0.5, 15)},
    "ZOLT": {"AFR": (400, 2400), "ESP": (0, 0.4), "WFR": (1, 20), "HWFR": (0.5, 15)},
    "KRVE": {"AFR": (150, 1500), "ESP": (0, 0.2), "WFR": (0.3, 12), "HWFR": (0.2, 10), "EWBT": (59, 75)},
}


def limit_rows():
    rows = []
    for series in SERIES:
        limits = dict(COMMON_LIMITS, **SERIES_LIMITS[series])
        for code in sorted(limits):
            rows.append([series, code] + [float(v) for v in limits[code]])
    return rows


# Room thermostats (the six price lines of the controls window, in its line order, with the window's
# descriptions), the two valve actuators of the valve summary's last line, and the further control items
# that the controls price sheet pairs with saved lines. Unit prices fall with the quantity band.
CONTROLS = [
    ("TH-CL100", "Classical Model", 38.0),
    ("TH-MF200", "Multi-function clock, backlight, remote", 96.0),
    ("TH-RC300", "Remote Control", 62.0),
    ("TH-CO110", "Cooling Only", 44.0),
    ("TH-HC220", "Heat/Cool [ 2 Pipe ]", 71.0),
    ("TH-HC240", "Heat/Cool [ 4 Pipe ]", 148.0),
    ("AT230-OF-100N", "On-off valve actuator, 230 V, 100 N", 28.0),
    ("AM24-010V-100N", "Modulating valve actuator, 24 V, 0-10 V, 100 N", 62.0),
    ("TR-24", "Transformer 230/24 V, 20 VA", 18.0),
    ("RS-10", "Remote temperature sensor, wall mounted", 22.0),
    ("PS-10", "Condensate pump, 10 l/h", 95.0),
    ("FS-10", "Drain pan float switch", 16.0),
    ("CS-10", "Window contact switch", 9.0),
    ("OC-10", "Occupancy sensor, ceiling mounted", 54.0),
    ("GW-10", "Building management gateway, 32 units", 420.0),
]
BAND_FACTORS = (1.0, 0.95, 0.90, 0.85)


def control_rows():
    return [[model, desc] + [round(price * f, 2) for f in BAND_FACTORS] for model, desc, price in CONTROLS]


HEADER_MATERIAL = [
    ("QBRA", "Std", "Copper"), ("QBRA", "DC", "Copper"), ("QDRU", "Std", "Steel"), ("QDRU", "DC", "Copper"),
    ("ZOLT", "Std", "Steel"), ("ZOLT", "DC", "Copper"), ("KRVE", "Std", "Copper"), ("KRVE", "DC", "Copper"),
]


def main():
    list_columns = ["region", "hz", "Series", "Range", "sno", "Option"]
    write_rows("110_tbloption.sql", "tbloption", list_columns, list_rows(option_items), SOURCE)
    write_rows("111_tblSQ.sql", "tblSQ", list_columns, list_rows(sq_items), SOURCE)
    write_rows("112_tblseries.sql", "tblseries", ["series"], [[s] for s in SERIES], SOURCE)
    write_rows("113_Limits.sql", "Limits", ["SERIES", "VALUE", "Minimum", "Maximum"], limit_rows(), SOURCE)
    write_rows("114_controls.sql", "controls", ["model", "Desc", "u1", "u100", "u500", "u1000"], control_rows(), SOURCE)
    write_rows("115_tblheader.sql", "tblheader", ["series", "type", "material"], [list(r) for r in HEADER_MATERIAL], SOURCE)


if __name__ == "__main__":
    main()
