# Shared by the scripts: finds the project, installs what is missing, and builds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
    local packages missing
    mapfile -t packages < <(grep -vE '^(#|$)' "$root/scripts/packages.txt")

    if ! grep -qsE '^ID=debian$' /etc/os-release; then
        command -v clang++-19 cmake ninja >/dev/null && [ -f "$root/build/release/build.ninja" ] && return
        echo "This is not Debian, so nothing is installed for you. Tarnwick needs what these Debian 12 packages hold:"
        printf '  %s\n' "${packages[@]}"
        return
    fi

    mapfile -t missing < <(printf '%s\n' "${packages[@]}" |
        grep -vxFf <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'))
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        echo "That needs root, so sudo may ask for your password."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    (
        cd "$root"
        [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
        cmake --build --preset "$preset" ${1:+--target "$@"}
    )
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    (cd "$root" && ctest --parallel "$(nproc)" --preset "$@")
}
