# Shared by run.sh and serve.sh: where the local services keep their data, the
# certificate they serve over HTTPS, and their configuration. Sourced, not run.

# The game's data folder: --data-dir FOLDER among the arguments, else the
# application data folder Qt gives the game on Linux.
services_game_data_folder() {
  local previous=""
  for argument in "$@"; do
    if [ "$previous" = "--data-dir" ]; then
      echo "$argument"
      return
    fi
    case "$argument" in --data-dir=*) echo "${argument#--data-dir=}"; return ;; esac
    previous="$argument"
  done
  echo "${XDG_DATA_HOME:-$HOME/.local/share}/Velkorn/XB21"
}

# The hexadecimal key "$1" of the JSON file $2; nothing when it has none.
services_read_key() {
  grep -o "\"$1\": *\"[0-9a-f]*\"" "$2" 2>/dev/null | grep -o '[0-9a-f]\{32,\}' | head -n 1 || true
}

# Puts the setting "$2": "$3" first in the JSON object of the file $1, unless
# the file names it already.
services_add_setting() {
  grep -q "\"$2\"" "$1" && return
  sed -i "0,/{/s//{\n  \"$2\": \"$3\",/" "$1"
}

# Makes, once, a self-signed P-256 certificate for localhost and 127.0.0.1 in
# $1, a configuration for the game backend with a server key and a ticket key
# of its own, and one for the maker server, which asks the backend with that
# server key who a ticket belongs to and tells a forged ticket itself by the
# ticket key. Nothing of this is committed: it lives in the user's data folder.
services_prepare() {
  local folder="$1"
  mkdir -p "$folder"
  chmod 700 "$folder"
  if [ ! -s "$folder/localhost.crt" ] || [ ! -s "$folder/localhost.key" ]; then
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 825 \
      -subj /CN=localhost -addext subjectAltName=DNS:localhost,IP:127.0.0.1 \
      -keyout "$folder/localhost.key" -out "$folder/localhost.crt" >/dev/null 2>&1
    chmod 600 "$folder/localhost.key"
  fi
  if [ ! -s "$folder/backend.json" ]; then
    (umask 077 && cat > "$folder/backend.json" <<JSON
{
  "listen": "127.0.0.1:8480",
  "data": "$folder/backend",
  "certFile": "$folder/localhost.crt",
  "keyFile": "$folder/localhost.key",
  "serverKey": "$(openssl rand -hex 32)",
  "ticketKey": "$(openssl rand -hex 32)"
}
JSON
    )
  fi
  local ticket_key
  ticket_key="$(services_read_key ticketKey "$folder/backend.json")"
  if [ -z "$ticket_key" ]; then
    # A backend of before the key was shared made its own: keeping it keeps its sessions.
    ticket_key="$(services_read_key ticketKey "$folder/backend/keys.json")"
    [ -n "$ticket_key" ] || ticket_key="$(openssl rand -hex 32)"
    services_add_setting "$folder/backend.json" ticketKey "$ticket_key"
  fi
  if [ ! -s "$folder/maker.json" ]; then
    local key
    key="$(services_read_key serverKey "$folder/backend.json")"
    (umask 077 && cat > "$folder/maker.json" <<JSON
{
  "listen": "127.0.0.1:8481",
  "data": "$folder/maker",
  "certFile": "$folder/localhost.crt",
  "keyFile": "$folder/localhost.key",
  "serverKey": "$key",
  "backendUrl": "https://127.0.0.1:8480",
  "backendTrustFile": "$folder/localhost.crt"
}
JSON
    )
  fi
  services_add_setting "$folder/maker.json" ticketKey "$ticket_key"
}
