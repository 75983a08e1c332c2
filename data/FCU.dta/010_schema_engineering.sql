-- Engineering tables of FCU.dta: coil geometry, fan data, KRVE fan data and coil geometry, capacity and
-- water-pressure-drop factors, the enthalpy table, the unit conversion table and option weights.
-- Columns stand in the positions the program reads by index (counted from 0): the column order is part
-- of the schema. Text keys compare case-insensitively.

-- Coil geometry of the standard units, one row per series and size. Positions 1 and 2 are the finned
-- height and length (inches; with 3/8 in tubes on a 1 in pitch the height is also the number of tubes in
-- the face); 6, 7 and 8 the water circuits of the 3-row, 4-row and 1-row (hot-water) coil.
CREATE TABLE fcustandard (
  series TEXT COLLATE NOCASE,
  FinHeight REAL,
  FinLength REAL,
  Size TEXT COLLATE NOCASE,
  FaceArea REAL,
  FPI INTEGER,
  Circuits3 REAL,
  Circuits4 REAL,
  Circuits1 REAL
);

-- Coil geometry of the District Cooling units; same layout as fcustandard.
CREATE TABLE fcudc (
  series TEXT COLLATE NOCASE,
  FinHeight REAL,
  FinLength REAL,
  Size TEXT COLLATE NOCASE,
  FaceArea REAL,
  FPI INTEGER,
  Circuits3 REAL,
  Circuits4 REAL,
  Circuits1 REAL
);

-- Fan data of the QBRA, QDRU and ZOLT series at the ESP grid points (Pa) of the look-up: air flow (cfm),
-- fan power input (kW) and, read for QBRA, the fan speed (rpm, a text that starts with the number).
CREATE TABLE Fandata (
  series TEXT COLLATE NOCASE,
  Size TEXT COLLATE NOCASE,
  Speed TEXT COLLATE NOCASE,
  Rows INTEGER,
  UnitType TEXT COLLATE NOCASE,
  ESP REAL,
  airflow REAL,
  kW REAL,
  rpm TEXT
);

-- KRVE fan data, no ESP: air flow (cfm) at position 4, fan power input (W) at position 5.
CREATE TABLE KData (
  Rang TEXT COLLATE NOCASE,
  Size TEXT COLLATE NOCASE,
  Speed TEXT COLLATE NOCASE,
  Type TEXT COLLATE NOCASE,
  AFR REAL,
  W REAL
);

-- KRVE coil geometry, standard motor: positions 2 finned height (in), 3 finned length (in), 4 circuits,
-- 5 coil rows.
CREATE TABLE KStandard (
  rang TEXT COLLATE NOCASE,
  size TEXT COLLATE NOCASE,
  FinHeight REAL,
  FinLength REAL,
  Circuits REAL,
  Rows INTEGER
);

-- KRVE coil geometry, DC motor; same layout as KStandard.
CREATE TABLE KDC (
  rang TEXT COLLATE NOCASE,
  size TEXT COLLATE NOCASE,
  FinHeight REAL,
  FinLength REAL,
  Circuits REAL,
  Rows INTEGER
);

-- Catalogue factors per series, range, size and speed ("High", "mid", "Low"): capacity factors of the
-- standard (CS3, CS4) and District Cooling (CD3, CD4) coils of 3 and 4 rows, and water pressure drop
-- factors (WS3, WS4, WSA for the 3-row 11-FPI coil, WD3, WD4).
CREATE TABLE Factors (
  Series TEXT COLLATE NOCASE,
  Range TEXT COLLATE NOCASE,
  Model TEXT COLLATE NOCASE,
  Speed TEXT COLLATE NOCASE,
  CS3 REAL,
  CS4 REAL,
  CD3 REAL,
  CD4 REAL,
  WS3 REAL,
  WS4 REAL,
  WSA REAL,
  WD3 REAL,
  WD4 REAL
);

-- Enthalpy of saturated air by wet bulb at sea level: 66 rows in rising wet bulb (read in table order).
CREATE TABLE tblEnthalpy (
  WBT REAL,
  ent REAL
);

-- Unit conversion: a value in "To" equals the value in "From" times multiplier. "From" is looked up
-- without regard to case; "To" is compared exactly by the program, so it keeps the binary collation.
CREATE TABLE tblConv (
  "From" TEXT COLLATE NOCASE,
  "To" TEXT,
  multiplier REAL
);

-- Weights (kg) that filter options add to a QBRA unit, per size: position 1 the 27mm filter rail,
-- 2 the 6mm nylon filter media with rail, 3 the 25mm aluminium filter media with rail.
CREATE TABLE OptionWeight (
  Model TEXT COLLATE NOCASE,
  RailWeight REAL,
  NylonWeight REAL,
  AluminiumWeight REAL
);
