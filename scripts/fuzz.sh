#!/usr/bin/env bash
# Fuzzes every reader of outside text with libFuzzer (clang, from Debian's packages).
#   scripts/fuzz.sh [RUNS] [TARGET...]    default: 10 000 000 runs of every target
# A finding is written to build-fuzz/findings/TARGET/; copy it into tests/fuzz/corpus/TARGET/
# once the bug is fixed, so that it stays a regression test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

missing=()
for package in clang libclang-rt-14-dev; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

runs=${1:-10000000}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(number_text band_text database_line ini_file band_file database_file)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILMO_FUZZ=ON >/dev/null
cmake --build build-fuzz

status=0
for target in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$target
    findings=build-fuzz/findings/$target
    mkdir -p "$corpus" "$findings"
    cp -n tests/fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
    echo "== $target: $runs runs"
    if ! build-fuzz/tests/fuzz/fuzz_"$target" -runs="$runs" -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="$findings"/ "$corpus" 2>&1 | grep -E '^(stat::number_of_executed_units|==|SUMMARY|Done)'; then
        status=1
    fi
    if compgen -G "$findings/*" >/dev/null; then
        echo "   findings in $findings"
        status=1
    fi
done
exit $status
