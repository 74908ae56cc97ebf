#!/usr/bin/env bash
# scripts/test-servers.sh on a pair of its own, in a private folder and on
# ports away from those of the suite's shared servers:
#   TestServers.sh REPO held-ports  the ports it would take are held by
#                                   connected sockets (nothing listens on
#                                   them): it takes others and starts
#   TestServers.sh REPO control     pause, resume, down and up of one server,
#                                   and stop of a paused pair
#   TestServers.sh REPO taken-before-bind
#                                   another program takes the port start found
#                                   free before the server binds it: start
#                                   takes the next one and writes it to DIR/env
#   TestServers.sh REPO taken-before-up
#                                   another program holds a server's port
#                                   after down: up fails with one line saying
#                                   so; once the port is free, up starts it
set -u
repo=$1
mode=$2
script=$repo/scripts/test-servers.sh

if ! ls -d /usr/lib/postgresql/*/bin >/dev/null 2>&1 || ! command -v mariadbd >/dev/null \
    || ! command -v psql >/dev/null || ! command -v mariadb >/dev/null; then
    ci=${CI:-}
    if [ "${ci,,}" = true ] || [ "$ci" = 1 ] || [ -n "${ORVIK_REQUIRE_SERVERS:-}" ]; then
        echo "FAIL: PostgreSQL or MariaDB is not installed (scripts/packages.sh installs them)"
        exit 1
    fi
    echo "SKIP: PostgreSQL or MariaDB is not installed"
    exit 77
fi

dir=$(mktemp -d /tmp/orvik-servers-test.XXXXXX)
holder=
cleanup() {
    bash "$script" stop "$dir" >/dev/null 2>&1
    [ -n "$holder" ] && kill "$holder" 2>/dev/null
    release
    rm -rf "$dir"
}
trap cleanup EXIT

failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

# Below the ports of outgoing connections, away from the script's defaults; each mode
# its own range, so the two can run at once.
case $mode in
held-ports) base=20000 ;;
control) base=24000 ;;
taken-before-bind) base=16000 ;;
taken-before-up) base=28000 ;;
*) echo "unknown mode $mode" && exit 2 ;;
esac
export ORVIK_PG_PORT=$((base + RANDOM % 2000)) ORVIK_MYSQL_PORT=$((base + 2000 + RANDOM % 2000))

start() {
    if ! bash "$script" start "$dir"; then
        fail "test-servers.sh start failed"
        tail -n 5 "$dir/pg/server.log" "$dir/my/server.log" 2>/dev/null
        exit 1
    fi
    source "$dir/env"
}

# A query as the test user that gets no answer within the time out fails.
query() {
    if [ "$1" = pg ]; then
        PGPASSWORD=$ORVIK_TEST_PG_PASSWORD PGCONNECT_TIMEOUT=2 timeout 10 psql -h 127.0.0.1 \
            -p "$ORVIK_TEST_PG_PORT" -U "$ORVIK_TEST_PG_USER" -d "$ORVIK_TEST_PG_DB" -tAc 'SELECT 41 + 1' 2>/dev/null
    else
        timeout 10 mariadb --no-defaults --connect-timeout=2 -h 127.0.0.1 -P "$ORVIK_TEST_MYSQL_PORT" \
            -u "$ORVIK_TEST_MYSQL_USER" -p"$ORVIK_TEST_MYSQL_PASSWORD" "$ORVIK_TEST_MYSQL_DB" -sNe 'SELECT 41 + 1' 2>/dev/null
    fi
}
answers() {
    [ "$(query "$1")" = 42 ]
}
port() {
    if [ "$1" = pg ]; then echo "$ORVIK_TEST_PG_PORT"; else echo "$ORVIK_TEST_MYSQL_PORT"; fi
}
tcp_connects() {
    timeout 5 bash -c "exec 3<>/dev/tcp/127.0.0.1/$(port "$1")" 2>/dev/null
}
# The server's processes: the one of its pid file and all its descendants.
tree() {
    echo "$1"
    local child
    for child in $(pgrep -P "$1"); do
        tree "$child"
    done
}
processes() {
    local file=$dir/pg/data/postmaster.pid
    [ "$1" = my ] && file=$dir/my/mariadbd.pid
    [ -f "$file" ] && tree "$(head -n 1 "$file")"
}
state() {
    ps -o stat= -p "$1" 2>/dev/null
}
# A zombie is gone too: it waits only for the system to collect it.
alive() {
    local stat
    stat=$(state "$1") && [[ $stat != Z* ]]
}

# take NAME PORT: another program listens on 127.0.0.1:PORT from the time it
# returns until it is released; DIR/taken gets the line "NAME PORT PID". As
# the script's hook (ORVIK_SERVERS_AFTER_PROBE) it also writes every port the
# script found free to DIR/probed, and takes only the first one of each server.
cat >"$dir/take" <<'PY'
#!/usr/bin/env python3
import os, socket, sys, time
name, port = sys.argv[1], int(sys.argv[2])
folder, test = os.environ["TAKE_DIR"], int(os.environ["TAKE_TEST_PID"])
if os.environ.get("TAKE_FIRST_ONLY"):
    with open(os.path.join(folder, "probed"), "a") as out:
        out.write(f"{name} {port}\n")
    taken = os.path.join(folder, "taken")
    if os.path.exists(taken) and any(line.split()[0] == name for line in open(taken)):
        sys.exit(0)
listener = socket.socket()
listener.bind(("127.0.0.1", port))
listener.listen()
pid = os.fork()
if pid:
    with open(os.path.join(folder, "taken"), "a") as out:
        out.write(f"{name} {port} {pid}\n")
    sys.exit(0)
# The holder: out of the caller's output, until the test ends or releases it.
null = os.open(os.devnull, os.O_RDWR)
for fd in (0, 1, 2):
    os.dup2(null, fd)
os.setsid()
while True:
    try:
        os.kill(test, 0)
    except ProcessLookupError:
        break
    time.sleep(0.2)
PY
chmod +x "$dir/take"
export TAKE_DIR=$dir TAKE_TEST_PID=$$
take() {
    "$dir/take" "$@"
}
# Ends the holders of the ports taken for NAME (for all without a NAME) and
# waits until they are gone.
release() {
    local name pid
    [ -f "$dir/taken" ] || return 0
    while read -r name _ pid; do
        [ -z "${1:-}" ] || [ "$name" = "$1" ] || continue
        kill "$pid" 2>/dev/null
        while alive "$pid"; do sleep 0.1; done
    done <"$dir/taken"
}
# The Nth port (from 1) that the script found free for NAME.
probed() {
    awk -v name="$1" -v n="$2" '$1 == name && ++seen == n { print $2 }' "$dir/probed" 2>/dev/null
}

case $mode in
held-ports)
    # Holds the first bindable port from each override with a client socket
    # connected to a listener of its own, then writes them down.
    python=$(python3 -c 'import sys; print(sys.executable)')
    "$python" - "$ORVIK_PG_PORT" "$ORVIK_MYSQL_PORT" "$dir/held" $$ <<'PY' &
import os, socket, sys, time
listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen()
sockets = []
def hold(port):
    while True:
        client = socket.socket()
        try:
            client.bind(("127.0.0.1", port))
            break
        except OSError:
            client.close()
            port += 1
    client.connect(listener.getsockname())
    sockets.extend([client, listener.accept()[0]])
    return port
ports = [hold(int(sys.argv[1])), hold(int(sys.argv[2]))]
with open(sys.argv[3] + ".part", "w") as out:
    out.write(" ".join(map(str, ports)) + "\n")
os.rename(sys.argv[3] + ".part", sys.argv[3])
while os.getppid() == int(sys.argv[4]):
    time.sleep(0.2)
PY
    holder=$!
    for _ in $(seq 50); do
        [ -f "$dir/held" ] && break
        sleep 0.1
    done
    read -r held_pg held_my <"$dir/held" || { echo "FAIL: the ports were not held" && exit 1; }
    export ORVIK_PG_PORT=$held_pg ORVIK_MYSQL_PORT=$held_my
    start
    [ "$ORVIK_TEST_PG_PORT" != "$held_pg" ] || fail "PostgreSQL claims the held port $held_pg"
    [ "$ORVIK_TEST_MYSQL_PORT" != "$held_my" ] || fail "MariaDB claims the held port $held_my"
    answers pg || fail "PostgreSQL does not answer on $ORVIK_TEST_PG_PORT"
    answers my || fail "MariaDB does not answer on $ORVIK_TEST_MYSQL_PORT"
    ;;
control)
    start
    for server in pg my; do
        answers "$server" || fail "$server does not answer after start"

        bash "$script" pause "$dir" "$server" || fail "pause $server failed"
        for pid in $(processes "$server"); do
            [[ $(state "$pid") == T* ]] || fail "$server process $pid is not stopped while paused"
        done
        tcp_connects "$server" || fail "$server takes no TCP connection while paused"
        ! answers "$server" || fail "$server answers while paused"
        bash "$script" resume "$dir" "$server" || fail "resume $server failed"
        answers "$server" || fail "$server does not answer after resume"

        pids=$(processes "$server")
        bash "$script" down "$dir" "$server" || fail "down $server failed"
        for pid in $pids; do
            ! alive "$pid" || fail "$server process $pid still there after down"
        done
        ! tcp_connects "$server" || fail "$server port $(port "$server") still takes connections after down"
        bash "$script" up "$dir" "$server" || fail "up $server failed"
        answers "$server" || fail "$server does not answer on its port $(port "$server") after up"
    done

    # A paused pair is stopped whole.
    pids=$(processes pg; processes my)
    for server in pg my; do
        bash "$script" pause "$dir" "$server" || fail "pause $server failed"
    done
    bash "$script" stop "$dir" || fail "stop of a paused pair failed"
    for pid in $pids; do
        ! alive "$pid" || fail "process $pid of a paused pair still there after stop"
    done
    ;;
taken-before-bind)
    ORVIK_SERVERS_AFTER_PROBE=$dir/take TAKE_FIRST_ONLY=1 start
    for server in pg my; do
        first=$(probed "$server" 1)
        [ -n "$first" ] || { fail "$server: the script told of no port it found free"; continue; }
        [ "$(port "$server")" != "$first" ] || fail "$server: DIR/env names the port $first taken before it bound"
        [ "$(port "$server")" = "$(probed "$server" 2)" ] \
            || fail "$server: DIR/env names $(port "$server"), not the next port found free, $(probed "$server" 2)"
        answers "$server" || fail "$server does not answer on the port DIR/env names, $(port "$server")"
    done
    ;;
taken-before-up)
    start
    for server in pg my; do
        taken=$(port "$server")
        bash "$script" down "$dir" "$server" || fail "down $server failed"
        take "$server" "$taken" || { fail "could not take $server's port $taken"; continue; }
        pids_before=$(pgrep -d ' ' -f -- "$dir/")
        if said=$(bash "$script" up "$dir" "$server" 2>&1); then
            fail "up $server succeeded while its port $taken is taken"
        fi
        [ "$(printf '%s\n' "$said" | wc -l)" -eq 1 ] && [[ $said == *"$taken"* && $said == *taken* ]] \
            || fail "up $server while its port $taken is taken does not say so in one line: $said"
        [ "$(pgrep -d ' ' -f -- "$dir/")" = "$pids_before" ] || fail "up $server left a process behind"
        release "$server"
        bash "$script" up "$dir" "$server" || fail "up $server failed once its port $taken was free"
        answers "$server" || fail "$server does not answer on its port $taken after up"
    done
    ;;
esac

[ "$failed" -eq 0 ] && echo "test-servers.sh $mode: all checks passed"
exit "$failed"
