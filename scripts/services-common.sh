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

# Makes, once, a self-signed P-256 certificate for localhost and 127.0.0.1 in
# $1, a configuration for the game backend with a server key of its own, and
# one for the maker server, which asks the backend with that key who a ticket
# belongs to. Nothing of this is committed: it lives in the user's data folder.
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
  "serverKey": "$(openssl rand -hex 32)"
}
JSON
    )
  fi
  if [ ! -s "$folder/maker.json" ]; then
    local key
    key="$(grep -o '"serverKey": *"[0-9a-f]*"' "$folder/backend.json" | grep -o '[0-9a-f]\{32,\}')"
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
}
