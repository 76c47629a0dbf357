#!/usr/bin/env bash
# The start-up to the first presented frame of the real program in a window under Xvfb, full
# screen, with or without a window manager: the median and the range of N starts, in ms.
#
# Usage: start_up.sh GAME DATA_DIR [--wm] [--screen WxH] [--starts N]
# Prefix `taskset -c CPUS` to hold the game, the X server and the window manager to them.
set -euo pipefail

game=$(realpath "$1") data=$(realpath "$2")
shift 2
wm=0 screen=1280x720 starts=21
while (($#)); do
  case $1 in
    --wm) wm=1 ;;
    --screen) screen=$2 && shift ;;
    --starts) starts=$2 && shift ;;
    *) echo "unknown option $1" >&2 && exit 2 ;;
  esac
  shift
done

source "$(dirname "$0")/x_session.sh"

cc -shared -fPIC -O2 "$(dirname "$0")/first_frame.c" -o "$work/first_frame.so" -ldl
start_x_display "${screen%x*}" "${screen#*x}" "$work/x.log"
((wm)) && start_window_manager "$work/x.log"

cp "$data"/{pic.dxg,sounds.dxw,engine.dat,sfx.dat} "$work/"
cd "$work"
for ((i = 0; i < starts; i++)); do
  QLM_T0=$(date +%s%N) LD_PRELOAD=$work/first_frame.so SDL_VIDEODRIVER=x11 \
    SDL_AUDIODRIVER=dummy "$game" 2>&1 >/dev/null | tail -n1
done | sort -n | awk '{ t[NR] = $1 } END {
  printf "median %.0f ms (%.0f to %.0f) of %d starts\n", t[int((NR + 1) / 2)], t[1], t[NR], NR }'
