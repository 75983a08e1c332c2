-- Rows of tblseries, written by data/generators/lists.py; change the generator, not this file.
INSERT INTO tblseries ("series") VALUES
('QBRA'),
('QDRU'),
('ZOLT'),
('KRVE');
