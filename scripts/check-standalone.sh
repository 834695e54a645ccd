#!/usr/bin/env bash
# Every source and header compiles on its own. The build compiles sources in unity batches, where a
# source lacking an include may get it from the source before it; here (build-standalone/) each
# source, and each header through a source that includes only it, is compiled alone, syntax only,
# and nothing is linked. A file that does not compile fails the step and is named. A source that
# opens a unity batch of build/ was compiled there with nothing before it and is not compiled again
# (build/ is brought up to date first; in CI the test step has just built it).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${ORVANTA_JOBS:-$(nproc)}"  # fewer on a shared machine
batch_build=""
if [[ -f build/build.ninja ]]; then
  cmake --build build -j "$jobs" >/dev/null
  batch_build="$PWD/build"
fi
cmake -S . -B build-standalone -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANTA_BATCH_BUILD=OFF \
  -DORVANTA_PRECOMPILED_HEADERS=OFF -DORVANTA_STANDALONE_CHECK=ON -DORVANTA_STANDALONE_SKIP_FROM="$batch_build" >/dev/null
cmake --build build-standalone -j "$jobs" -- -k 0
