-- Rows of FanMotorKRVE, written by data/generators/sound.py; change the generator, not this file.
INSERT INTO FanMotorKRVE ("model", "fans", "motors") VALUES
('03', 1, 1),
('04', 1, 1),
('06', 1, 1),
('08', 1, 1),
('09', 1, 1),
('12', 1, 1),
('18', 1, 1),
('24', 1, 1),
('30', 1, 1),
('36', 2, 1);
