#!/usr/bin/env bash
# The program's start on the demo folder (双色球, its real history): the time from the process start
# to the first shown and painted window, the processor time used by then and the resident size
# then, over five runs, each line and their medians, with the machine's load average. The program reports them itself when
# ORVANTA_START_REPORT is set and ends without its message loop, saving nothing.
#   bash scripts/start-time.sh [build folder] [offscreen|xvfb] [runs]
# Offscreen on a 1280 x 800 screen (the test screen); xvfb on a 1920 x 1080 virtual display. Measure
# a release build (scripts/build.sh orvanta orvanta_make_demo_folder; the CI build is one too).
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-build}"
display="${2:-offscreen}"
runs="${3:-5}"
[[ -x "$folder/orvanta" ]] || { echo "start-time: $folder/orvanta is missing; build it first" >&2; exit 1; }
bash scripts/prepare-demo.sh "$folder" >/dev/null
run_once() {
  if [[ "$display" == xvfb ]]; then
    ORVANTA_START_REPORT=1 xvfb-run -a -s "-screen 0 1920x1080x24" "$folder/orvanta" 2>&1 >/dev/null | grep '^start:'
  else
    ORVANTA_START_REPORT=1 QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/support/ui/screen_1280x800.json" \
      "$folder/orvanta" 2>&1 >/dev/null | grep '^start:'
  fi
}
seconds=()
processor=()
resident=()
for ((i = 0; i < runs; i++)); do
  line="$(run_once)"
  echo "$line"
  seconds+=("$(sed -E 's/.* after ([0-9.]+) s.*/\1/' <<<"$line")")
  processor+=("$(sed -E 's/.*processor ([0-9.]+) s.*/\1/' <<<"$line")")
  resident+=("$(sed -E 's/.*resident ([0-9.]+) MiB.*/\1/' <<<"$line")")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
echo "median of $runs ($display): first window after $(median "${seconds[@]}") s (processor $(median "${processor[@]}") s)," \
  "resident $(median "${resident[@]}") MiB; load $(cut -d' ' -f1-3 /proc/loadavg)"
