#pragma once
// The grids of the extra-zone pages as a table model: row 0 the header row on salmon, column 0 the
// group numbers in blue on their own colour, the other cells black on light cyan; the texts come
// from the page, cell by cell, as the view asks for them.
#include <functional>
#include <string>

#include "platform/ui/value_table_model.h"

namespace extra_zone_ui {

class zone_grid_model final : public value_table_model<row_index> {
public:
    explicit zone_grid_model(QObject* parent = nullptr) : value_table_model({}, parent) {}

    // Shows rows x columns cells, the text of each from text(row, column).
    void show(int rows, int columns, std::function<std::string(int row, int column)> text);

private:
    QVariant cell(int row, int column, int role) const;

    std::function<std::string(int row, int column)> text_;
};

}  // namespace extra_zone_ui
