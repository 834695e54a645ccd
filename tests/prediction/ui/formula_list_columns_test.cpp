// The two formula lists of the search-plan page draw as their grids always did: the first column
// blue on peach, the others black on light cyan, centred but for the library's formula column.
#include "prediction/ui/formula_list_columns.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

// Checks the column sets of both formula lists without a view: each test model gets one row, and
// its texts, headers, colours and alignment are read back through the item roles. Each look states
// what one column of that row must answer, and expect_looks compares them.
struct look {
    int column;
    QColor back;
    QColor fore;
    bool centred;
};

// Reads row 0 only, so the model must have been given a row first.
template <class Row>
void expect_looks(const value_table_model<Row>& model, const std::vector<look>& looks) {
    for (const look& l : looks) {
        const QModelIndex index = model.index(0, l.column);
        EXPECT_EQ(index.data(Qt::BackgroundRole).value<QColor>(), l.back) << l.column;
        EXPECT_EQ(index.data(Qt::ForegroundRole).value<QColor>(), l.fore) << l.column;
        const QVariant alignment = index.data(Qt::TextAlignmentRole);
        // A column that gives no alignment counts as not centred, and so does one centred in a
        // single direction, because the whole flag value is compared.
        EXPECT_EQ(alignment.isValid() && alignment.toInt() == Qt::AlignCenter, l.centred) << l.column;
    }
}

const QColor peach(251, 232, 210);
const QColor cyan(206, 255, 255);

TEST(formula_list_columns, found_formulas_and_library_entries_keep_their_texts_and_colours) {
    value_table_model<plan_result_row> found(plan_result_columns());
    found.set_rows({{"ref(z_hz,1)", "66.7", "3", "1", "2", "1", "0", "2", "1", "01,05"}});
    ASSERT_EQ(found.columnCount(), 10);
    EXPECT_EQ(found.headerData(9, Qt::Horizontal, Qt::DisplayRole).toString(), "本期结果");
    EXPECT_EQ(found.index(0, 0).data().toString(), "ref(z_hz,1)");
    EXPECT_EQ(found.index(0, 9).data().toString(), "01,05");
    expect_looks(found, {{0, peach, Qt::blue, true}, {1, cyan, Qt::black, true}, {9, cyan, Qt::black, true}});

    value_table_model<plan_library_row> library(plan_library_columns());
    library.set_rows({{"1", "ref(z_hz,1)", "", "和值", "定码", "双色球", "6", "5", "统计"}});
    ASSERT_EQ(library.columnCount(), 9);
    EXPECT_EQ(library.headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(), "历史统计信息");
    EXPECT_EQ(library.index(0, 5).data().toString(), "双色球");
    // Colour goes by position and alignment by content: the library's formula stands in column 1,
    // so it is cyan but not centred, while the found list's formula in column 0 is peach and
    // centred.
    expect_looks(library, {{0, peach, Qt::blue, true}, {1, cyan, Qt::black, false}, {3, cyan, Qt::black, true}});
}

}  // namespace
