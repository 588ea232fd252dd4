#!/bin/sh
# Runs a test program as a desktop with a screen reader runs it: on an X server of its own
# (xvfb-run) with a private session bus (dbus-run-session) on which at-spi2-core's launcher
# brings up the accessibility bus, and a screen reader's switch turned on. Qt's bridge then
# reaches the bus and lets accessibility be switched on, so the widgets' announcements can be
# checked. Where that cannot be had, the tests run as everywhere else and skip, the log's first
# line says why, and the run counts as skipped (status 77).
set -u
launcher=/usr/libexec/at-spi-bus-launcher

if [ "${KAVO_ACCESSIBILITY_BUS_STAGE:-}" = inside ]; then
    unset KAVO_ACCESSIBILITY_BUS_STAGE
    # The launcher keeps its bus under the runtime folder: one of this run's own.
    runtime=$(mktemp -d "${TMPDIR:-/tmp}/kavo-a11y-XXXXXX") || exit 1
    XDG_RUNTIME_DIR=$runtime "$launcher" --launch-immediately --a11y=1 >"$runtime/log" 2>&1 &
    bus=$!
    trap 'kill "$bus" 2>/dev/null; wait "$bus" 2>/dev/null; rm -rf "$runtime"' EXIT
    # The bound only ends a run that has already failed.
    tries=0
    until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; do
        tries=$((tries + 1))
        if [ "$tries" -gt 300 ] || ! kill -0 "$bus" 2>/dev/null; then
            echo "accessibility bus: the launcher did not start it:" >&2
            cat "$runtime/log" >&2
            exit 1
        fi
        sleep 0.1
    done
    # What a screen reader sets when it starts.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
        string:ScreenReaderEnabled variant:boolean:true >/dev/null || exit 1
    KAVO_TEST_PLATFORM=xcb KAVO_TEST_ACCESSIBILITY_BUS=1 "$@"
    exit $?
fi

why=
if [ ! -x "$launcher" ]; then
    why="at-spi2-core is not installed ($launcher is missing)"
else
    for tool in xvfb-run dbus-run-session dbus-send; do
        command -v "$tool" >/dev/null 2>&1 || why="$tool is not installed"
    done
fi
if [ -n "$why" ]; then
    echo "accessibility bus: $why, so the announcement tests skip" >&2
    "$@" || exit $?
    exit 77
fi
KAVO_ACCESSIBILITY_BUS_STAGE=inside exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- /bin/sh "$0" "$@"
