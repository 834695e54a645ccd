#!/usr/bin/env bash
# Makes the program folder ready: the data folders beside the executable, the files the program
# ships (program/ of the source tree, such as the catalogues of the combination window's common
# indicators) and, on the first run, lottery type 0 as 双色球 with its real draw history from
# ../shared/data (when that folder exists). A history, settings or shipped file already there is
# left alone.
set -euo pipefail
folder="${1:-build}"
source_tree="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$folder/database" "$folder/save" "$folder/pic" "$folder/sound" "$folder/updt"
cp -rn "$source_tree/program/." "$folder/"
history="$source_tree/../shared/data/ssq.txt"
if [[ -f "$history" ]]; then
  "$folder/orvanta_make_demo_folder" "$folder" "$history"
fi
