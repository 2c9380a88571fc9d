#!/usr/bin/env bash
# Start-up benchmark: how long the game takes from its start to its first
# painted window, and how much memory it has used by then, next to a bare Qt
# window of the same size at the same place (bare_window).
#
#   bench/startup/run-startup.sh BUILD_DIR [ROUNDS]
#   BEFORE=OLD_GAME bench/startup/run-startup.sh BUILD_DIR [ROUNDS]
#
# Runs on a private Xvfb with no window manager, in a pinned environment. One
# warm-up run of each program, then ROUNDS rounds (at least 15, default 15),
# each running every program once; the order turns by one place from round to
# round, so that slow spells of the machine fall on all of them alike. Each
# run is timed by startup_probe. Prints every round, then the medians and
# whether the goal holds: the game's first paint takes at most 1.10 times the
# bare window's (median of the per-round ratios) and its peak resident memory
# (VmHWM) is at most 3 MB above the bare window's (medians; 1 MB = 1024 kB).
# The bare window is frameless, of the game's size at its place, and draws one
# line of text.
#
# BEFORE=path adds an earlier build of the game as a third program, measured
# in the same rounds, to show what a change gained: its medians, its ratio to
# the bare window, and how many ms sooner the game reaches its first paint
# than the earlier build (median of the per-round differences). The goal is
# checked for the game alone.
#
# Missing the goal is reported, not failed: the exit status is non-zero only
# for errors (a program that cannot be found, fails to start or crashes, no X
# server, ...).
#
# GAME=path and BARE=path replace the programs that are measured (by default
# BUILD_DIR/morvelle and BUILD_DIR/bench/bare_window), e.g. GAME=.../bare_window
# to check the benchmark itself.
set -euo pipefail

readonly MIN_ROUNDS=15
readonly GOAL_RATIO=1.10
readonly GOAL_EXTRA_MB=3

die() {
    echo "run-startup: $*" >&2
    exit 1
}

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    die "usage: $0 BUILD_DIR [ROUNDS]"
fi
[ -d "$1" ] || die "no build folder $1"
build_dir=$(cd "$1" && pwd)
rounds=${2:-$MIN_ROUNDS}
if ! [[ "$rounds" =~ ^[0-9]+$ ]] || [ "$rounds" -lt "$MIN_ROUNDS" ]; then
    die "ROUNDS must be a whole number of at least $MIN_ROUNDS"
fi

probe=$build_dir/bench/startup_probe
game=${GAME:-$build_dir/morvelle}
bare=${BARE:-$build_dir/bench/bare_window}
before=${BEFORE:-}
for program in "$probe" "$game" "$bare" ${before:+"$before"}; do
    if [ ! -f "$program" ] || [ ! -x "$program" ]; then
        die "$program is missing or not executable (build it first)"
    fi
done
for tool in Xvfb xdpyinfo; do
    command -v "$tool" >/dev/null || die "$tool is not installed (Debian packages xvfb and x11-utils)"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/morvelle-startup.XXXXXX")
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Xvfb picks a free display number itself and writes it to fd 3 once it is
# ready for clients. -noreset keeps the server from resetting each time the
# last client leaves, so every run meets the same server.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=
for _ in $(seq 100); do
    display=$(tr -dc '0-9' <"$work/display")
    [ -n "$display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; die "Xvfb did not start"; }
    sleep 0.1
done
[ -n "$display" ] || die "Xvfb did not report a display within 10 s"
answered=
for _ in $(seq 100); do
    if DISPLAY=":$display" xdpyinfo >/dev/null 2>&1; then
        answered=yes
        break
    fi
    sleep 0.1
done
[ -n "$answered" ] || die "Xvfb on :$display does not answer"

# The programs see only these variables: no desktop, theme or session
# settings, and a HOME of their own that lasts for this whole benchmark (the
# warm-up runs fill whatever caches they keep there).
mkdir -p "$work/home"
run_env=(env -i
    PATH=/usr/local/bin:/usr/bin:/bin
    HOME="$work/home"
    DISPLAY=":$display"
    DBUS_SESSION_BUS_ADDRESS=disabled:
    QT_QPA_PLATFORM=xcb)

# measure NAME PROGRAM: one timed start; sets map_ms, paint_ms, vmhwm_kb, geometry.
measure() {
    local name=$1 program=$2 line
    if ! line=$("${run_env[@]}" "$probe" -t 20 -- "$program" 2>"$work/$name.log"); then
        echo "run-startup: measuring $name ($program) failed:" >&2
        tail -n 20 "$work/$name.log" >&2
        exit 1
    fi
    map_ms='' paint_ms='' vmhwm_kb='' geometry=''
    local field
    for field in $line; do
        case $field in
        map_ms=*) map_ms=${field#*=} ;;
        paint_ms=*) paint_ms=${field#*=} ;;
        vmhwm_kb=*) vmhwm_kb=${field#*=} ;;
        geometry=*) geometry=${field#*=} ;;
        esac
    done
    if [ -z "$paint_ms" ] || [ -z "$vmhwm_kb" ]; then
        die "unexpected probe output for $name: $line"
    fi
    # Let the ended program's windows and connection go before the next start.
    sleep 0.2
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "Start-up benchmark on Xvfb :$display, $rounds rounds"
echo "  game: $game"
echo "  bare: $bare"
names=(game bare)
declare -A program=([game]=$game [bare]=$bare)
if [ -n "$before" ]; then
    echo "  old:  $before"
    names+=(old)
    program[old]=$before
fi

declare -A geometry_of
for name in "${names[@]}"; do
    measure "$name" "${program[$name]}"
    geometry_of[$name]=$geometry
    : >"$work/${name}_paint"
    : >"$work/${name}_hwm"
done
: >"$work/ratio"
: >"$work/old_ratio"
: >"$work/sooner"
echo "  warm-up done (window game ${geometry_of[game]}, bare ${geometry_of[bare]})"
for name in "${names[@]}"; do
    [ "${geometry_of[$name]}" = "${geometry_of[game]}" ] ||
        echo "  note: the windows of $name and game differ in size or place, so they are not quite comparable"
done

columns=(round first "game map" "game paint" "game VmHWM" "bare map" "bare paint" "bare VmHWM" ratio)
units=("" "" ms ms kB ms ms kB "")
head_format='%5s  %-9s  %10s %10s %11s  %10s %10s %11s  %6s'
line_format='%5d  %-9s  %10.1f %10.1f %11d  %10.1f %10.1f %11d  %6.3f'
if [ -n "$before" ]; then
    columns+=("old map" "old paint" "old VmHWM" "old ratio" sooner)
    units+=(ms ms kB "" ms)
    head_format+='  %10s %10s %11s  %9s %7s'
    line_format+='  %10.1f %10.1f %11d  %9.3f %7.1f'
fi
echo
# shellcheck disable=SC2059 # the formats are the script's own
printf "$head_format\n" "${columns[@]}"
# shellcheck disable=SC2059
printf "$head_format\n" "${units[@]}"
declare -A map paint hwm
for round in $(seq "$rounds"); do
    # The order turns by one place each round: with two programs it alternates.
    shift_by=$(((round - 1) % ${#names[@]}))
    order=("${names[@]:shift_by}" "${names[@]:0:shift_by}")
    for name in "${order[@]}"; do
        measure "$name" "${program[$name]}"
        map[$name]=$map_ms paint[$name]=$paint_ms hwm[$name]=$vmhwm_kb
        echo "$paint_ms" >>"$work/${name}_paint"
        echo "$vmhwm_kb" >>"$work/${name}_hwm"
    done
    ratio=$(awk -v g="${paint[game]}" -v b="${paint[bare]}" 'BEGIN { printf "%.3f", g / b }')
    echo "$ratio" >>"$work/ratio"
    fields=("$round" "${order[0]}" "${map[game]}" "${paint[game]}" "${hwm[game]}"
        "${map[bare]}" "${paint[bare]}" "${hwm[bare]}" "$ratio")
    if [ -n "$before" ]; then
        old_ratio=$(awk -v o="${paint[old]}" -v b="${paint[bare]}" 'BEGIN { printf "%.3f", o / b }')
        sooner=$(awk -v o="${paint[old]}" -v g="${paint[game]}" 'BEGIN { printf "%.1f", o - g }')
        echo "$old_ratio" >>"$work/old_ratio"
        echo "$sooner" >>"$work/sooner"
        fields+=("${map[old]}" "${paint[old]}" "${hwm[old]}" "$old_ratio" "$sooner")
    fi
    # shellcheck disable=SC2059
    printf "$line_format\n" "${fields[@]}"
done

med_game_paint=$(median <"$work/game_paint")
med_bare_paint=$(median <"$work/bare_paint")
med_game_hwm=$(median <"$work/game_hwm")
med_bare_hwm=$(median <"$work/bare_hwm")
med_ratio=$(median <"$work/ratio")
extra_mb=$(awk -v g="$med_game_hwm" -v b="$med_bare_hwm" 'BEGIN { printf "%.2f", (g - b) / 1024 }')

echo
echo "Medians over $rounds rounds:"
printf '  first paint   game %8.1f ms   bare %8.1f ms\n' "$med_game_paint" "$med_bare_paint"
printf '  peak memory   game %8.0f kB   bare %8.0f kB\n' "$med_game_hwm" "$med_bare_hwm"
printf '  time ratio game/bare (median of the rounds): %.3f (goal: at most %s)\n' "$med_ratio" "$GOAL_RATIO"
printf '  extra peak memory of the game: %s MB (goal: at most %s MB)\n' "$extra_mb" "$GOAL_EXTRA_MB"
if [ -n "$before" ]; then
    med_old_paint=$(median <"$work/old_paint")
    med_old_hwm=$(median <"$work/old_hwm")
    med_old_ratio=$(median <"$work/old_ratio")
    med_sooner=$(median <"$work/sooner")
    printf '  the old game: first paint %.1f ms, peak memory %.0f kB, time ratio old/bare %.3f\n' \
        "$med_old_paint" "$med_old_hwm" "$med_old_ratio"
    printf '  the game paints first %.1f ms sooner than the old one (median of the rounds)\n' "$med_sooner"
fi

time_ok=$(awk -v r="$med_ratio" -v g="$GOAL_RATIO" 'BEGIN { print (r <= g) ? "yes" : "no" }')
memory_ok=$(awk -v m="$extra_mb" -v g="$GOAL_EXTRA_MB" 'BEGIN { print (m <= g) ? "yes" : "no" }')
if [ "$time_ok" = yes ] && [ "$memory_ok" = yes ]; then
    verdict=met
else
    verdict=missed
fi
echo "Start-up goal $verdict (time within ${GOAL_RATIO}x: $time_ok, memory within ${GOAL_EXTRA_MB} MB: $memory_ok)"
summary="startup: ratio=$med_ratio extra_mb=$extra_mb game_paint_ms=$med_game_paint bare_paint_ms=$med_bare_paint"
summary+=" game_vmhwm_kb=$med_game_hwm bare_vmhwm_kb=$med_bare_hwm"
if [ -n "$before" ]; then
    summary+=" old_ratio=$med_old_ratio old_paint_ms=$med_old_paint old_vmhwm_kb=$med_old_hwm sooner_ms=$med_sooner"
fi
echo "$summary goal=$verdict"
