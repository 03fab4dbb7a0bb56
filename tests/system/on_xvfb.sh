#!/usr/bin/env bash
# Runs a command on an X server of its own. The server picks a free display number itself
# (-displayfd) once it is listening, so tests started side by side never race for the same
# number, as `xvfb-run -a` does when two of them look for a free one at the same moment,
# and the command starts once the server answers a client. The server never resets: by
# default it resets whenever its last client leaves, and a client that connects meanwhile
# is dropped. The readiness check below is such a last client, and the command the next
# one: on a busy machine about one start in fifteen failed with "could not connect to
# display".
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 command [argument...]" >&2; exit 2; }

dir=$(mktemp -d)
mkfifo "$dir/display"
# Opened for reading and writing, so that neither end blocks while the server starts.
exec 3<>"$dir/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 2>"$dir/log" &
server=$!
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true; rm -rf "$dir"' EXIT

if ! read -r -t 20 -u 3 number; then
    echo "Xvfb did not start:" >&2
    cat "$dir/log" >&2
    exit 1
fi
exec 3<&-
# Listening is not yet serving: the command starts only once a client's request has had
# its answer (a fresh machine's first server takes longest).
for _ in $(seq 200); do
    DISPLAY=":$number" xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.05
done
DISPLAY=":$number" xdotool getdisplaygeometry >/dev/null 2>&1 || {
    echo "Xvfb on :$number took no client:" >&2
    cat "$dir/log" >&2
    exit 1
}
DISPLAY=":$number" "$@"
