"""KRVE catalogue performance: capacities (TREM), speed factors (CFAC) and coil flow coefficients (CEF).

The catalogue capacities are the coil model's rating (its balanced capacity, see coil_model) of each
catalogue model's coil (its KStandard geometry, 12 fins per inch) at the model's High-speed air flow,
at the three catalogue air points 75/63, 80/67 and 85/71 °F, for every entering water temperature from
35.0 to 60.0 °F (the span of the input limits) in steps of 0.1 °F and the water temperature differences
8, 10, 12, 14 and 16 °F. The speed factors are the ratio of the capacity at the Medium and Low air flows
to that at High (80/67 °F, 45 °F water, 10 °F rise), and the flow coefficient puts the coil model's
water pressure drop at the High-speed nominal flow into the catalogue's form: psi = (USgpm / CVF)².
"""

import coil_model
import fans
import products

AIR_POINTS = [(75.0, 63.0), (80.0, 67.0), (85.0, 71.0)]
DELTAS = [8, 10, 12, 14, 16]
EWTS = [round(35.0 + 0.1 * i, 1) for i in range(251)]


def models():
    """(model number, series code, range, size) of every catalogue model; FM and CM share models, the
    FM row stands for both."""
    for (rang, size), model in sorted(products.KRVE_MODEL.items(), key=lambda item: item[1]):
        yield model, products.KRVE_SERIES_CODE[rang], rang, size


def _coil(rang, size):
    g = products.krve_geometry(rang, size)
    return {"height": g["height"], "length": g["length"], "rows": g["rows"], "fpi": 12,
            "circuits": g["circuits"]}


def _high_cfm(rang, size):
    return products.KRVE_CFM[rang][size]


def _rate(coil, cfm, dbt, wbt, ewt, delta):
    return coil_model.rate(coil, cfm, dbt, wbt, ewt, delta, series="KRVE", solver=coil_model.balanced_capacity)


def _falling(values):
    """Running minimum: a catalogue capacity never rises as the entering water gets warmer. Near the end
    of the coil model's range (warm water, wide rise, 75 °F air) it has two balances and at single points
    none (None); this keeps the lower, continuous one and carries it over the gaps."""
    out, low = [], float("inf")
    for v in values:
        if v is not None:
            low = min(low, v)
        out.append(low)
    return out


def trem_rows():
    """(MODEL, EWT, DELTA, SERIES, WBT, DBT, CFM, tc, sc)."""
    for model, code, rang, size in models():
        coil, cfm = _coil(rang, size), _high_cfm(rang, size)
        rated = {}
        for delta in DELTAS:
            for dbt, wbt in AIR_POINTS:
                results = [_rate(coil, cfm, dbt, wbt, ewt, delta) for ewt in EWTS]
                results = [r if r and r[0] >= 1.0 else (None, None) for r in results]
                rated[delta, dbt] = list(zip(_falling([r[0] for r in results]), _falling([r[1] for r in results])))
        for i, ewt in enumerate(EWTS):
            for delta in DELTAS:
                for dbt, wbt in AIR_POINTS:
                    tc, sc = rated[delta, dbt][i]
                    # With warm water the coil runs dry: its total capacity is its sensible capacity.
                    tc = max(tc, sc)
                    yield model, ewt, float(delta), code, wbt, dbt, float(cfm), float(round(tc)), float(round(sc))


def cfac_rows():
    """(MODEL, SPEED, tH, SH): speed codes 3 High, 2 Medium, 1 Low."""
    for model, _, rang, size in models():
        coil, cfm = _coil(rang, size), _high_cfm(rang, size)
        high = _rate(coil, cfm, 80.0, 67.0, 45.0, 10.0)
        for code, speed in ((3, "High"), (2, "Medium"), (1, "Low")):
            rated = _rate(coil, round(cfm * fans.KRVE_SPEEDS[speed]), 80.0, 67.0, 45.0, 10.0)
            yield model, code, round(rated[0] / high[0], 3), round(rated[1] / high[1], 3)


def cef_rows():
    """(MODEL, COIL, CVF) with COIL 3, the coil the program asks for."""
    for model, _, rang, size in models():
        coil, cfm = _coil(rang, size), _high_cfm(rang, size)
        tc = _rate(coil, cfm, 80.0, 67.0, 45.0, 10.0)[0]
        gpm = tc / 500.0 / 10.0
        velocity = gpm * 3.394 / coil["circuits"]
        psi = coil_model.cooling_water_pd(coil, velocity, 45.0, 10.0) / 2.31
        yield model, 3, round(gpm / psi ** 0.5, 3)
