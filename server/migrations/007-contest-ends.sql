-- A guild's weekly title and the karma bombs it dropped and has had dropped on
-- it; the week's end crowns the guild with most points.
ALTER TABLE maker_guilds ADD COLUMN is_champion BIGINT NOT NULL DEFAULT 0;
ALTER TABLE maker_guilds ADD COLUMN titles BIGINT NOT NULL DEFAULT 0;
ALTER TABLE maker_guilds ADD COLUMN karma_bombs_used BIGINT NOT NULL DEFAULT 0;
ALTER TABLE maker_guilds ADD COLUMN karma_bombs_waiting BIGINT NOT NULL DEFAULT 0;
-- A registered coach's place in the tournament is counted on every read of the account.
CREATE INDEX maker_accounts_tournament ON maker_accounts (tournament_registered, tournament_points);
