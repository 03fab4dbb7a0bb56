#!/usr/bin/env bash
# The binary's command line: --help and --version answer without any display, a start
# with no display says so in one line and ends with status 1, and an unknown option or a
# page address a phone could not open is refused; a display that is named but cannot be
# reached is named in that one line.
# Arguments: the rotasi binary and the version it must report.
set -uo pipefail
program=$1
version=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Nothing that could lead Qt to a display.
headless=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

out=$("${headless[@]}" "$program" --version 2>&1); status=$?
[ $status -eq 0 ] || fail "--version ended with status $status: $out"
[ "$out" = "rotasi $version" ] || fail "--version printed '$out', not 'rotasi $version'"

for option in --help -h; do
    out=$("${headless[@]}" "$program" $option 2>&1); status=$?
    [ $status -eq 0 ] || fail "$option ended with status $status: $out"
    for expected in "Usage:" "--version" "--help" "triangle" "--rekap" "--page <ADDRESS>"; do
        grep -qF -- "$expected" <<<"$out" || fail "$option does not mention '$expected': $out"
    done
done

# With no display: one clear line on standard error and status 1, not Qt's abort; also
# when X11 is asked for by name.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for platform in "" xcb; do
    case_name="with no display${platform:+ and the $platform platform}"
    "${headless[@]}" ${platform:+QT_QPA_PLATFORM=$platform} timeout 10 "$program" \
        >"$scratch/out" 2>"$scratch/err"
    status=$?
    [ $status -eq 1 ] || fail "$case_name the program ended with status $status"
    [ ! -s "$scratch/out" ] || fail "$case_name the program wrote to standard output: $(cat "$scratch/out")"
    lines=$(grep -c . "$scratch/err")
    [ "$lines" -eq 1 ] || fail "$case_name the program wrote $lines lines: $(cat "$scratch/err")"
    grep -qi "display" "$scratch/err" || fail "$case_name the message does not mention the display: $(cat "$scratch/err")"
done

# A display that is named but cannot be reached: the same one line, naming it and giving
# the platform's reason, and status 1, not Qt's abort with its advice to reinstall. Also
# with Wayland asked for by name.
while IFS='|' read -r case_name display reason settings; do
    "${headless[@]}" $settings timeout 10 "$program" >"$scratch/out" 2>"$scratch/err"
    status=$?
    [ $status -eq 1 ] || fail "$case_name the program ended with status $status: $(cat "$scratch/err")"
    [ ! -s "$scratch/out" ] || fail "$case_name the program wrote to standard output: $(cat "$scratch/out")"
    lines=$(grep -c . "$scratch/err")
    [ "$lines" -eq 1 ] || fail "$case_name the program wrote $lines lines: $(cat "$scratch/err")"
    grep -qF -- " $display " "$scratch/err" || fail "$case_name the message does not name $display: $(cat "$scratch/err")"
    # After the sentence, on the same line, what the platform itself said.
    grep -qE -- "window\. \(.*$reason.*\)\$" "$scratch/err" ||
        fail "$case_name the message does not give the platform's reason '$reason': $(cat "$scratch/err")"
    ! grep -qi "reinstall" "$scratch/err" || fail "$case_name the message advises reinstalling: $(cat "$scratch/err")"
done <<'CASES'
with an X display that is not there|:987|could not connect to display :987|DISPLAY=:987
with a Wayland display that is not there|nosuch|wayland|WAYLAND_DISPLAY=nosuch DISPLAY=
with Wayland asked for and not there|nosuch|wayland|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nosuch
CASES

# An option neither Qt nor the program knows is refused before any window opens. The
# pictures are still decoding then, on their own thread: ended under it, the program
# crashed about one time in ten, so it is refused twenty times.
for _ in $(seq 20); do
    QT_QPA_PLATFORM=offscreen timeout 10 "$program" --no-such-option >/dev/null 2>"$scratch/err"; status=$?
    [ $status -eq 1 ] || { fail "an unknown option ended with status $status"; break; }
    grep -qF "no-such-option" "$scratch/err" || { fail "an unknown option is not named: $(cat "$scratch/err")"; break; }
done

# --page takes only a whole http or https address, which a phone can open: anything else is
# refused in one line naming it, before any window opens.
for address in "ftp://example.sch.id/" "example.sch.id/rotasi/" "https://example.sch.id/?a=1"; do
    # A runtime folder of its own: Qt says nothing about one then.
    XDG_RUNTIME_DIR=$scratch QT_QPA_PLATFORM=offscreen timeout 10 "$program" --page "$address" \
        >/dev/null 2>"$scratch/err"; status=$?
    [ $status -eq 1 ] || fail "--page $address ended with status $status"
    [ "$(grep -c . "$scratch/err")" -eq 1 ] && grep -qF -- "--page" "$scratch/err" && grep -qF -- "'$address'" "$scratch/err" ||
        fail "--page $address is not refused in one line naming it: $(cat "$scratch/err")"
done

[ $failures -eq 0 ] && echo "command line: all checks passed"
exit $((failures > 0))
