#!/usr/bin/env bash
# The tests that need no display, built once more with AddressSanitizer and
# UndefinedBehaviorSanitizer (without windows or benchmarks) in build-sanitize/, and run. The build
# is optimised lightly (-O1, as the sanitizers advise) with line tables for the reports' stack
# traces, in unity batches.
set -euo pipefail
cd "$(dirname "$0")/.."
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANTA_BUILD_UI=OFF -DORVANTA_BUILD_BENCH=OFF \
  -DCMAKE_UNITY_BUILD=ON -DORVANTA_PRECOMPILED_HEADERS=OFF -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_C_FLAGS="$sanitize" -DCMAKE_CXX_FLAGS="$sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" >/dev/null
bash scripts/relative-unity-includes.sh build-sanitize
jobs="${ORVANTA_JOBS:-$(nproc)}"  # fewer on a shared machine
cmake --build build-sanitize -j "$jobs"
cd build-sanitize
UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs" --timeout 600
