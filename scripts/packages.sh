# Debian packages the project needs. Sourced by the other scripts.

# Building and running the editor.
ORVIK_RUN_PACKAGES=(
    build-essential cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev libgl-dev
    libqt6sql6-sqlite libqt6sql6-psql libqt6sql6-mysql libpq-dev libsqlite3-dev libmariadb-dev
    qt6-qpa-plugins
    python3-fonttools
    # The mouth chooser's films play through GStreamer.
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
)

# Everything the test suite adds: the test frameworks, the second compiler
# for the fuzzers and a faster linker, the real database servers, the JDK,
# the libraries the benchmark compares against, a virtual display with a window
# manager (and a way to click in it), and the
# tools of the source checks (include directions, format).
ORVIK_TEST_PACKAGES=(
    "${ORVIK_RUN_PACKAGES[@]}"
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-dev lld
    postgresql mariadb-server mariadb-client
    openjdk-17-jdk-headless
    libxml2-dev libpugixml-dev
    xvfb xauth openbox xdotool libxcb1-dev
    python3 clang-format
)

# Installs the packages of the given list that are missing.
orvik_install_missing() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}

orvik_jobs() {
    nproc 2>/dev/null || echo 2
}
