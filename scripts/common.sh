# Shared by ./run, ./test and bench/run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs whatever scripts/packages.txt lists and this machine lacks.
install_packages() {
    local wanted missing installed
    mapfile -t wanted < <(grep -Ev '^(#|$)' "$root/scripts/packages.txt")

    if ! command -v dpkg-query >/dev/null; then
        command -v clang++-19 >/dev/null && command -v cmake >/dev/null && return
        echo "This is not a Debian system. Install the equivalents of these packages, then try again:" >&2
        printf '  %s\n' "${wanted[@]}" >&2
        exit 1
    fi

    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(printf '%s\n' "${wanted[@]}" | grep -vxF "$installed")
    ((${#missing[@]})) && apt_install "${missing[@]}"
    # Some builds of nodejs bring npm and conflict with the distribution's own npm package, which the others need.
    command -v npm >/dev/null || apt_install npm
}

# apt_install PACKAGE...: as root, or through sudo.
apt_install() {
    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing. As root, run: apt-get install $*" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing $*" >&2
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "$@" >&2
}

# build PRESET [TARGET...]: nothing goes to standard output, which stays the program's. In a terminal the build shows
# its progress on one line, as the build tool does there; elsewhere it says nothing unless it fails. A failure shows
# the whole of what the failing step said.
build() {
    local preset=$1
    shift
    (
        cd "$root"
        [[ -f build/$preset/build.ninja ]] || quietly cmake --preset "$preset"
        [[ -e compile_commands.json ]] || ln -sf "build/$preset/compile_commands.json" .
        if [[ -t 2 ]]; then
            cmake --build --preset "$preset" ${1:+--target "$@"} >&2
        else
            quietly cmake --build --preset "$preset" ${1:+--target "$@"}
        fi
    )
}

# quietly COMMAND...: runs it with its output kept aside, and shows that output on standard error only if it fails.
quietly() {
    local output status=0
    output=$(mktemp)
    "$@" >"$output" 2>&1 || status=$?
    ((status == 0)) || cat "$output" >&2
    rm -f "$output"
    return "$status"
}
