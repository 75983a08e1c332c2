"""The program's chilled-water coil rating at sea level, for 3/8 in tubes and plain fins.

The generators use it to keep the data consistent with the engine that reads it: the capacity factors
are calibrated against it, and the KRVE catalogue capacities and speed factors are computed with it.
Only the rating path the program takes with no capacity target is modelled (the leaving water
temperature given; altitude 0 ft; no fin coating).
"""

import math

import psychro


def linear_interp(values, absc, x):
    """Linear interpolation; the last segment that contains x wins; outside every segment 0."""
    result = 0.0
    for i in range(len(absc) - 1):
        a, b = absc[i], absc[i + 1]
        if (a <= x <= b) or (b <= x <= a):
            result = (x - a) / (b - a) * (values[i + 1] - values[i]) + values[i]
    return result


ENTHALPY_WB = [float(t) for t in range(30, 96)]  # the 66 rows of tblEnthalpy
ENTHALPY_H = [psychro.saturated_enthalpy(t) for t in ENTHALPY_WB]


def enthalpy(wb):
    return linear_interp(ENTHALPY_H, ENTHALPY_WB, wb)


def wet_bulb_from_enthalpy(h):
    return linear_interp(ENTHALPY_WB, ENTHALPY_H, h)


DEW_CURVES = [
    (50, -0.002666675, 0.4500014, -26.28341, 572.5015),
    (55, -0.001499991, 0.2799982, -18.11239, 453.7476),
    (60, -0.0001333365, 0.02000069, -1.536716, 109.0012),
    (65, -0.0001833341, 0.03575018, -2.825431, 147.9566),
    (70, -4.444458e-05, 0.006888928, -0.742226, 103.4446),
    (75, -7.555635e-05, 0.01795578, -1.815688, 142.0507),
    (80, 1.904741e-05, -0.007999949, 0.6280913, 71.2001),
    (85, 1.666322e-05, -0.006748969, 0.529481, 78.52212),
    (90, 2.285326e-05, -0.00885589, 0.8332952, 70.07613),
    (95, -0.0004000012, 0.1380004, -15.94004, 706.8015),
]


def dew_point(db, wb):
    absc = [c[0] for c in DEW_CURVES]
    vals = [a * db ** 3 + b * db ** 2 + c * db + k for _, a, b, c, k in DEW_CURVES]
    return linear_interp(vals, absc, wb)


def _cubic(c, v):
    return c[0] * v ** 3 + c[1] * v ** 2 + c[2] * v + c[3]


SET_A = {1: (5.71e-08, -0.0001565081, 0.1847301, 55.35712),
         2: (1.818989e-12, -3.72529e-09, 0.08999824, 102),
         3: (-1.666631e-07, 0.0002000108, 0.02166939, 123),
         4: (0, 1.117587e-08, 0.09999848, 123.001),
         6: (8.333373e-07, -0.001450006, 0.9366703, -22),
         8: (1.666704e-07, -0.0002999976, 0.2783394, 110),
         11: (-4.999984e-07, 0.0008499977, -0.379999, 241.9999)}
SET_B = {0.1: (7.799827e-08, -5.459879e-05, 0.09228475, 44.12251),
         1: (6.219361e-07, -0.0005020223, 0.2146218, 63.0032),
         2: (4.99007e-07, -0.0003493064, 0.1585943, 99.3861),
         3: (9.398718e-07, -0.0006579089, 0.2480292, 101.4265),
         4: (1.818989e-09, -1.274748e-06, 0.1002871, 122.9795),
         6: (-2.061788e-06, 0.00144325, -0.164731, 133.1951),
         8: (8.150928e-07, -0.0005705657, 0.2483775, 125.8302),
         11: (1.020839e-06, -0.0007812538, 0.2574488, 153.5155),
         15: (8.933202e-07, -0.0006919908, 0.2173646, 175.9501)}


def _base(v):
    """Base fits F(w) at the face velocity v, for w = 0.1, 1, 2, 3, 4, 6, 8, 11, 15 ft/s."""
    if v > 350:
        f = {w: _cubic(c, v) for w, c in SET_A.items()}
        f[0.1] = 2 * f[1] - f[2]
        f[15] = 2 * f[11] - f[8]
    else:
        f = {w: _cubic(c, v) for w, c in SET_B.items()}
    return f


def cooling_u(v, w, fpi, series):
    f = _base(v)
    x = [0.1, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 5, 6, 8, 11, 15]
    y = [f[0.1], f[0.1] / 2, f[1], (f[1] + f[2]) / 2, f[2], (f[2] + f[3]) / 2, f[3], (f[3] + f[4]) / 2,
         f[4], (f[4] + f[6]) / 2, f[6], f[8], f[11], f[15]]
    m = [0.5, 1.8, 0.84, 0.86, 0.86, 0.91, 0.95, 0.965, 0.98, 1.01, 1.05, 0.98, 0.9, 0.85]
    u0 = linear_interp([a * b for a, b in zip(y, m)], x, w)
    table = {8: 0.76, 10: 0.85, 11: 0.9, 12: 0.95} if series.strip() == "QDRU" else \
        {8: 0.76, 10: 0.87, 11: 0.93, 12: 1.0}
    return u0 * table.get(fpi, 0.0)


WET_FITS = [
    lambda a: 0.0001714304 * a ** 3 + 0.00582844 * a ** 2 - 0.02121401 * a + 1.053928,
    lambda a: 0.0001759213 * a ** 3 - 0.0008258038 * a ** 2 + 0.01449683 * a + 0.9911701,
    lambda a: 3.291445e-05 * a ** 3 + 0.0009211376 * a ** 2 + 0.001114398 * a + 1.005943,
    lambda a: 3.320142e-05 * a ** 3 + 0.0002636053 * a ** 2 + 0.003560752 * a + 1.002456,
    lambda a: 1.626107e-05 * a ** 3 + 0.0005454291 * a ** 2 - 0.002650708 * a + 1.024585,
    lambda a: 1.521426e-05 * a ** 3 + 0.0002403576 * a ** 2 + 0.0007481873 * a + 1.008348,
    lambda a: 8.761882e-06 * a ** 3 + 0.0004142858 * a ** 2 - 0.003761947 * a + 1.034429,
    lambda a: 2.777961e-07 * a ** 3 + 0.0009012446 * a ** 2 - 0.01690584 * a + 1.130961,
    lambda a: 4.292553e-06 * a ** 3 + 0.0004852508 * a ** 2 - 0.008534998 * a + 1.077483,
    lambda a: 1.331963e-05 * a ** 3 - 0.0004740749 * a ** 2 + 0.01902229 * a + 0.810282,
    lambda a: 4.695234e-06 * a ** 3 + 0.0002880721 * a ** 2 - 0.005913705 * a + 1.064739,
    lambda a: 1 + 3.12e-05 * a ** 2.625,
    lambda a: 1 + 2.56e-05 * a ** 2.65,
    lambda a: 1 + 2e-05 * a ** 2.65,
    lambda a: 1 + 1.87e-05 * a ** 2.65,
]


def wet_coil_factor(dew, edb, ewt):
    d = min(edb - ewt, 80.0)
    a = dew - ewt
    if a <= 0:
        return 1.0
    return linear_interp([fit(a) for fit in WET_FITS], list(range(10, 81, 5)), d)


BYPASS_FITS = {  # 3/8 in tubes: (1 row, 2 rows)
    8: ((2.033339e-09, -3.136675e-06, 0.001692671, 0.4576661), (1.333344e-09, -2.233348e-06, 0.001456673, 0.2663326)),
    10: ((3.333316e-10, -8.833314e-07, 0.0008616662, 0.4503334), (3.3333e-10, -9.166627e-07, 0.0009616649, 0.2016669)),
    12: ((6.666561e-10, -1.416652e-06, 0.001168327, 0.2976673), (7.499974e-10, -1.424996e-06, 0.001189999, 0.03800016)),
}


def bypass_factor(rows, fpi, v):
    if fpi == 11:
        b1 = (_cubic(BYPASS_FITS[10][0], v) + _cubic(BYPASS_FITS[12][0], v)) / 2
        b2 = (_cubic(BYPASS_FITS[10][1], v) + _cubic(BYPASS_FITS[12][1], v)) / 2
    else:
        b1, b2 = _cubic(BYPASS_FITS[fpi][0], v), _cubic(BYPASS_FITS[fpi][1], v)
    return b1 * (b2 / b1) ** (rows - 1)


def cooling_capacity(coil, air, edb, ewb, ewt, rise, series="QBRA"):
    """Total capacity (Btu/h) of the coil before the catalogue factor, by the program's iteration."""
    area = coil["height"] * coil["length"] / 144.0
    face = air / area
    h_in = enthalpy(ewb)
    dew = dew_point(edb, ewb)
    t, step, qc, qt = ewt * 1.05 - 1, 5.0, 0.0, 0.0
    for _ in range(10000):
        t += step
        bf = bypass_factor(coil["rows"], coil["fpi"], face)
        lwb = t - (edb - ewb) * bf
        qt = air * 4.5 * (h_in - enthalpy(lwb))
        qs = air * 1.085 * (edb - t)
        wet = wet_coil_factor(dew, edb, ewt)
        if qs > qt:
            qt, wet = qs, 1.0
        lwt = ewt + rise
        flow = qt / 500 / rise
        u = cooling_u(face, flow * 3.394 / coil["circuits"], coil["fpi"], series)
        if lwt + 2 > edb:
            lwt = edb - 2
        if (edb - lwt) / (t - ewt) != 1:
            lmtd = ((edb - lwt) - (t - ewt)) / math.log((edb - lwt) / (t - ewt))
            qc = coil["rows"] * u * area * lmtd * wet
        if qc > qt:
            t -= step
            step /= 2
            if step < 0.00001:
                break
        if abs(qt - qc) < 1:
            break
    return qt


def balanced_capacity(coil, air, edb, ewb, ewt, rise, series="QBRA"):
    """The capacity at which the air side and the coil side of the program's model agree, found by a scan
    and bisection on the coil-leaving temperature: where the program's stepping iteration converges it
    ends at the same point, and with warm water, where that iteration can stall, this still finds it."""
    area = coil["height"] * coil["length"] / 144.0
    face = air / area
    h_in, dew = enthalpy(ewb), dew_point(edb, ewb)
    bf = bypass_factor(coil["rows"], coil["fpi"], face)
    wet = wet_coil_factor(dew, edb, ewt)

    def sides(t):
        qt = air * 4.5 * (h_in - enthalpy(t - (edb - ewb) * bf))
        qs = air * 1.085 * (edb - t)
        w = wet
        if qs > qt:
            qt, w = qs, 1.0
        velocity = qt / 500 / rise * 3.394 / coil["circuits"]
        lwt = min(ewt + rise, edb - 2)
        a, b = edb - lwt, t - ewt
        lmtd = (a + b) / 2 if abs(a - b) < 1e-9 else (a - b) / math.log(a / b)
        return qt, coil["rows"] * cooling_u(face, velocity, coil["fpi"], series) * area * lmtd * w

    # The first crossing above the program's starting temperature, as its iteration finds it.
    lo = max(ewt * 1.05 - 1, ewt + 1e-3)
    hi = lo
    while hi < edb - 1e-3:
        hi = min(hi + 0.5, edb - 1e-3)
        qt, qc = sides(hi)
        if qc > qt:
            break
        lo = hi
    for _ in range(60):
        mid = (lo + hi) / 2
        qt, qc = sides(mid)
        if qc > qt:
            hi = mid
        else:
            lo = mid
    return sides((lo + hi) / 2)[0]


def rate(coil, air, edb, ewb, ewt, rise, factor=1.0, series="QBRA", solver=cooling_capacity):
    """Total and sensible capacity (Btu/h) and leaving air of the coil at the conditions, or None."""
    area = coil["height"] * coil["length"] / 144.0
    face = air / area
    total = solver(coil, air, edb, ewb, ewt, rise, series) * factor
    if total <= 0:
        return None  # the iteration found no capacity (it can stall with warm water)
    lwb = wet_bulb_from_enthalpy(enthalpy(ewb) - total / 4.5 / air)
    ldb = (edb - ewb) * bypass_factor(coil["rows"], coil["fpi"], face) + lwb
    tm = ewt + rise / 2 + 1.8
    if tm > ldb:
        ratio = air * 1.085 * (edb - ldb) / total
        ldb = tm
        sensible = air * 1.085 * (edb - ldb)
        total = sensible / ratio
        lwb = wet_bulb_from_enthalpy(enthalpy(ewb) - total / 4.5 / air)
    else:
        sensible = air * 1.085 * (edb - ldb)
        if sensible > total:
            sensible = total
            ldb = edb - sensible / (air * 1.085)
    return total, sensible, ldb, lwb


CHILLED_VISCOSITY = ([1.08, 1.06, 1.04, 1.02, 1.0, 0.98, 0.96, 0.94], [40, 45, 50, 55, 60, 65, 70, 75])


def cooling_water_pd(coil, velocity, ewt, rise, factor=1.0):
    """Water pressure drop (ft wg) of a chilled-water coil of 3/8 in tubes."""
    h, l, n, c = coil["height"], coil["length"], coil["rows"], coil["circuits"]
    length = (l / 12 + 1.25 + 2 * h / 12) * (n * h / c)
    f = linear_interp(*CHILLED_VISCOSITY, ewt + rise / 2)
    friction = velocity ** 1.9 * 0.0115 * length * f
    header = (c * velocity / 3.394) ** 0.96 * 0.195
    return (friction + header) * factor
