"""The product range: series, ranges, sizes, nominal air flows and coil geometry.

Coils have 3/8 in copper tubes on a 1 in face pitch, so the finned height in inches is the number of tubes
in the face. The program rates the coils of the units with a heating coil with fixed circuits by size:
the 3-row coil beside the heating row (QBRA 2, 2, 3, 3, 3, 4, 4, 6, 6, 6; QDRU and ZOLT 4, 4, 5, 5, 7, 7,
8; District Cooling QDRU 2, 2, 3, 4, 4, 4, 5), the 4-row coil of the standard QDRU (5, 5, 6, 6, 9, 9, 12)
and the one-row hot-water coil (QBRA 1 up to size 08, then 2; QDRU 2 up to 14, then 3). The geometry rows
hold the same circuits, so that every pass of a size rates the same coil, and the finned heights are
those on which the 3-row circuits make an even number of tube passes (supply and return headers on the
same side). The other circuits are chosen for even passes and a water velocity near 3 ft/s at the
nominal duty. No face gives even passes both to the 3-row and the 4-row circuits of the standard QDRU
(the two would need 40 to 126 tubes in the face), nor to the QDRU hot-water coil from size 12 on: those
coils have circuits of unequal passes, which the program rates by their mean.
"""

SPEEDS = ["High", "mid", "Low"]  # the fan-data spelling of the three fan speeds

QBRA_SIZES = ["02", "03", "04", "05", "06", "07", "08", "10", "12", "14"]
DUCTED_SIZES = ["08", "10", "12", "14", "16", "18", "20"]  # QDRU and ZOLT
SERIES_SIZES = {"QBRA": QBRA_SIZES, "QDRU": DUCTED_SIZES, "ZOLT": DUCTED_SIZES}
SERIES_RANGES = {"QBRA": ["CB", "CE", "VC", "VE"], "QDRU": ["CB"], "ZOLT": ["CB"],
                 "KRVE": ["CC", "HW", "FM", "CM"]}
KRVE_SIZES = {"HW": ["03", "04", "06", "08"], "CC": ["09", "12", "18", "24", "30"],
              "FM": ["12", "18", "24", "30", "36"], "CM": ["12", "18", "24", "30", "36"]}

# Coil rows with fan data per series: QBRA and ZOLT 3 and 4; QDRU also 5 (4 cooling rows plus the
# separate hot-water row, the "B" arrangement).
FAN_ROWS = {"QBRA": [3, 4], "QDRU": [3, 4, 5], "ZOLT": [3, 4]}


def nominal_cfm(series, size):
    """Nominal air flow at High speed and the lowest rated ESP: the size code in hundreds of cfm."""
    return 100 * int(size)


# Finned heights (tubes in the face) by series and size: those on which the program's 3-row circuits of
# the units with a heating coil make even passes.
DUCTED_FIN_HEIGHT = {"08": 8, "10": 8, "12": 10, "14": 10, "16": 14, "18": 14, "20": 16}
FIN_HEIGHT = {
    "QBRA": {s: (8 if int(s) <= 8 else 12) for s in QBRA_SIZES},
    "QDRU": DUCTED_FIN_HEIGHT,
    "ZOLT": DUCTED_FIN_HEIGHT,
}
# The District Cooling QDRU coil has its own face where its 3-row circuits need another height.
DC_FIN_HEIGHT = {"QDRU": {"08": 8, "10": 8, "12": 10, "14": 8, "16": 8, "18": 8, "20": 10}}
# Face velocity (ft/min) at the nominal air flow: low for the exposed QBRA units (quiet), higher for the
# ducted QDRU and ZOLT units.
FACE_VELOCITY = {"QBRA": 310.0, "QDRU": 380.0, "ZOLT": 380.0}

# The program's fixed circuits by size: the 3-row coil beside the heating row ("A"), by series and design
# (the District Cooling QBRA takes its geometry row's), the 4-row coil of the standard QDRU ("B") and the
# one-row hot-water coil.
DUCTED_CIRCUITS_A = {"08": 4, "10": 4, "12": 5, "14": 5, "16": 7, "18": 7, "20": 8}
CIRCUITS_A = {
    ("QBRA", "ST"): {"02": 2, "03": 2, "04": 3, "05": 3, "06": 3, "07": 4, "08": 4, "10": 6, "12": 6, "14": 6},
    ("QDRU", "ST"): DUCTED_CIRCUITS_A,
    ("QDRU", "DC"): {"08": 2, "10": 2, "12": 3, "14": 4, "16": 4, "18": 4, "20": 5},
    ("ZOLT", "ST"): DUCTED_CIRCUITS_A,
    ("ZOLT", "DC"): DUCTED_CIRCUITS_A,
}
CIRCUITS_B = {("QDRU", "ST"): {"08": 5, "10": 5, "12": 6, "14": 6, "16": 9, "18": 9, "20": 12}}


def hot_water_circuits(series, size):
    if series == "QBRA":
        return 1 if int(size) <= 8 else 2
    return 2 if int(size) <= 14 else 3


def _even_pass_circuits(tubes):
    return [c for c in range(1, tubes + 1) if tubes % c == 0 and (tubes // c) % 2 == 0]


def _circuits(tubes, gpm, target_fps):
    """Circuits of at least 4 even passes whose water velocity (3.394 ft/s per US gpm per circuit) is
    nearest the target."""
    choices = [c for c in _even_pass_circuits(tubes) if tubes // c >= 4] or _even_pass_circuits(tubes)
    return min(choices, key=lambda c: abs(gpm * 3.394 / c - target_fps))


def nominal_gpm(cfm, rows, rise):
    """Chilled water flow at the nominal duty: about 30 Btuh per cfm for 3 rows, 12 % more for 4 and a
    third less for 2."""
    btuh = cfm * {2: 20.0, 3: 30.0, 4: 33.6}[rows]
    return btuh / 500.0 / rise


# The program applies no catalogue factor to ZOLT coils: the coil model alone rates them. Their 3-row
# circuits are the program's (6 passes of fast water); the standard 4-row coil has twice as many circuits
# (4 passes), which keeps its water pressure drop low and rates about as much as the 3-row coil, and the
# District Cooling 4-row coil, with its slower water, the same circuits as the 3-row coil (8 passes).


def coil_geometry(series, size, design):
    """Finned height and length (in), face area (ft²) and circuits of the 3-, 4- and 1-row coils.
    District Cooling coils have the face of the standard coil (the QDRU its own where its 3-row circuits
    need it) and fewer circuits (more passes) for the wider water temperature difference of district
    cooling (16 °F against 10 °F); the program's fixed circuits stand where it has them."""
    cfm = nominal_cfm(series, size)
    height = DC_FIN_HEIGHT.get(series, {}).get(size, FIN_HEIGHT[series][size]) if design == "DC" \
        else FIN_HEIGHT[series][size]
    length = round(cfm * 144.0 / (height * FACE_VELOCITY[series]))
    rise, target = (10.0, 3.0) if design == "ST" else (16.0, 2.5)
    circuits = {}
    for rows in (3, 4):
        circuits[rows] = _circuits(rows * height, nominal_gpm(cfm, rows, rise), target)
    circuits[3] = CIRCUITS_A.get((series, design), {}).get(size, circuits[3])
    if series == "ZOLT":
        circuits[4] = circuits[3] * (2 if design == "ST" else 1)
    circuits[4] = CIRCUITS_B.get((series, design), {}).get(size, circuits[4])
    circuits[1] = hot_water_circuits(series, size)
    return {"height": float(height), "length": float(length), "area": height * length / 144.0,
            "circuits": circuits}


# KRVE: HW (high-wall) 2-row coils, CC (cassette), FM (floor) and CM (ceiling) 3-row coils.
# KRVE High-speed air flows: the CC, FM and CM sizes name the capacity in thousands of Btuh, about 33 cfm
# each; the high-wall HW units need at least 300 cfm, the least air flow the catalogue lists.
KRVE_CFM = {"HW": {"03": 330, "04": 420, "06": 600, "08": 780},
            "CC": {"09": 300, "12": 400, "18": 600, "24": 800, "30": 1000},
            "FM": {"12": 400, "18": 600, "24": 800, "30": 1000, "36": 1200}}
KRVE_CFM["CM"] = KRVE_CFM["FM"]  # FM and CM share the fan deck and the catalogue models
KRVE_ROWS = {"HW": 2, "CC": 3, "FM": 3, "CM": 3}
KRVE_HEIGHT = {"HW": 8, "CC": 8, "FM": 10, "CM": 10}


def krve_geometry(rang, size):
    cfm = KRVE_CFM[rang][size]
    rows, height = KRVE_ROWS[rang], KRVE_HEIGHT[rang]
    length = round(cfm * 144.0 / (height * 330.0))
    circuits = _circuits(rows * height, nominal_gpm(cfm, rows, 10.0), 3.0)
    return {"height": float(height), "length": float(length), "rows": rows, "circuits": circuits}


# Catalogue model numbers of the KRVE sizes and the catalogue series code of each range.
KRVE_MODEL = {("HW", "03"): 19, ("HW", "04"): 20, ("HW", "06"): 21, ("HW", "08"): 22,
              ("CC", "09"): 23, ("CC", "12"): 24, ("CC", "18"): 25, ("CC", "24"): 26, ("CC", "30"): 27,
              ("FM", "12"): 14, ("FM", "18"): 15, ("FM", "24"): 16, ("FM", "30"): 17, ("FM", "36"): 18}
KRVE_SERIES_CODE = {"CC": 6, "HW": 5, "FM": 4, "CM": 4}
