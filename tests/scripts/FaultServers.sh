#!/usr/bin/env bash
# Starts the pair of test servers that the tests of a failing server have to
# themselves: FaultServers.sh DIR. A pair left in DIR by an earlier run is
# stopped and its data removed first. Without the server programs nothing
# starts and those tests skip, unless the servers are required (CI).
set -euo pipefail
dir=${1:?usage: FaultServers.sh DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
bash "$root/scripts/test-servers.sh" stop "$dir" >/dev/null 2>&1 || true
rm -rf "$dir"
if ! command -v mariadbd >/dev/null || ! ls -d /usr/lib/postgresql/*/bin >/dev/null 2>&1; then
    case "${CI:-}" in
    true | TRUE | True | 1) required=1 ;;
    *) required=${ORVIK_REQUIRE_SERVERS:-} ;;
    esac
    if [ -n "$required" ]; then
        echo "FAIL: the database servers are not installed (scripts/packages.sh installs them)"
        exit 1
    fi
    echo "The database servers are not installed: the tests of a failing server skip"
    exit 0
fi
exec bash "$root/scripts/test-servers.sh" start "$dir"
