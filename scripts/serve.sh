#!/usr/bin/env bash
# Runs the local services alone, in the foreground, until Ctrl-C:
#   scripts/serve.sh                        HTTPS on 127.0.0.1:8480 (backend) and :8481 (maker),
#                                           SQLite in the game's data folder
#   scripts/serve.sh --postgres "host=/run/postgresql dbname=xb21"   the same on PostgreSQL
# Further options are settings of both services (--workers 64; xb-backend
# --help lists them all); their addresses are in backend.json and maker.json
# of the services' folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target xb-backend xb-maker
source scripts/services-common.sh

services="$(services_game_data_folder)/services"
services_prepare "$services"
echo "Trust $services/localhost.crt in the clients."
./build/release/server/xb-maker --config "$services/maker.json" "$@" &
maker=$!
trap 'kill -TERM "$maker" 2>/dev/null || true; wait "$maker" 2>/dev/null || true' EXIT
./build/release/server/xb-backend --config "$services/backend.json" "$@"
