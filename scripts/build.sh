#!/usr/bin/env bash
# Configures build/ and builds the targets given, or everything: the batch build that the README's
# commands and CI run alike (no debug info, unity batches, test sources at -O1, the benchmarks
# compiled but not linked, no precompiled headers, which a fresh clone would build anew and which
# ccache cannot reuse). With ORVANTA_DEV_BUILD=1 a developer's build instead: release with debug
# info, one object per source, precompiled Qt and GoogleTest headers, benchmark programs.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ "${ORVANTA_DEV_BUILD:-0}" == 1 ]]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_BATCH_BUILD=OFF \
    -DORVANTA_PRECOMPILED_HEADERS=ON >/dev/null
else
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DORVANTA_BATCH_BUILD=ON -DORVANTA_PRECOMPILED_HEADERS=OFF >/dev/null
  bash scripts/relative-unity-includes.sh build
fi
jobs="${ORVANTA_JOBS:-$(nproc)}"  # fewer on a shared machine
if (($#)); then
  cmake --build build -j "$jobs" --target "$@"
else
  cmake --build build -j "$jobs"
fi
