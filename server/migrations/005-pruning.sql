-- Each player's analytics events are kept to the newest few, found by player and time.
CREATE INDEX player_events_player ON player_events (player_id, created_ms);
