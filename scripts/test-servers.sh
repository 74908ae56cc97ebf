#!/usr/bin/env bash
# Throw-away PostgreSQL and MariaDB servers on 127.0.0.1 for the tests.
#   test-servers.sh start DIR         starts both with their data under DIR and
#                                     writes DIR/env (ORVIK_TEST_* variables)
#   test-servers.sh stop DIR          stops both, paused or not; safe to call
#                                     more than once
# One server of a pair that `start DIR` started (pg: PostgreSQL, my: MariaDB):
#   test-servers.sh pause DIR pg|my   stops all its processes (SIGSTOP): a TCP
#                                     connect still succeeds, nothing answers
#   test-servers.sh resume DIR pg|my  lets them run again (SIGCONT)
#   test-servers.sh down DIR pg|my    shuts it down and waits until it is gone
#   test-servers.sh up DIR pg|my      starts it again on its port and data and
#                                     waits until it takes connections; when
#                                     another program took the port meanwhile,
#                                     says so in one line and fails
# start takes the first port from ORVIK_PG_PORT (15432) and ORVIK_MYSQL_PORT
# (13306) that can be bound. The defaults lie below the ports the system gives
# outgoing connections (32768-60999 unless configured otherwise), so a client
# connection's own end rarely holds them. A server binds its port some time
# after it was found free (MariaDB only once its engine has started); when
# another program took it meanwhile, start runs the server again on the next
# free port, a few times at most, and DIR/env names the port it got.
# ORVIK_SERVERS_AFTER_PROBE, when set, is a program that start runs with the
# server (pg|my) and each port it found free, before the server binds it.
set -euo pipefail

usage="usage: test-servers.sh start|stop DIR, or pause|resume|down|up DIR pg|my"
command=${1:?$usage}
dir=${2:?$usage}
# Absolute and without symbolic links, so that the servers' command lines
# name it as given here, and the postgres user reaches it by a path it may
# walk.
dir=$(realpath -m -- "$dir")

# The first port from the given one that can be bound on 127.0.0.1. Nothing
# listening is not enough: a client connection's own end holds a port too. The
# probe binds without SO_REUSEADDR, so a port with any socket on it, even one
# in TIME_WAIT, counts as taken; the servers bind with SO_REUSEADDR and so can
# bind every port the probe could.
free_port() {
    python3 - "$1" <<'PY'
import errno, socket, sys
port = int(sys.argv[1])
while port <= 65535:
    probe = socket.socket()
    try:
        probe.bind(("127.0.0.1", port))
        print(port)
        sys.exit(0)
    except OSError as error:
        if error.errno != errno.EADDRINUSE:
            raise
    finally:
        probe.close()
    port += 1
sys.exit(f"no free port from {sys.argv[1]} on")
PY
}

pg_bin() {
    local bin
    bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
    [ -n "$bin" ] || { echo "PostgreSQL server binaries not found" >&2; return 1; }
    echo "$bin"
}

as_postgres() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

# Exit status of run_postgres and run_mariadb when another program holds the
# port.
port_taken=3

# The size of the file in bytes, 0 when there is none.
file_size() {
    stat -c %s -- "$1" 2>/dev/null || echo 0
}

# Whether the server log tells, after its first given number of bytes, that
# the server could not bind its TCP port.
bind_failed() {
    tail -c +$(($2 + 1)) -- "$1" 2>/dev/null \
        | grep -qE 'could not bind IPv4 address .*: Address already in use|Can.t start server: Bind on TCP/IP port'
}

random_password() {
    head -c 18 /dev/urandom | base64 | tr -d '/+='
}

# Runs the PostgreSQL server of DIR on the given port; returns once it takes
# connections, or with $port_taken and nothing said when the port is taken.
run_postgres() {
    local log=$dir/pg/server.log logged said
    logged=$(file_size "$log")
    said=$(as_postgres "$(pg_bin)/pg_ctl" -D "$dir/pg/data" -l "$log" -w -t 60 \
        -o "-p $1 -k $dir/pg/sockets -c listen_addresses=127.0.0.1 -c fsync=off" start 2>&1 >/dev/null) && return 0
    bind_failed "$log" "$logged" && return $port_taken
    echo "$said" >&2
    return 1
}

# Runs the MariaDB server of DIR on the given port; returns once it takes
# connections, or with $port_taken and nothing said when the port is taken.
run_mariadb() {
    local log=$dir/my/server.log logged
    logged=$(file_size "$log")
    mariadbd --no-defaults --datadir="$dir/my/data" --user="$(id -un)" --port="$1" --bind-address=127.0.0.1 \
        --socket="$dir/my/sock" --pid-file="$dir/my/mariadbd.pid" --log-error="$dir/my/server.log" \
        --tmpdir="$dir/my/tmp" --skip-log-bin --innodb-flush-log-at-trx-commit=0 </dev/null >/dev/null 2>&1 &
    local server=$! tries=0
    until mariadb-admin --no-defaults -uroot -S "$dir/my/sock" ping >/dev/null 2>&1; do
        tries=$((tries + 1))
        if [ $tries -gt 120 ] || ! running "$server"; then
            ! running "$server" && bind_failed "$log" "$logged" && return $port_taken
            echo "MariaDB did not start; see $log" >&2
            return 1
        fi
        sleep 0.5
    done
}

# Runs the given server (pg|my) of DIR on the given port.
run_server() {
    if [ "$1" = pg ]; then run_postgres "$2"; else run_mariadb "$2"; fi
}

# Runs the given server (pg|my) on the first free port from the given one and
# sets server_port to the port it got.
run_on_free_port() {
    local port=$2 tries status
    for tries in 1 2 3 4 5; do
        port=$(free_port "$port")
        [ -z "${ORVIK_SERVERS_AFTER_PROBE:-}" ] || "$ORVIK_SERVERS_AFTER_PROBE" "$1" "$port"
        status=0
        run_server "$1" "$port" || status=$?
        if [ $status -eq 0 ]; then
            server_port=$port
            return 0
        fi
        [ $status -eq $port_taken ] || return $status
        port=$((port + 1))
    done
    echo "The $1 server could bind none of $tries ports found free, the last $((port - 1))" >&2
    return 1
}

start_postgres() {
    local bin
    bin=$(pg_bin)
    local data="$dir/pg/data" sockets="$dir/pg/sockets"
    mkdir -p "$data" "$sockets"
    [ "$(id -u)" -eq 0 ] && chown -R postgres:postgres "$dir/pg"
    local pwfile="$dir/pg/pw"
    echo "$pg_admin_password" > "$pwfile"
    [ "$(id -u)" -eq 0 ] && chown postgres "$pwfile"
    as_postgres "$bin/initdb" -D "$data" -U postgres --auth-local=trust --auth-host=scram-sha-256 \
        --pwfile="$pwfile" -E UTF8 --locale=C.UTF-8 >"$dir/pg/initdb.log" 2>&1
    rm -f "$pwfile"
    run_on_free_port pg "${ORVIK_PG_PORT:-15432}"
    pg_port=$server_port
    local psql=(as_postgres "$bin/psql" -q -v ON_ERROR_STOP=1 -h "$sockets" -p "$pg_port" -U postgres)
    "${psql[@]}" -d postgres <<SQL
CREATE ROLE orvik LOGIN PASSWORD '$pg_password';
CREATE DATABASE orvik_test OWNER orvik;
CREATE ROLE orvik_reader LOGIN PASSWORD '$pg_reader_password';
CREATE DATABASE orvik_lexicon OWNER postgres;
SQL
    # The lexicon-server stand-in: its role may connect and read, nothing else.
    "${psql[@]}" -d orvik_lexicon <<SQL
REVOKE CREATE ON SCHEMA public FROM PUBLIC;
REVOKE ALL ON DATABASE orvik_lexicon FROM PUBLIC;
GRANT CONNECT ON DATABASE orvik_lexicon TO orvik_reader;
GRANT USAGE ON SCHEMA public TO orvik_reader;
ALTER DEFAULT PRIVILEGES IN SCHEMA public GRANT SELECT ON TABLES TO orvik_reader;
SQL
}

start_mariadb() {
    # A temporary folder of its own: a MariaDB server that starts removes
    # every temporary table file in its folder, another server's too.
    mkdir -p "$dir/my/data" "$dir/my/tmp"
    mariadb-install-db --no-defaults --datadir="$dir/my/data" --tmpdir="$dir/my/tmp" --user="$(id -un)" \
        --auth-root-authentication-method=normal --skip-test-db >"$dir/my/install.log" 2>&1
    run_on_free_port my "${ORVIK_MYSQL_PORT:-13306}"
    my_port=$server_port
    mariadb --no-defaults -uroot -S "$dir/my/sock" <<SQL
CREATE DATABASE orvik_test CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;
CREATE USER 'orvik'@'127.0.0.1' IDENTIFIED BY '$my_password';
CREATE USER 'orvik'@'localhost' IDENTIFIED BY '$my_password';
GRANT ALL ON orvik_test.* TO 'orvik'@'127.0.0.1';
GRANT ALL ON orvik_test.* TO 'orvik'@'localhost';
FLUSH PRIVILEGES;
SQL
}

# Whether the process exists and is no zombie.
running() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) && [[ $state != Z* ]]
}

# The process ID of the given server of DIR while it runs; fails otherwise. A
# process of that ID that does not name DIR is another one's (a stale pid file).
server_pid() {
    local file pid
    case $1 in
    pg) file=$dir/pg/data/postmaster.pid ;;
    my) file=$dir/my/mariadbd.pid ;;
    esac
    [ -f "$file" ] && pid=$(head -n 1 "$file") && [ -n "$pid" ] && running "$pid" || return 1
    tr '\0' ' ' <"/proc/$pid/cmdline" | grep -qF -- "$dir/" || return 1
    echo "$pid"
}

# Sends the signal to the process and all its descendants. A parent gets it
# before its children are listed, so a stopped parent forks none unseen.
signal_tree() {
    kill -"$1" "$2" 2>/dev/null || return 0
    local child
    for child in $(pgrep -P "$2"); do
        signal_tree "$1" "$child"
    done
}

# Stops the given server (resumed first: a stopped process would never act on
# the request) and waits until it is gone.
stop_server() {
    local pid
    pid=$(server_pid "$1") || return 0
    signal_tree CONT "$pid"
    case $1 in
    pg) as_postgres "$(pg_bin)/pg_ctl" -D "$dir/pg/data" -m fast -w stop >/dev/null 2>&1 || true ;;
    my) mariadb-admin --no-defaults -uroot -S "$dir/my/sock" shutdown >/dev/null 2>&1 || kill "$pid" 2>/dev/null || true ;;
    esac
    local tries=0
    while running "$pid"; do
        tries=$((tries + 1))
        if [ $tries -gt 120 ]; then
            echo "The $1 server (process $pid) did not stop" >&2
            return 1
        fi
        sleep 0.5
    done
}

case "$command" in
start)
    mkdir -p "$dir"
    chmod 755 "$dir"
    pg_admin_password=$(random_password)
    pg_password=$(random_password)
    pg_reader_password=$(random_password)
    my_password=$(random_password)
    start_postgres
    start_mariadb
    cat >"$dir/env" <<ENV
export ORVIK_TEST_SERVERS_DIR='$dir'
export ORVIK_TEST_PG_HOST=127.0.0.1 ORVIK_TEST_PG_PORT=$pg_port ORVIK_TEST_PG_DB=orvik_test
export ORVIK_TEST_PG_USER=orvik ORVIK_TEST_PG_PASSWORD='$pg_password'
export ORVIK_TEST_PG_ADMIN_USER=postgres ORVIK_TEST_PG_ADMIN_PASSWORD='$pg_admin_password'
export ORVIK_TEST_QUENDA_HOST=127.0.0.1 ORVIK_TEST_QUENDA_PORT=$pg_port ORVIK_TEST_QUENDA_DB=orvik_lexicon
export ORVIK_TEST_QUENDA_USER=orvik_reader ORVIK_TEST_QUENDA_PASSWORD='$pg_reader_password'
export ORVIK_TEST_MYSQL_HOST=127.0.0.1 ORVIK_TEST_MYSQL_PORT=$my_port ORVIK_TEST_MYSQL_DB=orvik_test
export ORVIK_TEST_MYSQL_USER=orvik ORVIK_TEST_MYSQL_PASSWORD='$my_password'
ENV
    chmod 600 "$dir/env"
    echo "Test servers up: PostgreSQL on 127.0.0.1:$pg_port, MariaDB on 127.0.0.1:$my_port"
    ;;
stop)
    status=0
    stop_server pg || status=1
    stop_server my || status=1
    exit $status
    ;;
pause | resume | down | up)
    server=${3:-}
    [[ $server == pg || $server == my ]] || { echo "$usage" >&2; exit 2; }
    case "$command" in
    pause | resume)
        pid=$(server_pid "$server") || { echo "The $server server of $dir is not running" >&2; exit 1; }
        signal_tree "$([ "$command" = pause ] && echo STOP || echo CONT)" "$pid"
        ;;
    down)
        stop_server "$server"
        ;;
    up)
        if server_pid "$server" >/dev/null; then
            echo "The $server server of $dir is already running" >&2
            exit 1
        fi
        source "$dir/env"
        # The tests know the server by its port: it comes back there or not at all.
        port=$ORVIK_TEST_PG_PORT
        [ "$server" = my ] && port=$ORVIK_TEST_MYSQL_PORT
        status=0
        run_server "$server" "$port" || status=$?
        if [ $status -eq $port_taken ]; then
            echo "The $server server of $dir cannot start: its port $port on 127.0.0.1 is taken" >&2
            exit 1
        fi
        exit $status
        ;;
    esac
    ;;
*)
    echo "$usage" >&2
    exit 2
    ;;
esac
