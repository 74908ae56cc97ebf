-- The lexicon tables on a PostgreSQL server (database type
-- "postgreSQLDatabase"). Names are folded to lower case, so the editor's
-- allowSRC finds allowsrc.

CREATE TABLE sign (
    signID INTEGER NOT NULL PRIMARY KEY,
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
