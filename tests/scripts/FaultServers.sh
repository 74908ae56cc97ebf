#!/usr/bin/env bash
# The pair of test servers that the tests of a failing server have to
# themselves, reached through the symbolic link LINK:
#   FaultServers.sh start LINK   starts a pair in a new folder under /tmp (the
#                                postgres user must reach its data, which a
#                                build folder under a private home does not
#                                allow) and points LINK at it; a pair left by
#                                an earlier run is stopped and removed first
#   FaultServers.sh stop LINK    stops the pair and removes it and LINK
# Without the server programs nothing starts and those tests skip, unless the
# servers are required (CI).
set -euo pipefail
command=${1:?usage: FaultServers.sh start|stop LINK}
link=${2:?usage: FaultServers.sh start|stop LINK}
root=$(cd "$(dirname "$0")/../.." && pwd)

remove() {
    if [ -L "$link" ]; then
        local folder
        folder=$(readlink -- "$link")
        bash "$root/scripts/test-servers.sh" stop "$folder" >/dev/null 2>&1 || true
        rm -rf -- "$folder"
    fi
    rm -rf -- "$link"
}

case "$command" in
start)
    remove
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
    folder=$(mktemp -d /tmp/orvik-fault-servers.XXXXXX)
    ln -s -- "$folder" "$link"
    exec bash "$root/scripts/test-servers.sh" start "$folder"
    ;;
stop)
    remove
    ;;
*)
    echo "usage: FaultServers.sh start|stop LINK" >&2
    exit 2
    ;;
esac
