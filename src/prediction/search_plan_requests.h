#pragma once
// The two dialogs of the search plans, asked for by request type (platform/typed_requests.h) so that
// the later windows of the page (the formula search) open them the same way.
#include <optional>
#include <string>
#include <vector>

#include "platform/typed_requests.h"
#include "prediction/search_plan_engine.h"

// The plan-item editor "编辑计划项目" on the item lines (name + "|" + type); on OK its lines.
struct plan_item_editor_request {
    static constexpr const char* request_name = "plan_item_editor";
    using answer = std::optional<std::vector<std::string>>;
    std::vector<std::string> lines{};
};

// The formula library browser "计划公式收集库", on the entries of one item name; on "载入公式" the
// formula of its edit.
struct plan_library_request {
    static constexpr const char* request_name = "plan_library";
    using answer = std::optional<std::string>;
    std::vector<std::string> item_names{};  // the names of the page's item list
    int current = 0;                        // the one chosen at the start
};

// "智能搜索公式" for the selected item of the page, whose controls it reads; on "应用" or a
// double-click the chosen formula.
struct plan_formula_search_request {
    static constexpr const char* request_name = "plan_formula_search";
    using answer = std::optional<std::string>;
    search_plan_controls controls{};
};
