#pragma once
// Fails a test that leaves a registered global changed. Before each test the fingerprint of every
// registered global is taken, after it (fixture torn down) they are taken again; a difference is a
// failure of that test, naming the global. Every test program links the check (tests/CMakeLists.txt),
// and each layer's support registers the globals of its layer, so a test program run whole cannot
// pass on what an earlier test left behind.
//
//   [[maybe_unused]] const bool checked = check_global("work_set", [] { return table_fingerprint(work_set); });
#include <functional>
#include <string>

// A short text that changes when the global's state does; cheap, as it runs twice per test.
using global_fingerprint = std::function<std::string()>;

// Registers a global under its name (for static registration: always true).
bool check_global(const std::string& name, global_fingerprint fingerprint);

// Hash of raw bytes, for fingerprints of larger state.
std::string bytes_fingerprint(const void* data, std::size_t size);

// For state that a program start loads and a close empties: the state as the first test found it and
// the first other state seen after it (what a start loaded) count as one, so a test that starts or
// closes the program passes and one that leaves other content fails.
global_fingerprint loaded_at_start(global_fingerprint fingerprint);
