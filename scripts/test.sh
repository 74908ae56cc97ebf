#!/usr/bin/env bash
# Installs what is missing, builds the editor and its tests twice (plain, and
# with AddressSanitizer + UndefinedBehaviorSanitizer and the fuzzers), starts
# throw-away database servers and runs the whole suite against them.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
source scripts/packages.sh

orvik_install_missing "${ORVIK_TEST_PACKAGES[@]}"
jobs=$(orvik_jobs)
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/orvik-ccache}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVIK_BUILD_TESTS=ON -DORVIK_BENCHMARKS=ON
cmake --build build --parallel "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ -DORVIK_BUILD_TESTS=ON -DORVIK_SANITIZE=ON -DORVIK_FUZZ=ON
cmake --build build-sanitize --parallel "$jobs"

servers=$(mktemp -d /tmp/orvik-test-servers.XXXXXX)
cleanup() {
    bash "$root/scripts/test-servers.sh" stop "$servers" || true
    rm -rf "$servers"
}
trap cleanup EXIT
bash scripts/test-servers.sh start "$servers"
source "$servers/env"
export ORVIK_REQUIRE_SERVERS=1
export QT_QPA_PLATFORM=offscreen

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$root/tests/sanitizers/ubsan.supp"

status=0
echo "== Tests"
(cd build && ctest --output-on-failure --parallel "$jobs") || status=1
echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
# Sanitized frames are several times larger: give the deepest documents room.
(ulimit -s 65536 2>/dev/null || true; cd build-sanitize && ctest --output-on-failure --parallel "$jobs") || status=1
exit $status
