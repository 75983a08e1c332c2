"""Sound pressure (SOUNDPres*), sound power (Sounddata*), fan motors (FanMotor*) and fan motor power
input (FanData).

Band levels follow one spectrum shape over a reference level R that rises with the nominal air flow
(13 dB per tenfold), falls with the fan speed and rises with the external static pressure:
    R = 37 + 13 * log10(cfm / 200) + speed step + esp slope * esp
Bands (63 Hz ... 8 kHz) are R plus the shape offsets; the overall level is the A-weighted sum of the
octave bands, so every row is self-consistent. Sound power is the pressure plus ROOM_EFFECT dB in every
band."""

import math

from common import RANGES, SPEEDS, nominal_cfm, one_decimal, sizes_of, whole, write_rows

SOURCE = "sound.py"

BANDS = ["b63", "b125", "b250", "b500", "b1k", "b2k", "b4k", "b8k"]
SHAPE = [5.0, 4.0, 2.0, 0.0, -1.0, -3.0, -5.0, -7.0]
A_WEIGHTING = [-26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1]
SPEED_STEP = {"High": 0.0, "Medium": -2.5, "Low": -5.0}
ROOM_EFFECT = 8.0
# ESP grid (Pa) and slope (dB per Pa) of each table family.
QBRA_GRID, QBRA_SLOPE = [0, 30, 60], 0.05
QDRU_GRID, QDRU_SLOPE = [0, 50, 100], 0.03
ZOLT_GRID, ZOLT_SLOPE = [20, 40, 60, 80, 100, 120], 0.025


def spectrum(cfm, speed, esp, slope, offset=0.0):
    """Band levels 63 Hz to 8 kHz and the overall A-weighted level, one decimal each."""
    ref = 37.0 + 13.0 * math.log10(cfm / 200.0) + SPEED_STEP[speed] + slope * esp + offset
    bands = [one_decimal(ref + s) for s in SHAPE]
    overall = 10.0 * math.log10(sum(10 ** ((b + a) / 10.0) for b, a in zip(bands, A_WEIGHTING)))
    return bands + [one_decimal(overall)]


def esp_rows(series, grid, slope, with_63hz, offset=0.0):
    rows = []
    for esp in grid:
        for size in sizes_of(series):
            for speed in SPEEDS:
                levels = spectrum(nominal_cfm(series, size), speed, esp, slope, offset)
                rows.append([esp, int(size), speed] + (levels if with_63hz else levels[1:]))
    return rows


def krve_rows():
    rows = []
    for rng in RANGES["KRVE"]:
        for size in sizes_of("KRVE", rng):
            for speed in SPEEDS:
                rows.append([rng, int(size), speed] + spectrum(nominal_cfm("KRVE", size, rng), speed, 0, 0)[1:])
    return rows


# Fans and motors per size: one fan up to 600 cfm, two up to 1000, three up to 1400, then four; one
# motor drives up to three fans. KRVE units (cassettes, wall, floor and ceiling units) have one fan up to
# 1000 cfm and two above; the table holds one row per size code for all KRVE ranges.
def fans_and_motors(cfm, krve=False):
    if krve:
        return (1 if cfm <= 1000 else 2), 1
    fans = 1 if cfm <= 600 else 2 if cfm <= 1000 else 3 if cfm <= 1400 else 4
    return fans, (fans + 2) // 3


def fan_motor_rows(series):
    if series == "KRVE":
        sizes = {}
        for rng in RANGES["KRVE"]:
            for size in sizes_of("KRVE", rng):
                sizes[size] = max(sizes.get(size, 0), nominal_cfm("KRVE", size, rng))
        return [[s, *fans_and_motors(cfm, True)] for s, cfm in sorted(sizes.items())]
    return [[s, *fans_and_motors(nominal_cfm(series, s))] for s in sizes_of(series)]


# Motor power input (W) at high speed: 12 W plus 0.09 W per cfm, rising by 1/150 per Pa of ESP; the
# lower speeds draw MID_FACTOR and LOW_FACTOR of it.
FANDATA_GRID = {"QBRA": QBRA_GRID, "QDRU": QDRU_GRID, "ZOLT": QDRU_GRID}
SPEED_POWER = {"high": 1.0, "mid": 0.75, "low": 0.55}


def fan_data_rows():
    rows = []
    for series, grid in FANDATA_GRID.items():
        for esp in grid:
            for speed, factor in SPEED_POWER.items():
                for size in sizes_of(series):
                    mpi = (12.0 + 0.09 * nominal_cfm(series, size)) * (1.0 + esp / 150.0) * factor
                    rows.append([series, esp, speed, size, whole(mpi)])
    return rows


def main():
    keys = ["esp", "size", "Speed"]
    write_rows("120_SOUNDPresQBRA.sql", "SOUNDPresQBRA", keys + BANDS[1:] + ["dBA"],
               esp_rows("QBRA", QBRA_GRID, QBRA_SLOPE, False), SOURCE)
    write_rows("121_SOUNDPresQDRU.sql", "SOUNDPresQDRU", keys + BANDS + ["dBA"],
               esp_rows("QDRU", QDRU_GRID, QDRU_SLOPE, True), SOURCE)
    write_rows("122_SOUNDPresZOLT.sql", "SOUNDPresZOLT", keys + BANDS + ["dBA"],
               esp_rows("ZOLT", ZOLT_GRID, ZOLT_SLOPE, True), SOURCE)
    write_rows("123_SOUNDPresKRVE.sql", "SOUNDPresKRVE", ["RANGE", "size", "Speed"] + BANDS[1:] + ["dBA"],
               krve_rows(), SOURCE)
    write_rows("124_SOUNDPres.sql", "SOUNDPres", keys + BANDS[1:] + ["dBA"],
               esp_rows("QBRA", QBRA_GRID, QBRA_SLOPE, False), SOURCE)
    write_rows("125_SounddataQBRA.sql", "SounddataQBRA", keys + BANDS + ["dBA"],
               esp_rows("QBRA", QBRA_GRID, QBRA_SLOPE, True, ROOM_EFFECT), SOURCE)
    write_rows("126_SounddataQDRU.sql", "SounddataQDRU", keys + BANDS + ["dBA"],
               esp_rows("QDRU", QDRU_GRID, QDRU_SLOPE, True, ROOM_EFFECT), SOURCE)
    for i, series in enumerate(["QBRA", "QDRU", "ZOLT", "KRVE"]):
        write_rows("13%d_FanMotor%s.sql" % (i, series), "FanMotor" + series, ["model", "fans", "motors"],
                   fan_motor_rows(series), SOURCE)
    write_rows("134_FanData.sql", "FanData", ["series", "esp", "speed", "size", "mpi"], fan_data_rows(), SOURCE)


if __name__ == "__main__":
    main()
