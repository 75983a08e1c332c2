"""Motorised two-way and three-way control valves with their actuators, by Kv.

The Kv values follow the preferred series of valve makers (1.6 steps: 0.25, 0.4, 0.63, 1.0, ... 16
m³/h at 1 bar). DN15 bodies carry Kv up to 4, DN20 6.3, DN25 10 and DN32 16. Every body takes
the same two actuators, thermo-electric (100 N), modulating and on-off, so that each actuator part number
has one price (the controls window's actuator line counts them all under
one designation). The close-off pressure falls as the seat grows.
Part numbers: V2 or V3 (two- or three-way), D and the size, K and the Kv times 100.
Prices are list prices that rise with the body size.
"""

# Kv, body DN, close-off kPa, two-way price, three-way price
BODIES = [
    (0.25, 15, 400, 38.0, 46.0), (0.4, 15, 400, 38.0, 46.0), (0.63, 15, 400, 39.0, 47.0),
    (1.0, 15, 350, 40.0, 48.0), (1.6, 15, 350, 41.0, 49.0), (2.5, 15, 300, 43.0, 52.0),
    (4.0, 15, 250, 45.0, 55.0), (6.3, 20, 200, 58.0, 69.0), (10.0, 25, 150, 74.0, 88.0),
    (16.0, 32, 100, 96.0, 114.0),
]
CONNECTION = {15: "Rp 1/2", 20: "Rp 3/4", 25: "Rp 1", 32: "Rp 1 1/4"}


# The actuators of every body: (modulating part, on-off part, modulating price, on-off price).
ACTUATORS = ("AM24-010V-100N", "AT230-OF-100N", 62.0, 28.0)


def valve_rows():
    for kv, dn, close_off, price2, price3 in BODIES:
        code = "D%dK%03d" % (dn, round(kv * 100))
        modulating, on_off, price_mod, price_on_off = ACTUATORS
        yield (kv, dn, "V2" + code, "V3" + code, modulating, on_off, float(close_off), CONNECTION[dn],
               price2, price3, price_mod, price_on_off)
