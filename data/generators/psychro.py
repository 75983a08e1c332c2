"""Moist-air formulas of the engineering library, in inch-pound units.

The saturation pressure, humidity ratio and enthalpy follow the ASHRAE inch-pound formulation that the
program's own moist-air routines use, so that tables generated here agree with what the program computes.
"""

import math

SEA_LEVEL_PSIA = 14.696
MOLAR_RATIO = 0.62198


def sat_pressure(t_f):
    """Saturation pressure of water vapour (psia) at t_f (°F): over ice below 32 °F, over water above."""
    T = t_f + 459.67
    if t_f < 32.0:
        ln_p = (-10214.16462 / T - 4.89350301 - 0.00537657944 * T + 1.92023769e-07 * T * T
                + 3.55758316e-10 * T ** 3 - 9.03446883e-14 * T ** 4 + 4.1635019 * math.log(T))
    else:
        ln_p = (-10440.397 / T - 11.29465 - 0.027022355 * T + 1.289036e-05 * T * T
                - 2.4780681e-09 * T ** 3 + 6.5459678807 * math.log(T))
    return math.exp(ln_p)


def sat_humidity_ratio(t_f, p=SEA_LEVEL_PSIA):
    pws = sat_pressure(t_f)
    return MOLAR_RATIO * pws / (p - pws)


def humidity_ratio(db, wb, p=SEA_LEVEL_PSIA):
    """Humidity ratio (lb/lb) of air from dry and wet bulb, by the wet-bulb equation of the library."""
    ws = sat_humidity_ratio(wb, p)
    if db > wb:
        return ((1093 - 0.556 * wb) * ws - 0.24 * (db - wb)) / (1093 + 0.444 * db - wb)
    return ws


def saturated_enthalpy(wb):
    """Enthalpy (Btu/lb dry air) of air saturated at wb (°F) at sea level: h = 0.24 t + W (1061 + 0.444 t)."""
    w = sat_humidity_ratio(wb)
    return 0.24 * wb + w * (1061.0 + 0.444 * wb)
