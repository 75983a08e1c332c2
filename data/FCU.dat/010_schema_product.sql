-- Product tables of FCU.dat: models and prices, option and special-request lists, limits, sound, fan
-- motors, dimensions and weights, drawings, header material, heaters, water content, controls and the
-- order work table. Columns stand in the positions the program reads by index (counted from 0), so the
-- order of the columns is part of the schema. Text keys compare case-insensitively.

-- List prices of the models, regions U and R; one column per size code. The size columns start at
-- position 3 ("02" at 3 ... "14" at 12) because the project upgrade reads them by position.
CREATE TABLE Models (
  series TEXT COLLATE NOCASE,
  type TEXT COLLATE NOCASE,
  range TEXT COLLATE NOCASE,
  "02" REAL,
  "03" REAL,
  "04" REAL,
  "05" REAL,
  "06" REAL,
  "07" REAL,
  "08" REAL,
  "10" REAL,
  "12" REAL,
  "14" REAL,
  "16" REAL,
  "18" REAL,
  "20" REAL,
  "09" REAL,
  "24" REAL,
  "30" REAL,
  "36" REAL,
  row TEXT COLLATE NOCASE,
  Hz INTEGER
);

-- List prices of the models, region E; same layout as Models.
CREATE TABLE ModelsEU (
  series TEXT COLLATE NOCASE,
  type TEXT COLLATE NOCASE,
  range TEXT COLLATE NOCASE,
  "02" REAL,
  "03" REAL,
  "04" REAL,
  "05" REAL,
  "06" REAL,
  "07" REAL,
  "08" REAL,
  "10" REAL,
  "12" REAL,
  "14" REAL,
  "16" REAL,
  "18" REAL,
  "20" REAL,
  "09" REAL,
  "24" REAL,
  "30" REAL,
  "36" REAL,
  row TEXT COLLATE NOCASE,
  Hz INTEGER
);

-- Option prices, regions U and R. Positions 3 to 12 hold sizes "02" to "14", 9 to 15 sizes "08" to "20"
-- (read by position); KRVE rows are read by the size column's name.
CREATE TABLE opt (
  Opt TEXT COLLATE NOCASE,
  series TEXT COLLATE NOCASE,
  range TEXT COLLATE NOCASE,
  "02" REAL,
  "03" REAL,
  "04" REAL,
  "05" REAL,
  "06" REAL,
  "07" REAL,
  "08" REAL,
  "10" REAL,
  "12" REAL,
  "14" REAL,
  "16" REAL,
  "18" REAL,
  "20" REAL,
  "09" REAL,
  "24" REAL,
  "30" REAL,
  "36" REAL
);

-- Option prices, region E; same layout as opt.
CREATE TABLE optEU (
  Opt TEXT COLLATE NOCASE,
  series TEXT COLLATE NOCASE,
  range TEXT COLLATE NOCASE,
  "02" REAL,
  "03" REAL,
  "04" REAL,
  "05" REAL,
  "06" REAL,
  "07" REAL,
  "08" REAL,
  "10" REAL,
  "12" REAL,
  "14" REAL,
  "16" REAL,
  "18" REAL,
  "20" REAL,
  "09" REAL,
  "24" REAL,
  "30" REAL,
  "36" REAL
);

-- Special-request prices, regions U and R; one row per item text, fin-coating rows keyed by the coil
-- rows code in SQ and the coating in Rem. Prices read by the size column's name.
CREATE TABLE sqs (
  SQ TEXT COLLATE NOCASE,
  Rem TEXT COLLATE NOCASE,
  series TEXT COLLATE NOCASE,
  "02" REAL,
  "03" REAL,
  "04" REAL,
  "05" REAL,
  "06" REAL,
  "07" REAL,
  "08" REAL,
  "10" REAL,
  "12" REAL,
  "14" REAL,
  "16" REAL,
  "18" REAL,
  "20" REAL,
  "09" REAL,
  "24" REAL,
  "30" REAL,
  "36" REAL
);

-- Special-request prices, region E; same layout as sqs.
CREATE TABLE sqsEU (
  SQ TEXT COLLATE NOCASE,
  Rem TEXT COLLATE NOCASE,
  series TEXT COLLATE NOCASE,
  "02" REAL,
  "03" REAL,
  "04" REAL,
  "05" REAL,
  "06" REAL,
  "07" REAL,
  "08" REAL,
  "10" REAL,
  "12" REAL,
  "14" REAL,
  "16" REAL,
  "18" REAL,
  "20" REAL,
  "09" REAL,
  "24" REAL,
  "30" REAL,
  "36" REAL
);

-- Options offered per region, supply frequency, series and range, listed in sno order.
CREATE TABLE tbloption (
  region TEXT COLLATE NOCASE,
  hz INTEGER,
  Series TEXT COLLATE NOCASE,
  Range TEXT COLLATE NOCASE,
  sno INTEGER,
  Option TEXT
);

-- Special requests offered per region, supply frequency, series and range, listed in sno order.
CREATE TABLE tblSQ (
  region TEXT COLLATE NOCASE,
  hz INTEGER,
  Series TEXT COLLATE NOCASE,
  Range TEXT COLLATE NOCASE,
  sno INTEGER,
  Option TEXT
);

-- Series offered by the installation.
CREATE TABLE tblseries (
  series TEXT COLLATE NOCASE
);

-- Input limits per series and limit code, in Imperial units (Ft, degF, in.wg, ft.wg, USgpm, cfm).
CREATE TABLE Limits (
  SERIES TEXT COLLATE NOCASE,
  VALUE TEXT COLLATE NOCASE,
  Minimum REAL,
  Maximum REAL
);

-- Sound pressure, dB: rows at esp 0, 30 and 60 Pa; bands 125 Hz to 8 kHz and overall dBA at positions 3 to 10.
CREATE TABLE SOUNDPresQBRA (
  esp INTEGER,
  size INTEGER,
  Speed TEXT COLLATE NOCASE,
  b125 REAL,
  b250 REAL,
  b500 REAL,
  b1k REAL,
  b2k REAL,
  b4k REAL,
  b8k REAL,
  dBA REAL
);

-- Sound pressure, dB: rows at esp 0, 50 and 100 Pa; 63 Hz at position 3, 125 Hz to overall at 4 to 11.
CREATE TABLE SOUNDPresQDRU (
  esp INTEGER,
  size INTEGER,
  Speed TEXT COLLATE NOCASE,
  b63 REAL,
  b125 REAL,
  b250 REAL,
  b500 REAL,
  b1k REAL,
  b2k REAL,
  b4k REAL,
  b8k REAL,
  dBA REAL
);

-- Sound pressure, dB: rows at esp 20 to 120 Pa in steps of 20; layout as SOUNDPresQDRU.
CREATE TABLE SOUNDPresZOLT (
  esp INTEGER,
  size INTEGER,
  Speed TEXT COLLATE NOCASE,
  b63 REAL,
  b125 REAL,
  b250 REAL,
  b500 REAL,
  b1k REAL,
  b2k REAL,
  b4k REAL,
  b8k REAL,
  dBA REAL
);

-- Sound pressure, dB, per KRVE range, size and speed; 125 Hz to overall at positions 3 to 10.
CREATE TABLE SOUNDPresKRVE (
  RANGE TEXT COLLATE NOCASE,
  size INTEGER,
  Speed TEXT COLLATE NOCASE,
  b125 REAL,
  b250 REAL,
  b500 REAL,
  b1k REAL,
  b2k REAL,
  b4k REAL,
  b8k REAL,
  dBA REAL
);

-- Sound pressure of the QBRA sizes without a series column (project upgrade); layout as SOUNDPresQBRA.
CREATE TABLE SOUNDPres (
  esp INTEGER,
  size INTEGER,
  Speed TEXT COLLATE NOCASE,
  b125 REAL,
  b250 REAL,
  b500 REAL,
  b1k REAL,
  b2k REAL,
  b4k REAL,
  b8k REAL,
  dBA REAL
);

-- Sound power, dB: rows at esp 0, 30 and 60 Pa; 63 Hz to 8 kHz and overall at positions 3 to 11.
CREATE TABLE SounddataQBRA (
  esp INTEGER,
  size INTEGER,
  Speed TEXT COLLATE NOCASE,
  b63 REAL,
  b125 REAL,
  b250 REAL,
  b500 REAL,
  b1k REAL,
  b2k REAL,
  b4k REAL,
  b8k REAL,
  dBA REAL
);

-- Sound power, dB: rows at esp 0, 50 and 100 Pa; 63 Hz to 8 kHz and overall at positions 3 to 11.
CREATE TABLE SounddataQDRU (
  esp INTEGER,
  size INTEGER,
  Speed TEXT COLLATE NOCASE,
  b63 REAL,
  b125 REAL,
  b250 REAL,
  b500 REAL,
  b1k REAL,
  b2k REAL,
  b4k REAL,
  b8k REAL,
  dBA REAL
);

-- Number of fans (position 1) and motors (position 2) per QBRA size.
CREATE TABLE FanMotorQBRA (
  model TEXT COLLATE NOCASE,
  fans INTEGER,
  motors INTEGER
);

-- Number of fans (position 1) and motors (position 2) per QDRU size.
CREATE TABLE FanMotorQDRU (
  model TEXT COLLATE NOCASE,
  fans INTEGER,
  motors INTEGER
);

-- Number of fans (position 1) and motors (position 2) per ZOLT size.
CREATE TABLE FanMotorZOLT (
  model TEXT COLLATE NOCASE,
  fans INTEGER,
  motors INTEGER
);

-- Number of fans (position 1) and motors (position 2) per KRVE size.
CREATE TABLE FanMotorKRVE (
  model TEXT COLLATE NOCASE,
  fans INTEGER,
  motors INTEGER
);

-- QBRA dimensions (mm) and weights (kg) per range (CB, CE, VC), size and option row (S, E, T, ET).
CREATE TABLE DimensionQBRA (
  Range TEXT COLLATE NOCASE,
  Size TEXT COLLATE NOCASE,
  Option TEXT COLLATE NOCASE,
  PackLength REAL,
  PackWidth REAL,
  PackHeight REAL,
  Length REAL,
  Width REAL,
  Height REAL,
  A REAL,
  B REAL,
  C REAL,
  D REAL,
  OutletA REAL,
  OutletB REAL,
  "3RNet" REAL,
  "3RGross" REAL,
  "4RNet" REAL,
  "4RGross" REAL,
  xrnet REAL,
  xrgross REAL
);

-- QDRU dimensions (inches) per type (ST, DC), size and option row (S, E, T, ET); weights in kilograms.
CREATE TABLE DimensionQDRU (
  type TEXT COLLATE NOCASE,
  Size TEXT COLLATE NOCASE,
  Option TEXT COLLATE NOCASE,
  PackLength REAL,
  PackWidth REAL,
  PackHeight REAL,
  Length REAL,
  Width REAL,
  Height REAL,
  DimA REAL,
  DimB REAL,
  DimBExtended REAL,
  DimC REAL,
  DimD REAL,
  D1 REAL,
  E REAL,
  F REAL,
  G REAL,
  H REAL,
  I REAL,
  J REAL,
  K REAL,
  L REAL,
  M3R REAL,
  M4R REAL,
  "N3+1" REAL,
  "N4+1" REAL,
  o REAL,
  "3RNet" REAL,
  "4RNet" REAL,
  "ARNet" REAL,
  "BRNet" REAL,
  "3RGross" REAL,
  "4RGross" REAL,
  "ARGross" REAL,
  "BRGross" REAL
);

-- KRVE dimensions (mm) and weights (kg) per range and size; L, W, H are the pack dimensions of range CC.
CREATE TABLE DimensionKRVE (
  range TEXT COLLATE NOCASE,
  Size TEXT COLLATE NOCASE,
  PackLength REAL,
  PackWidth REAL,
  PackHeight REAL,
  Length REAL,
  Width REAL,
  Height REAL,
  "Net Weight" REAL,
  "Gross Weight" REAL,
  L REAL,
  W REAL,
  H REAL,
  A REAL,
  B REAL,
  C REAL
);

-- Drawings of the performance data sheet: picture file under Drawings/ and its box in inches.
CREATE TABLE tbldrawing (
  series TEXT COLLATE NOCASE,
  cond1 TEXT COLLATE NOCASE,
  cond2 TEXT COLLATE NOCASE,
  Descr TEXT,
  File TEXT,
  PicLeft REAL,
  PicTop REAL,
  PicHeight REAL,
  PicWidth REAL
);

-- Coil header material per series and unit type ("Std", "DC").
CREATE TABLE tblheader (
  series TEXT COLLATE NOCASE,
  type TEXT COLLATE NOCASE,
  material TEXT
);

-- Electric heater power, W, per series and size (a number).
CREATE TABLE tblheater (
  series TEXT COLLATE NOCASE,
  size INTEGER,
  watts REAL
);

-- Coil water content, litres, per series, size and coil rows code (3, 4, X, A, B).
CREATE TABLE WaterVolume (
  series TEXT COLLATE NOCASE,
  Size TEXT COLLATE NOCASE,
  Rows TEXT COLLATE NOCASE,
  volume REAL
);

-- KRVE coil water content, litres, per range, size and type (ST, DC).
CREATE TABLE WaterVolumeKRVE (
  range TEXT COLLATE NOCASE,
  Size TEXT COLLATE NOCASE,
  type TEXT COLLATE NOCASE,
  WaterVolum REAL
);

-- Fan motor power input, W, per series, ESP (Pa), speed and size.
CREATE TABLE FanData (
  series TEXT COLLATE NOCASE,
  esp INTEGER,
  speed TEXT COLLATE NOCASE,
  size TEXT COLLATE NOCASE,
  mpi REAL
);

-- Thermostats and accessories in the line order of the controls window; unit prices by quantity band.
CREATE TABLE controls (
  model TEXT COLLATE NOCASE,
  "Desc" TEXT,
  u1 REAL,
  u100 REAL,
  u500 REAL,
  u1000 REAL
);

-- Order work table, rebuilt by the order forms; flags are 0 or -1.
CREATE TABLE tblConsolidate (
  model TEXT COLLATE NOCASE,
  noman TEXT COLLATE NOCASE,
  Type TEXT COLLATE NOCASE,
  range TEXT COLLATE NOCASE,
  CoilType TEXT COLLATE NOCASE,
  Opt1 INTEGER,
  Opt2 INTEGER,
  Opt3 INTEGER,
  Opt4 INTEGER,
  Opt5 INTEGER,
  Opt6 INTEGER,
  Opt7 INTEGER,
  Opt8 INTEGER,
  sq1 INTEGER,
  sq2 INTEGER,
  sq3 INTEGER,
  sq4 INTEGER,
  sq5 INTEGER,
  sq6 INTEGER,
  sq7 INTEGER,
  sq8 INTEGER,
  sq9 INTEGER,
  sq10 INTEGER,
  sq11 INTEGER,
  sq12 INTEGER,
  sq13 INTEGER,
  sq14 INTEGER,
  sq15 INTEGER,
  sq16 INTEGER,
  sq17 INTEGER,
  sq18 INTEGER,
  UnitMLP TEXT,
  OptMLP TEXT,
  SQMlp TEXT,
  Hand TEXT,
  qty INTEGER,
  sqdetails TEXT COLLATE NOCASE,
  rows TEXT COLLATE NOCASE,
  ps TEXT,
  sped TEXT
);
