"""The product range: series, ranges, sizes, nominal air flows and coil geometry.

Coils have 3/8 in copper tubes on a 1 in face pitch, so the finned height in inches is the number of tubes
in the face. Each coil's water circuits are chosen so that every circuit makes an even number of tube
passes (supply and return headers on the same side) and the water velocity at the nominal duty stays
near 3 ft/s.
"""

import functools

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


# Finned heights (tubes in the face) by series and size.
FIN_HEIGHT = {
    "QBRA": {s: (8 if int(s) <= 8 else 12) for s in QBRA_SIZES},
    "QDRU": {"08": 10, "10": 10, "12": 12, "14": 12, "16": 18, "18": 18, "20": 18},
    "ZOLT": {"08": 8, "10": 8, "12": 10, "14": 10, "16": 14, "18": 14, "20": 16},
}
# Face velocity (ft/min) at the nominal air flow: low for the exposed QBRA units (quiet), higher for the
# ducted QDRU and ZOLT units.
FACE_VELOCITY = {"QBRA": 310.0, "QDRU": 380.0, "ZOLT": 380.0}

# Circuits of the QBRA 3-row coil by size; the units with a heating coil use the same circuiting.
QBRA_CIRCUITS3 = {"02": 2, "03": 2, "04": 3, "05": 3, "06": 3, "07": 4, "08": 4, "10": 6, "12": 6, "14": 6}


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


# The program applies no catalogue factor to ZOLT coils, so their finned height (the table's or 2 tubes
# more or less), finned length (within 15 % of the one the face velocity gives) and circuits (even passes,
# at least 4, water velocity up to 6 ft/s) are those with which the coil model itself comes nearest the
# catalogue capacity: 26 Btuh per cfm with 3 rows and 12 % more with 4, at 80/67 °F and 45/55 °F water
# (District Cooling coils, same face, 40/56 °F).
ZOLT_BTUH_PER_CFM = 26.0


def _zolt_best_circuits(cfm, height, length, rows, design):
    import coil_model  # the coil model needs no product data; imported here to keep this module light

    ewt, rise = (45.0, 10.0) if design == "ST" else (40.0, 16.0)
    air = cfm * (0.95 if rows == 4 else 1.0)  # the 4-row unit's fan delivers 5 % less
    target = ZOLT_BTUH_PER_CFM * air * (1.12 if rows == 4 else 1.0)
    tubes = rows * height
    misses = []
    for c in _even_pass_circuits(tubes):
        if tubes // c >= 4 and target / 500.0 / rise * 3.394 / c <= 6.0:
            coil = {"height": height, "length": length, "rows": rows, "fpi": 12, "circuits": c}
            q = coil_model.cooling_capacity(coil, air, 80.0, 67.0, ewt, rise, "ZOLT")
            misses.append((abs(q - target) / target, c))
    return min(misses, default=(float("inf"), 0))


@functools.lru_cache(maxsize=None)
def _zolt_coil(size):
    cfm = nominal_cfm("ZOLT", size)
    candidates = []
    for height in (FIN_HEIGHT["ZOLT"][size] + d for d in (0, -2, 2)):
        nominal_length = cfm * 144.0 / (height * FACE_VELOCITY["ZOLT"])
        for length in range(round(nominal_length * 0.85), round(nominal_length * 1.15) + 1):
            picks = {(rows, design): _zolt_best_circuits(cfm, height, length, rows, design)
                     for rows in (3, 4) for design in ("ST", "DC")}
            worst = max(miss for miss, _ in picks.values())
            candidates.append((round(worst, 3), abs(length - nominal_length), height, length,
                               {key: c for key, (_, c) in picks.items()}))
    _, _, height, length, circuits = min(candidates, key=lambda c: c[:2])
    return height, float(length), circuits


def coil_geometry(series, size, design):
    """Finned height and length (in), face area (ft²) and circuits of the 3-, 4- and 1-row coils.
    District Cooling coils share the face of the standard coil but have fewer circuits (more passes)
    for the wider water temperature difference of district cooling (16 °F against 10 °F)."""
    cfm = nominal_cfm(series, size)
    height = FIN_HEIGHT[series][size]
    length = round(cfm * 144.0 / (height * FACE_VELOCITY[series]))
    rise, target = (10.0, 3.0) if design == "ST" else (16.0, 2.5)
    circuits = {}
    for rows in (3, 4):
        circuits[rows] = _circuits(rows * height, nominal_gpm(cfm, rows, rise), target)
    if series == "ZOLT":
        height, length, zolt = _zolt_coil(size)
        circuits = {rows: zolt[rows, design] for rows in (3, 4)}
    if series == "QBRA" and design == "ST":
        circuits[3] = QBRA_CIRCUITS3[size]
    # The one-row hot-water coil: 1 circuit up to 08 (QBRA), 2 above; QDRU and ZOLT 2 up to 14, then 3.
    # Where that count does not give even passes, the nearest count that does.
    wanted = (1 if int(size) <= 8 else 2) if series == "QBRA" else (2 if int(size) <= 14 else 3)
    circuits[1] = min(_even_pass_circuits(height), key=lambda c: abs(c - wanted))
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
