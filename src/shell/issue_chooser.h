#pragma once
// The issue chooser "选择期号" without its widgets: every issue of the working set, oldest first,
// the newest preselected; the combo box also takes a typed text.
#include <cstdint>
#include <string>
#include <vector>

class t_s_dm;

// Issue numbers of every row of the table, oldest first (the cursor is not moved).
std::vector<int32_t> table_issues(const t_s_dm& table);

struct issue_pick_request {};

struct issue_pick_result {
    std::string text{};  // the combo box's text, as the user left it
    // The text as an issue number; conversion_error when it is none.
    int32_t issue() const;
};

class issue_chooser_model {
public:
    // The issues of work_set (the forecast row included), the last one chosen.
    void start(const issue_pick_request& request);
    const std::vector<std::string>& issues() const { return issues_; }
    const std::string& text() const { return text_; }
    void set_text(const std::string& text) { text_ = text; }
    issue_pick_result result() const { return {text_}; }

private:
    std::vector<std::string> issues_;
    std::string text_;
};
