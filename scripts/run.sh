#!/usr/bin/env bash
# Sets up, builds and starts the program, with the game-backend stand-in
# beside it on this machine (HTTPS on loopback, its store in the game's data
# folder). The game never waits for the service and plays without it; the
# service started here stops when the game exits.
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
stop_services() {
  if [ -n "$backend" ]; then kill -TERM "$backend" 2>/dev/null || true; wait "$backend" 2>/dev/null || true; fi
}
trap stop_services EXIT
./build/release/src/xb21 "$@"
