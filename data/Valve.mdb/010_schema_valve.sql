-- Motorised control valves of Valve.mdb, one row per valve, read by position: 0 Kv (m³/h at 1 bar),
-- 1 size (mm), 2 and 3 part numbers of the two-way and three-way valve, 4 and 5 part numbers of the
-- modulating and the on-off actuator, 6 close-off pressure (kPa), 7 pipe connection (not read by the
-- program), 8 and 9 list prices of the two-way and three-way valve, 10 and 11 list prices of the
-- modulating and the on-off actuator.
CREATE TABLE valve (
  kv REAL,
  SizeMM INTEGER,
  Part2Way TEXT COLLATE NOCASE,
  Part3Way TEXT COLLATE NOCASE,
  ActModulating TEXT COLLATE NOCASE,
  ActOnOff TEXT COLLATE NOCASE,
  CloseOff REAL,
  Connection TEXT,
  Price2Way REAL,
  Price3Way REAL,
  PriceModulating REAL,
  PriceOnOff REAL
);
