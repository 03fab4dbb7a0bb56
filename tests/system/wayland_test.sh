#!/usr/bin/env bash
# The window on Wayland, under Debian's weston with its headless back end:
#  - the real program maps its window natively: the compositor is asked for the caption,
#    for the application id that finds the desktop entry and its icon, and is handed a
#    drawn buffer;
#  - the window driver on the Wayland platform takes clicks, typing and pointer moves and
#    prints the same dump as on X11 (under Xvfb).
# Arguments: the rotasi binary and the rotasi-replay driver.
set -euo pipefail
program=$1
replay=$2
here=$(cd "$(dirname "$0")" && pwd)

runtime=$(mktemp -d)
chmod 700 "$runtime"
cleanup() {
    [ -n "${compositor:-}" ] && kill "$compositor" 2>/dev/null || true
    [ -n "${window:-}" ] && kill "$window" 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime
socket=rotasi-test
weston --backend=headless-backend.so --socket=$socket --idle-time=0 --width=1024 --height=768 \
    >"$runtime/weston.log" 2>&1 &
compositor=$!
# Ready once it answers a client's round trip, not merely once its socket exists.
/usr/bin/python3 "$here/wayland_ready.py" "$runtime/$socket" 10 ||
    { echo "weston did not start:"; cat "$runtime/weston.log"; exit 1; }
# Under the sanitizers, leaks are traced in full: Mesa's EGL driver, which Qt's Wayland
# client starts, is unloaded before the leak check, and only a full trace reaches frames
# that tests/lsan.supp can name. Other builds ignore the setting.
wayland=(env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$socket
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0")

# The real program, its conversation with the compositor logged by libwayland.
"${wayland[@]}" WAYLAND_DEBUG=client "$program" 2>"$runtime/protocol.log" &
window=$!
mapped=false
for _ in $(seq 100); do
    if grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$runtime/protocol.log"; then
        mapped=true
        break
    fi
    sleep 0.1
done
kill "$window" 2>/dev/null || true
wait "$window" 2>/dev/null || true
window=""
$mapped || { echo "the window was never drawn on Wayland:"; tail -20 "$runtime/protocol.log"; exit 1; }
grep -qF 'set_title("2760,3600")' "$runtime/protocol.log" ||
    { echo "the caption 2760,3600 was not asked for:"; grep set_title "$runtime/protocol.log"; exit 1; }
grep -qF 'set_app_id("rotasi")' "$runtime/protocol.log" ||
    { echo "the application id is not rotasi:"; grep set_app_id "$runtime/protocol.log"; exit 1; }
echo "Wayland: the window maps as 2760,3600 with application id rotasi"

# The same session through the driver on both platforms. The headless compositor has no
# seat (no keyboard or pointer), and Qt's Wayland text input needs one, so the boxes take
# their keys through Qt's compose input instead, as on X11.
script='move 3600 2760
type sx 2
type sy 1.5
click cmd_skala
type txt_sudut 90
click cmd_rotasi
key Tab
move 4440 1440
dump
select Option1
click cmd_refleksi
move 0 0
dump
'
on_wayland=$("${wayland[@]}" QT_IM_MODULE=compose "$replay" <<<"$script")
on_x11=$(env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$here/on_xvfb.sh" "$replay" <<<"$script")
if [ "$on_wayland" != "$on_x11" ]; then
    echo "the dump on Wayland differs from X11's:"
    diff <(echo "$on_x11") <(echo "$on_wayland") || true
    exit 1
fi
grep -q '^caption .*Koordinat Kartesius' <<<"$on_wayland" ||
    { echo "the pointer move did not reach the caption: $on_wayland"; exit 1; }
echo "Wayland: the driver's session prints the same dump as on X11"
echo "$on_wayland"
