#!/usr/bin/env bash
# Throw-away PostgreSQL and MariaDB servers on 127.0.0.1 for the tests.
#   test-servers.sh start DIR   starts both with their data under DIR and
#                               writes DIR/env (ORVIK_TEST_* variables)
#   test-servers.sh stop DIR    stops both; safe to call more than once
set -euo pipefail

command=${1:?usage: test-servers.sh start|stop DIR}
dir=${2:?usage: test-servers.sh start|stop DIR}
# The first port from the given one on that nothing listens yet.
free_port() {
    local port=$1
    while (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do
        port=$((port + 1))
    done
    echo "$port"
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

random_password() {
    head -c 18 /dev/urandom | base64 | tr -d '/+='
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
    as_postgres "$bin/pg_ctl" -D "$data" -l "$dir/pg/server.log" -w -t 60 \
        -o "-p $pg_port -k $sockets -c listen_addresses=127.0.0.1 -c fsync=off" start >/dev/null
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
    local data="$dir/my/data" socket="$dir/my/sock"
    mkdir -p "$data"
    mariadb-install-db --datadir="$data" --user="$(id -un)" --auth-root-authentication-method=normal \
        --skip-test-db >"$dir/my/install.log" 2>&1
    mariadbd --no-defaults --datadir="$data" --user="$(id -un)" --port="$my_port" --bind-address=127.0.0.1 \
        --socket="$socket" --pid-file="$dir/my/mariadbd.pid" --log-error="$dir/my/server.log" \
        --skip-log-bin --innodb-flush-log-at-trx-commit=0 </dev/null >/dev/null 2>&1 &
    local tries=0
    until mariadb-admin --no-defaults -uroot -S "$socket" ping >/dev/null 2>&1; do
        tries=$((tries + 1))
        if [ $tries -gt 120 ]; then
            echo "MariaDB did not start; see $dir/my/server.log" >&2
            return 1
        fi
        sleep 0.5
    done
    mariadb --no-defaults -uroot -S "$socket" <<SQL
CREATE DATABASE orvik_test CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;
CREATE USER 'orvik'@'127.0.0.1' IDENTIFIED BY '$my_password';
CREATE USER 'orvik'@'localhost' IDENTIFIED BY '$my_password';
GRANT ALL ON orvik_test.* TO 'orvik'@'127.0.0.1';
GRANT ALL ON orvik_test.* TO 'orvik'@'localhost';
FLUSH PRIVILEGES;
SQL
}

stop_all() {
    if [ -f "$dir/pg/data/postmaster.pid" ]; then
        as_postgres "$(pg_bin)/pg_ctl" -D "$dir/pg/data" -m fast -w stop >/dev/null 2>&1 || true
    fi
    if [ -S "$dir/my/sock" ]; then
        mariadb-admin --no-defaults -uroot -S "$dir/my/sock" shutdown >/dev/null 2>&1 || true
    fi
    if [ -f "$dir/my/mariadbd.pid" ]; then
        kill "$(cat "$dir/my/mariadbd.pid")" 2>/dev/null || true
    fi
}

case "$command" in
start)
    pg_port=$(free_port "${ORVIK_PG_PORT:-55432}")
    my_port=$(free_port "${ORVIK_MYSQL_PORT:-53306}")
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
    stop_all
    ;;
*)
    echo "usage: test-servers.sh start|stop DIR" >&2
    exit 2
    ;;
esac
