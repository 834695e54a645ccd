#include "support/checks/global_state_check.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "platform/app_dir.h"
#include "platform/messages.h"

namespace {

struct checked {
    std::string name;
    global_fingerprint fingerprint;
};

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

// The platform's own globals: where the program folder is and who shows the messages.
[[maybe_unused]] const bool platform_checked =
    check_global("app_dir", [] { return app_dir(); }) && check_global("message sink", [] {
        const void* sink = &messages();
        return bytes_fingerprint(&sink, sizeof sink);
    });

[[maybe_unused]] const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new global_state_listener);
    return true;
}();

}  // namespace

bool check_global(const std::string& name, global_fingerprint fingerprint) {
    checked_globals().push_back({name, std::move(fingerprint)});
    return true;
}

std::string bytes_fingerprint(const void* data, std::size_t size) {
    return std::to_string(std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(data), size)));
}
