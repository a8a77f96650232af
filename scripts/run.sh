#!/usr/bin/env bash
# Sets up, builds and starts the program, with the game-backend stand-in and
# the maker server beside it on this machine (HTTPS on loopback, their stores
# in the game's data folder). The game never waits for the services and plays
# without them; the services started here stop when the game exits.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
source scripts/services-common.sh

data="$(services_game_data_folder "$@")"
services="$data/services"
services_prepare "$services"
cat > "$data/online.json" <<JSON
{
  "backendUrl": "https://127.0.0.1:8480",
  "makerUrl": "https://127.0.0.1:8481",
  "titleId": "XB21",
  "trustFile": "$services/localhost.crt"
}
JSON

backend=""
if ! curl -sf --max-time 1 --cacert "$services/localhost.crt" https://127.0.0.1:8480/health >/dev/null 2>&1; then
  ./build/release/server/xb-backend --config "$services/backend.json" >/dev/null 2>>"$services/backend.log" &
  backend=$!
fi
maker=""
if ! curl -sf --max-time 1 --cacert "$services/localhost.crt" https://127.0.0.1:8481/health >/dev/null 2>&1; then
  ./build/release/server/xb-maker --config "$services/maker.json" >/dev/null 2>>"$services/maker.log" &
  maker=$!
fi
# The game asks the maker for a new device's online account within its first
# second, so it starts once both services answer (at most ten seconds).
for _ in $(seq 50); do
  curl -sf --max-time 1 --cacert "$services/localhost.crt" https://127.0.0.1:8480/health >/dev/null 2>&1 &&
    curl -sf --max-time 1 --cacert "$services/localhost.crt" https://127.0.0.1:8481/health >/dev/null 2>&1 && break
  sleep 0.2
done
stop_services() {
  for service in "$maker" "$backend"; do
    if [ -n "$service" ]; then kill -TERM "$service" 2>/dev/null || true; wait "$service" 2>/dev/null || true; fi
  done
}
trap stop_services EXIT
./build/release/src/xb21 "$@"
