#!/usr/bin/env bash
# Rewrites the unity batches that CMake generated in the build folder given to include their
# sources by relative paths. CMake writes absolute ones, so a batch compiled in one clone differs from
# the same batch in a clone at another path, and ccache could reuse none of them; relative paths make
# the batches of every clone alike. Run after each configure (CMake rewrites a batch only when its
# sources change).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd -P)"
build="$(cd "$1" && pwd -P)"
find "$build" -path '*/Unity/unity_*' -name 'unity_*.c*' -print0 | while IFS= read -r -d '' batch; do
  relative="$(realpath --relative-to="$(dirname "$batch")" "$root")"
  if grep -q "^#include \"$root/" "$batch"; then
    sed -i "s|^#include \"$root/|#include \"$relative/|" "$batch"
  fi
done
