-- The lexicon tables on a MySQL or MariaDB server. Run it in the lexicon's
-- database; the editor talks utf8mb4 and writes flags as 1/0.

CREATE TABLE sign (
    signID INT NOT NULL PRIMARY KEY,
    gloss VARCHAR(255),
    pos VARCHAR(64),
    hamnosys TEXT,
    mouthing TEXT,
    allowSRC TINYINT(1),
    allowGOL TINYINT(1),
    allowLOC TINYINT(1),
    INDEX sign_gloss (gloss)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

CREATE TABLE sampa (
    written VARCHAR(255),
    spoken VARCHAR(255),
    INDEX sampa_written (written)
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;

CREATE TABLE classifier (
    name VARCHAR(255),
    hamnosys TEXT
) ENGINE = InnoDB DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_unicode_ci;
