-- Rows of tblheader, written by data/generators/lists.py; change the generator, not this file.
INSERT INTO tblheader ("series", "type", "material") VALUES
('QBRA', 'Std', 'Copper'),
('QBRA', 'DC', 'Copper'),
('QDRU', 'Std', 'Steel'),
('QDRU', 'DC', 'Copper'),
('ZOLT', 'Std', 'Steel'),
('ZOLT', 'DC', 'Copper'),
('KRVE', 'Std', 'Copper'),
('KRVE', 'DC', 'Copper');
