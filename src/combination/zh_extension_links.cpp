/*
 * Answers the hover hint of the blue-number list from the condition list itself.
 */
#include "combination/zh_extension_links.h"

#include "store/condition_records.h"

std::optional<std::string> blue_list_hint(int line) {
    if (line < 0 || line >= blue_indicator_conds.count) return std::nullopt;
    return "该指标代码是：" + blue_indicator_conds[line + 1].formula;
}
