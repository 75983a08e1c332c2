-- Rows of controls, written by data/generators/lists.py; change the generator, not this file.
INSERT INTO controls ("model", "Desc", "u1", "u100", "u500", "u1000") VALUES
('TH-CL100', 'Classical Model', 38, 36.1, 34.2, 32.3),
('TH-MF200', 'Multi-function clock, backlight, remote', 96, 91.2, 86.4, 81.6),
('TH-RC300', 'Remote Control', 62, 58.9, 55.8, 52.7),
('TH-CO110', 'Cooling Only', 44, 41.8, 39.6, 37.4),
('TH-HC220', 'Heat/Cool [ 2 Pipe ]', 71, 67.45, 63.9, 60.35),
('TH-HC240', 'Heat/Cool [ 4 Pipe ]', 148, 140.6, 133.2, 125.8),
('AT230-OF-100N', 'On-off valve actuator, 230 V, 100 N', 28, 26.6, 25.2, 23.8),
('AM24-010V-100N', 'Modulating valve actuator, 24 V, 0-10 V, 100 N', 62, 58.9, 55.8, 52.7),
('TR-24', 'Transformer 230/24 V, 20 VA', 18, 17.1, 16.2, 15.3),
('RS-10', 'Remote temperature sensor, wall mounted', 22, 20.9, 19.8, 18.7),
('PS-10', 'Condensate pump, 10 l/h', 95, 90.25, 85.5, 80.75),
('FS-10', 'Drain pan float switch', 16, 15.2, 14.4, 13.6),
('CS-10', 'Window contact switch', 9, 8.55, 8.1, 7.65),
('OC-10', 'Occupancy sensor, ceiling mounted', 54, 51.3, 48.6, 45.9),
('GW-10', 'Building management gateway, 32 units', 420, 399, 378, 357);
