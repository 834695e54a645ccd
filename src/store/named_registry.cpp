/*
 * Collects the noted runs in one shared list, built on first use so that it exists even for calls
 * made during static initialisation. Adding and clearing take the same mutex.
 */
#include "store/named_registry.h"

#include <algorithm>
#include <mutex>

namespace {
std::mutex& runs_mutex() {
    static std::mutex m;
    return m;
}
std::vector<std::string>& runs() {
    static std::vector<std::string> list;
    return list;
}
}  // namespace

void note_unregistered_run(std::string_view kind, std::string_view name) {
    std::string entry(kind);
    entry += ' ';
    entry += name;
    const std::lock_guard lock(runs_mutex());
    if (std::find(runs().begin(), runs().end(), entry) == runs().end()) runs().push_back(std::move(entry));
}

// The reference is to the live list, not a snapshot.
const std::vector<std::string>& unregistered_runs() { return runs(); }

void clear_unregistered_runs() {
    const std::lock_guard lock(runs_mutex());
    runs().clear();
}
