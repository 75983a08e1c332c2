"""Fan curves of the units.

Forward-curved centrifugal fans on multi-tap motors follow the fan laws: at speed ratio n the free air
flow scales with n and the shut-off pressure with n², and the air flow at an external static pressure P
is Q = Qfree · n · sqrt(1 − P / (P0 · n²)). The deeper coils add resistance and lower the air flow.
The power input of a forward-curved fan falls as it is throttled; the motor slips less when it is
unloaded, so its speed rises slightly with the pressure.
"""

import math

import products

SPEED_RATIO = {"High": 1.0, "mid": 0.82, "Low": 0.66}
POWER_RATIO = {"High": 1.0, "mid": 0.78, "Low": 0.6}  # tapped PSC motor, input power by speed
ROWS_FLOW = {3: 1.0, 4: 0.95, 5: 0.91}
DC_POWER = 0.6  # District Cooling units carry EC (DC) fan motors: same air flow, less input power

# Shut-off pressure at High speed (Pa) and the ESP at which a unit delivers its nominal air flow.
RATED_ESP = {"QBRA": 0.0, "QDRU": 50.0, "ZOLT": 50.0}


def shutoff(series, size):
    if series == "QBRA":
        return 250.0
    return 450.0 if int(size) <= 12 else 550.0


def esp_grid(series, size, speed):
    """ESP grid points (Pa) at which the fan look-up reads the table for this series, size and speed."""
    if series == "QBRA":
        return [0, 30, 60]
    top = 200 if speed != "High" and int(size) >= 14 else 100
    return list(range(20, top + 1, 20))


def airflow(series, size, speed, rows, esp):
    p0 = shutoff(series, size)
    free = products.nominal_cfm(series, size) / math.sqrt(1 - RATED_ESP[series] / p0)
    n = SPEED_RATIO[speed]
    return free * n * math.sqrt(1 - esp / (p0 * n * n)) * ROWS_FLOW[rows]


def power_kw(series, size, speed, rows, esp, unit_type):
    """Fan power input (kW); the standard motor's input at High speed and free air is 20 W + 0.15 W/cfm
    for the exposed QBRA units and 40 W + 0.25 W/cfm for the ducted QDRU and ZOLT units."""
    cfm = products.nominal_cfm(series, size)
    watts = 20 + 0.15 * cfm if series == "QBRA" else 40 + 0.25 * cfm
    throttle = airflow(series, size, speed, rows, esp) / airflow(series, size, speed, rows, 0.0)
    watts *= POWER_RATIO[speed] * (0.55 + 0.45 * throttle)
    if unit_type == "DC":
        watts *= DC_POWER
    return watts / 1000.0


def rpm(series, size, speed, rows, esp):
    base = (1250 - 20 * int(size)) * SPEED_RATIO[speed] ** 0.5
    throttle = airflow(series, size, speed, rows, esp) / airflow(series, size, speed, rows, 0.0)
    return base * (1 + 0.04 * (1 - throttle))


def fandata_rows():
    """(series, size, speed, rows, unit type, ESP, air flow, kW, rpm text) for every grid point."""
    for series in ("QBRA", "QDRU", "ZOLT"):
        for size in products.SERIES_SIZES[series]:
            for speed in products.SPEEDS:
                for rows in products.FAN_ROWS[series]:
                    for unit_type in ("STANDARD", "DC"):
                        for esp in esp_grid(series, size, speed):
                            yield (series, size, speed, rows, unit_type, esp,
                                   round(airflow(series, size, speed, rows, esp), 1),
                                   round(power_kw(series, size, speed, rows, esp, unit_type), 4),
                                   "%d" % round(rpm(series, size, speed, rows, esp)))


KRVE_SPEEDS = {"High": 1.0, "Medium": 0.82, "Low": 0.66}
KRVE_POWER = {"High": 1.0, "Medium": 0.72, "Low": 0.5}


def kdata_rows():
    """(range, size, speed, type, air flow cfm, power input W). The DC motor moves the same air with less
    power, so that the High-speed air flow that keys the catalogue is the same for both motors."""
    for rang in products.SERIES_RANGES["KRVE"]:
        for size in products.KRVE_SIZES[rang]:
            cfm = products.KRVE_CFM[rang][size]
            for speed, ratio in KRVE_SPEEDS.items():
                for motor, factor in (("STANDARD", 1.0), ("DC", DC_POWER)):
                    watts = (15 + 0.11 * cfm) * KRVE_POWER[speed] * factor
                    yield rang, size, speed, motor, round(cfm * ratio), round(watts)
