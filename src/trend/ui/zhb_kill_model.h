#pragma once
// The grid of "转换法杀值" as a table model: a row per shown draw (issue, main numbers, extra
// numbers, the indicator's value, the kill text, "正确", the kill positions), then "预测期" and
// "正确率"; a cell the run left out shows nothing. The headers are salmon, the issue blue, the
// numbers red, the extra numbers violet; a row marked "正确" is green.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/value_table_model.h"

struct zhb_kill_row {
    static constexpr int columns = 7;
    static constexpr int mark_column = 5;  // "正确" where the kill held
    std::array<std::optional<std::string>, columns> cells;
};

class zhb_kill_model final : public value_table_model<zhb_kill_row> {
public:
    explicit zhb_kill_model(QObject* parent = nullptr);

    // The rows under the headers, the extra zone's label and the indicator's name among them.
    void show(std::vector<zhb_kill_row> rows, const std::string& extra_label, const std::string& name);
};
