-- Index of the KRVE catalogue rows by the keys every catalogue look-up gives (model, entering water,
-- temperature difference step, catalogue series): a search reads up to six rows per size out of some
-- 50 000.
CREATE INDEX TREM_keys ON TREM (MODEL, EWT, DELTA, SERIES);
