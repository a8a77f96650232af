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
