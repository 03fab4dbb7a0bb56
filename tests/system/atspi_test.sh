#!/usr/bin/env bash
# The triangle as a screen reader meets it: the real program on an X server, opened on a
# teacher's task so that its log of steps shows too, its accessibility tree read over the
# real AT-SPI bus. Starts its own X server and its own
# session bus, so it runs the same on a desktop and in CI.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${ROTASI_ATSPI_SESSION:-}" ]; then
    export ROTASI_ATSPI_SESSION=1
    exec "$here/on_xvfb.sh" dbus-run-session -- "$0" "$@"
fi

# English names, whatever the machine's language; the bridge on without a screen reader.
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 QT_QPA_PLATFORM=xcb \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" '?target=840,1320,840,240,1920,240' &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
# Debian's own Python, where python3-pyatspi lives.
/usr/bin/python3 "$here/atspi_check.py"
