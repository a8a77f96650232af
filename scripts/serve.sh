#!/usr/bin/env bash
# Runs the local services alone, in the foreground, until Ctrl-C:
#   scripts/serve.sh                        HTTPS on 127.0.0.1:8480, SQLite in the game's data folder
#   scripts/serve.sh --postgres "host=/run/postgresql dbname=xb21"   the same on PostgreSQL
# Further options are the service's settings (--listen 0.0.0.0:8480, --workers 64;
# all of them in server/frame/ServiceConfig.h).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target xb-backend
source scripts/services-common.sh

services="$(services_game_data_folder)/services"
services_prepare "$services"
echo "Trust $services/localhost.crt in the clients."
exec ./build/release/server/xb-backend --config "$services/backend.json" "$@"
