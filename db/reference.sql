-- Fixed reference rows of the embedded database. Like schema.sql this runs on every start:
-- write each insert so that running it again adds nothing (INSERT ... WHERE NOT EXISTS).

-- Posts, by the tier codes of the seat windows and the results (glyph-encoded Hindi).
INSERT INTO seat (scd, snm) SELECT 1, 'iz/kku xzke iapk;r' WHERE NOT EXISTS (SELECT 1 FROM seat WHERE scd = 1);
INSERT INTO seat (scd, snm) SELECT 2, 'lnL; xzke iapk;r' WHERE NOT EXISTS (SELECT 1 FROM seat WHERE scd = 2);
INSERT INTO seat (scd, snm) SELECT 3, 'lnL; {ks«k iapk;r' WHERE NOT EXISTS (SELECT 1 FROM seat WHERE scd = 3);
INSERT INTO seat (scd, snm) SELECT 4, 'lnL; ftyk iapk;r' WHERE NOT EXISTS (SELECT 1 FROM seat WHERE scd = 4);
INSERT INTO seat (scd, snm) SELECT 5, 'izeq[k {ks«k iapk;r' WHERE NOT EXISTS (SELECT 1 FROM seat WHERE scd = 5);

-- Reserved categories (glyph-encoded Hindi, no apostrophes). Added only to an empty table, so
-- that categories an office has entered itself are never mixed with these.
INSERT INTO jati (jnm) SELECT v.jnm FROM (
    SELECT 1 AS k, 'vuqlwfpr tkfr' AS jnm
    UNION ALL SELECT 2, 'vuqlwfpr tkfr L=h'
    UNION ALL SELECT 3, 'vuqlwfpr tutkfr'
    UNION ALL SELECT 4, 'vuqlwfpr tutkfr L=h'
    UNION ALL SELECT 5, 'fiNM+k oxZ'
    UNION ALL SELECT 6, 'fiNM+k oxZ L=h'
    UNION ALL SELECT 7, 'L=h'
    UNION ALL SELECT 8, 'vukjf{kr'
) v WHERE NOT EXISTS (SELECT 1 FROM jati) ORDER BY v.k;
