-- Rows of FanMotorQBRA, written by data/generators/sound.py; change the generator, not this file.
INSERT INTO FanMotorQBRA ("model", "fans", "motors") VALUES
('02', 1, 1),
('03', 1, 1),
('04', 1, 1),
('05', 1, 1),
('06', 1, 1),
('07', 2, 1),
('08', 2, 1),
('10', 2, 1),
('12', 3, 1),
('14', 3, 1);
