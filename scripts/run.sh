#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it on its default
# lexicon (the local lexicon file beside the program).
set -euo pipefail
cd "$(dirname "$0")/.."

# Without a display the editor cannot start: say so before minutes of building.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to show the editor on: run it under a virtual one with 'xvfb-run -a bash scripts/run.sh'." >&2
    exit 1
fi

source scripts/packages.sh

orvik_install_missing "${ORVIK_RUN_PACKAGES[@]}"

cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVIK_BUILD_TESTS=OFF
cmake --build build-run --parallel "$(orvik_jobs)" --target orvik-editor

exec build-run/bin/orvik-editor "$@"
