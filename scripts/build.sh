#!/usr/bin/env bash
# Configures build/ and builds the targets given, or everything. Release with debug info, or with
# ORVANTA_CI_BUILD=1 the CI build: no debug info, unity batches, test sources at -O1, the
# benchmarks compiled but not linked, and no precompiled headers: a fresh clone would build them
# anew, and ccache reuses nothing compiled with a header that differs.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ "${ORVANTA_CI_BUILD:-0}" == 1 ]]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DORVANTA_CI_BUILD=ON -DORVANTA_PRECOMPILED_HEADERS=OFF >/dev/null
  bash scripts/relative-unity-includes.sh build
else
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_CI_BUILD=OFF >/dev/null
fi
jobs="${ORVANTA_JOBS:-$(nproc)}"  # fewer on a shared machine
if (($#)); then
  cmake --build build -j "$jobs" --target "$@"
else
  cmake --build build -j "$jobs"
fi
