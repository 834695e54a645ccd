/*
 * Keeps a list of named fingerprint functions and compares their texts before and after each test.
 * Static initialisers fill the list through check_global, and a listener appended to GoogleTest
 * takes the texts at a test's start and matches them by position at its end. loaded_at_start wraps
 * a fingerprint so that two known states give one text. Entries are only appended, so a position
 * keeps its meaning while a test runs.
 */
#include "support/checks/global_state_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/app_dir.h"
#include "platform/folder_swap.h"
#include "platform/messages.h"

namespace {

struct checked {
    std::string name;
    global_fingerprint fingerprint;
};

// A function-local static is built on first use, so registrations from other source files work in
// whatever order their static initialisers run.
std::vector<checked>& checked_globals() {
    static std::vector<checked> list;
    return list;
}

class global_state_listener final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        before_.clear();
        for (const checked& c : checked_globals()) before_.push_back(c.fingerprint());
    }
    // Runs before the result printer reports the test (end events go to listeners in reverse
    // order), so a failure here counts for the test.
    void OnTestEnd(const ::testing::TestInfo&) override {
        const std::vector<checked>& list = checked_globals();
        // A global registered while the test ran has no earlier text, so the loop ends at the
        // shorter of the two lists.
        for (std::size_t i = 0; i < list.size() && i < before_.size(); ++i) {
            const std::string after = list[i].fingerprint();
            if (after != before_[i])
                ADD_FAILURE() << "the test left the global " << list[i].name << " changed: " << before_[i] << " -> "
                              << after;
        }
    }

private:
    std::vector<std::string> before_;
};

// The platform's own globals: where the program folder is, who shows the messages and the folder
// swap's test probe.
[[maybe_unused]] const bool platform_checked =
    check_global("app_dir", [] { return app_dir(); }) &&
    check_global("message sink",
                 [] {
                     const void* sink = &messages();
                     return bytes_fingerprint(&sink, sizeof sink);
                 }) &&
    check_global("folder_swap_probe", [] { return std::to_string(folder_swap_probe() != nullptr); });

[[maybe_unused]] const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new global_state_listener);
    return true;
}();

}  // namespace

bool check_global(const std::string& name, global_fingerprint fingerprint) {
    checked_globals().push_back({name, std::move(fingerprint)});
    return true;
}

global_fingerprint loaded_at_start(global_fingerprint fingerprint) {
    struct seen {
        std::optional<std::string> initial;
        std::optional<std::string> loaded;
    };
    // Copying a std::function copies its target, so the seen texts sit behind a shared pointer
    // that all copies use.
    auto s = std::make_shared<seen>();
    return [fingerprint = std::move(fingerprint), s] {
        std::string now = fingerprint();
        if (!s->initial) s->initial = now;
        const std::string same = "as at the start of the run or as a program start loaded it";
        if (now == *s->initial) return same;
        // With texts A, B and C in turn, A becomes initial and B loaded, and both give the same
        // constant; C comes back as it is and so differs.
        if (!s->loaded) s->loaded = now;
        return now == *s->loaded ? same : now;
    };
}

std::string bytes_fingerprint(const void* data, std::size_t size) {
    return std::to_string(std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(data), size)));
}
