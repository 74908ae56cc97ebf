#!/usr/bin/env bash
# bash scripts/run.sh without a display says so at once, before it installs or
# builds anything. The package and build tools are stand-ins that note each call.
set -u
repo=$1
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
for tool in apt-get dpkg-query sudo cmake ninja; do
    printf '#!/bin/sh\necho %s >>"%s/called"\nexit 1\n' "$tool" "$stubs" >"$stubs/$tool"
    chmod +x "$stubs/$tool"
done

output=$(cd "$stubs" && env -u DISPLAY -u WAYLAND_DISPLAY PATH="$stubs:$PATH" bash "$repo/scripts/run.sh" 2>&1)
status=$?

failed=0
if [ "$status" -eq 0 ]; then
    echo "FAIL: run.sh exited 0 without a display"
    failed=1
fi
if ! grep -qF "xvfb-run -a bash scripts/run.sh" <<<"$output"; then
    echo "FAIL: run.sh did not name xvfb-run; it printed:"
    echo "$output"
    failed=1
fi
if [ -e "$stubs/called" ]; then
    echo "FAIL: run.sh ran before checking for a display:" $(cat "$stubs/called")
    failed=1
fi
[ "$failed" -eq 0 ] && echo "run.sh without a display: stopped at once"
exit "$failed"
