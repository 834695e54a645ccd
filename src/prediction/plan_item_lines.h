#pragma once
// The lines of the plan-item editor "编辑计划项目": item name + "|" + item type, where the type is
// one of the editor's type names or, for an indicator item, its caption + " " + its code.
#include <optional>
#include <string>
#include <string_view>

inline constexpr const char* plan_indicator_type_name = "指标";

// The edits of the editor, as a line is built from them or loaded into them.
struct plan_item_fields {
    std::string name;     // 计划命名
    std::string type;     // 计划类型: a type name or "指标"
    std::string caption;  // 指标名称
    std::string code;     // 指标代码
};

// The line the edits give (the name trimmed first), or the refusal's message in `refusal`.
std::optional<std::string> build_plan_item_line(plan_item_fields& fields, std::string& refusal);
// The edits a line fills: the name before the first "|" (nothing without one; the whole line is
// then the type), an indicator item's caption and code. Caption and code stay as they were for a
// fixed type.
void load_plan_item_line(std::string_view line, plan_item_fields& fields);
