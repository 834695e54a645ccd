#pragma once
// The conversion table of the 转换表 page as a table model: one row per draw, the columns issue,
// numbers, the indicator's value and conversions 1..200; the issue in blue on light green, the
// numbers red, the value violet. The values are read from the tab's table as the view asks.
#include <string>
#include <vector>

#include "platform/ui/value_table_model.h"
#include "trend/conversions.h"

class zhb_table_model final : public value_table_model<row_index> {
public:
    explicit zhb_table_model(QObject* parent = nullptr);

    // Shows the table (kept by the tab, not copied), with the texts of each draw's issue and
    // numbers and the indicator's name over its value column.
    void fill(const conversion_table* table, std::vector<std::string> issues, std::vector<std::string> numbers,
              std::string name);
    // The text of a cell; row -1 is the header.
    std::string text(int row, int column) const;

private:
    QVariant cell(int row, int column, int role) const;

    const conversion_table* table_ = nullptr;
    std::vector<std::string> issues_;
    std::vector<std::string> numbers_;
    std::string name_;
};
