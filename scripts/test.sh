#!/usr/bin/env bash
# Installs what is missing, builds the editor and its tests with
# AddressSanitizer and UndefinedBehaviorSanitizer, builds the fuzzers with
# clang and checks every source for clang's warnings, starts throw-away
# database servers and runs the whole suite against them, then the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
source scripts/packages.sh

orvik_install_missing "${ORVIK_TEST_PACKAGES[@]}"
jobs=$(orvik_jobs)
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/orvik-ccache}

# One build of everything (program, tests, benchmarks) with the sanitizers,
# so every test runs once and under them.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DORVIK_BUILD_TESTS=ON -DORVIK_SANITIZE=ON -DORVIK_BENCHMARKS=ON -DORVIK_WERROR=ON
cmake --build build-sanitize --parallel "$jobs"

# libFuzzer needs clang: only the fuzzers are built there. The same tree
# lists every other source for the clang warning check below.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ -DORVIK_BUILD_TESTS=ON -DORVIK_SANITIZE=ON -DORVIK_FUZZ=ON -DORVIK_WERROR=ON \
    -DORVIK_BENCHMARKS=ON
cmake --build build-fuzz --parallel "$jobs" --target orvik_fuzzers

status=0
echo "== Warnings under clang"
python3 scripts/check-clang-warnings.py build-fuzz . "$jobs" || status=1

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
# Sanitized frames are several times larger: give the deepest documents room.
ulimit -s 65536 2>/dev/null || true

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
(cd build-sanitize && ctest --output-on-failure --parallel "$jobs") || status=1
echo "== Fuzzers"
(cd build-fuzz && ctest --output-on-failure --parallel "$jobs" -L fuzz) || status=1
exit $status
