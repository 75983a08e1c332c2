-- Rows of FanMotorZOLT, written by data/generators/sound.py; change the generator, not this file.
INSERT INTO FanMotorZOLT ("model", "fans", "motors") VALUES
('08', 2, 1),
('10', 2, 1),
('12', 3, 1),
('14', 3, 1),
('16', 4, 2),
('18', 4, 2),
('20', 4, 2);
