#!/usr/bin/env bash
# Runs scripts/check-layers on small made-up projects: each case writes a few files and expects a pass or a failure
# whose message names the fault.
set -euo pipefail
check=$(cd "$(dirname "$0")/../../.." && pwd)/scripts/check-layers
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A project of three floors, the sealed ground first: top/ over mid/ over base/.
project() {
    rm -rf "$work/p"
    mkdir -p "$work/p/scripts" "$work/p/src/base" "$work/p/src/mid" "$work/p/src/top/kinds"
    printf '%s\n' '# top first' 'top/' 'mid/' 'base/ sealed' >"$work/p/scripts/floors.txt"
    : >"$work/p/scripts/floor-exceptions.txt"
    printf '#pragma once\nenum class Kind { A, B };\n' >"$work/p/src/top/kind.h"
    printf '#pragma once\n#include "top/kind.h"\nstruct Pick { Kind Value; };\n' >"$work/p/src/top/pick.h"
    printf '#pragma once\nclass Shop : public Service {\n    Inject<Bus> _bus;\n};\n' >"$work/p/src/top/shop.h"
    printf '#pragma once\n#include "top/shop.h"\nstruct Offer {};\n' >"$work/p/src/top/offer.h"
    printf '#pragma once\n' >"$work/p/src/base/tool.h"
}

# file PATH LINE...: writes the lines into src/PATH.
file() {
    local path=$work/p/src/$1
    shift
    mkdir -p "$(dirname "$path")"
    printf '%s\n' "$@" >"$path"
}

# expect pass|fail NAME [TEXT]: runs the check; a failure must print TEXT.
expect() {
    local want=$1 name=$2 text=${3-} output got=pass
    output=$("$check" "$work/p" 2>&1) || got=fail
    if [[ $got != "$want" || -n $text && $output != *"$text"* ]]; then
        echo "FAILED: $name: wanted $want${text:+ with \"$text\"}, got $got:" >&2
        echo "$output" >&2
        failures=$((failures + 1))
    fi
}

project
file mid/a.h '#pragma once' '#include "base/tool.h"' '#include "top/kind.h"' '#include "top/pick.h"'
file mid/a.cpp '#include "top/shop.h"'
expect pass "a header borrows small headers from above; a source reaches up"

project
file mid/a.h '#pragma once' '#include "top/shop.h"'
expect fail "a header includes a service from above" "src/mid/a.h:2: mid/ includes top/shop.h"

project
file mid/a.h '#pragma once' '#include "top/offer.h"'
expect fail "a record that includes a service is not small" "top/offer.h"

project
file base/a.cpp '#include "top/kind.h"'
expect fail "a sealed floor's source reaches up" "src/base/a.cpp:1: base/ includes top/kind.h"

project
file top/kinds/b.h '#pragma once' '#include "mid/a.h"'
file mid/a.h '#pragma once' '#include "top/kinds/b.h"'
expect fail "a subfolder lies on its parent's floor" "mid/ includes top/kinds/b.h"

project
file mid/a.h '#pragma once' '#include "top/shop.h"'
echo 'mid/a.h top/shop.h the shop is split in the next change' >"$work/p/scripts/floor-exceptions.txt"
expect pass "a listed exception passes"

project
echo 'mid/a.h top/shop.h the shop is split in the next change' >"$work/p/scripts/floor-exceptions.txt"
expect fail "an exception that no longer occurs" "no longer occurs"

project
file mid/a.h '#pragma once' '#include "top/shop.h"'
echo 'mid/a.h top/shop.h' >"$work/p/scripts/floor-exceptions.txt"
expect fail "an exception without a reason" "gives no reason"

project
file loose/a.cpp '#include "base/tool.h"'
expect fail "a folder without a floor" "src/loose/a.cpp lies in no folder"

if ((failures)); then
    exit 1
fi
echo "check-layers passed every case"
