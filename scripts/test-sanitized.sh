#!/usr/bin/env bash
# The tests that need no display, built once more with AddressSanitizer and
# UndefinedBehaviorSanitizer (without windows or benchmarks) in build-sanitize/, and run. Then the
# jobs over history snapshots under ThreadSanitizer in build-tsan/: that one test program alone
# (with the logic layers it links), so the step adds little; a report fails it, as a job that
# reads or writes work_set while the GUI thread uses it would. The builds are optimised lightly
# (-O1, as the sanitizers advise) with line tables for the reports' stack traces, in unity batches.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${ORVANTA_JOBS:-$(nproc)}"  # fewer on a shared machine

# configure <build folder> <sanitizer flags>
configure() {
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANTA_BUILD_UI=OFF -DORVANTA_BUILD_BENCH=OFF \
    -DCMAKE_UNITY_BUILD=ON -DORVANTA_PRECOMPILED_HEADERS=OFF -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
    -DCMAKE_C_FLAGS="$2" -DCMAKE_CXX_FLAGS="$2" \
    -DCMAKE_EXE_LINKER_FLAGS="$2" -DCMAKE_SHARED_LINKER_FLAGS="$2" >/dev/null
  bash scripts/relative-unity-includes.sh "$1"
}

configure build-sanitize "-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs" --timeout 600)

configure build-tsan "-fsanitize=thread -fno-omit-frame-pointer"
cmake --build build-tsan -j "$jobs" --target test_job_snapshots
TSAN_OPTIONS="halt_on_error=1" build-tsan/tests/test_job_snapshots
