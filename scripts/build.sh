#!/usr/bin/env bash
# Configures build/ and builds the targets given, or everything. Release with debug info, or with
# ORVANTA_CI_BUILD=1 the CI build: no debug info, unity batches, test sources at -O1 and the
# benchmarks compiled but not linked.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ "${ORVANTA_CI_BUILD:-0}" == 1 ]]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DORVANTA_CI_BUILD=ON >/dev/null
else
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_CI_BUILD=OFF >/dev/null
fi
if (($#)); then
  cmake --build build -j "$(nproc)" --target "$@"
else
  cmake --build build -j "$(nproc)"
fi
