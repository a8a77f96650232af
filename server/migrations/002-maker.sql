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
    last_season_world_rank BIGINT NOT NULL DEFAULT 0
);
CREATE INDEX maker_accounts_pts ON maker_accounts (has_team, pts);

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
