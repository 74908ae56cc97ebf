-- The lexicon tables in a local database file ("SignData.rsd").
-- Flags are read as text: "false", "0" and the empty text mean false.

CREATE TABLE sign (
    signID INTEGER PRIMARY KEY NOT NULL,
    gloss TEXT,
    pos TEXT,
    hamnosys TEXT,
    mouthing TEXT,
    allowSRC BOOLEAN,
    allowGOL BOOLEAN,
    allowLOC BOOLEAN
);
CREATE INDEX sign_gloss ON sign (gloss);

CREATE TABLE sampa (
    written TEXT,
    spoken TEXT
);
CREATE INDEX sampa_written ON sampa (written);

CREATE TABLE classifier (
    name TEXT,
    hamnosys TEXT
);
