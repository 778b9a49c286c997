-- Tables of a PostgreSQL server database (15 or later), for several workstations.
-- Generated from schema.sql by scripts/server_schema.sh: do not edit, edit schema.sql.
-- Run it, then reference.sql, as the database's owner:
--   psql -v ON_ERROR_STOP=1 -d kestavo -f schema.postgresql.sql -f reference.sql
-- Text columns use the "C" collation: names compare and sort by code point as on the embedded
-- database, whatever the database's own collation.
-- Geography -------------------------------------------------------------------------------
-- Districts; dcd is kept within 1 to 99 so that location codes keep their two-digit parts.
CREATE TABLE IF NOT EXISTS Dist (
    dcd INTEGER NOT NULL,
    dnm VARCHAR(50) COLLATE "C" NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS Dist_dcd ON Dist (dcd);
CREATE UNIQUE INDEX IF NOT EXISTS Dist_dnm ON Dist (dnm);

-- Rural development blocks, numbered per district.
CREATE TABLE IF NOT EXISTS Tah (
    tcd INTEGER NOT NULL,
    dcd INTEGER NOT NULL,
    tnm VARCHAR(50) COLLATE "C" NOT NULL
);
CREATE INDEX IF NOT EXISTS Tah_dcd_tcd ON Tah (dcd, tcd);
CREATE INDEX IF NOT EXISTS Tah_tnm ON Tah (tnm);

-- Gram panchayats (city 'N') and urban bodies of a rural block (city 'Y').
CREATE TABLE IF NOT EXISTS Grampan (
    dcd INTEGER NOT NULL,
    tcd INTEGER NOT NULL,
    gcd INTEGER NOT NULL,
    grampan VARCHAR(50) COLLATE "C" NOT NULL,
    city VARCHAR(1) COLLATE "C" NOT NULL
);
CREATE INDEX IF NOT EXISTS Grampan_block ON Grampan (dcd, tcd, city, gcd);
CREATE INDEX IF NOT EXISTS Grampan_name ON Grampan (grampan);

-- Urban tahsils, numbered per district; names unique over the table.
CREATE TABLE IF NOT EXISTS tah1 (
    tcd INTEGER NOT NULL,
    dcd INTEGER NOT NULL,
    tnm VARCHAR(50) COLLATE "C" NOT NULL
);
CREATE INDEX IF NOT EXISTS tah1_dcd_tcd ON tah1 (dcd, tcd);
CREATE UNIQUE INDEX IF NOT EXISTS tah1_tnm ON tah1 (tnm);

-- Urban bodies, numbered per district and urban tahsil; names unique over the table.
CREATE TABLE IF NOT EXISTS nagar (
    ncd INTEGER NOT NULL,
    tcd INTEGER NOT NULL,
    dcd INTEGER NOT NULL,
    nnm VARCHAR(50) COLLATE "C" NOT NULL
);
CREATE INDEX IF NOT EXISTS nagar_dcd_tcd ON nagar (dcd, tcd);
CREATE UNIQUE INDEX IF NOT EXISTS nagar_nnm ON nagar (nnm);

-- Polling places ------------------------------------------------------------------------
-- Rural polling places; cd is the location code D@T@X.
CREATE TABLE IF NOT EXISTS ele_loc (
    cd VARCHAR(12) COLLATE "C" NOT NULL,
    dist VARCHAR(50) COLLATE "C",
    tah VARCHAR(50) COLLATE "C",
    grampan VARCHAR(50) COLLATE "C",
    inc_gram VARCHAR(100) COLLATE "C",
    poll_statnmcd VARCHAR(100) COLLATE "C",
    poll_placenmcd VARCHAR(100) COLLATE "C"
);
CREATE UNIQUE INDEX IF NOT EXISTS ele_loc_cd ON ele_loc (cd);
CREATE INDEX IF NOT EXISTS ele_loc_place ON ele_loc (dist, tah, grampan);
CREATE INDEX IF NOT EXISTS ele_loc_station ON ele_loc (poll_placenmcd);

-- Urban polling places; cd is the location code D@T@uNNNN.
CREATE TABLE IF NOT EXISTS ele_loc_nigam (
    dist VARCHAR(50) COLLATE "C",
    tah VARCHAR(50) COLLATE "C",
    nnm VARCHAR(50) COLLATE "C",
    cd VARCHAR(15) COLLATE "C" NOT NULL,
    bno VARCHAR(50) COLLATE "C",
    vno INTEGER,
    poll_statnmcd VARCHAR(100) COLLATE "C",
    poll_placenmcd VARCHAR(100) COLLATE "C"
);
CREATE UNIQUE INDEX IF NOT EXISTS ele_loc_nigam_cd ON ele_loc_nigam (cd);
CREATE INDEX IF NOT EXISTS ele_loc_nigam_place ON ele_loc_nigam (dist, tah, nnm, bno, vno);

-- Rural voters' roll ----------------------------------------------------------------------
-- Original roll: serial numbers sno dense per place cd. (cd, sno) is not declared unique: the
-- renumbering shifts serials one row at a time.
CREATE TABLE IF NOT EXISTS Voter_list (
    cd VARCHAR(12) COLLATE "C",
    sno INTEGER,
    vno VARCHAR(10) COLLATE "C",
    add_hno VARCHAR(15) COLLATE "C",
    nm VARCHAR(50) COLLATE "C",
    fh_nm VARCHAR(50) COLLATE "C",
    sex VARCHAR(10) COLLATE "C",
    age INTEGER,
    del VARCHAR(2) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS Voter_list_cd_sno ON Voter_list (cd, sno);
-- The voter search by the beginning of a name goes place by place through (cd, nm).
CREATE INDEX IF NOT EXISTS Voter_list_cd_nm ON Voter_list (cd, nm);
-- No index on sno alone: nothing looks voters up by serial without their place, and such an
-- index made every renumbering shift of a place about ten times slower.
DROP INDEX IF EXISTS Voter_list_sno;

-- Revision entries: type 'P' addition, 'S' correction, 'A' deletion; yr the revision year.
CREATE TABLE IF NOT EXISTS Voter_list1 (
    cd VARCHAR(12) COLLATE "C",
    sno INTEGER,
    vno VARCHAR(10) COLLATE "C",
    add_hno VARCHAR(15) COLLATE "C",
    nm VARCHAR(50) COLLATE "C",
    fh_nm VARCHAR(50) COLLATE "C",
    sex VARCHAR(10) COLLATE "C",
    age INTEGER,
    type VARCHAR(1) COLLATE "C",
    yr INTEGER
);
CREATE INDEX IF NOT EXISTS Voter_list1_cd_sno ON Voter_list1 (cd, sno);
CREATE INDEX IF NOT EXISTS Voter_list1_yr_type ON Voter_list1 (yr, type);
-- The revised roll of a station joins its places' entries of one year and kind.
CREATE INDEX IF NOT EXISTS Voter_list1_cd_yr_type ON Voter_list1 (cd, yr, type);

-- Revision copy of the rural places: one row per place with revision entries.
CREATE TABLE IF NOT EXISTS ele_loc1 (
    cd VARCHAR(12) COLLATE "C" NOT NULL,
    dist VARCHAR(50) COLLATE "C",
    tah VARCHAR(50) COLLATE "C",
    grampan VARCHAR(50) COLLATE "C",
    inc_gram VARCHAR(100) COLLATE "C",
    poll_statnmcd VARCHAR(100) COLLATE "C",
    poll_placenmcd VARCHAR(100) COLLATE "C",
    par VARCHAR(2) COLLATE "C",
    san VARCHAR(2) COLLATE "C",
    apm VARCHAR(2) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS ele_loc1_cd ON ele_loc1 (cd);
CREATE INDEX IF NOT EXISTS ele_loc1_place ON ele_loc1 (dist, tah);

-- The revision window finds rural places by gram panchayat, included village and polling centre.
CREATE INDEX IF NOT EXISTS ele_loc_grampan ON ele_loc (grampan);
CREATE INDEX IF NOT EXISTS ele_loc_inc_gram ON ele_loc (inc_gram);
CREATE INDEX IF NOT EXISTS ele_loc_centre ON ele_loc (poll_statnmcd);

-- Urban voters' roll ----------------------------------------------------------------------
-- Original roll of the urban polling places: serial numbers sno dense per place cd; vno the
-- ward of the place (ele_loc_nigam.vno).
CREATE TABLE IF NOT EXISTS Voter_list_nigam (
    cd VARCHAR(15) COLLATE "C",
    sno INTEGER,
    vno INTEGER,
    hno VARCHAR(50) COLLATE "C",
    nm VARCHAR(30) COLLATE "C",
    fhnm VARCHAR(30) COLLATE "C",
    sex VARCHAR(10) COLLATE "C",
    age INTEGER
);
CREATE INDEX IF NOT EXISTS Voter_list_nigam_cd_sno ON Voter_list_nigam (cd, sno);

-- Urban revision entries: type 'P' addition, 'S' correction, 'A' deletion; yr the year.
CREATE TABLE IF NOT EXISTS Voter_list_nigam1 (
    cd VARCHAR(15) COLLATE "C",
    sno INTEGER,
    hno VARCHAR(50) COLLATE "C",
    nm VARCHAR(30) COLLATE "C",
    fhnm VARCHAR(30) COLLATE "C",
    sex VARCHAR(10) COLLATE "C",
    age INTEGER,
    type VARCHAR(1) COLLATE "C",
    yr INTEGER
);
CREATE INDEX IF NOT EXISTS Voter_list_nigam1_cd_yr_type ON Voter_list_nigam1 (cd, yr, type);

-- Revision copy of the urban places: one row per place with revision entries, a flag per kind.
CREATE TABLE IF NOT EXISTS ele_loc_nigam1 (
    dist VARCHAR(50) COLLATE "C",
    tah VARCHAR(50) COLLATE "C",
    nnm VARCHAR(50) COLLATE "C",
    cd VARCHAR(15) COLLATE "C" NOT NULL,
    bno VARCHAR(50) COLLATE "C",
    vno INTEGER,
    poll_statnmcd VARCHAR(100) COLLATE "C",
    poll_placenmcd VARCHAR(100) COLLATE "C",
    par VARCHAR(2) COLLATE "C",
    san VARCHAR(2) COLLATE "C",
    apm VARCHAR(2) COLLATE "C"
);
CREATE UNIQUE INDEX IF NOT EXISTS ele_loc_nigam1_cd ON ele_loc_nigam1 (cd);
CREATE INDEX IF NOT EXISTS ele_loc_nigam1_place ON ele_loc_nigam1 (dist, tah, poll_placenmcd);

-- Seats, members and nomination declarations ---------------------------------------------
-- Posts (scd 1 gram panchayat pradhan ... 5 kshetra panchayat pramukh) and reserved categories;
-- set-up data that no window writes. A chosen name is copied as text into the seat tables.
CREATE TABLE IF NOT EXISTS seat (
    scd INTEGER NOT NULL,
    snm VARCHAR(30) COLLATE "C" NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS seat_scd ON seat (scd);

CREATE TABLE IF NOT EXISTS jati (
    jnm VARCHAR(50) COLLATE "C" NOT NULL
);

-- Castes.
CREATE TABLE IF NOT EXISTS s_jati (
    sjcd INTEGER NOT NULL,
    sjnm VARCHAR(50) COLLATE "C" NOT NULL
);
CREATE INDEX IF NOT EXISTS s_jati_sjnm ON s_jati (sjnm);

-- Ward seats of the gram panchayats: sno numbers the seat; scd is its post and inc_gram the
-- villages it covers (both shown with the members).
CREATE TABLE IF NOT EXISTS seat_details (
    sno INTEGER NOT NULL,
    dcd INTEGER,
    tcd INTEGER,
    grampan VARCHAR(50) COLLATE "C",
    wno VARCHAR(10) COLLATE "C",
    scd INTEGER,
    inc_gram VARCHAR(100) COLLATE "C"
);
CREATE UNIQUE INDEX IF NOT EXISTS seat_details_sno ON seat_details (sno);
CREATE INDEX IF NOT EXISTS seat_details_ward ON seat_details (dcd, tcd, grampan, wno);

-- Reserved category of each seat per year, one table per tier; no key (a seat may be stored
-- twice).
CREATE TABLE IF NOT EXISTS Pradhan_Gram (
    dnm VARCHAR(50) COLLATE "C",
    tnm VARCHAR(50) COLLATE "C",
    unit_nm VARCHAR(100) COLLATE "C",
    res VARCHAR(50) COLLATE "C",
    yr VARCHAR(10) COLLATE "C"
);
CREATE TABLE IF NOT EXISTS KhetraPan_Mem (
    dnm VARCHAR(50) COLLATE "C",
    tnm VARCHAR(50) COLLATE "C",
    unit_nm VARCHAR(100) COLLATE "C",
    res VARCHAR(50) COLLATE "C",
    yr VARCHAR(10) COLLATE "C"
);
CREATE TABLE IF NOT EXISTS ZilaPan_Mem (
    dnm VARCHAR(50) COLLATE "C",
    unit_nm VARCHAR(100) COLLATE "C",
    res VARCHAR(50) COLLATE "C",
    yr VARCHAR(10) COLLATE "C"
);
CREATE TABLE IF NOT EXISTS pramuk_khestra (
    dnm VARCHAR(50) COLLATE "C",
    tnm VARCHAR(50) COLLATE "C",
    res VARCHAR(50) COLLATE "C",
    yr VARCHAR(10) COLLATE "C"
);

-- Reserved categories of the fifteen ward seats of a gram panchayat in a year; no key.
CREATE TABLE IF NOT EXISTS Ward_Member (
    yr VARCHAR(10) COLLATE "C",
    dnm VARCHAR(50) COLLATE "C",
    tnm VARCHAR(50) COLLATE "C",
    grampan VARCHAR(50) COLLATE "C",
    ward1 VARCHAR(50) COLLATE "C",
    ward2 VARCHAR(50) COLLATE "C",
    ward3 VARCHAR(50) COLLATE "C",
    ward4 VARCHAR(50) COLLATE "C",
    ward5 VARCHAR(50) COLLATE "C",
    ward6 VARCHAR(50) COLLATE "C",
    ward7 VARCHAR(50) COLLATE "C",
    ward8 VARCHAR(50) COLLATE "C",
    ward9 VARCHAR(50) COLLATE "C",
    ward10 VARCHAR(50) COLLATE "C",
    ward11 VARCHAR(50) COLLATE "C",
    ward12 VARCHAR(50) COLLATE "C",
    ward13 VARCHAR(50) COLLATE "C",
    ward14 VARCHAR(50) COLLATE "C",
    ward15 VARCHAR(50) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS Ward_Member_block ON Ward_Member (dnm, tnm);

-- Candidates' and members' particulars: sno numbers the rows; seat_sno is the seat_details sno
-- of the member's seat ('' when none matched); the yes/no answers are 1 or 0.
CREATE TABLE IF NOT EXISTS member_details (
    sno INTEGER,
    seat_sno VARCHAR(10) COLLATE "C",
    name VARCHAR(50) COLLATE "C",
    fh_name VARCHAR(50) COLLATE "C",
    sex VARCHAR(10) COLLATE "C",
    age NUMERIC,
    cat_nm VARCHAR(50) COLLATE "C",
    caste VARCHAR(50) COLLATE "C",
    edu VARCHAR(30) COLLATE "C",
    income VARCHAR(30) COLLATE "C",
    ch_upto2 INTEGER,
    ch_edu_exp INTEGER,
    inc_src VARCHAR(100) COLLATE "C",
    pan_card INTEGER,
    tax_due INTEGER,
    prop_det INTEGER,
    govt_due INTEGER,
    crim_given INTEGER,
    crim_inv INTEGER,
    affidavit INTEGER,
    convicted INTEGER,
    acquitted INTEGER,
    case_pend INTEGER,
    jailed INTEGER,
    yr VARCHAR(10) COLLATE "C"
);

-- One row per recorded member, with the post, place and villages of the member's seat (empty
-- when the seat is not among the ward seats), in the order the members were recorded. The
-- members list reads the columns by position.
DROP VIEW IF EXISTS Member_view;
CREATE VIEW Member_view AS
SELECT m.yr, s.snm, m.name, m.fh_name, m.sex, m.age, m.edu, m.income, d.dnm, t.tnm,
       sd.grampan, sd.inc_gram, sd.wno
FROM member_details m
LEFT JOIN seat_details sd ON sd.sno = CAST(NULLIF(m.seat_sno, '') AS INTEGER)
LEFT JOIN seat s ON s.scd = sd.scd
LEFT JOIN Dist d ON d.dcd = sd.dcd
LEFT JOIN Tah t ON t.dcd = sd.dcd AND t.tcd = sd.tcd
ORDER BY m.sno;

-- Nomination declarations ------------------------------------------------------------------
-- Three pages under one number nom_id (decimal text, unique): page 1 the candidate and the
-- criminal cases (NOMINATION, NOM1 to NOM3), page 2 the assets (NOM4A, NOM4B1 to NOM4B5),
-- page 3 the liabilities and education (NOM5A, NOM5B, NOM6). sno numbers a page's rows.
CREATE TABLE IF NOT EXISTS NOMINATION (
    nom_id VARCHAR(10) COLLATE "C",
    const_nm VARCHAR(255) COLLATE "C",
    house_nm VARCHAR(255) COLLATE "C",
    cand_nm VARCHAR(255) COLLATE "C",
    rel_nm VARCHAR(255) COLLATE "C",
    res_addr VARCHAR(255) COLLATE "C"
);
CREATE UNIQUE INDEX IF NOT EXISTS NOMINATION_nom_id ON NOMINATION (nom_id);
-- The next number is the largest plus one (the index carries the column's collation, which
-- goes with the number, so that it serves MAX).
CREATE INDEX IF NOT EXISTS NOMINATION_number ON NOMINATION ((CAST(nom_id AS INTEGER)));
CREATE TABLE IF NOT EXISTS NOM1 (
    nom_id VARCHAR(10) COLLATE "C",
    case_no VARCHAR(255) COLLATE "C",
    sec_off VARCHAR(255) COLLATE "C",
    conv_dt VARCHAR(255) COLLATE "C",
    court_nm VARCHAR(255) COLLATE "C",
    punish VARCHAR(255) COLLATE "C",
    appeal VARCHAR(255) COLLATE "C"
);
CREATE TABLE IF NOT EXISTS NOM2 (
    nom_id VARCHAR(10) COLLATE "C",
    sec_chg VARCHAR(255) COLLATE "C",
    case_no VARCHAR(255) COLLATE "C",
    court_nm VARCHAR(255) COLLATE "C",
    acq_dt VARCHAR(255) COLLATE "C",
    appeal VARCHAR(255) COLLATE "C"
);
CREATE TABLE IF NOT EXISTS NOM3 (
    nom_id VARCHAR(10) COLLATE "C",
    sec_chg VARCHAR(255) COLLATE "C",
    court_nm VARCHAR(255) COLLATE "C",
    case_no VARCHAR(255) COLLATE "C",
    order_dt VARCHAR(255) COLLATE "C",
    appeal VARCHAR(255) COLLATE "C"
);
CREATE TABLE IF NOT EXISTS NOM4A (
    nom_id VARCHAR(10) COLLATE "C",
    sno INTEGER,
    self_val VARCHAR(255) COLLATE "C",
    spouse_val VARCHAR(255) COLLATE "C",
    dep1_val VARCHAR(255) COLLATE "C",
    dep2_val VARCHAR(255) COLLATE "C",
    dep3_val VARCHAR(255) COLLATE "C"
);
CREATE TABLE IF NOT EXISTS NOM4B1 (
    nom_id VARCHAR(10) COLLATE "C",
    sno INTEGER,
    self_val VARCHAR(255) COLLATE "C",
    spouse_val VARCHAR(255) COLLATE "C",
    dep1_val VARCHAR(255) COLLATE "C",
    dep2_val VARCHAR(255) COLLATE "C",
    dep3_val VARCHAR(255) COLLATE "C"
);
CREATE TABLE IF NOT EXISTS NOM4B2 (
    nom_id VARCHAR(10) COLLATE "C",
    sno INTEGER,
    self_val VARCHAR(255) COLLATE "C",
    spouse_val VARCHAR(255) COLLATE "C",
    dep1_val VARCHAR(255) COLLATE "C",
    dep2_val VARCHAR(255) COLLATE "C",
    dep3_val VARCHAR(255) COLLATE "C"
);
CREATE TABLE IF NOT EXISTS NOM4B3 (
    nom_id VARCHAR(10) COLLATE "C",
    sno INTEGER,
    self_val VARCHAR(255) COLLATE "C",
    spouse_val VARCHAR(255) COLLATE "C",
    dep1_val VARCHAR(255) COLLATE "C",
    dep2_val VARCHAR(255) COLLATE "C",
    dep3_val VARCHAR(255) COLLATE "C"
);
CREATE TABLE IF NOT EXISTS NOM4B4 (
    nom_id VARCHAR(10) COLLATE "C",
    sno INTEGER,
    self_val VARCHAR(255) COLLATE "C",
    spouse_val VARCHAR(255) COLLATE "C",
    dep1_val VARCHAR(255) COLLATE "C",
    dep2_val VARCHAR(255) COLLATE "C",
    dep3_val VARCHAR(255) COLLATE "C"
);
CREATE TABLE IF NOT EXISTS NOM4B5 (
    nom_id VARCHAR(10) COLLATE "C",
    self_val VARCHAR(255) COLLATE "C",
    spouse_val VARCHAR(255) COLLATE "C",
    dep1_val VARCHAR(255) COLLATE "C",
    dep2_val VARCHAR(255) COLLATE "C",
    dep3_val VARCHAR(255) COLLATE "C"
);
-- Page 3 may be saved again: its rows are replaced, found by nom_id.
CREATE TABLE IF NOT EXISTS NOM5A (
    nom_id VARCHAR(10) COLLATE "C",
    sno INTEGER,
    inst_addr VARCHAR(255) COLLATE "C",
    amt_due VARCHAR(255) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS NOM5A_nom_id ON NOM5A (nom_id);
CREATE TABLE IF NOT EXISTS NOM5B (
    nom_id VARCHAR(10) COLLATE "C",
    sno INTEGER,
    assess_det VARCHAR(255) COLLATE "C",
    amt_due VARCHAR(255) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS NOM5B_nom_id ON NOM5B (nom_id);
CREATE TABLE IF NOT EXISTS NOM6 (
    nom_id VARCHAR(10) COLLATE "C",
    sno INTEGER,
    qual VARCHAR(255) COLLATE "C",
    inst_nm VARCHAR(255) COLLATE "C",
    pass_yr VARCHAR(255) COLLATE "C",
    course_det VARCHAR(255) COLLATE "C",
    remarks VARCHAR(255) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS NOM6_nom_id ON NOM6 (nom_id);

-- Returns 1 to 3 --------------------------------------------------------------------------
-- Nomination-paper returns ("Performa-1", 1(2) to 1(6), 2(1) to 2(3)): one row per return
-- (its purpose text), district, post and year. sno is the count of rows plus one when the row
-- was stored, so it can repeat. The counts keep what was typed; TOT_L, TOT_R and TOTAL are the
-- totals the window computed. The printed returns read a district, purpose and year.
CREATE TABLE IF NOT EXISTS nom_paper (
    sno INTEGER,
    dnm VARCHAR(50) COLLATE "C",
    purpose VARCHAR(100) COLLATE "C",
    snm VARCHAR(50) COLLATE "C",
    TOT_SEAT NUMERIC,
    ST_L NUMERIC,
    ST_O NUMERIC,
    SC_L NUMERIC,
    SC_O NUMERIC,
    OBC_L NUMERIC,
    OBC_O NUMERIC,
    ALL_L NUMERIC,
    TOT_L NUMERIC,
    TOT_R NUMERIC,
    TOT_U NUMERIC,
    TOTAL NUMERIC,
    yr VARCHAR(10) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS nom_paper_key ON nom_paper (yr, purpose, dnm, snm);

-- Return 1(1), the sale of nomination papers: one row per district, block, post and year, with
-- the counts of nom_paper. sno as in nom_paper. The printed return reads a year, district and
-- block.
CREATE TABLE IF NOT EXISTS PER11 (
    sno INTEGER,
    dnm VARCHAR(50) COLLATE "C",
    tnm VARCHAR(50) COLLATE "C",
    snm VARCHAR(50) COLLATE "C",
    TOT_SEAT NUMERIC,
    ST_L NUMERIC,
    ST_O NUMERIC,
    SC_L NUMERIC,
    SC_O NUMERIC,
    OBC_L NUMERIC,
    OBC_O NUMERIC,
    ALL_L NUMERIC,
    TOT_L NUMERIC,
    TOT_R NUMERIC,
    TOT_U NUMERIC,
    TOTAL NUMERIC,
    yr VARCHAR(10) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS PER11_key ON PER11 (yr, dnm, tnm, snm);

-- Return 2(1)-A, posts and places filled unopposed: one row per year, district, block and
-- unopposed gram panchayats (gnm_nir). sno is the count of rows plus one; s1 and s2 are the
-- running numbers of the unopposed and the women's lists, each over the whole table. An update
-- keeps the row's three numbers. The printed return reads a year and district. gnm_nir is
-- part of an index, so it is held to 255 characters: a server's index entry holds about 2,700
-- bytes and a character of these texts takes up to 3 bytes there (older databases keep TEXT;
-- the program writes no more than 255 into either).
CREATE TABLE IF NOT EXISTS Performa21A (
    sno INTEGER,
    yr VARCHAR(10) COLLATE "C",
    dnm VARCHAR(50) COLLATE "C",
    tnm VARCHAR(50) COLLATE "C",
    s1 INTEGER,
    gnm_nir VARCHAR(255) COLLATE "C",
    s2 INTEGER,
    gnm_lad TEXT COLLATE "C",
    no_vot NUMERIC,
    rem TEXT COLLATE "C"
);
CREATE INDEX IF NOT EXISTS Performa21A_place ON Performa21A (yr, dnm, tnm, gnm_nir);

-- Return 3(4), candidates who stood for more than one post or seat: one row per candidate,
-- year, district and block. sno is the count of rows plus one, so it can repeat; an update
-- deletes every row of the candidate at the place and stores the screen anew. can_nm is part
-- of an index and held to 255 characters for the same reason as Performa21A.gnm_nir.
CREATE TABLE IF NOT EXISTS Performa34 (
    sno INTEGER,
    yr VARCHAR(10) COLLATE "C",
    dnm VARCHAR(50) COLLATE "C",
    tnm VARCHAR(50) COLLATE "C",
    can_nm VARCHAR(255) COLLATE "C",
    to_snm TEXT COLLATE "C",
    seatno TEXT COLLATE "C",
    win_snm TEXT COLLATE "C",
    seatno1 TEXT COLLATE "C",
    reg_snm TEXT COLLATE "C",
    seatno2 TEXT COLLATE "C",
    rem TEXT COLLATE "C"
);
CREATE INDEX IF NOT EXISTS Performa34_place ON Performa34 (yr, dnm, tnm, can_nm);

-- Return 4(1), the disposal of complaints: one row per year, district, block and body kind
-- (city 'N' three-tier panchayat, 'Y' urban local body). sno is the count of rows + 1 at the
-- save. The figures may carry a fraction; tot1 and tot2 are exact sums, tot3 a whole number.
CREATE TABLE IF NOT EXISTS Performa41 (
    sno INTEGER,
    yr VARCHAR(10) COLLATE "C",
    dnm VARCHAR(50) COLLATE "C",
    tnm VARCHAR(50) COLLATE "C",
    dist_comp NUMERIC,
    st_comp NUMERIC,
    tot1 NUMERIC,
    s_dist_comp NUMERIC,
    s_st_comp NUMERIC,
    tot2 NUMERIC,
    r_dist_comp NUMERIC,
    r_st_comp NUMERIC,
    tot3 SMALLINT,
    rem VARCHAR(255) COLLATE "C",
    city VARCHAR(1) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS Performa41_key ON Performa41 (yr, dnm, tnm, city);

-- Return 5, complaints that ministers influenced voters: any number of rows per year, district
-- and body kind, one per complainant (nm_comp). sno is the count of rows + 1 at the save.
CREATE TABLE IF NOT EXISTS Performa5 (
    sno INTEGER,
    yr VARCHAR(10) COLLATE "C",
    dnm VARCHAR(50) COLLATE "C",
    nm_comp VARCHAR(255) COLLATE "C",
    min_nm VARCHAR(255) COLLATE "C",
    comp VARCHAR(255) COLLATE "C",
    act VARCHAR(255) COLLATE "C",
    rem VARCHAR(255) COLLATE "C",
    city VARCHAR(1) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS Performa5_key ON Performa5 (yr, dnm, city, nm_comp);

-- Results ---------------------------------------------------------------------------------
-- Declared results, one row per save; rows are only ever added. sno numbers the results of a
-- district and block (the count of its rows plus one when the row was stored), over all years.
CREATE TABLE IF NOT EXISTS Result_Pradhan (
    Sno INTEGER,
    dist VARCHAR(255) COLLATE "C",
    tah VARCHAR(255) COLLATE "C",
    grampan VARCHAR(255) COLLATE "C",
    win_can VARCHAR(255) COLLATE "C",
    res VARCHAR(255) COLLATE "C",
    sign VARCHAR(255) COLLATE "C",
    tot_val_vot INTEGER,
    run_can VARCHAR(255) COLLATE "C",
    sign1 VARCHAR(255) COLLATE "C",
    tot_val_vot1 INTEGER,
    yr VARCHAR(50) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS Result_Pradhan_block ON Result_Pradhan (dist, tah);

-- Gram panchayat ward members (wno 1 to 15) and kshetra panchayat (BDC) members (block_wno as
-- typed); votes are decimal numbers.
CREATE TABLE IF NOT EXISTS Result_Wardmember (
    dist VARCHAR(255) COLLATE "C",
    tah VARCHAR(255) COLLATE "C",
    sno INTEGER,
    grampan VARCHAR(255) COLLATE "C",
    wno INTEGER,
    win_can VARCHAR(255) COLLATE "C",
    res VARCHAR(255) COLLATE "C",
    sign VARCHAR(255) COLLATE "C",
    tot_val_vot NUMERIC,
    run_can VARCHAR(255) COLLATE "C",
    sign1 VARCHAR(255) COLLATE "C",
    tot_val_vot1 NUMERIC,
    yr VARCHAR(50) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS Result_Wardmember_block ON Result_Wardmember (dist, tah);

CREATE TABLE IF NOT EXISTS Result_bdcmember (
    dist VARCHAR(255) COLLATE "C",
    tah VARCHAR(255) COLLATE "C",
    sno INTEGER,
    block_wno VARCHAR(255) COLLATE "C",
    win_can VARCHAR(255) COLLATE "C",
    res VARCHAR(255) COLLATE "C",
    sign VARCHAR(255) COLLATE "C",
    tot_val_vot NUMERIC,
    run_can VARCHAR(255) COLLATE "C",
    sign1 VARCHAR(255) COLLATE "C",
    tot_val_vot1 NUMERIC,
    yr VARCHAR(50) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS Result_bdcmember_block ON Result_bdcmember (dist, tah);

-- Returns 3 and 3(1) to 3(3): the polling-day figures of one year, district, block (and gram
-- panchayat or urban body, in 3(1) and the urban return) and one group of posts. seatnm holds
-- the return's group-of-posts text, city 'N' the rural and 'Y' the urban rows. The _mem and
-- _pra columns are the two sides of the return (members and head in 3(1) and 3(2), head and
-- councillors in the urban return). sno is the count of rows of both kinds plus one when the
-- row was stored, so it can repeat. The percentages are the texts the window showed.
CREATE TABLE IF NOT EXISTS Performa3 (
    sno INTEGER,
    yr VARCHAR(10) COLLATE "C",
    dnm VARCHAR(50) COLLATE "C",
    tnm VARCHAR(50) COLLATE "C",
    gnm VARCHAR(100) COLLATE "C",
    seatnm VARCHAR(100) COLLATE "C",
    tot_vot NUMERIC,
    tot_lad NUMERIC,
    tot_seat_mem NUMERIC,
    tot_seat_pra NUMERIC,
    vot_mem_tot NUMERIC,
    vot_mem_lad NUMERIC,
    vot_pra_tot NUMERIC,
    vot_pra_lad NUMERIC,
    in_vot_mem NUMERIC,
    in_vot_pra NUMERIC,
    val_vot_mem NUMERIC,
    val_vot_pra NUMERIC,
    per_vot_mem VARCHAR(50) COLLATE "C",
    per_vot_pra VARCHAR(50) COLLATE "C",
    city VARCHAR(1) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS Performa3_key ON Performa3 (yr, dnm, tnm, seatnm, city);
CREATE INDEX IF NOT EXISTS Performa3_city ON Performa3 (city, dnm);

-- Zila panchayat adhyaksh and upadhyaksh results: post holds the post's text; sno counts the
-- district's rows of both posts and all years.
CREATE TABLE IF NOT EXISTS Result_Pres (
    Sno INTEGER,
    dist VARCHAR(255) COLLATE "C",
    post VARCHAR(255) COLLATE "C",
    win_can VARCHAR(255) COLLATE "C",
    res VARCHAR(255) COLLATE "C",
    yr VARCHAR(50) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS Result_Pres_dist ON Result_Pres (dist);

-- Zila panchayat member results: sno and seat_no both hold the typed constituency number; yr
-- is the only integer year of the result tables.
CREATE TABLE IF NOT EXISTS Result_Zilamember (
    sno INTEGER,
    dist VARCHAR(255) COLLATE "C",
    can_nm VARCHAR(255) COLLATE "C",
    seat_no INTEGER,
    seat_loc VARCHAR(255) COLLATE "C",
    yr INTEGER
);

-- Return 10, accident cases of the poll period: one row per year and district. The case and
-- outstanding counts are kept as typed; only the disposed-of count is a number.
CREATE TABLE IF NOT EXISTS Performa10 (
    sno INTEGER,
    yr VARCHAR(10) COLLATE "C",
    dnm VARCHAR(50) COLLATE "C",
    acc VARCHAR(50) COLLATE "C",
    solve NUMERIC,
    remain VARCHAR(50) COLLATE "C",
    rem VARCHAR(255) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS Performa10_key ON Performa10 (yr, dnm);

-- Return 7, nomination papers and security deposits: one row per year, district, block and
-- post (entry mode does not prevent a second). sno is the count of rows + 1 at the save.
CREATE TABLE IF NOT EXISTS Performa7 (
    sno INTEGER,
    yr VARCHAR(10) COLLATE "C",
    dnm VARCHAR(50) COLLATE "C",
    tnm VARCHAR(50) COLLATE "C",
    snm VARCHAR(50) COLLATE "C",
    sale_nom NUMERIC,
    amt_sal_nom NUMERIC,
    dep_nom NUMERIC,
    dep_amt NUMERIC,
    no_can NUMERIC,
    amt_can NUMERIC,
    ret_no NUMERIC,
    ret_amt NUMERIC
);
CREATE INDEX IF NOT EXISTS Performa7_key ON Performa7 (yr, dnm, tnm, snm);

-- Return 4(2), officials held responsible for irregularities in poll work: any number of rows
-- per year, district and body kind, one per official (enm). sno is the count of rows + 1 at the
-- save.
CREATE TABLE IF NOT EXISTS Performa42 (
    sno INTEGER,
    yr VARCHAR(10) COLLATE "C",
    dnm VARCHAR(50) COLLATE "C",
    enm VARCHAR(255) COLLATE "C",
    des VARCHAR(255) COLLATE "C",
    dnm_pnm VARCHAR(255) COLLATE "C",
    discp VARCHAR(255) COLLATE "C",
    act VARCHAR(255) COLLATE "C",
    rem VARCHAR(255) COLLATE "C",
    city VARCHAR(1) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS Performa42_key ON Performa42 (yr, dnm, city, enm);

-- Return 6, breaches of the code of conduct: one row of counts per year, district and body kind.
-- sno is the count of rows + 1 at the save.
CREATE TABLE IF NOT EXISTS Performa6 (
    sno INTEGER,
    yr VARCHAR(10) COLLATE "C",
    dnm VARCHAR(50) COLLATE "C",
    poly NUMERIC,
    buld NUMERIC,
    lmt NUMERIC,
    tot_can NUMERIC,
    exp_can NUMERIC,
    rem VARCHAR(255) COLLATE "C",
    city VARCHAR(1) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS Performa6_key ON Performa6 (yr, dnm, city);

-- The result print windows list and print the zila panchayat member results by district and year.
CREATE INDEX IF NOT EXISTS Result_Zilamember_dist ON Result_Zilamember (dist, yr);
-- Returns 8, 8(1) and 8(2), candidates' particulars: per year, district and post (SNM) the
-- number of candidates who contested (TOTCAN) and counts of candidates. One row per key is
-- meant; entry mode does not prevent a second. sno is the count of rows + 1 at the save.
CREATE TABLE IF NOT EXISTS Per8 (
    sno INTEGER,
    yr VARCHAR(10) COLLATE "C",
    dnm VARCHAR(50) COLLATE "C",
    SNM VARCHAR(50) COLLATE "C",
    TOTCAN NUMERIC,
    CH1 NUMERIC,
    CH2 NUMERIC,
    ED1 NUMERIC,
    ED2 NUMERIC,
    ED3 NUMERIC,
    ED4 NUMERIC,
    ED5 NUMERIC,
    EDEXP NUMERIC
);
CREATE INDEX IF NOT EXISTS Per8_key ON Per8 (yr, dnm, SNM);

CREATE TABLE IF NOT EXISTS Per81 (
    sno INTEGER,
    yr VARCHAR(10) COLLATE "C",
    dnm VARCHAR(50) COLLATE "C",
    SNM VARCHAR(50) COLLATE "C",
    TOTCAN NUMERIC,
    INC NUMERIC,
    PAN NUMERIC,
    INCPAN NUMERIC,
    PROP NUMERIC,
    OTH NUMERIC
);
CREATE INDEX IF NOT EXISTS Per81_key ON Per81 (yr, dnm, SNM);

CREATE TABLE IF NOT EXISTS Per82 (
    sno INTEGER,
    yr VARCHAR(10) COLLATE "C",
    dnm VARCHAR(50) COLLATE "C",
    SNM VARCHAR(50) COLLATE "C",
    TOTCAN NUMERIC,
    CANINF NUMERIC,
    CANENG NUMERIC,
    CANAFF NUMERIC,
    CANGET NUMERIC,
    CANFREE NUMERIC,
    CANPAND NUMERIC,
    CANPUN NUMERIC
);
CREATE INDEX IF NOT EXISTS Per82_key ON Per82 (yr, dnm, SNM);

-- Return 9(1), upkeep of poll material: any number of rows per year and district, one per
-- item of material. sno is the count of rows + 1 at the save, so it can repeat.
CREATE TABLE IF NOT EXISTS Performa91 (
    sno INTEGER,
    yr VARCHAR(10) COLLATE "C",
    dnm VARCHAR(50) COLLATE "C",
    matnm VARCHAR(255) COLLATE "C",
    tot NUMERIC,
    used NUMERIC,
    bal NUMERIC,
    rem_con VARCHAR(255) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS Performa91_key ON Performa91 (yr, dnm);

-- Return 9(2), upkeep of poll records: any number of rows per year and district, one per
-- record (form or register); the units are kept as typed.
CREATE TABLE IF NOT EXISTS Performa92 (
    sno INTEGER,
    yr VARCHAR(10) COLLATE "C",
    dnm VARCHAR(50) COLLATE "C",
    mat VARCHAR(255) COLLATE "C",
    unit VARCHAR(50) COLLATE "C",
    rem VARCHAR(255) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS Performa92_key ON Performa92 (yr, dnm);
-- Candidates' particulars that only the print side names (no window writes them): per district,
-- the posts with their counts of seats by reserved category (data), and the family, property and
-- criminal-record particulars (Fam_det, Can_Prop, crime_det), of which only the district is
-- fixed.
CREATE TABLE IF NOT EXISTS data (
    dnm VARCHAR(50) COLLATE "C",
    snm VARCHAR(100) COLLATE "C",
    tot NUMERIC,
    stl NUMERIC,
    sto NUMERIC,
    scl NUMERIC,
    sco NUMERIC,
    obcl NUMERIC,
    obco NUMERIC,
    gltot NUMERIC,
    ltot NUMERIC,
    rtot NUMERIC,
    urtot NUMERIC,
    gtot NUMERIC
);
CREATE INDEX IF NOT EXISTS data_dnm ON data (dnm);

CREATE TABLE IF NOT EXISTS Fam_det (
    dnm VARCHAR(50) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS Fam_det_dnm ON Fam_det (dnm);

CREATE TABLE IF NOT EXISTS Can_Prop (
    dnm VARCHAR(50) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS Can_Prop_dnm ON Can_Prop (dnm);

CREATE TABLE IF NOT EXISTS crime_det (
    dnm VARCHAR(50) COLLATE "C"
);
CREATE INDEX IF NOT EXISTS crime_det_dnm ON crime_det (dnm);

-- The print choice window of returns 4(1), 4(2), 5 and 6 lists the districts of a return and the
-- years of a district and body kind.
CREATE INDEX IF NOT EXISTS Performa41_district ON Performa41 (dnm, city, yr);
CREATE INDEX IF NOT EXISTS Performa42_district ON Performa42 (dnm, city, yr);
CREATE INDEX IF NOT EXISTS Performa5_district ON Performa5 (dnm, city, yr);
CREATE INDEX IF NOT EXISTS Performa6_district ON Performa6 (dnm, city, yr);
-- Voters' counts ----------------------------------------------------------------------------
-- Voters of the original roll by place and sex, kept by triggers on Voter_list, so that the
-- location-wise counts add a few rows per place instead of reading every voter. Lines "--pg"
-- are the server's form of the triggers (scripts/server_schema.sh); the embedded form stands
-- between the "embedded only" lines.
CREATE TABLE IF NOT EXISTS Voter_list_count (
    cd VARCHAR(12) COLLATE "C" NOT NULL,
    sex VARCHAR(10) COLLATE "C" NOT NULL,
    n INTEGER NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS Voter_list_count_key ON Voter_list_count (cd, sex);
CREATE OR REPLACE FUNCTION Voter_list_count_change() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP <> 'INSERT' THEN
        UPDATE Voter_list_count SET n = n - 1
        WHERE cd = rtrim(coalesce(OLD.cd, '')) AND sex = rtrim(coalesce(OLD.sex, ''));
    END IF;
    IF TG_OP <> 'DELETE' THEN
        INSERT INTO Voter_list_count (cd, sex, n)
        VALUES (rtrim(coalesce(NEW.cd, '')), rtrim(coalesce(NEW.sex, '')), 1)
        ON CONFLICT (cd, sex) DO UPDATE SET n = Voter_list_count.n + 1;
    END IF;
    RETURN NULL;
END $$;
DROP TRIGGER IF EXISTS Voter_list_count ON Voter_list;
CREATE TRIGGER Voter_list_count AFTER INSERT OR DELETE OR UPDATE OF cd, sex ON Voter_list
    FOR EACH ROW EXECUTE FUNCTION Voter_list_count_change();
-- A roll stored before the counts existed is counted once.
INSERT INTO Voter_list_count (cd, sex, n)
SELECT rtrim(coalesce(cd, '')), rtrim(coalesce(sex, '')), count(*) FROM Voter_list
WHERE NOT EXISTS (SELECT 1 FROM Voter_list_count)
GROUP BY rtrim(coalesce(cd, '')), rtrim(coalesce(sex, ''));
