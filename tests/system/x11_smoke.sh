#!/usr/bin/env bash
# The real program in a real X window: its title at start, and after the pointer moves
# onto the origin. Runs itself on an X server of its own when no display is given, and always
# on the X11 platform, whatever QT_QPA_PLATFORM the environment sets.
set -euo pipefail
program=$1
export QT_QPA_PLATFORM=xcb
if [ -z "${DISPLAY:-}" ]; then
    exec "$(dirname "$0")/on_xvfb.sh" "$0" "$@"
fi

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=""
for _ in $(seq 100); do
    window=$(xdotool search --name '^2760,3600$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window titled 2760,3600 appeared"; exit 1; }
echo "title at start: $(xdotool getwindowname "$window")"

# The origin is at 3600, 2760 twips: pixel 240, 184 of the client area.
expected='Koordinat Kartesius = 0,0'
for _ in $(seq 50); do
    xdotool mousemove --window "$window" 240 184
    title=$(xdotool getwindowname "$window")
    [[ "$title" == *"$expected" ]] && { echo "title on the origin: $title"; exit 0; }
    sleep 0.1
done
echo "title never ended in '$expected': $title"
exit 1
