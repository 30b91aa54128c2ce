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

# build PRESET [TARGET...]: says nothing when there is nothing to build.
build() {
    local preset=$1
    shift
    (
        cd "$root"
        [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
        cmake --build --preset "$preset" ${1:+--target "$@"} | build_output
    )
}

# The build's output without the lines that it prints every time, such as its check of the globbed folders. On a
# terminal each step's line takes the place of the one before, as the build tool itself would show them there.
build_output() {
    local terminal=
    [ ! -t 1 ] || terminal=1
    awk -v terminal="$terminal" '
        /^\[[0-9]+\/[0-9]+\] Re-checking globbed directories/ || /^ninja: no work to do/ { next }
        terminal && /^\[[0-9]+\/[0-9]+\] / { printf "\r\033[K%s", substr($0, 1, 120); stepShown = 1; fflush(); next }
        { if (stepShown) printf "\n"; stepShown = 0; print; fflush() }
        END { if (stepShown) printf "\n" }'
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    (cd "$root" && ctest --parallel "$(nproc)" --preset "$@")
}
