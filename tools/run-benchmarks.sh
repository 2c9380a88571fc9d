#!/usr/bin/env bash
# Runs every benchmark of a build: each Google Benchmark program in
# BUILD_DIR/bench (executables named bench_*), then the whole-process start-up
# benchmark. This is what `make bench` calls.
#
#   tools/run-benchmarks.sh BUILD_DIR
#
# All of them run even if one fails; the exit status is non-zero if any failed.
set -uo pipefail

if [ $# -ne 1 ] || [ ! -d "$1" ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 1
fi
build_dir=$(cd "$1" && pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)

# Benchmarks that use Qt's image classes need a platform but no screen.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

status=0
shopt -s nullglob
for program in "$build_dir"/bench/bench_*; do
    if [ ! -f "$program" ] || [ ! -x "$program" ]; then
        continue
    fi
    echo "== $(basename "$program")"
    if ! "$program"; then
        echo "run-benchmarks: $(basename "$program") failed" >&2
        status=1
    fi
    echo
done

echo "== start-up"
if ! "$repo/bench/startup/run-startup.sh" "$build_dir"; then
    echo "run-benchmarks: the start-up benchmark failed" >&2
    status=1
fi
exit $status
