#!/usr/bin/env bash
# Runs a test program on a virtual display under a window manager, where
# windows get real frames, stacking and focus: WithWindowManager.sh PROGRAM [ARGS...]
# The program waits for the manager itself (bounded); its exit status is ours.
set -u
if [ "${1:-}" = "--inside" ]; then
    shift
    openbox --sm-disable >/dev/null 2>&1 &
    manager=$!
    ORVIK_TEST_QPA=xcb "$@"
    status=$?
    kill "$manager" 2>/dev/null
    wait "$manager" 2>/dev/null
    exit "$status"
fi
for tool in xvfb-run openbox xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is missing (scripts/packages.sh installs it)"
        exit 1
    fi
done
exec xvfb-run -a -s "-screen 0 1400x900x24" bash "$0" --inside "$@"
