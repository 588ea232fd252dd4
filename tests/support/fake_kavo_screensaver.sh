#!/bin/sh
# Stands in for kavo-screensaver beside the test programs, where the task manager looks for it.
# It notes its arguments, then ends as the test's environment says: an exit code, "hold" (runs
# until killed), "crash" (ends by a signal), or "real" (hands over to the real program).
if [ -n "$KAVO_FAKE_SCREENSAVER_LOG" ]; then
    printf '%s\n' "$*" >> "$KAVO_FAKE_SCREENSAVER_LOG"
fi
case "${KAVO_FAKE_SCREENSAVER_EXIT:-0}" in
    hold) exec sleep 120 ;;
    crash) kill -SEGV $$ ;;
    real) exec "$KAVO_FAKE_SCREENSAVER_REAL" "$@" ;;
    *) exit "$KAVO_FAKE_SCREENSAVER_EXIT" ;;
esac
