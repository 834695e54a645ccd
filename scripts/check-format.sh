#!/usr/bin/env bash
# Checks the layout of the project's sources (scripts/layout.sh names them) against .clang-format
# with clang-format 14; prints the files that differ and how to fix them.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/layout.sh
formatter="$(layout_formatter)"
mapfile -t files < <(layout_files)
mapfile -t differing < <("$formatter" --dry-run "${files[@]}" 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if ((${#differing[@]})); then
  echo "Layout check: ${#differing[@]} of ${#files[@]} file(s) differ from .clang-format:"
  printf '  %s\n' "${differing[@]}"
  echo "Fix them with: bash scripts/format.sh"
  exit 1
fi
echo "Layout check: ${#files[@]} files match .clang-format."
