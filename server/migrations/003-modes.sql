-- The server-played modes: the franchise tournament's registration, the live
-- events each account's points and side belong to, the event currency, the
-- tower's climb and bonus, and the ultimate team's opponent and the damage it
-- has taken.
ALTER TABLE maker_accounts ADD COLUMN tournament_registered BIGINT NOT NULL DEFAULT 0;
ALTER TABLE maker_accounts ADD COLUMN daily_event_id TEXT NOT NULL DEFAULT '';
ALTER TABLE maker_accounts ADD COLUMN daily_event_side BIGINT NOT NULL DEFAULT -1;
ALTER TABLE maker_accounts ADD COLUMN weekly_event_id BIGINT NOT NULL DEFAULT -1;
ALTER TABLE maker_accounts ADD COLUMN weekly_event_side BIGINT NOT NULL DEFAULT -1;
ALTER TABLE maker_accounts ADD COLUMN live_currency BIGINT NOT NULL DEFAULT 0;
ALTER TABLE maker_accounts ADD COLUMN tower_level BIGINT NOT NULL DEFAULT 0;
ALTER TABLE maker_accounts ADD COLUMN tower_money BIGINT NOT NULL DEFAULT 0;
ALTER TABLE maker_accounts ADD COLUMN tower_choice_due BIGINT NOT NULL DEFAULT 0;
ALTER TABLE maker_accounts ADD COLUMN tower_multiplier BIGINT NOT NULL DEFAULT 1;
ALTER TABLE maker_accounts ADD COLUMN is_tower_champion BIGINT NOT NULL DEFAULT 0;
ALTER TABLE maker_accounts ADD COLUMN ultimate_round BIGINT NOT NULL DEFAULT 0;
ALTER TABLE maker_accounts ADD COLUMN ultimate_damage BIGINT NOT NULL DEFAULT 0;
ALTER TABLE maker_accounts ADD COLUMN ultimate_team_titles BIGINT NOT NULL DEFAULT 0;
CREATE INDEX maker_accounts_franchise ON maker_accounts (franchise_id, tournament_points);
