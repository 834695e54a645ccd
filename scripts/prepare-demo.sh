#!/usr/bin/env bash
# Makes the program folder ready: the data folders beside the executable and, on the first run,
# lottery type 0 as 双色球 with its real draw history from ../shared/data (when that folder exists).
# A history or settings file already there is left alone.
set -euo pipefail
folder="${1:-build}"
mkdir -p "$folder/database" "$folder/save" "$folder/pic" "$folder/sound" "$folder/updt"
history="$(cd "$(dirname "$0")/.." && pwd)/../shared/data/ssq.txt"
if [[ -f "$history" ]]; then
  "$folder/orvanta_make_demo_folder" "$folder" "$history"
fi
