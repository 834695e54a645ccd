#!/usr/bin/env bash
# Makes the program folder ready: the data folders beside the executable. The first start writes
# the default lottery types and settings there.
set -euo pipefail
folder="${1:-build}"
mkdir -p "$folder/database" "$folder/save" "$folder/pic" "$folder/sound" "$folder/updt"
