#!/usr/bin/env bash
# Lays out the project's sources (the files check-format.sh checks) as .clang-format says, in
# place, with clang-format 14. Hand-laid tables are kept between "// clang-format off" and
# "// clang-format on".
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/layout.sh
formatter="$(layout_formatter)"
mapfile -t files < <(layout_files)
"$formatter" -i "${files[@]}"
echo "Formatted ${#files[@]} files with .clang-format."
