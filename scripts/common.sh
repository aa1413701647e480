# Sourced by the other scripts: moves to the project's root and gives them `need` and `build`.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

jobs=${JOBS:-$(nproc)}

# need PACKAGE...: installs those of these Debian packages that are missing.
need() {
    local package missing=() sudo=()
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system; assuming that it has the equivalents of: $*" >&2
        return
    fi
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

need_libraries() {
    need g++ cmake ninja-build librapidxml-dev libgtest-dev libgmock-dev \
        libboost-log1.81-dev libboost-filesystem1.81-dev libboost-thread1.81-dev libboost-date-time1.81-dev
}

# build PRESET [TARGET]
build() {
    need_libraries
    if [[ $1 == windows ]]; then
        need wine wine64  # before the configuration, which makes Wine the tests' emulator only if it finds it
        QUORVEL_WINDOWS_PREFIX=$(scripts/windows-prefix)
        export QUORVEL_WINDOWS_PREFIX
    fi
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --parallel "$jobs" ${2:+--target "$2"}
}

# start_wine: a Wine of the script's own, in a new prefix, which stop_wine ends and removes; the script's trap on EXIT,
# set before, must call stop_wine. Its temporary folder lies on the drive of the source tree (Z:), as on Windows both
# lie on C:, so that the tests' scratch folders and the sample printer share a drive.
start_wine() {
    need wine wine64
    wine_home=$(mktemp -d)
    export WINEPREFIX=$wine_home/prefix WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
    mkdir "$wine_home/temp"
    wine_run wineboot --init >/dev/null 2>&1 || { echo "Wine does not start." >&2; return 1; }
    local temp
    temp=$(winepath -w "$wine_home/temp")
    wine_run wine reg add 'HKCU\Environment' /v TEMP /d "$temp" /f >/dev/null 2>&1
    wine_run wine reg add 'HKCU\Environment' /v TMP /d "$temp" /f >/dev/null 2>&1
}

# wine_run COMMAND...: without the randomised layout, in which a Wine without its preloader now and then fails to
# start ("failed to map the shared user data").
wine_run() {
    setarch x86_64 -R "$@"
}

# stop_wine: ends every process of the prefix first, as a test that CTest ended at its time-out leaves its children
# running, and `wineserver -w` would wait for them for ever.
stop_wine() {
    [[ -n ${wine_home:-} ]] || return 0
    wineserver -k 2>/dev/null || true
    rm -rf "$wine_home"
}
