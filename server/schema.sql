-- The whole schema of a new database. Valid in SQLite and PostgreSQL: TEXT
-- and BIGINT only, ids made by the services. Every change also goes into a new
-- numbered file under migrations/, which bring older databases up to date.

-- The game backend's accounts. The custom id is a bearer credential: it is
-- found by its keyed hash and kept only sealed under the service's data key.
CREATE TABLE players (
    id TEXT PRIMARY KEY,
    entity_id TEXT NOT NULL UNIQUE,
    custom_id_hash TEXT NOT NULL UNIQUE,
    custom_id_sealed TEXT NOT NULL,
    display_name TEXT UNIQUE,
    avatar_url TEXT NOT NULL DEFAULT '',
    contact_email TEXT,
    login_email TEXT UNIQUE,
    username TEXT UNIQUE,
    password_hash TEXT,
    created_ms BIGINT NOT NULL
);

-- read_only 1: written by the services alone.
CREATE TABLE player_data (
    player_id TEXT NOT NULL REFERENCES players (id),
    read_only BIGINT NOT NULL,
    data_key TEXT NOT NULL,
    value TEXT NOT NULL,
    updated_ms BIGINT NOT NULL,
    PRIMARY KEY (player_id, read_only, data_key)
);

CREATE TABLE title_data (
    data_key TEXT PRIMARY KEY,
    value TEXT NOT NULL
);

-- Each player's best value of each statistic.
CREATE TABLE statistics (
    player_id TEXT NOT NULL REFERENCES players (id),
    name TEXT NOT NULL,
    value BIGINT NOT NULL,
    updated_ms BIGINT NOT NULL,
    PRIMARY KEY (player_id, name)
);
CREATE INDEX statistics_ranking ON statistics (name, value DESC, updated_ms, player_id);

CREATE TABLE player_events (
    id TEXT PRIMARY KEY,
    player_id TEXT NOT NULL REFERENCES players (id),
    name TEXT NOT NULL,
    body TEXT NOT NULL,
    created_ms BIGINT NOT NULL
);
CREATE INDEX player_events_player ON player_events (player_id, created_ms);

CREATE TABLE news (
    id TEXT PRIMARY KEY,
    title TEXT NOT NULL,
    body TEXT NOT NULL,
    published_ms BIGINT NOT NULL
);

CREATE TABLE friends (
    player_id TEXT NOT NULL REFERENCES players (id),
    friend_id TEXT NOT NULL REFERENCES players (id),
    added_ms BIGINT NOT NULL,
    PRIMARY KEY (player_id, friend_id)
);

-- A granted upload address, found by the hash of its one-shot token.
CREATE TABLE uploads (
    token_hash TEXT PRIMARY KEY,
    entity_id TEXT NOT NULL,
    file_name TEXT NOT NULL,
    expires_ms BIGINT NOT NULL,
    content TEXT
);

CREATE TABLE files (
    entity_id TEXT NOT NULL,
    file_name TEXT NOT NULL,
    content TEXT NOT NULL,
    updated_ms BIGINT NOT NULL,
    PRIMARY KEY (entity_id, file_name)
);

CREATE TABLE catalog_items (
    catalog TEXT NOT NULL,
    item_id TEXT NOT NULL,
    item_class TEXT NOT NULL,
    display_name TEXT NOT NULL,
    description TEXT NOT NULL,
    custom_data TEXT NOT NULL,
    uses BIGINT NOT NULL,
    PRIMARY KEY (catalog, item_id)
);

CREATE TABLE inventory (
    instance_id TEXT PRIMARY KEY,
    player_id TEXT NOT NULL REFERENCES players (id),
    catalog TEXT NOT NULL,
    item_id TEXT NOT NULL,
    remaining_uses BIGINT NOT NULL,
    granted_ms BIGINT NOT NULL
);
CREATE INDEX inventory_player ON inventory (player_id);

CREATE TABLE push_tokens (
    player_id TEXT PRIMARY KEY REFERENCES players (id),
    token TEXT NOT NULL,
    updated_ms BIGINT NOT NULL
);

-- The maker server: online accounts, their saved teams, inboxes, the history
-- of champions, newsletter addresses and the service's own clock marks.
-- Bots have a player id of their own ("bot-...") that no backend gives.
CREATE TABLE maker_accounts (
    id TEXT PRIMARY KEY,
    player_id TEXT NOT NULL UNIQUE,
    gamer_tag TEXT NOT NULL UNIQUE,
    is_bot BIGINT NOT NULL DEFAULT 0,
    created_ms BIGINT NOT NULL,
    has_team BIGINT NOT NULL DEFAULT 0,
    team_city TEXT NOT NULL DEFAULT '',
    team_name TEXT NOT NULL DEFAULT '',
    team_color TEXT NOT NULL DEFAULT '',
    team_logo TEXT NOT NULL DEFAULT '',
    coach_name TEXT NOT NULL DEFAULT '',
    team_version BIGINT NOT NULL DEFAULT 0,
    training_points BIGINT NOT NULL DEFAULT 0,
    achievement_level BIGINT NOT NULL DEFAULT 0,
    pts BIGINT NOT NULL,
    wins BIGINT NOT NULL DEFAULT 0,
    loses BIGINT NOT NULL DEFAULT 0,
    games BIGINT NOT NULL DEFAULT 0,
    homeruns BIGINT NOT NULL DEFAULT 0,
    runs_scored BIGINT NOT NULL DEFAULT 0,
    best_pitcher_score BIGINT NOT NULL DEFAULT 0,
    best_batter_score BIGINT NOT NULL DEFAULT 0,
    contest_titles BIGINT NOT NULL DEFAULT 0,
    tower_titles BIGINT NOT NULL DEFAULT 0,
    is_king BIGINT NOT NULL DEFAULT 0,
    franchise_id BIGINT NOT NULL DEFAULT -1,
    energy_day BIGINT NOT NULL DEFAULT 0,
    energy BIGINT NOT NULL DEFAULT 0,
    saga_energy BIGINT NOT NULL DEFAULT 0,
    tournament_energy BIGINT NOT NULL DEFAULT 0,
    tower_energy BIGINT NOT NULL DEFAULT 0,
    road_trip_energy BIGINT NOT NULL DEFAULT 0,
    live_event_energy BIGINT NOT NULL DEFAULT 0,
    weekly_live_event_energy BIGINT NOT NULL DEFAULT 0,
    ultimate_team_energy BIGINT NOT NULL DEFAULT 0,
    live_event_points BIGINT NOT NULL DEFAULT 0,
    weekly_live_event_points BIGINT NOT NULL DEFAULT 0,
    tournament_points BIGINT NOT NULL DEFAULT 0,
    tower_points BIGINT NOT NULL DEFAULT 0,
    ultimate_team_points BIGINT NOT NULL DEFAULT 0,
    road_trip_points BIGINT NOT NULL DEFAULT 0,
    tournament_has_notified BIGINT NOT NULL DEFAULT 1,
    tower_has_notified BIGINT NOT NULL DEFAULT 1,
    tournament_last_position BIGINT NOT NULL DEFAULT -1,
    tower_last_position BIGINT NOT NULL DEFAULT -1,
    last_season_elo BIGINT NOT NULL DEFAULT 0,
    last_season_league_index BIGINT NOT NULL DEFAULT -1,
    last_season_world_rank BIGINT NOT NULL DEFAULT 0,
    tournament_registered BIGINT NOT NULL DEFAULT 0,
    daily_event_id TEXT NOT NULL DEFAULT '',
    daily_event_side BIGINT NOT NULL DEFAULT -1,
    weekly_event_id BIGINT NOT NULL DEFAULT -1,
    weekly_event_side BIGINT NOT NULL DEFAULT -1,
    live_currency BIGINT NOT NULL DEFAULT 0,
    tower_level BIGINT NOT NULL DEFAULT 0,
    tower_money BIGINT NOT NULL DEFAULT 0,
    tower_choice_due BIGINT NOT NULL DEFAULT 0,
    tower_multiplier BIGINT NOT NULL DEFAULT 1,
    is_tower_champion BIGINT NOT NULL DEFAULT 0,
    ultimate_round BIGINT NOT NULL DEFAULT 0,
    ultimate_damage BIGINT NOT NULL DEFAULT 0,
    ultimate_team_titles BIGINT NOT NULL DEFAULT 0,
    road_gems BIGINT NOT NULL DEFAULT 0,
    road_next_game_ms BIGINT NOT NULL DEFAULT 0,
    road_target_guild TEXT NOT NULL DEFAULT '',
    guild_id TEXT NOT NULL DEFAULT ''
);
CREATE INDEX maker_accounts_pts ON maker_accounts (has_team, pts);
CREATE INDEX maker_accounts_franchise ON maker_accounts (franchise_id, tournament_points);
CREATE INDEX maker_accounts_guild ON maker_accounts (guild_id);

-- Saved teams apart from the accounts, so that reading an account never walks
-- a team's pages.
CREATE TABLE maker_teams (
    account_id TEXT PRIMARY KEY REFERENCES maker_accounts (id),
    version BIGINT NOT NULL,
    team_json TEXT NOT NULL
);

CREATE TABLE maker_inbox (
    id TEXT PRIMARY KEY,
    account_id TEXT NOT NULL REFERENCES maker_accounts (id),
    message_type BIGINT NOT NULL,
    sent_ms BIGINT NOT NULL,
    title TEXT NOT NULL,
    body TEXT NOT NULL,
    is_read BIGINT NOT NULL DEFAULT 0
);
CREATE INDEX maker_inbox_account ON maker_inbox (account_id, sent_ms);

CREATE TABLE maker_history (
    id TEXT PRIMARY KEY,
    account_id TEXT NOT NULL REFERENCES maker_accounts (id),
    entry_type BIGINT NOT NULL,
    entry_ms BIGINT NOT NULL
);
CREATE INDEX maker_history_time ON maker_history (entry_ms);

CREATE TABLE maker_newsletter (
    email TEXT PRIMARY KEY,
    gamer_tag TEXT NOT NULL,
    coach_name TEXT NOT NULL,
    registered_ms BIGINT NOT NULL
);

CREATE TABLE maker_marks (
    name TEXT PRIMARY KEY,
    value BIGINT NOT NULL
);

-- The road trip's guilds with their money, roles, items and history, the
-- towns the franchises hold on each week's trip, and one ballpark per account.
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
