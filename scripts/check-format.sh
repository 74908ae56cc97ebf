#!/usr/bin/env bash
# Fails when a C++ source of the project differs from what clang-format makes
# of it with the repository's .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null; then
    echo "$format is not installed (scripts/packages.sh lists it)"
    exit 1
fi
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'benchmarks/*.cpp' 2>/dev/null ||
    find src tests benchmarks -name '*.cpp' -o -name '*.h')
if [ ${#files[@]} -eq 0 ]; then
    mapfile -t files < <(find src tests benchmarks -name '*.cpp' -o -name '*.h')
fi
"$format" --dry-run -Werror "${files[@]}"
echo "format: ${#files[@]} files as clang-format writes them"
