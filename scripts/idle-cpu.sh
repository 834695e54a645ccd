#!/usr/bin/env bash
# Measures the whole program's CPU time while it sits idle: starts the program of a prepared folder
# (scripts/prepare-demo.sh) offscreen, or on its own virtual display with "xvfb", lets it start for
# 10 s, then reads its CPU time from /proc/<pid>/schedstat over the given seconds and ends it.
# Prints the share of one core and the load average beside it.
#
#   bash scripts/idle-cpu.sh [folder (build)] [offscreen|xvfb] [seconds (60)]
set -euo pipefail
folder="${1:-build}"
platform="${2:-offscreen}"
span="${3:-60}"
[[ -x "$folder/orvanta" ]] || { echo "idle-cpu: $folder/orvanta is missing" >&2; exit 1; }
cd "$folder"
xvfb_pid=""
if [[ "$platform" == xvfb ]]; then
  display=":$((70 + RANDOM % 20))"
  Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  sleep 2
  DISPLAY="$display" QT_QPA_PLATFORM=xcb ./orvanta >/dev/null 2>&1 &
else
  QT_QPA_PLATFORM=offscreen ./orvanta >/dev/null 2>&1 &
fi
pid=$!
sleep 10
read -r first _ <"/proc/$pid/schedstat"
sleep "$span"
read -r last _ <"/proc/$pid/schedstat"
kill "$pid"
[[ -n "$xvfb_pid" ]] && { sleep 1; kill "$xvfb_pid"; }
echo "$platform: $(echo "scale=2; ($last - $first) / 10000000 / $span" | bc) % of a core over $span s, load average $(cut -d' ' -f1-3 /proc/loadavg)"
