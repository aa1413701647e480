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
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --parallel "$jobs" ${2:+--target "$2"}
}
