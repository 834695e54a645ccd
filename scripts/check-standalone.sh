#!/usr/bin/env bash
# Every source and header compiles on its own. The build compiles sources in unity batches, where a
# source lacking an include may get it from the source before it; here (build-standalone/) each
# source, and each header through a source that includes only it, is compiled alone, syntax only,
# and nothing is linked. A file that does not compile fails the step and is named.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${ORVANTA_JOBS:-$(nproc)}"  # fewer on a shared machine
cmake -S . -B build-standalone -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANTA_BATCH_BUILD=OFF \
  -DORVANTA_PRECOMPILED_HEADERS=OFF -DORVANTA_STANDALONE_CHECK=ON >/dev/null
cmake --build build-standalone -j "$jobs" -- -k 0
