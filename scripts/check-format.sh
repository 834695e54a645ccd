#!/usr/bin/env bash
# Checks the layout of the files git tracks below src/, tests/, bench/ and tools/ against
# .clang-format with clang-format 14; prints the files that differ and the command that fixes them.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter="$(command -v clang-format-14 || true)"
if [[ -z "$formatter" ]]; then
  echo "clang-format-14 is missing (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
mapfile -t files < <(git ls-files -- src tests bench tools | grep -E '\.(c|cc|cpp|h|hpp)$')
mapfile -t differing < <("$formatter" --dry-run "${files[@]}" 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if ((${#differing[@]})); then
  echo "Layout check: ${#differing[@]} file(s) differ from .clang-format:"
  printf '  %s\n' "${differing[@]}"
  echo "Fix them with:"
  echo "  clang-format-14 -i ${differing[*]}"
  exit 1
fi
echo "Layout check: ${#files[@]} files match .clang-format."
