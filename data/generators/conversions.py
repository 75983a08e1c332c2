"""Unit conversion factors between the captions the program converts between.

Each quantity lists its captions with the exact size of one unit of each caption in a common base unit
(SI definitions: 1 ft = 0.3048 m, 1 US gallon = 3.785411784 L, 1 Btu(IT) = 1055.05585262 J, 1 in of water
at 4 °C = 249.0889 Pa, 1 ft of water at 4 °C = 2988.98 Pa, 1 ton of refrigeration = 12000 Btu/h).
Every ordered pair within a quantity gets a row, so each conversion is the exact inverse of its reverse.
"""

FT3 = 0.3048 ** 3 * 1000.0  # litres in a cubic foot
GALLON = 3.785411784  # litres in a US gallon
BTU_PER_HOUR_KW = 1055.05585262 / 3600.0 / 1000.0

QUANTITIES = [
    # air flow, in L/s
    {"cfm": FT3 / 60.0, "L/s": 1.0, "m³/h": 1.0 / 3.6},
    # water flow, in L/s
    {"USgpm": GALLON / 60.0, "L/s": 1.0, "m³/h": 1.0 / 3.6, "L/h": 1.0 / 3600.0},
    # altitude, in m: both spellings of the foot caption occur
    {"Ft": 0.3048, "ft": 0.3048, "m": 1.0},
    # external static pressure, in Pa
    {"in.wg": 249.0889, "Pa": 1.0},
    # capacity, in kW
    {"Btuh": BTU_PER_HOUR_KW, "kW": 1.0, "MBh": 1000.0 * BTU_PER_HOUR_KW, "TR": 12000.0 * BTU_PER_HOUR_KW},
    # water pressure drop, in kPa
    {"ft.wg": 2.98898, "kPa": 1.0},
    # dimensions, in mm
    {"mm": 1.0, "inch": 25.4},
]

# The temperature rows must exist although the program converts temperatures by formula; their
# multipliers are the ratio of the degree sizes.
TEMPERATURE = [("°F", "°C", float("%.10g" % (1.0 / 1.8))), ("°C", "°F", 1.8)]


def conversion_rows():
    seen = set()
    for quantity in QUANTITIES:
        for source, source_size in quantity.items():
            for target, target_size in quantity.items():
                if source == target or (source, target) in seen:
                    continue  # L/s and m³/h belong to both flows; one row serves both
                seen.add((source, target))
                yield source, target, float("%.10g" % (source_size / target_size))
    yield from TEMPERATURE
