#!/usr/bin/env bash
# Sets up the machine, builds the player and starts it. When no backend is
# configured (no API_URL in the environment), the bundled local server is
# started on 127.0.0.1 with demo content and the player talks to it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh dev
bin="$PWD/build/bin"
port="${NUVARRO_SERVER_PORT:-18733}"
server_pid=""
if [ -z "${API_URL:-}" ] && [ -x "$bin/nuvarro-server" ]; then
  data="${XDG_DATA_HOME:-$HOME/.local/share}/NuvarroIPTVPlayer/server"
  mkdir -p "$data"
  # Demo streams and pictures, generated once and cached.
  ./scripts/make-media.sh "$PWD/build/media"
  # The player's .env points at the bundled server on this port.
  sed "s/:18733\//:$port\//g" assets/env.default > "$bin/.env"
  "$bin/nuvarro-server" --port "$port" --data "$data" --media "$PWD/build/media" \
    --demo-playlist "Backup Demo={base}/m3u/backup-demo.m3u" \
    --demo-playlist "Catch-up Demo={base}/m3u/catchup-demo.m3u" &
  server_pid=$!
  trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 1 50); do
    (exec 3<>/dev/tcp/127.0.0.1/"$port") 2>/dev/null && break
    sleep 0.1
  done
elif [ -n "${API_URL:-}" ]; then
  printf 'API_URL=%s\nTMDB_KEY=%s\nAPP_VERSION=1.0.0+1\n' "$API_URL" "${TMDB_KEY:-}" > "$bin/.env"
fi
"$bin/NuvarroIPTVPlayer" "$@"
