-- The first seed's daily event ended on a fixed day years ahead; it runs every
-- day anew now, which an end of 0 says.
UPDATE title_data SET value = REPLACE(value, '"endDateTs":1893456000', '"endDateTs":0')
WHERE data_key = 'mp_live_event' AND value LIKE '%"Id":"harbor-lights-derby"%';
