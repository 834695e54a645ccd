#!/usr/bin/env bash
# Makes the program folder ready: the data folders beside the executable, the files the program
# ships (program/ of the source tree: the system indicator sets of every play-way shape, the
# catalogues of the combination window's common indicators, the help page, the starter lists of the
# trend page's common combinations and patterns) and, on the first run,
# lottery type 0 as 双色球 with its real draw history (demo/ssq.txt of the source tree), its original
# play way with all seven numbers and an empty list of the user's own indicator sets. A history,
# settings or shipped file already there is left alone. Needs the demo-folder tool in the folder
# (scripts/build.sh orvanta_make_demo_folder).
set -euo pipefail
folder="${1:-build}"
source_tree="$(cd "$(dirname "$0")/.." && pwd)"
history="$source_tree/demo/ssq.txt"
tool="$folder/orvanta_make_demo_folder"
[[ -f "$history" ]] || { echo "prepare-demo: the demo history $history is missing" >&2; exit 1; }
[[ -x "$tool" ]] || { echo "prepare-demo: $tool is missing; build it with: bash scripts/build.sh orvanta_make_demo_folder" >&2; exit 1; }
mkdir -p "$folder/database" "$folder/save" "$folder/pic" "$folder/sound" "$folder/updt"
cp -rn "$source_tree/program/." "$folder/"
"$tool" "$folder" "$history"
