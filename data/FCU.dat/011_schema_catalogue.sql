-- KRVE catalogue performance and the QBRA catalogue rows of FCU.dat. Columns stand in the positions the
-- program reads by index (counted from 0): the column order is part of the schema. Text keys compare
-- case-insensitively.

-- KRVE catalogue capacities (Btuh) by catalogue model number, entering water temperature (°F, one
-- decimal), water temperature difference step (°F), catalogue series code (6 CC, 5 HW, 4 FM and CM),
-- entering wet and dry bulb (°F) and air flow (cfm).
CREATE TABLE TREM (
  MODEL INTEGER,
  EWT REAL,
  DELTA REAL,
  SERIES INTEGER,
  WBT REAL,
  DBT REAL,
  CFM REAL,
  tc REAL,
  sc REAL
);

-- KRVE speed factors of total and sensible capacity by model and speed code (3 high, 2 medium, 1 low).
CREATE TABLE CFAC (
  MODEL INTEGER,
  SPEED INTEGER,
  tH REAL,
  SH REAL
);

-- KRVE coil flow coefficient: water pressure drop (ft wg) = 2.31 x (USgpm / CVF)^2.
CREATE TABLE CEF (
  MODEL INTEGER,
  COIL INTEGER,
  CVF REAL
);

-- Enthalpy of saturated air (Btu/lb) by wet bulb (°F, one decimal), in rising wet bulb.
CREATE TABLE enthalphy (
  Wbtm REAL,
  Enth REAL
);

-- Catalogue row tables in the QBRA catalogue layout (23 columns, read by position): 1 model text
-- (characters 6 and 7 are the size code), 2 fan speed ("high", "mid", "low"), 3 ESP (Pa), 4 series,
-- 5 size, 6 design ("ST"/"DC"), 7 coil rows, 8 fins per inch, 9 finned height (in), 10 finned length
-- (in), 11 circuits, 12 air flow (cfm), 13 face velocity (fpm), 14 and 15 entering air dry and wet bulb
-- of the hot-water rating (°F), 16 and 17 entering air of the chilled-water rating (°F), 18 and 19
-- chilled water in and out (°F), 20 chilled water temperature difference (°F), 21 and 22 hot water in
-- and out (°F). tbl3rstd, tbl4rstd, tblarstd: Standard design with 3, 4 and "A" (3+1) rows; tbl3rDC,
-- tbl4RDC: District Cooling design with 3 and 4 rows.
CREATE TABLE tbl3rstd (
  ID INTEGER,
  Model TEXT COLLATE NOCASE,
  Speed TEXT COLLATE NOCASE,
  ESP REAL,
  Series TEXT COLLATE NOCASE,
  Size TEXT COLLATE NOCASE,
  Design TEXT COLLATE NOCASE,
  Rows INTEGER,
  FPI INTEGER,
  FinHeight REAL,
  FinLength REAL,
  Circuits REAL,
  AirFlow REAL,
  FaceVelocity REAL,
  EDB REAL,
  EWB REAL,
  CoolEDB REAL,
  CoolEWB REAL,
  EWT REAL,
  LWT REAL,
  WaterDT REAL,
  HWEWT REAL,
  HWLWT REAL
);

CREATE TABLE tbl4rstd (
  ID INTEGER,
  Model TEXT COLLATE NOCASE,
  Speed TEXT COLLATE NOCASE,
  ESP REAL,
  Series TEXT COLLATE NOCASE,
  Size TEXT COLLATE NOCASE,
  Design TEXT COLLATE NOCASE,
  Rows INTEGER,
  FPI INTEGER,
  FinHeight REAL,
  FinLength REAL,
  Circuits REAL,
  AirFlow REAL,
  FaceVelocity REAL,
  EDB REAL,
  EWB REAL,
  CoolEDB REAL,
  CoolEWB REAL,
  EWT REAL,
  LWT REAL,
  WaterDT REAL,
  HWEWT REAL,
  HWLWT REAL
);

CREATE TABLE tblarstd (
  ID INTEGER,
  Model TEXT COLLATE NOCASE,
  Speed TEXT COLLATE NOCASE,
  ESP REAL,
  Series TEXT COLLATE NOCASE,
  Size TEXT COLLATE NOCASE,
  Design TEXT COLLATE NOCASE,
  Rows INTEGER,
  FPI INTEGER,
  FinHeight REAL,
  FinLength REAL,
  Circuits REAL,
  AirFlow REAL,
  FaceVelocity REAL,
  EDB REAL,
  EWB REAL,
  CoolEDB REAL,
  CoolEWB REAL,
  EWT REAL,
  LWT REAL,
  WaterDT REAL,
  HWEWT REAL,
  HWLWT REAL
);

CREATE TABLE tbl3rDC (
  ID INTEGER,
  Model TEXT COLLATE NOCASE,
  Speed TEXT COLLATE NOCASE,
  ESP REAL,
  Series TEXT COLLATE NOCASE,
  Size TEXT COLLATE NOCASE,
  Design TEXT COLLATE NOCASE,
  Rows INTEGER,
  FPI INTEGER,
  FinHeight REAL,
  FinLength REAL,
  Circuits REAL,
  AirFlow REAL,
  FaceVelocity REAL,
  EDB REAL,
  EWB REAL,
  CoolEDB REAL,
  CoolEWB REAL,
  EWT REAL,
  LWT REAL,
  WaterDT REAL,
  HWEWT REAL,
  HWLWT REAL
);

CREATE TABLE tbl4RDC (
  ID INTEGER,
  Model TEXT COLLATE NOCASE,
  Speed TEXT COLLATE NOCASE,
  ESP REAL,
  Series TEXT COLLATE NOCASE,
  Size TEXT COLLATE NOCASE,
  Design TEXT COLLATE NOCASE,
  Rows INTEGER,
  FPI INTEGER,
  FinHeight REAL,
  FinLength REAL,
  Circuits REAL,
  AirFlow REAL,
  FaceVelocity REAL,
  EDB REAL,
  EWB REAL,
  CoolEDB REAL,
  CoolEWB REAL,
  EWT REAL,
  LWT REAL,
  WaterDT REAL,
  HWEWT REAL,
  HWLWT REAL
);

