#pragma once
// The 综合形态 grid as a table model: the headers, the texts of every draw, and the colours: the
// issue in blue, the pattern values filled by value.
#include "charts/combined_pattern.h"
#include "platform/ui/value_table_model.h"

class combined_pattern_model final : public value_table_model<row_index> {
public:
    explicit combined_pattern_model(QObject* parent = nullptr) : value_table_model({}, parent) {}

    void set_table(combined_pattern_table table);
    const combined_pattern_table& table() const { return table_; }

private:
    QVariant cell(int row, int column, int role) const;

    combined_pattern_table table_;
};

// The fill of a pattern cell: the colour of its value, none for a text of 3 or more characters.
QVariant pattern_cell_fill(const std::string& text);
