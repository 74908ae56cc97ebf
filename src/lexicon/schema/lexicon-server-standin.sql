-- A stand-in for the lexicon server on PostgreSQL: the tables and functions
-- the editor reads there, under their orvik_ names, with a few rows of sample
-- content. Run it as an administrator in the server's database; the editor's
-- role gets SELECT on the tables and EXECUTE on the functions, nothing else.
-- Running it again starts over.

DROP FUNCTION IF EXISTS orvik_proposal(text);
DROP FUNCTION IF EXISTS orvik_phrase(integer);
DROP FUNCTION IF EXISTS upperandunumlaut(text);
DROP TABLE IF EXISTS orvik_phrase_sign;
DROP TABLE IF EXISTS orvik_tag;
DROP TABLE IF EXISTS orvik_sign;
DROP TABLE IF EXISTS orvik_sampa;
DROP TABLE IF EXISTS orvik_classifier;

CREATE TABLE orvik_sign (
    signID INTEGER NOT NULL PRIMARY KEY,
    gloss TEXT,
    pos TEXT,
    hamnosys TEXT,
    mouthing TEXT,
    allowSRC BOOLEAN,
    allowGOL BOOLEAN,
    allowLOC BOOLEAN
);

CREATE TABLE orvik_sampa (
    written TEXT,
    spoken TEXT
);

CREATE TABLE orvik_classifier (
    name TEXT,
    hamnosys TEXT
);

-- Phrases ("tags") and the signs each is made of, in signing order.
CREATE TABLE orvik_tag (
    tagID INTEGER NOT NULL PRIMARY KEY,
    signs TEXT NOT NULL,
    meaning TEXT NOT NULL
);

CREATE TABLE orvik_phrase_sign (
    tagID INTEGER NOT NULL REFERENCES orvik_tag (tagID),
    seq INTEGER NOT NULL,
    signID INTEGER NOT NULL REFERENCES orvik_sign (signID),
    PRIMARY KEY (tagID, seq)
);

-- The signs of one phrase, in the order they are inserted.
CREATE FUNCTION orvik_phrase(phraseid integer)
RETURNS TABLE (signID integer, seq integer)
LANGUAGE sql STABLE AS $$
    SELECT p.signID, p.seq FROM orvik_phrase_sign p WHERE p.tagID = phraseid ORDER BY p.seq
$$;

-- Proposals for a spoken sentence: the signs whose gloss is a word of it
-- ("types") and the phrases whose meaning it contains ("tags").
CREATE FUNCTION orvik_proposal(sentence text)
RETURNS TABLE (signs text, meaning text, kind text, id integer)
LANGUAGE sql STABLE AS $$
    SELECT s.gloss, lower(s.gloss), 'types'::text, s.signID
      FROM orvik_sign s
     WHERE lower(s.gloss) = ANY (regexp_split_to_array(lower(sentence), '[^[:alnum:]'']+'))
    UNION ALL
    SELECT t.signs, t.meaning, 'tags'::text, t.tagID
      FROM orvik_tag t
     WHERE strpos(lower(sentence), lower(t.meaning)) > 0
$$;

-- A sort key for meanings: upper case with the umlauts taken as their vowels.
CREATE FUNCTION upperandunumlaut(t text)
RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT upper(translate(t, 'äöüÄÖÜ', 'aouAOU'))
$$;

INSERT INTO orvik_sign (signID, gloss, pos, hamnosys, mouthing, allowSRC, allowGOL, allowLOC) VALUES
    (1, 'HELLO', 'Interj', 'hamflathand,hamthumbacrossmod,hamextfingeru,hampalml,hamforehead,hamtouch,hammover', 'h@"l@U', false, false, false),
    (2, 'THANK-YOU', 'Interj', 'hamflathand,hamthumbacrossmod,hamextfingeru,hampalml,hamchin,hamtouch,hammoveo', '"T{Nk ju:', false, false, false),
    (3, 'GOOD', 'Adj', 'hamfist,hamthumboutmod,hamextfingero,hampalml,hamchest,hammoveo', 'gUd', false, false, true),
    (4, 'MORNING', 'N', 'hamsymmlr,hamflathand,hamextfingero,hampalmu,hamstomach,hammoveu', '"mO:nIN', false, false, false),
    (5, 'GIVE', 'V', 'hamsymmlr,hamflathand,hamextfingero,hampalmu,hamchest,hamarcu', 'gIv', true, true, false),
    (6, 'BOOK', 'N', 'hamsymmlr,hamflathand,hamextfingero,hampalmu,hamchest,hamtouch,hamtwisting', 'bUk', false, false, true),
    (7, 'FRIEND', 'N', 'hamsymmlr,hamfist,hamthumboutmod,hamextfingero,hampalml,hamchest,hamtouch,hamcircleo', 'frEnd', false, false, false),
    (8, 'HOUSE', 'N', 'hamsymmlr,hamflathand,hamextfingerul,hampalml,hamheadtop,hammoved', 'haUs', false, false, true);

INSERT INTO orvik_tag (tagID, signs, meaning) VALUES
    (1, 'GOOD MORNING', 'good morning'),
    (2, 'THANK-YOU FRIEND', 'thank you my friend');

INSERT INTO orvik_phrase_sign (tagID, seq, signID) VALUES
    (1, 1, 3), (1, 2, 4),
    (2, 1, 2), (2, 2, 7);

INSERT INTO orvik_sampa (written, spoken) VALUES
    ('hello', 'h@"l@U'), ('good', 'gUd'), ('morning', '"mO:nIN'), ('friend', 'frEnd'), ('don''t', 'd@Unt');

INSERT INTO orvik_classifier (name, hamnosys) VALUES
    ('CL-FLAT-VEHICLE', 'hamflathand,hamextfingero,hampalmd'),
    ('CL-INDEX-PERSON', 'hamfinger2,hamextfingeru,hampalml'),
    ('CL-C-CUP', 'hamceeall,hamextfingero,hampalml');
