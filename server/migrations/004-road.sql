-- The road trip, its guilds and the ballparks: each account's gems, trip and
-- guild; the guilds with their money, roles, items and history; the towns the
-- franchises hold on each week's trip; and one ballpark per account.
ALTER TABLE maker_accounts ADD COLUMN road_gems BIGINT NOT NULL DEFAULT 0;
ALTER TABLE maker_accounts ADD COLUMN road_next_game_ms BIGINT NOT NULL DEFAULT 0;
ALTER TABLE maker_accounts ADD COLUMN road_target_guild TEXT NOT NULL DEFAULT '';
ALTER TABLE maker_accounts ADD COLUMN guild_id TEXT NOT NULL DEFAULT '';
CREATE INDEX maker_accounts_guild ON maker_accounts (guild_id);

CREATE TABLE maker_guilds (
    guild_id TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    logo TEXT NOT NULL,
    franchise_id BIGINT NOT NULL,
    division BIGINT NOT NULL,
    admin_tag TEXT NOT NULL,
    is_open BIGINT NOT NULL,
    users_count BIGINT NOT NULL,
    level BIGINT NOT NULL DEFAULT 0,
    points BIGINT NOT NULL DEFAULT 0,
    money_bank BIGINT NOT NULL DEFAULT 0,
    money_park BIGINT NOT NULL DEFAULT 0,
    money_home BIGINT NOT NULL DEFAULT 0,
    money_away BIGINT NOT NULL DEFAULT 0,
    finance_tag TEXT NOT NULL DEFAULT '',
    park_tag TEXT NOT NULL DEFAULT '',
    home_tag TEXT NOT NULL DEFAULT '',
    away_tag TEXT NOT NULL DEFAULT '',
    item_shields BIGINT NOT NULL DEFAULT 0,
    item_home_protections BIGINT NOT NULL DEFAULT 0,
    item_win_bonus BIGINT NOT NULL DEFAULT 0,
    item_karma_bombs BIGINT NOT NULL DEFAULT 0,
    created_ms BIGINT NOT NULL
);
CREATE INDEX maker_guilds_points ON maker_guilds (points);

CREATE TABLE maker_guild_history (
    id TEXT PRIMARY KEY,
    guild_id TEXT NOT NULL,
    entry_type BIGINT NOT NULL,
    entry_ms BIGINT NOT NULL,
    label TEXT NOT NULL
);
CREATE INDEX maker_guild_history_guild ON maker_guild_history (guild_id, entry_ms);

CREATE TABLE maker_road_towns (
    trip_week BIGINT NOT NULL,
    town TEXT NOT NULL,
    franchise_id BIGINT NOT NULL,
    PRIMARY KEY (trip_week, town)
);

CREATE TABLE maker_ballparks (
    account_id TEXT PRIMARY KEY REFERENCES maker_accounts (id),
    gamer_tag TEXT NOT NULL,
    name TEXT NOT NULL,
    gold BIGINT NOT NULL,
    ballpark_level BIGINT NOT NULL DEFAULT 0,
    fan_club_level BIGINT NOT NULL DEFAULT 0,
    scouting_level BIGINT NOT NULL DEFAULT 0,
    building_id BIGINT NOT NULL DEFAULT -1,
    building_end_ms BIGINT NOT NULL DEFAULT 0,
    attack_tag TEXT NOT NULL DEFAULT '',
    attack_ms BIGINT NOT NULL DEFAULT 0
);
CREATE INDEX maker_ballparks_level ON maker_ballparks (ballpark_level);
